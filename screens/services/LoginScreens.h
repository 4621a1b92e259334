#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include "host/core/AtomicText.h"
#include "host/core/CloudService.h"
#include "host/core/Component.h"
#include "host/core/ObjectRef.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace host {
class GameObject;
class InputField;
class Text;
} // namespace host

class LoginPanelEmail;

// The sign-in screen: by e-mail (its own screen), by the social network or the sign-in provider,
// a new account, or skip. After the cloud's start-up check it signs in again with the method that
// last worked, once a start. Completions arrive on the cloud's worker thread and are applied in the
// next frame by the screen's watch, which runs while the screen is dismissed for a sign-in.
class LoginPanel : public BasePanel {
public:
    enum class SignInType : int32_t { None = 0, Email = 1, Facebook = 2, Twitter = 3, Google = 4 };
    enum class LoginErrorType : int32_t { None = 0, LoginFailed = 1, LoginCancelled = 2, IncorrectPasswordEmail = 3 };

    static constexpr const char* LastLoginPref = "LastLoginType";
    static constexpr const char* SignInNamePref = "signInName";
    static constexpr float errorMsgTime = 3.0f;

    // An error to show when the screen next comes in.
    static inline LoginErrorType showError = LoginErrorType::None;
    // An automatic sign-in has run since the game started: after it fails the screen waits.
    static inline bool automaticSignInRun = false;

    // Configured.
    BasePanel* createAccountPanel = nullptr;
    BasePanel* loadSaveGamePanel = nullptr;
    LoginPanelEmail* emailPanel = nullptr;
    host::Text* errorMsg = nullptr;
    host::GameObject* errorContaier = nullptr;

    float errorMsgRemainTime = 0.0f;
    bool checkForLogin = false;
    bool postFirebaseCheckRun = false;

    void BringInCompleteEvent() override;
    ui::ScreenKind Kind() const override { return ui::ScreenKind::LoginPanel; }

    void ShowErrorMsg(LoginErrorType errorType);
    void HideErrorMsg();
    void PostFirebaseCheck();
    void PostLogin();
    void SkipLogin();
    static bool ShouldBypass();
    void HandleLoginFailed(LoginErrorType errorType);
    void NewAccountPressed();
    void EmailSignIn();
    void LoginWFacebookPressed();
    void LoginWGooglePressed();
    // No sign-in of that network is offered.
    void LoginWTwitterPressed() {}
    // A social or provider sign-in is under way.
    static bool SocialSignInRunning() { return s_socialRunning.load(std::memory_order_acquire); }

    // The per-frame work that also runs while the screen is dismissed: the sign-in's outcome.
    void ApplySignInOutcome();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static LoginPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The provider's account, then the identity service's credential sign-in.
    void StartSignIn(host::CloudService::Provider provider, SignInType type, LoginErrorType credentialFailure);
    void StartAutomaticSignIn(SignInType type);

    // Written on the worker thread, applied on the main thread: the types first, then the flag.
    // Shared with the completions, so a screen gone before its answer leaves them nothing to touch.
    struct SignInOutcome {
        std::atomic<int32_t> error = 0;
        std::atomic<int32_t> signedIn = 0;
        std::atomic<bool> ready = false;
    };
    static inline std::atomic<bool> s_socialRunning = false;
    std::shared_ptr<SignInOutcome> m_outcome = std::make_shared<SignInOutcome>();
};

// The e-mail sign-in, the password reset mail and the skip.
class LoginPanelEmail : public BasePanel {
public:
    enum class LoginState : int32_t { idle = 0, loggedIn = 1, postLogin = 2 };

    // The method that just succeeded (Email), or None after a skip.
    static inline std::atomic<int32_t> signInType = 0;

    // Configured.
    host::InputField* inputEmail = nullptr;
    host::InputField* inputPassword = nullptr;
    BasePanel* loadSaveGamePanel = nullptr;
    host::Text* errorMsg = nullptr;
    BasePanel* logonPanel = nullptr;

    // What the completions write, shared with them.
    struct Handed {
        std::atomic<int32_t> loginState = 0;
        host::AtomicText errorString;
        std::atomic<bool> resetMailSent = false;
    };
    LoginState State() const { return static_cast<LoginState>(m_handed->loginState.load(std::memory_order_acquire)); }
    std::string ErrorString() const { return m_handed->errorString.Get(); }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    ui::ScreenKind Kind() const override { return ui::ScreenKind::LoginPanelEmail; }

    void LoginPressed();
    void OnResetPassword();
    void SkipLogin();
    void BackPressed();
    void OnValueChanged();
    void ShowErrorMsg(LoginPanel::LoginErrorType errorType);
    void ShowErrorMsg(const std::string& newErrorMsg);
    void ShowResetPswdMsg();
    void PostLogin();
    void FireBaseSIgnInExistingUserEmail(const std::string& email, const std::string& password);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static LoginPanelEmail* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    std::shared_ptr<Handed> m_handed = std::make_shared<Handed>();
};

// A new e-mail account.
class CreateAccountPanel : public BasePanel {
public:
    static inline std::atomic<bool> userCreationComplete = false;

    // Configured.
    host::InputField* inputEmail = nullptr;
    host::InputField* inputPassword = nullptr;
    host::InputField* inputRetypePassword = nullptr;
    BasePanel* loginPanel = nullptr;
    BasePanel* loadSaveGamePanel = nullptr;
    host::Text* errorMsg = nullptr;

    // The error text waiting to be shown, shared with the completions.
    std::shared_ptr<host::AtomicText> showError = std::make_shared<host::AtomicText>();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    ui::ScreenKind Kind() const override { return ui::ScreenKind::CreateAccountPanel; }

    void CreateAccountPressed();
    void BackPressed();
    void OnValueChanged();
    void PostLogin();
    void FireBaseSIgnInNewUserEmail(const std::string& email, const std::string& password);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static CreateAccountPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;
};

// Applies the sign-in screen's outcomes while that screen is dismissed: lives on an object that
// stays active (the panel manager's).
class LoginOutcomeWatch : public host::Component {
public:
    host::ObjectRef<LoginPanel> panel;

protected:
    void Update() override;
};

// The three screens, made under `parent`, wired to each other and to the load and save screen
// (none in the hub, where a sign-in only closes them).
struct SignInScreens {
    LoginPanel* login = nullptr;
    LoginPanelEmail* email = nullptr;
    CreateAccountPanel* account = nullptr;

    static SignInScreens Create(host::GameObject* parent, bool landscape, BasePanel* loadSave);
};

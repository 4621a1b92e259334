/*
 * Builds the three sign-in screens and carries a sign-in from the button press to whatever follows
 * it. The cloud's completions touch no widgets: they write to atomics in blocks shared with the
 * screen, or to static flags, and the per-frame hooks on the main thread read these, store the
 * preferences and move on. The sign-in screen's outcome is polled by a separate watch, because an
 * automatic sign-in dismisses that screen first; the other two poll in their own Update, so only
 * while active. Success and skip both end in ContinueAfterSignIn.
 */
#include "screens/services/LoginScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "host/core/Time.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "model/Utils.h"
#include "services/FirebaseManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;
using Outcome = host::CloudService::Outcome;

// --- Layouts: a card on the backdrop; portrait makes the card tall and narrow.

Part Card(const std::string& name, const char* titleTerm, std::vector<Part> parts)
{
    // The title goes in front of the caller's parts and takes the band from 0.86 to 0.98 of the
    // card, so a caller's parts have to stay below 0.86; the highest one used here has its top at
    // 0.82.
    parts.insert(parts.begin(), MakePart(PartKind::Text, name + " Title", Between({0.05f, 0.86f}, {0.95f, 0.98f})).Term(titleTerm).Style("Body"));
    return MakePart(PartKind::Image, name, ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, name + " Card", Between({0.2f, 0.06f}, {0.8f, 0.94f})).Sprite("RoundedPanel").Style("Paper").Children(std::move(parts)),
    });
}

// `top` is the upper edge as a fraction of the card and the height is fixed at 0.1: 0.82 spans
// 0.72 to 0.82. Callers step down by 0.13, so the next row, at 0.69, leaves a gap of 0.03.
Part Row(const std::string& name, const char* term, float top, const char* style = "ButtonBlue")
{
    return MakePart(PartKind::Button, name, Between({0.1f, top - 0.1f}, {0.9f, top})).Term(term).Sprite("RoundedPanel").Style(style);
}

// Same geometry as Row, so fields and buttons can share one column. The term is the placeholder,
// not a label.
Part Field(const std::string& name, const char* placeholderTerm, float top)
{
    return MakePart(PartKind::InputField, name, Between({0.1f, top - 0.1f}, {0.9f, top})).Term(placeholderTerm).Style("Field");
}

// Carries no term: its text is set at run time, and Create hides the line until there is something
// to show.
Part ErrorLine(const std::string& name, float top)
{
    return MakePart(PartKind::Text, name, Between({0.05f, top - 0.1f}, {0.95f, top})).Style("Line");
}

// Gives the portrait variant its own name, "LoginPanel" becoming "LoginPanelPort", so that both
// variants can be registered. `card` has to be the name that Card() builds for its inner image,
// the screen's name plus " Card": "Create Account" gives "Create Account Card". The portrait entry
// widens that image from 0.2-0.8 to 0.04-0.96 and lowers its height from 0.06-0.94 to 0.2-0.8.
ui::ScreenLayout Finish(ui::ScreenLayout layout, bool landscape, const std::string& card)
{
    if (!landscape) {
        layout.name += "Port";
        layout.portrait = {{card, Between({0.04f, 0.2f}, {0.96f, 0.8f})}};
    }
    return layout;
}

ui::ScreenLayout MakeLoginLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = "LoginPanel";
    layout.root = Card("Login", "LoginTitle", {
        Row("Login Email", "LoginWithEmail", 0.82f, "ButtonGold"),
        Row("Login Google", "LoginWithGoogle", 0.69f),
        Row("Login Facebook", "LoginWithFacebook", 0.56f),
        Row("Login New Account", "CreateAccount", 0.43f),
        Row("Login Skip", "Skip", 0.3f),
        MakePart(PartKind::Image, "Login Error", Between({0.05f, 0.04f}, {0.95f, 0.17f})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Text, "Login Error Text", ui::Fill()).Style("Line"),
        }),
    });
    // The same names appear in the rows above and in the Bind calls of Create; a renamed button
    // has to change in all three places.
    layout.handlers = {"Login Email", "Login Google", "Login Facebook", "Login New Account", "Login Skip"};
    return Finish(std::move(layout), landscape, "Login Card");
}

ui::ScreenLayout MakeEmailLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = "LoginPanelEmail";
    layout.root = Card("Login Email Screen", "LoginEmailTitle", {
        Field("Email Address", "EmailAddress", 0.82f),
        Field("Email Password", "Password", 0.69f),
        Row("Email Sign In", "SignIn", 0.56f, "ButtonGold"),
        Row("Email Reset Password", "ResetPassword", 0.43f),
        Row("Email Skip", "Skip", 0.3f),
        Row("Email Back", "Back", 0.17f),
        ErrorLine("Email Error", 0.06f + 0.04f),
    });
    layout.handlers = {"Email Sign In", "Email Reset Password", "Email Skip", "Email Back"};
    return Finish(std::move(layout), landscape, "Login Email Screen Card");
}

ui::ScreenLayout MakeAccountLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = "CreateAccountPanel";
    layout.root = Card("Create Account", "CreateAccountTitle", {
        Field("Account Email", "EmailAddress", 0.82f),
        Field("Account Password", "Password", 0.69f),
        Field("Account Retype Password", "RetypePassword", 0.56f),
        Row("Account Create", "CreateAccount", 0.43f, "ButtonGold"),
        Row("Account Back", "Back", 0.3f),
        ErrorLine("Account Error", 0.17f),
    });
    layout.handlers = {"Account Create", "Account Back"};
    return Finish(std::move(layout), landscape, "Create Account Card");
}

// Asks for the active scene on each call, so one screen class serves both the hub and the start-up
// scene.
bool InHub()
{
    const std::string& scene = host::SceneManager::GetActiveScene().name;
    return IsScene(scene, SceneID::Hub);
}

// After a sign-in or a skip: the hub's screens only close; at start-up the load and save screen.
void ContinueAfterSignIn(BasePanel& screen, BasePanel* loadSave)
{
    // The hub is tested first, so a configured load and save screen is ignored there. Outside the
    // hub with none configured, nothing happens and the screen is left as it is.
    if (InHub()) screen.Dismiss();
    else if (loadSave) loadSave->BringIn();
}

// Reacts to the key's release, and not while the screen is moving in or out, so one press can't
// act on a screen that is already leaving or not yet settled.
bool BackPressedThisFrame(BasePanel& screen)
{
    return host::Input::GetKeyUp(host::KeyCode::Escape) && screen.IsActive() && !screen.IsTransitioning();
}

// Used for e-mail addresses, where a pasted blank or line end would spoil the sign-in. Passwords
// are passed on as typed, since a blank may belong to them.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text has no first character to keep. Otherwise the length is last - first
    // + 1: for "  ab " first is 2 and last is 3, so 2 characters from position 2 give "ab".
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A configured screen, else the scene's screen of that kind (the hub makes each on its own).
BasePanel* Sibling(BasePanel* configured, ui::ScreenKind kind)
{
    // The configured link wins; the manager is asked only without one. The result can be null, so
    // callers test it before BringIn.
    if (configured) return configured;
    PanelManager* manager = PanelManager::Instance.Get();
    return manager ? manager->GetPanelByKind(kind) : nullptr;
}

// Sets the text before activating the object, so the line doesn't appear with its former text.
void ShowText(host::Text* widget, const std::string& text)
{
    if (!widget) return;
    widget->SetText(text);
    widget->gameObject()->SetActive(true);
}

// A missing widget counts as hidden, which lets callers skip a null test of their own.
bool TextShown(const host::Text* widget) { return widget && widget->gameObject()->activeSelf(); }

} // namespace

// --- The sign-in screen.

const ui::ScreenLayout& LoginPanel::Layout(bool landscape)
{
    // Both variants are built on the first call and kept for the run, so the returned reference
    // stays valid.
    static const ui::ScreenLayout wide = MakeLoginLayout(true);
    static const ui::ScreenLayout tall = MakeLoginLayout(false);
    return landscape ? wide : tall;
}

void LoginPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

LoginPanel* LoginPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the widgets and buttons are wired, so the panel isn't enabled half set
    // up; OnEnable may bring the screen in at once.
    root->SetActive(false);
    auto* panel = root->AddComponent<LoginPanel>();
    // The back key skips the sign-in (the per-frame hook), not the group's history.
    panel->m_allowBackOnEsc = false;
    panel->errorMsg = built.Get<host::Text>("Login Error Text");
    panel->errorContaier = built.Find("Login Error");
    built.Bind("Login Email", [panel] { panel->EmailSignIn(); });
    built.Bind("Login Google", [panel] { panel->LoginWGooglePressed(); });
    built.Bind("Login Facebook", [panel] { panel->LoginWFacebookPressed(); });
    built.Bind("Login New Account", [panel] { panel->NewAccountPressed(); });
    built.Bind("Login Skip", [panel] { panel->SkipLogin(); });
    panel->HideErrorMsg();
    // The watch sits on the parent, not on the root: the root can be dismissed while a sign-in is
    // running, and the outcome still has to be applied.
    parent->AddComponent<LoginOutcomeWatch>()->panel = panel;
    root->SetActive(true);
    return panel;
}

void LoginPanel::OnEnable()
{
    // The data store shows the screen by activating it: it comes in through its group.
    if (HasParentGroup() && GetParentGroup()->ActivePanel() != this) BringIn();
}

void LoginPanel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    // Takes up an error that HandleLoginFailed left while the screen was away, and resets it so
    // that the next arrival starts without one.
    if (showError != LoginErrorType::None) {
        ShowErrorMsg(showError);
        showError = LoginErrorType::None;
    } else {
        HideErrorMsg();
    }
    // Each completed arrival makes Update run PostFirebaseCheck once more. If the start-up check
    // hasn't finished it is requested here, and Update waits for its completion.
    postFirebaseCheckRun = false;
    if (FirebaseManager* cloud = FirebaseManager::Instance; cloud && !cloud->StartupCheckComplete()) cloud->StartupUseFirebase();
}

void LoginPanel::ShowErrorMsg(LoginErrorType errorType)
{
    // Without a text widget this returns before the container is shown, so no empty box appears.
    // The error types differ for the caller only; each one other than None shows the same term.
    if (errorType == LoginErrorType::None || !errorMsg) return;
    errorMsg->SetText(host::Localisation::Get("LoginErrorIncorrect"));
    if (errorContaier) errorContaier->SetActive(true);
    errorMsg->gameObject()->SetActive(true);
    // Update counts this down by the frame time and hides the message at zero: 3.0 seconds at 0.02
    // a frame is about 150 frames. A new error restarts the full time.
    errorMsgRemainTime = errorMsgTime;
}

void LoginPanel::HideErrorMsg()
{
    if (errorContaier) errorContaier->SetActive(false);
    if (errorMsg) errorMsg->gameObject()->SetActive(false);
    // Zero also stops the countdown in Update, which runs only for values above zero.
    errorMsgRemainTime = 0.0f;
}

bool LoginPanel::ShouldBypass()
{
    const FirebaseManager* cloud = FirebaseManager::Instance;
    return cloud && cloud->IsSignedIn();
}

void LoginPanel::PostLogin() { ContinueAfterSignIn(*this, loadSaveGamePanel); }

void LoginPanel::SkipLogin()
{
    // Storing None means that the next start finds no provider to sign in with by itself and waits
    // for the user.
    PrefKeys::LastLoginType.Set(static_cast<int>(SignInType::None));
    PostLogin();
}

void LoginPanel::PostFirebaseCheck()
{
    const FirebaseManager* cloud = FirebaseManager::Instance;
    // With no cloud to sign in to, the game goes on as after a skip, but the stored sign-in method
    // is kept for a later start.
    if (!cloud || !cloud->IsFirebaseAvailable()) {
        PostLogin();
        return;
    }
    if (cloud->IsSignedIn()) {
        PostLogin();
    } else {
        const auto last = static_cast<SignInType>(PrefKeys::LastLoginType.Get());
        // Only these two can be repeated without input. An e-mail sign-in needs the password,
        // which isn't stored here, so the screen stays for the user.
        if (last == SignInType::Google || last == SignInType::Facebook) StartAutomaticSignIn(last);
    }
    // From now on Update keeps asking whether the user is signed in, which catches a sign-in that
    // completes after this check.
    checkForLogin = true;
}

void LoginPanel::StartAutomaticSignIn(SignInType type)
{
    // Once a start: a failed one brings this screen back, which then waits for the user.
    if (automaticSignInRun || SocialSignInRunning()) return;
    // Static, and set before the attempt, so neither a failure nor a newly created screen starts a
    // second automatic sign-in in the same run.
    automaticSignInRun = true;
    Dismiss();
    if (type == SignInType::Google) LoginWGooglePressed();
    else LoginWFacebookPressed();
}

void LoginPanel::HandleLoginFailed(LoginErrorType errorType)
{
    // Stored first because a dismissed screen shows it later: BringIn leads to
    // BringInCompleteEvent, which reads it.
    showError = errorType;
    if (IsActive()) {
        // Already shown: its completed arrival will not run again.
        ShowErrorMsg(showError);
        showError = LoginErrorType::None;
        return;
    }
    BringIn();
}

void LoginPanel::NewAccountPressed()
{
    Dismiss();
    if (BasePanel* account = Sibling(createAccountPanel, ui::ScreenKind::CreateAccountPanel)) account->BringIn();
}

void LoginPanel::EmailSignIn()
{
    Dismiss();
    if (BasePanel* email = Sibling(emailPanel, ui::ScreenKind::LoginPanelEmail)) email->BringIn();
}

void LoginPanel::LoginWFacebookPressed()
{
    // The last argument is the error reported when the provider accepts the user but the
    // credential sign-in then fails. Failures at the provider itself are reported as LoginFailed
    // or LoginCancelled for both buttons.
    StartSignIn(host::CloudService::Provider::Social, SignInType::Facebook, LoginErrorType::IncorrectPasswordEmail);
}

void LoginPanel::LoginWGooglePressed()
{
    StartSignIn(host::CloudService::Provider::SignInProvider, SignInType::Google, LoginErrorType::LoginFailed);
}

void LoginPanel::StartSignIn(host::CloudService::Provider provider, SignInType type, LoginErrorType credentialFailure)
{
    // The exchange tests and claims in one step: a former value of true means a sign-in is under
    // way, and this press is dropped. The flag is static, so it covers every instance, and it is
    // released in ApplySignInOutcome. Each path through the completions below therefore has to
    // call finish, or later presses would be ignored.
    if (s_socialRunning.exchange(true, std::memory_order_acq_rel)) return;
    host::CloudService& service = host::CloudService::Current();
    // The worker's answers only record the outcome; the watch applies it on the main thread.
    auto finish = [outcome = m_outcome](LoginErrorType error, SignInType signedIn) {
        // The two values may be relaxed because the release store of `ready` publishes them; it
        // has to stay last, or the main thread could read the values of an earlier sign-in.
        outcome->error.store(static_cast<int32_t>(error), std::memory_order_relaxed);
        outcome->signedIn.store(static_cast<int32_t>(signedIn), std::memory_order_relaxed);
        outcome->ready.store(true, std::memory_order_release);
    };
    // Two steps in a chain: the provider yields an account, then its token is exchanged for a
    // sign-in at the identity service. The lambdas hold `finish`, and through it the shared
    // outcome block, but not the panel.
    service.ProviderSignIn(provider, [&service, provider, type, credentialFailure, finish](const Outcome& outcome,
                                                                                           host::CloudService::ProviderAccount account) {
        // Covers both cancelling and failing. The log line is skipped when the service gives no
        // error text, while the outcome is reported either way.
        if (!outcome.Done()) {
            if (!outcome.error.empty()) host::Log::Warning("Sign-in failed: " + outcome.error);
            finish(outcome.Cancelled() ? LoginErrorType::LoginCancelled : LoginErrorType::LoginFailed, SignInType::None);
            return;
        }
        service.SignInWithCredential({provider, account.token}, [type, credentialFailure, finish](const Outcome& signedIn) {
            if (signedIn.Cancelled()) finish(LoginErrorType::LoginCancelled, SignInType::None);
            else if (!signedIn.Done()) finish(credentialFailure, SignInType::None);
            else finish(LoginErrorType::None, type);
        });
    });
}

void LoginPanel::ApplySignInOutcome()
{
    // Taking the flag with an exchange applies each outcome once, though the watch calls this
    // every frame. Acquire pairs with the release in `finish`, so the relaxed reads below see its
    // values.
    if (!m_outcome->ready.exchange(false, std::memory_order_acquire)) return;
    // Released before the outcome is handled, so that a failure which brings the screen back also
    // leaves its buttons able to start a new sign-in.
    s_socialRunning.store(false, std::memory_order_release);
    const auto error = static_cast<LoginErrorType>(m_outcome->error.load(std::memory_order_relaxed));
    if (error != LoginErrorType::None) {
        HandleLoginFailed(error);
        return;
    }
    const host::CloudService& service = host::CloudService::Current();
    host::Log::Info("Signed in: " + service.CurrentUserName() + " (" + service.CurrentUserID() + ")");
    // The block holds the SignInType that `finish` was given, so the method is remembered only
    // after it has worked.
    PrefKeys::LastLoginType.Set(m_outcome->signedIn.load(std::memory_order_relaxed));
    PostLogin();
}

void LoginPanel::Update()
{
    // A dismissed screen takes no keys and runs no checks; the sign-in outcome doesn't depend on
    // this hook.
    if (!IsActive()) return;
    if (BackPressedThisFrame(*this)) {
        SkipLogin();
        return;
    }
    if (errorMsgRemainTime > 0.0f) {
        errorMsgRemainTime -= host::Time::deltaTime;
        if (errorMsgRemainTime <= 0.0f) HideErrorMsg();
    }
    const FirebaseManager* cloud = FirebaseManager::Instance;
    if (cloud && cloud->StartupCheckComplete() && !postFirebaseCheckRun) {
        // Set before the call, so the check runs once for each arrival; BringInCompleteEvent
        // clears it again.
        postFirebaseCheckRun = true;
        PostFirebaseCheck();
        // The check may have dismissed the screen, by continuing or by starting an automatic
        // sign-in; the rest of the frame's work is then not for it.
        if (!IsActive()) return;
    }
    if (!checkForLogin) return;
    if (cloud && cloud->IsSignedIn()) {
        // Cleared before moving on, so that the next frames don't call PostLogin again.
        checkForLogin = false;
        PostLogin();
        return;
    }
    const auto last = static_cast<SignInType>(PrefKeys::LastLoginType.Get());
    // After an e-mail sign-in or a skip the request stays set, and IsSignedIn is asked again in
    // the next frame.
    if (last != SignInType::Google && last != SignInType::Facebook) return;
    checkForLogin = false;
    StartAutomaticSignIn(last);
}

void LoginOutcomeWatch::Update()
{
    // The reference is asked each frame, since the watch's object may outlive the screen.
    if (LoginPanel* login = panel.Get()) login->ApplySignInOutcome();
}

// --- The e-mail screen.

const ui::ScreenLayout& LoginPanelEmail::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeEmailLayout(true);
    static const ui::ScreenLayout tall = MakeEmailLayout(false);
    return landscape ? wide : tall;
}

void LoginPanelEmail::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

LoginPanelEmail* LoginPanelEmail::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<LoginPanelEmail>();
    // The back key is handled in Update, which returns to the sign-in screen; the group's own
    // handling would act on the same press.
    panel->m_allowBackOnEsc = false;
    panel->inputEmail = built.Get<host::InputField>("Email Address");
    panel->inputPassword = built.Get<host::InputField>("Email Password");
    panel->inputEmail->SetContentType(host::InputField::ContentType::EmailAddress);
    panel->inputPassword->SetContentType(host::InputField::ContentType::Password);
    panel->errorMsg = built.Get<host::Text>("Email Error");
    // Typing in either field takes away the error, which belonged to the former input.
    for (host::InputField* field : {panel->inputEmail, panel->inputPassword})
        field->onValueChanged.Subscribe([panel](const std::string&) { panel->OnValueChanged(); });
    built.Bind("Email Sign In", [panel] { panel->LoginPressed(); });
    built.Bind("Email Reset Password", [panel] { panel->OnResetPassword(); });
    built.Bind("Email Skip", [panel] { panel->SkipLogin(); });
    built.Bind("Email Back", [panel] { panel->BackPressed(); });
    panel->errorMsg->gameObject()->SetActive(false);
    root->SetActive(true);
    return panel;
}

void LoginPanelEmail::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The reset below belongs to an arrival through the manager; any other call does the base's
    // work alone.
    if (!calledByManager) return;
    // Drops a loggedIn left from an earlier visit, which Update would otherwise apply as soon as
    // the screen is active.
    m_handed->loginState.store(static_cast<int32_t>(LoginState::idle), std::memory_order_release);
    m_handed->errorString.Clear();
    if (errorMsg) errorMsg->gameObject()->SetActive(false);
    // Fills in the remembered address without raising onValueChanged, as this isn't the user's
    // typing.
    if (host::Prefs::HasKey(LoginPanel::SignInNamePref) && inputEmail) inputEmail->SetTextWithoutNotify(PrefKeys::signInName.Get());
}

void LoginPanelEmail::LoginPressed()
{
    if (inputEmail && inputPassword) FireBaseSIgnInExistingUserEmail(Trimmed(inputEmail->text()), inputPassword->text());
}

void LoginPanelEmail::FireBaseSIgnInExistingUserEmail(const std::string& email, const std::string& password)
{
    if (!FirebaseManager::Instance) return;
    // The completion holds the shared block, not the panel, so it may arrive after the screen is
    // gone.
    FirebaseManager::Instance->GetFirebaseAuth().SignInWithEmail(email, password, [handed = m_handed](const Outcome& outcome) {
        // A cancelled request, or a failure without text, gets the general message; an empty
        // string would count as no error in Update and show nothing.
        if (outcome.Cancelled() || (!outcome.Done() && outcome.error.empty())) {
            handed->errorString.Set(host::Localisation::Get("LoginErrorIncorrect"));
        } else if (!outcome.Done()) {
            handed->errorString.Set(outcome.error);
        } else {
            // The type is written before the state: Update reads it once it sees loggedIn, and the
            // release and acquire on the state make sure it then finds this value.
            signInType.store(static_cast<int32_t>(LoginPanel::SignInType::Email), std::memory_order_release);
            handed->loginState.store(static_cast<int32_t>(LoginState::loggedIn), std::memory_order_release);
        }
    });
}

void LoginPanelEmail::OnResetPassword()
{
    if (!FirebaseManager::Instance || !inputEmail) return;
    // Success only raises a flag, since the confirmation is put on a widget and that is left to
    // Update. A failure goes to the log and leaves the screen unchanged.
    FirebaseManager::Instance->GetFirebaseAuth().SendPasswordResetEmail(Trimmed(inputEmail->text()), [handed = m_handed](const Outcome& outcome) {
        if (!outcome.Done()) {
            host::Log::Error("Password reset failed: " + outcome.error);
            return;
        }
        host::Log::Info("Reset Password email sent");
        handed->resetMailSent.store(true, std::memory_order_release);
    });
}

// Takes the same path as a successful sign-in, with None as the type: the next Update stores it
// and continues. The remembered address is left alone.
void LoginPanelEmail::SkipLogin()
{
    signInType.store(static_cast<int32_t>(LoginPanel::SignInType::None), std::memory_order_release);
    m_handed->loginState.store(static_cast<int32_t>(LoginState::loggedIn), std::memory_order_release);
}

void LoginPanelEmail::BackPressed()
{
    Dismiss();
    if (BasePanel* login = Sibling(logonPanel, ui::ScreenKind::LoginPanel)) login->BringIn();
}

void LoginPanelEmail::OnValueChanged()
{
    // With the line hidden, a waiting error is kept, so typing can't remove a message that hasn't
    // been seen yet.
    if (!TextShown(errorMsg)) return;
    // The waiting text has to go along with the line: Update shows any text it finds while the
    // line is hidden, so the error would be back in the next frame.
    m_handed->errorString.Clear();
    errorMsg->gameObject()->SetActive(false);
}

void LoginPanelEmail::ShowErrorMsg(LoginPanel::LoginErrorType errorType)
{
    if (errorType != LoginPanel::LoginErrorType::None) m_handed->errorString.Set(host::Localisation::Get("LoginErrorIncorrect"));
}

// Only queues the text; Update puts it on the widget.
void LoginPanelEmail::ShowErrorMsg(const std::string& newErrorMsg) { m_handed->errorString.Set(newErrorMsg); }

void LoginPanelEmail::ShowResetPswdMsg()
{
    const std::string address = inputEmail ? Trimmed(inputEmail->text()) : std::string();
    // Written straight to the line and not to errorString, so once typing hides the confirmation
    // it doesn't return.
    ShowText(errorMsg, Utils::StringFormat(host::Localisation::Get("ResetPasswordMailSent"), address));
}

void LoginPanelEmail::PostLogin() { ContinueAfterSignIn(*this, loadSaveGamePanel); }

void LoginPanelEmail::Update()
{
    if (!IsActive()) return;
    if (BackPressedThisFrame(*this)) {
        BackPressed();
        return;
    }
    if (State() == LoginState::loggedIn) {
        const int32_t type = signInType.load(std::memory_order_acquire);
        // The address is remembered only when it has just worked; a skip arrives here too, with
        // None.
        if (type == static_cast<int32_t>(LoginPanel::SignInType::Email) && inputEmail)
            PrefKeys::signInName.Set(Trimmed(inputEmail->text()));
        PrefKeys::LastLoginType.Set(type);
        // Leaves loggedIn before continuing, so that this branch runs once even if the screen
        // stays active.
        m_handed->loginState.store(static_cast<int32_t>(LoginState::postLogin), std::memory_order_release);
        PostLogin();
        return;
    }
    if (m_handed->resetMailSent.exchange(false, std::memory_order_acq_rel)) ShowResetPswdMsg();
    const std::string error = m_handed->errorString.Get();
    // Written only while the line is hidden, which keeps the same text from being set again each
    // frame.
    if (!error.empty() && !TextShown(errorMsg)) ShowText(errorMsg, error);
}

// --- The account screen.

const ui::ScreenLayout& CreateAccountPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeAccountLayout(true);
    static const ui::ScreenLayout tall = MakeAccountLayout(false);
    return landscape ? wide : tall;
}

void CreateAccountPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

CreateAccountPanel* CreateAccountPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<CreateAccountPanel>();
    panel->m_allowBackOnEsc = false;
    panel->inputEmail = built.Get<host::InputField>("Account Email");
    panel->inputPassword = built.Get<host::InputField>("Account Password");
    panel->inputRetypePassword = built.Get<host::InputField>("Account Retype Password");
    panel->inputEmail->SetContentType(host::InputField::ContentType::EmailAddress);
    for (host::InputField* field : {panel->inputPassword, panel->inputRetypePassword})
        field->SetContentType(host::InputField::ContentType::Password);
    panel->errorMsg = built.Get<host::Text>("Account Error");
    for (host::InputField* field : {panel->inputEmail, panel->inputPassword, panel->inputRetypePassword})
        field->onValueChanged.Subscribe([panel](const std::string&) { panel->OnValueChanged(); });
    built.Bind("Account Create", [panel] { panel->CreateAccountPressed(); });
    built.Bind("Account Back", [panel] { panel->BackPressed(); });
    panel->errorMsg->gameObject()->SetActive(false);
    root->SetActive(true);
    return panel;
}

void CreateAccountPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    showError->Clear();
    if (errorMsg) {
        // Emptied as well as hidden, because Update compares this text with the waiting error and
        // would take an equal one as already shown.
        errorMsg->SetText({});
        errorMsg->gameObject()->SetActive(false);
    }
    // The flag is static and may still be set from an earlier visit; without the reset, Update
    // would take that for a new account.
    userCreationComplete.store(false, std::memory_order_release);
}

void CreateAccountPanel::CreateAccountPressed()
{
    if (!inputEmail || !inputPassword || !inputRetypePassword) return;
    // Compared exactly as typed, blanks included. On a mismatch nothing is sent to the cloud; the
    // message is queued for the next Update.
    if (inputPassword->text() == inputRetypePassword->text())
        FireBaseSIgnInNewUserEmail(Trimmed(inputEmail->text()), inputPassword->text());
    else
        showError->Set(host::Localisation::Get("ErrorPasswordsDontMatch"));
}

void CreateAccountPanel::FireBaseSIgnInNewUserEmail(const std::string& email, const std::string& password)
{
    if (!FirebaseManager::Instance) return;
    // Only the shared error text is captured; success goes through the static flag, so the panel
    // isn't needed when the answer comes.
    FirebaseManager::Instance->GetFirebaseAuth().CreateUserWithEmail(email, password, [error = showError](const Outcome& outcome) {
        if (outcome.Cancelled()) {
            error->Set(host::Localisation::Get("LoginCancelled"));
        } else if (!outcome.Done()) {
            // Falls back to a general message because an empty text means "no error" to Update.
            error->Set(outcome.error.empty() ? host::Localisation::Get("LoginErrorIncorrect") : outcome.error);
        } else {
            userCreationComplete.store(true, std::memory_order_release);
        }
    });
}

void CreateAccountPanel::BackPressed()
{
    // In the hub the screen has a group of its own, with no history: back is the sign-in screen.
    if (HasParentGroup() && GetParentGroup()->HistorySize() > 0) {
        GoToLastPanel();
        return;
    }
    Dismiss();
    if (BasePanel* login = Sibling(loginPanel, ui::ScreenKind::LoginPanel)) login->BringIn();
}

void CreateAccountPanel::OnValueChanged()
{
    if (!TextShown(errorMsg)) return;
    // Cleared first, since Update would otherwise find the waiting error different from the
    // emptied line and show it again.
    showError->Clear();
    // Emptied too: the same error made again must show again.
    errorMsg->SetText({});
    errorMsg->gameObject()->SetActive(false);
}

void CreateAccountPanel::PostLogin() { ContinueAfterSignIn(*this, loadSaveGamePanel); }

void CreateAccountPanel::Update()
{
    if (!IsActive()) return;
    if (BackPressedThisFrame(*this)) {
        BackPressed();
        return;
    }
    const std::string error = showError->Get();
    // Compares texts, not visibility, so a different error replaces the one on display at once,
    // while an unchanged one isn't set again each frame.
    if (!error.empty() && errorMsg && errorMsg->text() != error) ShowText(errorMsg, error);
    // Consumes the flag, so the steps below run once for each account created.
    if (!userCreationComplete.exchange(false, std::memory_order_acq_rel)) return;
    const host::CloudService& service = host::CloudService::Current();
    host::Log::Info("Account created: " + service.CurrentUserName() + " (" + service.CurrentUserID() + ")");
    // Remembered so that the e-mail screen can fill in the address. The type Email stored next
    // starts no automatic sign-in.
    if (inputEmail) PrefKeys::signInName.Set(Trimmed(inputEmail->text()));
    PrefKeys::LastLoginType.Set(static_cast<int>(LoginPanel::SignInType::Email));
    // The mail is requested only with a user signed in. Its completion is left empty, so the flow
    // continues without waiting for the result.
    if (FirebaseManager::Instance && FirebaseManager::Instance->IsSignedIn())
        FirebaseManager::Instance->GetFirebaseAuth().SendEmailVerification({});
    PostLogin();
}

// --- Wiring.

SignInScreens SignInScreens::Create(host::GameObject* parent, bool landscape, BasePanel* loadSave)
{
    // All three are created before any link is set, because the sign-in and account screens point
    // at each other. `loadSave` may be null, as ContinueAfterSignIn tests it before use.
    SignInScreens screens;
    screens.login = LoginPanel::Create(parent, landscape);
    screens.email = LoginPanelEmail::Create(parent, landscape);
    screens.account = CreateAccountPanel::Create(parent, landscape);
    screens.login->createAccountPanel = screens.account;
    screens.login->emailPanel = screens.email;
    screens.login->loadSaveGamePanel = loadSave;
    screens.email->logonPanel = screens.login;
    screens.email->loadSaveGamePanel = loadSave;
    screens.account->loginPanel = screens.login;
    screens.account->loadSaveGamePanel = loadSave;
    return screens;
}

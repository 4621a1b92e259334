#pragma once

#include "host/core/Platform.h"
#include "screens/services/StartScreens.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <functional>
#include <string>
#include <vector>

class Club;

namespace host {
class Dropdown;
class GameObject;
class Text;
class Toggle;
} // namespace host

// The screen's resolutions and full-screen mode.
class GraphicsSettingsPanel : public BasePanel {
public:
    host::Text* fullScreenText = nullptr;
    host::Toggle* fullScreenToggle = nullptr;
    host::Dropdown* resolutionsOpts = nullptr;
    bool initialised = false;
    std::vector<host::Platform::Resolution> availableResolutions;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupResoltionOptions();
    void UpdateFullScreenText();
    static bool IsValidResolution(const host::Platform::Resolution& resolution);
    void GetCurrentSettings(int& width, int& height, bool& fullScreen) const;
    void OnChangeResolution(int index);
    void OnChangeResolution(int width, int height, int refreshRate);
    void OnToggleFullScreen();

    static const ui::ScreenLayout& Layout(bool landscape);
    static GraphicsSettingsPanel* Create(host::GameObject* parent, bool landscape);
};

// Links to the product's pages and the support mail.
class HelpPanel : public BasePanel {
public:
    static constexpr const char* kSupportMail = "mailto:support@trevallo.example.org?subject=Trevallo%20Feedback";

    std::vector<host::GameObject*> socialSharingBtns;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnFaceBook();
    void OnTwitter();
    void OnForum();
    void OnEMail();

    static const ui::ScreenLayout& Layout(bool landscape);
    static HelpPanel* Create(host::GameObject* parent, bool landscape);
};

// Why the game asks for the storage permission; the callback runs once the screen closes.
class AndroidPermissionsPanel : public BasePanel, public PermissionsScreen {
public:
    host::Text* permissionsText = nullptr;
    std::function<void()> callback;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetCallback(std::function<void()> done) override { callback = std::move(done); }
    void OnContinue();
    void Callback();

    static const ui::ScreenLayout& Layout(bool landscape);
    static AndroidPermissionsPanel* Create(host::GameObject* parent, bool landscape);
};

// The layout chosen at the start of a career; each button then takes the club it was handed.
class OrientationSelectPanel : public BasePanel {
public:
    Club* myClub = nullptr;
    bool customClub = false;
    bool anyClub = false;

    // Hands the screen the club to take and brings it in.
    void Offer(Club* club, bool founded, bool anyClubMode);
    void Portrait();
    void LandScape();

    static const ui::ScreenLayout& Layout(bool landscape);
    static OrientationSelectPanel* Create(host::GameObject* parent, bool landscape);

private:
    void Choose(bool landscape);
};

// The four small screens' layouts.
class SmallSettingsScreens {
public:
    static void Register();
};

/*
 * Lays out the game menu from one table of buttons and carries out what each press asks for.
 * Create binds every button by its part name, and BringIn then decides which of them are visible
 * from the storage permission, the cloud service and the stored rollback flag. The save date and
 * the sign-in label are read again after the actions that can change them. Managers and services
 * are looked up at the time of use, and most handlers do nothing when the one they need is absent.
 */
#include "screens/services/OptionsPanel.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/GameServices.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Platform.h"
#include "host/core/Prefs.h"
#include "host/core/StoragePermission.h"
#include "host/core/Task.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/FirebaseManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UIManager.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The restart question of the simple question pop-up: hard or soft restart.
constexpr int32_t kRestartGameQuestion = 0;

// The part name serves as the object's name, the handler's name and the key for Bind and Find in
// Create; the term is its localised label.
struct MenuButton {
    const char* part;
    const char* term;
};
// The order here is the order on screen, and the first entry is the one drawn in gold. A new entry
// gets its place and its handler name from the table but still needs a Bind in Create.
constexpr MenuButton kButtons[] = {
    {"OnSaveGame", "OptionsSave"},     {"RestartGame", "Restart"},       {"RollbackButton", "OptionsRollback"},
    {"editorButton", "OptionsEditor"}, {"signInOutBtn", "SignIn"},       {"freeCoinsBtn", "OptionsFreeCoins"},
    {"permissionsBtn", "OptionsPermissions"}, {"graphicsSettingsButton", "OptionsGraphics"},
    {"OnSendEmail", "OptionsFeedback"}, {"quitButton", "OptionsQuit"},
};

ui::ScreenLayout MakeLayout(bool landscape)
{
    const int columns = landscape ? 2 : 1;
    const int count = static_cast<int>(std::size(kButtons));
    // Rounds up so that a last, partly filled row still counts: ten buttons in two columns give
    // (10 + 1) / 2 = 5 rows, and eleven would give 6. In portrait there are ten rows of one.
    const int rows = (count + columns - 1) / columns;
    std::vector<Part> buttons;
    for (int i = 0; i < count; ++i) {
        const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
        // Fills row by row: in landscape index 3 lands in column 1 of row 1.
        const auto column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        // Heights are measured from the bottom, so the row is subtracted from 1 to start at the
        // top. With h = 0.2, index 3 spans x 0.5 to 1 and y 0.6 to 0.8.
        buttons.push_back(MakePart(PartKind::Button, kButtons[i].part,
                                   Between({column * w, 1.0f - (row + 1) * h}, {(column + 1) * w, 1.0f - row * h}, 6.0f))
                              .Term(kButtons[i].term)
                              .Sprite("RoundedPanel")
                              .Style(i == 0 ? "ButtonGold" : "ButtonBlue"));
    }
    ui::ScreenLayout layout;
    layout.name = landscape ? "Options" : "OptionsPort";
    layout.root = MakePart(PartKind::Image, "Options", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Options Card", Between({0.02f, 0.02f}, {0.98f, 0.98f})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Options Title", Between({0.03f, 0.9f}, {0.7f, 0.99f})).Term("Options").Style("Body"),
            MakePart(PartKind::Button, "Options Back", Between({0.78f, 0.9f}, {0.98f, 0.99f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
            MakePart(PartKind::Text, "saveButtonText", Between({0.03f, 0.82f}, {0.97f, 0.89f})).Style("Line"),
            MakePart(PartKind::Rect, "Options Buttons", Between({0.03f, 0.03f}, {0.97f, 0.8f})).Children(std::move(buttons)),
        }),
    });
    layout.handlers = {"Options Back"};
    for (const MenuButton& button : kButtons) layout.handlers.push_back(button.part);
    return layout;
}

// Both overloads accept null, so a panel whose fields are not all set can still be brought in.
void SetShown(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void SetShown(host::Button* button, bool shown)
{
    if (button) button->gameObject()->SetActive(shown);
}

// Does nothing when there is no manager or no panel of that name.
void OpenPanel(const std::string& objectName)
{
    PanelManager* manager = PanelManager::Instance.Get();
    if (BasePanel* panel = manager ? manager->GetPanelByName(objectName) : nullptr) panel->BringIn();
}

host::Task QuitAfterSave()
{
    // The condition looks the DataManager up afresh each time, so the wait also ends if the
    // instance goes away meanwhile.
    co_await host::WaitUntil([] { return !DataManager::Instance || !DataManager::Instance->SaveOverFramesRunning(); });
    host::Log::Info("Quit App");
    host::App::Quit();
}

} // namespace

const ui::ScreenLayout& OptionsPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void OptionsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

OptionsPanel* OptionsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Inactive until every field and handler is in place, so the panel is not active while its
    // pointers are still null.
    root->SetActive(false);
    auto* panel = root->AddComponent<OptionsPanel>();
    panel->saveButtonText = built.Get<host::Text>("saveButtonText");
    panel->editorButton = built.Get<host::Button>("editorButton");
    panel->graphicsSettingsButton = built.Get<host::Button>("graphicsSettingsButton");
    panel->quitButton = built.Get<host::Button>("quitButton");
    panel->RollbackButton = built.Find("RollbackButton");
    panel->freeCoinsBtn = built.Find("freeCoinsBtn");
    panel->permissionsBtn = built.Find("permissionsBtn");
    panel->signInOutBtn = built.Find("signInOutBtn");
    // The label is a text below the button object; UpdateSignInButton swaps its wording.
    panel->signInOutBtnTxt = built.Find("signInOutBtn")->GetComponentInChildren<host::Text>(true);
    built.Bind("Options Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("OnSaveGame", [panel] { panel->OnSaveGame(); });
    built.Bind("RestartGame", [panel] { panel->RestartGame(); });
    built.Bind("RollbackButton", [panel] { panel->RollbackGame(); });
    built.Bind("editorButton", [panel] { panel->OnEditor(); });
    built.Bind("signInOutBtn", [panel] { panel->OnSignInOut(); });
    // Hidden on every bring-in; each opens its screen where the scene has one.
    built.Bind("freeCoinsBtn", [] {
        if (PanelManager* manager = PanelManager::Instance.Get())
            if (BasePanel* earn = manager->GetEarnCoinsPanel()) earn->BringIn();
    });
    built.Bind("permissionsBtn", [] { OpenPanel("Permissions"); });
    built.Bind("graphicsSettingsButton", [] { OpenPanel("Graphics"); });
    built.Bind("OnSendEmail", [panel] { panel->OnSendEmail(); });
    built.Bind("quitButton", [panel] { panel->OnExit(); });
    root->SetActive(true);
    return panel;
}

void OptionsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (PanelManager* manager = PanelManager::Instance.Get()) {
        // Looked up until found and then kept. This happens on every bring-in, whoever calls,
        // because OnEditor relies on both pointers.
        if (!loginPanel) loginPanel = manager->GetPanelByKind(ui::ScreenKind::LoginPanel);
        if (!editor) editor = manager->GetPanelByKind(ui::ScreenKind::EditorMain);
    }
    // Visibility is settled only when the manager brings the panel in. Free coins follows the
    // storage permission, while graphics, quit and permissions are hidden outright although their
    // handlers stay bound.
    if (calledByManager) {
        SetShown(freeCoinsBtn, host::StoragePermission::Current().HasPermission(host::StoragePermission::WriteExternalStorage));
        UpdateSignInButton();
        SetShown(signInOutBtn, true);
        const FirebaseManager* cloud = FirebaseManager::Instance;
        // Needs the cloud service to be available, not the user to be signed in; OnEditor sends a
        // user who is not signed in to the login panel.
        SetShown(editorButton, cloud && cloud->IsFirebaseAvailable());
        SetShown(graphicsSettingsButton, false);
        SetShown(quitButton, false);
        SetShown(permissionsBtn, false);
        // RollbackGame stores 1 after its single try, so from then on the button stays hidden.
        SetShown(RollbackButton, PrefKeys::RollbackUsed.Get() != 1);
    }
    // Outside the condition above, so the date is fresh on every bring-in.
    ShowSaveDate();
}

void OptionsPanel::ShowSaveDate()
{
    const TRVUser* user = World::CurrentUser();
    // With no current user the line is emptied, so no earlier user's date stays on show.
    if (saveButtonText) saveButtonText->SetText(user ? user->lastSaveDate : std::string());
}

void OptionsPanel::UpdateSignInButton()
{
    if (signInOutBtnTxt)
        signInOutBtnTxt->SetText(host::Localisation::Get(host::GameServices::Current().IsSignedIn() ? "SignOut" : "SignIn"));
}

void OptionsPanel::OnSaveGame()
{
    PanelManager::DoNotifiedSave();
    // The user's date is read again after the save call; the label does not follow it by itself.
    ShowSaveDate();
}

void OptionsPanel::RestartGame()
{
    // Leaves the menu first, so that the question comes up after the return to the last panel.
    GoToLastPanel();
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowSimpleQuestionPopUp(kRestartGameQuestion);
}

void OptionsPanel::RollbackGame()
{
    // A missing DataManager counts as nothing found and leads to the second message.
    const bool found = DataManager::Instance && DataManager::Instance->Rollback();
    PanelManager* manager = PanelManager::Instance.Get();
    if (found) {
        // Locks the interface even when no manager can show the message. Nothing here unlocks it
        // again: the message asks the player to restart the app.
        UIManager::Lock();
        if (manager) manager->ShowWarning("Save Data Located!", "Previous Save file found, Please restart the app", -1, false, false);
    } else if (manager) {
        manager->ShowWarning("No Data Found", "Sorry we were unable to find any data from the previous save system", -1, false, false);
    }
    // Marked as used whether or not a save was found, so the rollback can be tried once. Saving
    // the preferences right away keeps the mark if the app is closed next, as the message asks.
    PrefKeys::RollbackUsed.Set(1);
    host::Prefs::Save();
    SetShown(RollbackButton, false);
}

void OptionsPanel::OnEditor()
{
    const FirebaseManager* cloud = FirebaseManager::Instance;
    // Either pointer may still be null when BringIn did not find that panel; the press then does
    // nothing.
    BasePanel* next = cloud && cloud->IsSignedIn() ? editor : loginPanel;
    if (next) next->BringIn();
}

// One button for both directions: the state at the press decides, and the label is refreshed on
// either path.
void OptionsPanel::OnSignInOut()
{
    host::GameServices& services = host::GameServices::Current();
    if (services.IsSignedIn()) {
        services.SignOut();
        UpdateSignInButton();
        return;
    }
    // Initialise signs in with every prompt allowed and loads the achievements on success.
    AchievementManager::Initialise();
    // Shows the state as it is when Initialise returns; the next bring-in by the manager reads it
    // again.
    UpdateSignInButton();
}

void OptionsPanel::OnSendEmail() { host::Platform::Current().OpenLink(kFeedbackMail); }

void OptionsPanel::OnExit()
{
    if (DataManager::Instance && DataManager::Instance->SaveOverFramesRunning()) {
        // The coroutine does the quitting once the save is over, so this call must return without
        // reaching the quit below.
        StartCoroutine(QuitAfterSave());
        return;
    }
    host::Log::Info("Quit App");
    host::App::Quit();
}

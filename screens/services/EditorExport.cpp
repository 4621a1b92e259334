/*
 * Asks for a description and exports the names under it while the user moves on. OnExport starts
 * DataManager::ExportNames, leaves the screen at once and hands a shared ExportOutcome to
 * WatchExport, a coroutine on the panel manager. The callbacks fill the outcome, and the watch
 * waits for its flag and shows a warning if a failure was stored. The callbacks and the watch hold
 * the outcome and never the panel, so the export does not depend on this screen staying alive.
 */
#include "screens/services/EditorExport.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Task.h"
#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/Utils.h"
#include "services/FirebaseManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// The upload's answers, written on the cloud's worker and read by the watch on the main thread.
struct ExportOutcome {
    // Guards failure only; answered is atomic and is polled without the lock.
    std::mutex lock;
    std::string failure;
    std::atomic<bool> answered = false;
};

// The first failure names its file in a warning; the export's notice closes by itself.
host::Task WatchExport(std::shared_ptr<ExportOutcome> outcome)
{
    // The acquire pairs with the release stores in OnExport, so whatever was written before the
    // flag was set is visible here.
    co_await host::WaitUntil([outcome] { return outcome->answered.load(std::memory_order_acquire); });
    std::string failure;
    {
        // The lock is still needed after the flag: another file may fail and run the callback
        // while this copy is made. It is released before the warning is shown.
        const std::lock_guard<std::mutex> hold(outcome->lock);
        failure = outcome->failure;
    }
    // An empty text stands for success.
    if (failure.empty()) co_return;
    host::Log::Warning("Name pack export failed: " + failure);
    // The log line above comes first, so the failure is recorded even when no panel manager is
    // left to show it.
    if (PanelManager* manager = PanelManager::Instance.Get())
        manager->ShowWarning("Export", Utils::StringFormat(host::Localisation::Get("ExportFailed"), failure), -1, false, false);
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "Editor Export" : "Editor Export Port";
    const host::Vector2 cardMin = landscape ? host::Vector2{0.2f, 0.15f} : host::Vector2{0.05f, 0.3f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.8f, 0.85f} : host::Vector2{0.95f, 0.7f};
    layout.root = MakePart(PartKind::Image, "Editor Export", ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Editor Export Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "promptText", Between({0.05f, 0.7f}, {0.95f, 0.95f})).Term("ExportPrompt").Style("Body"),
            MakePart(PartKind::InputField, "inputField", Between({0.08f, 0.42f}, {0.92f, 0.64f})).Term("ExportDescription").Style("Field"),
            MakePart(PartKind::Button, "Editor Export Back", Between({0.05f, 0.06f}, {0.45f, 0.28f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
            MakePart(PartKind::Button, "exportButton", Between({0.55f, 0.06f}, {0.95f, 0.28f})).Term("Export").Sprite("RoundedPanel").Style("ButtonGold"),
        }),
    });
    layout.handlers = {"Editor Export Back", "exportButton"};
    return layout;
}

} // namespace

const ui::ScreenLayout& EditorExport::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void EditorExport::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

EditorExport* EditorExport::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Inactive until the widgets are assigned, so the panel is not live with null pointers.
    root->SetActive(false);
    auto* panel = root->AddComponent<EditorExport>();
    panel->promptText = built.Get<host::Text>("promptText");
    panel->inputField = built.Get<host::InputField>("inputField");
    panel->exportButton = built.Get<host::Button>("exportButton");
    panel->inputField->SetCharacterLimit(static_cast<int>(DataManager::MaxPackTextBytes));
    panel->inputField->onValueChanged.Subscribe([panel](const std::string&) { panel->OnTextEntryChanged(); });
    built.Bind("Editor Export Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("exportButton", [panel] { panel->OnExport(); });
    root->SetActive(true);
    return panel;
}

void EditorExport::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Sets the button from the text already in the field. This also enables it again after
    // OnExport switched it off, provided the field is not empty.
    if (calledByManager) OnTextEntryChanged();
}

void EditorExport::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    inputField->ActivateInputField();
}

void EditorExport::OnTextEntryChanged() { exportButton->SetInteractable(!inputField->text().empty()); }

void EditorExport::OnExport()
{
    FirebaseManager* cloud = FirebaseManager::Instance;
    // Checked before anything changes, so without a signed-in cloud user or a data manager the
    // screen stays as it is.
    if (!cloud || !cloud->IsSignedIn() || !DataManager::Instance) return;
    // Stops a second press from starting another export while the screen is leaving.
    exportButton->SetInteractable(false);
    PanelManager::ShowExportingMessage();
    // Shared by both callbacks and the watch, and freed when the last of them lets go.
    auto outcome = std::make_shared<ExportOutcome>();
    DataManager::Instance->ExportNames(
        inputField->text(), [outcome] { outcome->answered.store(true, std::memory_order_release); },
        [outcome](const std::string& failure) {
            {
                const std::lock_guard<std::mutex> hold(outcome->lock);
                // Keeps the first failure: if two files fail, the second leaves the stored text
                // alone.
                if (outcome->failure.empty()) outcome->failure = failure;
            }
            // Set only after the text is stored and the lock released, so a watch woken by the
            // flag finds the failure in place.
            outcome->answered.store(true, std::memory_order_release);
        });
    // The watch outlives this screen: it runs on the scene's panel manager.
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->StartCoroutine(WatchExport(std::move(outcome)));
    GoToLastPanel();
}

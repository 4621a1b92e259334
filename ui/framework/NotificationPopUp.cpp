/*
 * Shows a short notice card and can save the game while it is up. Notice sets the texts and brings
 * the panel in; Update then counts the time on screen. A saving notice starts the store's save
 * over frames after half a second, polls it, and then turns into "GameSaved" or, on failure,
 * leaves. ShownPopUps::showingNotice is raised on arrival and lowered on departure, when the next
 * ticker message is asked for.
 */
#include "ui/framework/NotificationPopUp.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/UIManager.h"

#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SaveOutcome.h"

namespace ui {

namespace {

constexpr float kSaveAfter = 0.5f;
constexpr float kShownFor = 1.5f;
// Notice passes it on as a term key, so the sentence itself is what Localisation::Get looks up.
constexpr const char* kLoadingNote = "Please note Loading times can take longer on older devices";

ScreenLayout MakeLayout()
{
    ScreenLayout layout;
    layout.name = "NotificationPopUp";
    // A card at the top: it leaves the screens below it, and the pop-ups that follow it, in reach.
    layout.root = MakePart(PartKind::Rect, "Notification PopUp", Fill()).Children({
        MakePart(PartKind::Image, "Notification Card", At({0.5f, 1}, {0, -170}, {1000, 320}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Notification Title", At({0.5f, 1}, {0, -20}, {920, 70})).Style("Body"),
                MakePart(PartKind::Text, "Notification Message", At({0.5f, 0.5f}, {0, 10}, {920, 110})).Style("Body"),
                MakePart(PartKind::Button, "Notification OK", At({0.5f, 0}, {0, 15}, {300, 80}))
                    .Term("ButtonOkay")
                    .Sprite("RoundedPanel")
                    .Style("ButtonGold"),
            }),
    });
    // The card grows from 320 to 400 and the message from 110 to 190, the same 80, so the title
    // and the button can keep their places at the card's top and bottom.
    layout.portrait = {{"Notification Card", At({0.5f, 1}, {0, -220}, {1000, 400})},
                       {"Notification Message", At({0.5f, 0.5f}, {0, 10}, {920, 190})}};
    layout.handlers = {"Notification OK"};
    return layout;
}

std::string Term(const std::string& key) { return key.empty() ? std::string() : host::Localisation::Get(key); }

bool StoreSaving() { return DataManager::Instance && DataManager::Instance->SaveOverFramesRunning(); }

bool StoreSaved() { return LastSaveOverFramesOutcome() == SaveOutcome::Succeeded; }

// Only a save that has succeeded holds the forced loss: then it is no longer pending.
void SettleForcedLoss()
{
    // LoadingScene also sets ForceLoss, on the way to a match; a save that ends with no forced
    // loss on record here must leave that one set.
    if (!ShownPopUps::s_lossForced) return;
    PrefKeys::ForceLoss.Set(0);
    ShownPopUps::s_lossForced = false;
}

} // namespace

const ScreenLayout& NotificationPopUp::Layout()
{
    static const ScreenLayout layout = MakeLayout();
    return layout;
}

void NotificationPopUp::Register() { DeclaredScreens::Register(Layout()); }

NotificationPopUp* NotificationPopUp::Create(host::GameObject* parent, bool landscape)
{
    BuiltLayout built = LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<NotificationPopUp>();
    built.Bind("Notification OK", [popUp] { popUp->Dismiss(); });
    popUp->titleText = built.Get<host::Text>("Notification Title");
    popUp->messageText = built.Get<host::Text>("Notification Message");
    // Moved last, as Bind and Get above still need the built parts.
    popUp->m_layout = std::move(built);
    return popUp;
}

void NotificationPopUp::SetTitleText(const std::string& title) { titleText->SetText(title); }

void NotificationPopUp::SetMessageText(const std::string& message) { messageText->SetText(message); }

void NotificationPopUp::SetMessageText(const std::string& newtitleText, const std::string& newMessageText)
{
    titleText->SetText(Term(newtitleText));
    messageText->SetText(Term(newMessageText));
}

std::string NotificationPopUp::TitleText() const { return titleText->text(); }

std::string NotificationPopUp::MessageText() const { return messageText->text(); }

// Leaves saveOnNotification alone, so a save still waiting for its half second starts even if
// another notice replaces the text first.
void NotificationPopUp::Notice(const char* title, const char* text, bool wait)
{
    SetMessageText(title, text);
    waitForDismiss = wait;
    BasePanel::BringIn();
}

void NotificationPopUp::DoNotificationSave()
{
    saveOnNotification = true;
    Notice("SavingGame", "", false);
}

void NotificationPopUp::ShowProcessingMessage() { Notice("LoadingGame", kLoadingNote, true); }

void NotificationPopUp::ShowImportingMessage() { Notice("Import", kLoadingNote, true); }

void NotificationPopUp::ShowExportingMessage() { Notice("Export", kLoadingNote, false); }

void NotificationPopUp::DismissProcessingMessage()
{
    waitForDismiss = false;
    Dismiss();
}

// Covers three stretches: the half second before the save, the store's writing, and the time until
// Update sees that it has ended.
bool NotificationPopUp::SavePending() const { return saveOnNotification || m_saving || StoreSaving(); }

void NotificationPopUp::BringIn(bool calledByManager)
{
    // PanelGroup::ShowPanel calls with true; the clock and showingNotice are set on that pass
    // only.
    if (!calledByManager) {
        BasePanel::BringIn(false);
        return;
    }
    m_comingIn = true;
    BasePanel::BringIn(true);
    m_comingIn = false;
    timeOnScreen = 0.0f;
    ShownPopUps::showingNotice = true;
}

void NotificationPopUp::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    if (m_comingIn || !ShownPopUps::showingNotice) return;
    ShownPopUps::showingNotice = false;
    TickerTapeList::ShowNextMessage();
}

void NotificationPopUp::OnDestroy()
{
    // Gone with its scene: the next scene's pop-ups must not wait for it.
    if (IsActive()) ShownPopUps::showingNotice = false;
    BasePanel::OnDestroy();
}

bool NotificationPopUp::StartNotifiedSave()
{
    DataManager* store = DataManager::Instance;
    if (!store || store->SaveOverFramesRunning()) return false;
    // Registered before the start, so a save that ends within that call is reported too.
    WhenSaveOverFramesEnds([](bool succeeded) {
        if (succeeded) SettleForcedLoss();
    });
    store->StartSaveOverFrames();
    // The player must not change the world between the save's steps.
    if (store->SaveOverFramesRunning()) UIManager::LockWhile(StoreSaving);
    return true;
}

void NotificationPopUp::SaveEnded()
{
    m_saving = false;
    if (!StoreSaved()) {
        // The store has warned of the failure; the notice gives way to that warning.
        Dismiss();
        return;
    }
    SetMessageText("GameSaved", "");
    timeOnScreen = 0.0f;
}

void NotificationPopUp::Update()
{
    if (!IsActive()) return;
    if (m_saving) {
        if (!StoreSaving()) SaveEnded();
        return;
    }
    timeOnScreen += host::Time::deltaTime;
    // The save starts in the first frame past 0.5 s. If it takes 2 s, SaveEnded sets the clock
    // back to 0 at about 2.5 s, and the notice leaves at about 4 s.
    if (timeOnScreen <= (saveOnNotification ? kSaveAfter : kShownFor)) return;
    if (saveOnNotification) {
        saveOnNotification = false;
        m_saving = StartNotifiedSave();
        // Refused: there is nothing to poll. A save that started and ended at once keeps m_saving
        // and is picked up in the next frame.
        if (!m_saving) SaveEnded();
        return;
    }
    if (!waitForDismiss && !IsTransitioning()) {
        Dismiss();
        // Keeps later frames from dismissing the notice again; the next Notice sets the flag anew.
        waitForDismiss = true;
    }
}

} // namespace ui

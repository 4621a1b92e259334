// The doors through which game logic reaches the user: the message queues and the openers.
#include "ui/framework/PanelManager.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/StandInWarningPopUp.h"

#include "host/core/Log.h"
#include "messages/TickerTapeList.h"
#include "model/Mailbox.h"
#include "simulation/GameController.h"

namespace {

WarningEntry Warning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                     bool offerTierUpgrade, Player* player, Staff* staff)
{
    return WarningEntry{title, message, avatar, isPlayer, offerTierUpgrade, player, staff};
}

std::optional<std::string> Caption(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The message joins the ticker-tape queue with the speaker it was given.
void QueueTicker(const TickerTapeMessage& m)
{
    const auto kind = static_cast<TickerTapePanelType>(m.panelType);
    const auto back = Caption(m.backBtnText);
    const auto advance = Caption(m.advanceBtnText);
    if (m.staff)
        TickerTapeList::NewMessage(m.staff, kind, back, advance, m.delay, m.param1, m.param2, m.param3, m.showInstQuit);
    else if (m.player)
        TickerTapeList::NewMessage(m.player, kind, back, advance, m.delay, m.param1, m.param2, m.param3, m.showInstQuit);
    else if (m.club)
        TickerTapeList::NewMessage(m.club, kind, back, advance, m.delay, m.param1, m.param2, m.param3, m.showInstQuit);
    else
        TickerTapeList::NewMessage(m.agent, kind, back, advance, m.delay, m.param1, m.param2, m.param3, m.showInstQuit);
}

} // namespace

void PanelManager::PostWarning(const WarningEntry& warning)
{
    Mailbox& queues = Mailbox::Get();
    queues.WarningPopUpListNewWarning(warning);
    if (queues.WarningPopUpListExists()) return;
    // Until the warning queue exists, the stand-in pop-up shows each warning in turn and the day
    // stops, as a shown warning stops it.
    auto* popUp = dynamic_cast<ui::StandInWarningPopUp*>(GetWarningPopUp());
    if (!popUp) return;
    popUp->Queue(warning.title, warning.message);
    if (GameController::Instance) GameController::Instance->HaltAdvance();
}

void PanelManager::ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                               bool offerTierUpgrade)
{
    PostWarning(Warning(title, message, avatar, isPlayer, offerTierUpgrade, nullptr, nullptr));
}

void PanelManager::ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                               bool offerTierUpgrade, Player* player)
{
    PostWarning(Warning(title, message, avatar, isPlayer, offerTierUpgrade, player, nullptr));
}

void PanelManager::ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                               bool offerTierUpgrade, Staff* staff)
{
    PostWarning(Warning(title, message, avatar, isPlayer, offerTierUpgrade, nullptr, staff));
}

void PanelManager::PostTicker(const char* subjectKind, bool hasSubject, const TickerTapeMessage& message)
{
    // A missing subject is dropped here rather than thrown in the middle of a day step.
    if (!hasSubject) {
        host::Log::Error(std::string("Null ") + subjectKind + " passed through to tickertape: " +
                         std::to_string(message.panelType));
        return;
    }
    Mailbox::Get().TickerTapeListNewMessage(message);
    QueueTicker(message);
}

void PanelManager::PostTicker(Staff* staff, TickerTapeMessage message)
{
    message.staff = staff;
    PostTicker("staff member", staff != nullptr, message);
}

void PanelManager::PostTicker(Player* player, TickerTapeMessage message)
{
    message.player = player;
    PostTicker("player", player != nullptr, message);
}

void PanelManager::PostTicker(Club* club, TickerTapeMessage message)
{
    message.club = club;
    PostTicker("club", club != nullptr, message);
}

void PanelManager::PostTicker(int32_t agent, TickerTapeMessage message)
{
    message.agent = agent;
    PostTicker("agent", true, message);
}

void PanelManager::PostCall(const PhoneCallStart& call)
{
    // A scene without the call pop-up drops the call without a word.
    if (!Cached(ui::ScreenKind::PhoneCallPopUp)) return;
    Mailbox::Get().PhoneCallPopUpStartPhoneCall(call);
    if (!Mailbox::IsSet()) host::Log::Info("Phone call " + std::to_string(call.callType));
}

void PanelManager::StartPhoneCall(int32_t callType)
{
    PhoneCallStart call;
    call.callType = callType;
    PostCall(call);
}

void PanelManager::StartPhoneCall(int32_t callType, Staff* staffCaller, Player* playerArg, int32_t arg1, int32_t arg2,
                                  int32_t arg3, int32_t arg4)
{
    PostCall(PhoneCallStart{PhoneCallStart::Form::StaffCaller, callType, staffCaller, playerArg, -1, arg1, arg2, arg3, arg4});
}

void PanelManager::StartPhoneCall(int32_t callType, int32_t callerArg, int32_t arg1, int32_t arg2, int32_t arg3,
                                  int32_t arg4)
{
    PostCall(PhoneCallStart{PhoneCallStart::Form::Caller, callType, nullptr, nullptr, callerArg, arg1, arg2, arg3, arg4});
}

namespace {
constexpr const char* TextEntryMissing = "TextEntry popup does not exist";
constexpr const char* AvatarEditorMissing = "Avatar editor popup does not exist";
} // namespace

template <typename Screen, typename Hand>
void PanelManager::Open(ui::ScreenKind kind, std::string_view missing, Hand&& hand)
{
    BasePanel* panel = Cached(kind, missing);
    if (!panel) return;
    if (auto* screen = dynamic_cast<Screen*>(panel)) hand(*screen);
    panel->BringIn();
}

void PanelManager::ShowTextEntryPopUp(Club* editClub, bool mainName)
{
    Open<ui::TextEntryScreen>(ui::ScreenKind::TextEntryPopUp, TextEntryMissing,
                              [&](ui::TextEntryScreen& s) { s.SetClub(editClub, mainName); });
}

void PanelManager::ShowTextEntryPopUp(Player* editPlayer)
{
    Open<ui::TextEntryScreen>(ui::ScreenKind::TextEntryPopUp, TextEntryMissing,
                              [&](ui::TextEntryScreen& s) { s.SetPlayer(editPlayer); });
}

void PanelManager::ShowTextEntryPopUp(Staff* editStaff)
{
    Open<ui::TextEntryScreen>(ui::ScreenKind::TextEntryPopUp, TextEntryMissing,
                              [&](ui::TextEntryScreen& s) { s.SetPlayer(editStaff); });
}

void PanelManager::ShowTextEntryPopUp(int32_t competitionID)
{
    Open<ui::TextEntryScreen>(ui::ScreenKind::TextEntryPopUp, TextEntryMissing,
                              [&](ui::TextEntryScreen& s) { s.SetCompetition(competitionID); });
}

void PanelManager::ShowTextEntryPopUp(bool surname)
{
    Open<ui::TextEntryScreen>(ui::ScreenKind::TextEntryPopUp, TextEntryMissing,
                              [&](ui::TextEntryScreen& s) { s.SetUserName(surname); });
}

void PanelManager::ShowAvatarEditorPopUp(Player* player)
{
    Open<ui::AvatarEditorScreen>(ui::ScreenKind::AvatarEditorPopUp, AvatarEditorMissing,
                                 [&](ui::AvatarEditorScreen& s) { s.SetPlayer(player); });
}

void PanelManager::ShowAvatarEditorPopUp(Staff* staff)
{
    Open<ui::AvatarEditorScreen>(ui::ScreenKind::AvatarEditorPopUp, AvatarEditorMissing,
                                 [&](ui::AvatarEditorScreen& s) { s.SetStaff(staff); });
}

void PanelManager::ShowAvatarEditorPopUp()
{
    Open<ui::AvatarEditorScreen>(ui::ScreenKind::AvatarEditorPopUp, AvatarEditorMissing,
                                 [](ui::AvatarEditorScreen& s) { s.SetUser(); });
}

void PanelManager::ShowSimpleQuestionPopUp(int32_t question)
{
    Open<ui::SimpleQuestionScreen>(ui::ScreenKind::SimpleQuestionPopUp, "Simple Question popup does not exist",
                                   [&](ui::SimpleQuestionScreen& s) { s.SetQuestion(question); });
}

void PanelManager::ShowJobScreenPanel()
{
    if (BasePanel* jobs = Cached(ui::ScreenKind::JobsScreenPanel, "Job screen panel does not exist")) jobs->BringIn();
}

void PanelManager::ShowAwardsPanel(bool immediate)
{
    auto* awards = dynamic_cast<ui::AwardsScreen*>(Cached(ui::ScreenKind::SeasonAwardsPanel, "Awards panel does not exist"));
    // Without the awards screen the awards stay pending for the scene that has it.
    if (immediate && awards) awards->StartAwards();
    else ui::AwardsScreen::SetAwardsPending();
}

void PanelManager::ShowClubOverviewPanel(Club* editClub)
{
    if (!m_clubOverviewPanel) m_clubOverviewPanel = FindBelow(ui::ScreenKind::ClubOverviewPanel, "Board");
    BasePanel* overview = m_clubOverviewPanel.Get();
    if (!overview) {
        host::Log::Error("Club Overview panel does not exist");
        return;
    }
    if (auto* screen = dynamic_cast<ui::ClubOverviewScreen*>(overview)) screen->SetClubEditor(editClub);
    overview->BringIn();
}

void PanelManager::ShowKitEditor(Club* club)
{
    Open<ui::KitEditorScreen>(ui::ScreenKind::KitEditor, "Kit editor popup does not exist",
                              [&](ui::KitEditorScreen& s) { s.SetEditClub(club); });
}

void PanelManager::ShowStaffEditorPanel(Club* club)
{
    // Searched on every call, so an editor added to the scene later is found.
    if (BasePanel* found = FindBelow(ui::ScreenKind::StaffPanel, "EDITOR")) m_staffEditorPanel = found;
    BasePanel* editor = m_staffEditorPanel.Get();
    if (!editor) {
        host::Log::Error("Staff editor panel does not exist");
        return;
    }
    if (auto* screen = dynamic_cast<ui::StaffEditorScreen*>(editor)) screen->SetUpStaffEditor(club);
    editor->BringIn();
}

void PanelManager::ShowAdvancingPopUp()
{
    if (BasePanel* advancing = Cached(ui::ScreenKind::AdvancingPopUp, "Advancing popup does not exist")) advancing->BringIn();
}

void PanelManager::HideAdvancingPopUp()
{
    if (BasePanel* advancing = Cached(ui::ScreenKind::AdvancingPopUp, "Advancing popup does not exist")) advancing->Dismiss();
}

void PanelManager::ShowFixtures()
{
    // Never kept: found anew on every call.
    BasePanel* fixtures = FindBelow(ui::ScreenKind::FixturesResultsPanel);
    if (!fixtures) {
        host::Log::Error("Fixtures does not exist");
        return;
    }
    fixtures->BringIn();
}

void PanelManager::ShowBuyCoinsPanel(bool notEnoughCoinsError)
{
    auto* coins = dynamic_cast<ui::PurchaseCoinsScreen*>(GetPurchaseCoinsPanel());
    if (coins) coins->ShowPurchaseCoins(notEnoughCoinsError);
}

void PanelManager::ShowEarnCoinsPanel()
{
    if (BasePanel* earn = GetEarnCoinsPanel()) earn->BringIn();
}

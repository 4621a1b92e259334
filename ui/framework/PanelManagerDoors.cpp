// The doors through which game logic reaches the user: the message queues and the openers.
#include "ui/framework/PanelManager.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/StandInMessagePopUp.h"
#include "ui/framework/WarningPopUpList.h"

#include "host/core/Log.h"
#include "messages/ShownPopUps.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "simulation/GameController.h"

// Makes an empty string and an absent caption the same thing: "" becomes nullopt, and other text
// passes through unchanged.
TickerTapeList::Caption PanelManager::Caption(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    return text;
}

// The three overloads differ only in the last two arguments given to NewWarning, the player and
// the staff member. This one names neither.
void PanelManager::ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                               bool offerTierUpgrade)
{
    WarningPopUpList::NewWarning(title, message, avatar, isPlayer, offerTierUpgrade, nullptr, nullptr);
}

// A null player gives the same call as the plain form. A bare nullptr cannot choose between this
// overload and the Staff one, so callers need a typed pointer.
void PanelManager::ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                               bool offerTierUpgrade, Player* player)
{
    WarningPopUpList::NewWarning(title, message, avatar, isPlayer, offerTierUpgrade, player, nullptr);
}

void PanelManager::ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                               bool offerTierUpgrade, Staff* staff)
{
    WarningPopUpList::NewWarning(title, message, avatar, isPlayer, offerTierUpgrade, nullptr, staff);
}

// The StartPhoneCall overloads all end here, so the choice between the call screen and the notice
// is made once.
void PanelManager::PostCall(const ScreenRequest::PhoneCall& call)
{
    // A null result from Cached and a panel of another class both make the cast null, and either
    // way the call falls through to the notice.
    if (auto* phone = dynamic_cast<ui::PhoneCallScreen*>(Cached(ui::ScreenKind::PhoneCallPopUp))) {
        phone->StartPhoneCall(call);
        return;
    }
    // A scene without the call pop-up shows the stand-in notice; one without that drops the call.
    if (auto* notice = dynamic_cast<ui::StandInMessagePopUp*>(GetMessagePopUp())) notice->Show(call);
}

// Sets the call type alone; the other fields keep whatever defaults PhoneCall declares.
void PanelManager::StartPhoneCall(int32_t callType)
{
    ScreenRequest::PhoneCall call;
    call.callType = callType;
    PostCall(call);
}

// Flattens the two pointers to ids, so the request holds no pointer to a model object. Either may
// be null and is then sent as -1: a caller with _staffID 12 and no player gives staffCallerID 12
// and playerID -1.
void PanelManager::StartPhoneCall(int32_t callType, Staff* staffCaller, Player* playerArg, int32_t arg1, int32_t arg2,
                                  int32_t arg3, int32_t arg4)
{
    const int32_t staffCallerID = staffCaller ? staffCaller->_staffID : -1;
    const int32_t playerID = playerArg ? playerArg->_pID : -1;
    // The values are matched by position, so this list must follow the field order of PhoneCall.
    // The literal -1 fills the callerArg slot, which the next overload uses instead of the two
    // ids.
    PostCall(ScreenRequest::PhoneCall{callType, staffCallerID, playerID, -1, arg1, arg2, arg3, arg4});
}

void PanelManager::StartPhoneCall(int32_t callType, int32_t callerArg, int32_t arg1, int32_t arg2, int32_t arg3,
                                  int32_t arg4)
{
    PostCall(ScreenRequest::PhoneCall{callType, -1, -1, callerArg, arg1, arg2, arg3, arg4});
}

namespace {
// Shared by the overloads below, so that each pop-up has one wording for its absence.
constexpr const char* TextEntryMissing = "TextEntry popup does not exist";
constexpr const char* AvatarEditorMissing = "Avatar editor popup does not exist";
} // namespace

// Finds the panel, lets `hand` give the typed screen its subject, then brings the panel in, so the
// subject is set before the screen appears. A panel that is not a Screen skips the hand-over but
// is still brought in; a missing one ends the call. The lambdas may capture by reference because
// `hand` runs before Open returns and is not kept.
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

// Staff also go in through SetPlayer here, unlike in the avatar editor, which has a separate
// SetStaff.
void PanelManager::ShowTextEntryPopUp(Staff* editStaff)
{
    Open<ui::TextEntryScreen>(ui::ScreenKind::TextEntryPopUp, TextEntryMissing,
                              [&](ui::TextEntryScreen& s) { s.SetPlayer(editStaff); });
}

// Pass a real std::string: a bare string literal is a pointer, which C++ converts to bool in
// preference to std::string, so it would pick the surname overload below.
void PanelManager::ShowTextEntryPopUp(const std::string& competitionID)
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

// With no argument the editor is set to the user.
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

// Does not bring the panel in; a caller that wants it on screen calls ShowJobScreenPanel as well,
// as ServePanel does.
void PanelManager::ShowNoClubMessage(bool firedFromJob)
{
    if (auto* jobs = dynamic_cast<ui::JobsScreen*>(Cached(ui::ScreenKind::JobsScreenPanel, "Job screen panel does not exist")))
        jobs->ShowNoClubMessage(firedFromJob);
}

// With `immediate` false the awards are only marked pending, even in a scene that could show them
// now. With it true the awards screen is preferred to the notice.
void PanelManager::ShowAwardsPanel(bool immediate)
{
    auto* awards = dynamic_cast<ui::AwardsScreen*>(Cached(ui::ScreenKind::SeasonAwardsPanel, "Awards panel does not exist"));
    auto* notice = dynamic_cast<ui::StandInMessagePopUp*>(GetMessagePopUp());
    // Until the awards screen exists the stand-in notice shows them; without either the awards
    // stay pending for the scene that has one.
    if (immediate && awards) awards->StartAwards();
    else if (immediate && notice) notice->Show(ScreenRequest::ShowPanel{ScreenRequest::Panel::Awards, true});
    else ShownPopUps::awardsPending = true;
}

void PanelManager::ShowClubOverviewPanel(Club* editClub)
{
    // Searches only while no panel is held, so later calls reuse the one found first.
    if (!m_clubOverviewPanel) m_clubOverviewPanel = FindBelow(ui::ScreenKind::ClubOverviewPanel, "Board");
    BasePanel* overview = m_clubOverviewPanel.Get();
    if (!overview) {
        host::Log::Error("Club Overview panel does not exist");
        return;
    }
    // The club is set before BringIn, the same order Open keeps. Open itself is not used because
    // this panel comes from FindBelow and not from Cached.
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
    // A search that finds nothing leaves m_staffEditorPanel as it was, so an editor found earlier
    // still serves. The error is logged only when neither gives a panel.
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

// Makes no BringIn call of its own: ShowPurchaseCoins receives the flag and is the only call made
// on the screen. A missing panel, or one of another class, is passed over silently.
void PanelManager::ShowBuyCoinsPanel(bool notEnoughCoinsError)
{
    auto* coins = dynamic_cast<ui::PurchaseCoinsScreen*>(GetPurchaseCoinsPanel());
    if (coins) coins->ShowPurchaseCoins(notEnoughCoinsError);
}

void PanelManager::ShowEarnCoinsPanel()
{
    if (BasePanel* earn = GetEarnCoinsPanel()) earn->BringIn();
}

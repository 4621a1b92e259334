/*
 * Draws the hub's main screen from the state of the club, fixtures, mail and date, and decides
 * what a press of the advance button does. RefreshPanel is the full redraw, run at start, on a
 * bring-in by the manager and on date changes; a mail event redraws just the count and icon.
 * AdvancePressed hands work to the GameController or the calendar strip, and the outcome comes
 * back through the AdvanceFinished and DateChanged events. Those two are heard only while the
 * screen is enabled, mail from Awake to OnDestroy.
 */
#include "ui/hub/HomeScreen_Panel.h"

#include <utility>

#include "ui/framework/ChangeScene.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FormSlot.h"
#include "ui/hub/NewsBar.h"
#include "ui/hub/PlaceholderPanel.h"
#include "ui/hub/SnapshotPanel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/App.h"
#include "host/core/Clock.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/RewardType.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RewardsList.h"
#include "simulation/GameController.h"
#include "simulation/StaffController.h"

namespace {

// These index _advancementIcons, which has three entries; AdvancementIconIndex() hands the same
// numbers out.
constexpr int kIconAdvance = 0;
constexpr int kIconMatchDay = 1;
constexpr int kIconMail = 2;

// Null both without a controller and when the user has no club, so callers test the result.
Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

bool MailAwaitsAnswer() { return MailManager::GetFirstMailAwaitingAnswer() != nullptr; }

} // namespace

// ---- Life of the screen.

void HomeScreen_Panel::Awake()
{
    BasePanel::Awake();
    // Bound to the object's life, not to its being enabled, so the count and icon stay right while
    // the hub is disabled. The callback holds `this`, hence the token kept for OnDestroy.
    m_mailToken = MailManager::MailBoxUpdated.Subscribe([this] { MailUpdated(); });
}

void HomeScreen_Panel::OnEnable()
{
    // A token of 0 means not subscribed. The tests keep a repeated enable from subscribing twice,
    // which would run each handler twice per event.
    if (!m_advanceToken) m_advanceToken = GameController::AdvanceFinished.Subscribe([this] { AdvanceStopped(); });
    if (!m_dateToken) m_dateToken = DateManager::DateChanged.Subscribe([this] { AdvanceDay(); });
}

void HomeScreen_Panel::OnDisable()
{
    if (m_advanceToken) GameController::AdvanceFinished.Unsubscribe(m_advanceToken);
    if (m_dateToken) DateManager::DateChanged.Unsubscribe(m_dateToken);
    // Back to 0, or the tests in OnEnable would take the old tokens for live ones and never
    // subscribe again.
    m_advanceToken = m_dateToken = 0;
}

void HomeScreen_Panel::OnDestroy()
{
    // The event is static and outlives this object, so its listeners are dropped by hand.
    OnReturnHome.Clear();
    if (m_mailToken) MailManager::MailBoxUpdated.Unsubscribe(m_mailToken);
    m_mailToken = 0;
}

void HomeScreen_Panel::Start()
{
    // Before the refresh, because a first bonus may add a ticker message, and RefreshPanel is what
    // asks for the next message to show.
    CheckForDailyCoinBonus();
    RefreshPanel();
    if (!MyClub())
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowJobScreenPanel();
}

// The hub's back key quits the app; it never goes back.
void HomeScreen_Panel::Update()
{
    if (!host::Input::GetKeyUp(host::KeyCode::Escape)) return;
    // Whether a pop-up was up when this press began: the press that closes one must not also quit.
    if (PanelManager::PopUpInFront() || IsTransitioning()) return;
    // Quitting in the middle of a save would lose the days since the last whole one: the key
    // waits for it, as touches do.
    if (DataManager::Instance && DataManager::Instance->SaveOverFramesRunning()) return;
    host::Log::Info("Quit App");
    host::App::Quit();
}

void HomeScreen_Panel::BringIn(bool calledByManager)
{
    OnReturnHome.Invoke();
    BasePanel::BringIn(calledByManager);
    // Listeners and the base class hear of both kinds of call; the buttons and the redraw belong
    // to the manager's call alone.
    if (!calledByManager) return;
    EnableNavButtons(true);
    RefreshPanel();
}

// ---- The advance button.

void HomeScreen_Panel::AdvancePressed()
{
    // One press does one thing: the cases are tried in order and each returns. A club without a
    // league comes first, then a waiting mail, the day's other matches, the user's match, and last
    // the calendar.
    GameController* controller = GameController::Instance;
    Club* club = MyClub();
    // A club here proves that the controller exists, since MyClub() gets it from there; so it is
    // used without a test.
    if (club && !club->GetCurrentLeague()) {
        controller->SetClub(nullptr, false, false, false);
        return;
    }
    // A mail awaiting an answer ends the press, inbox or not: the day must not run past it.
    if (const Mail* waiting = MailManager::GetFirstMailAwaitingAnswer()) {
        if (_mailPanel) {
            // The mail is named before the panel comes in. A panel that is no InboxScreen, such as
            // a placeholder, still opens, without a chosen mail.
            if (auto* inbox = dynamic_cast<ui::InboxScreen*>(_mailPanel)) inbox->SetMailOnLoad(static_cast<int64_t>(waiting->_mailID));
            _mailPanel->BringIn();
        }
        return;
    }
    if (controller && controller->MatchDayAhead()) {
        // The day's matches are gone through first; the press then goes on to the user's.
        m_goOnToMatch = true;
        // The flag is already up at this point, so AdvanceStopped finds it even if the advance
        // ends within this call.
        controller->Advance();
        return;
    }
    if (controller && controller->IsMatchDay()) {
        controller->Advance();
        return;
    }
    // On an ordinary day the press does not call Advance() itself; it only brings in the calendar
    // strip.
    if (_calendarDisplay) _calendarDisplay->BringIn();
}

void HomeScreen_Panel::AdvanceStopped()
{
    if (_calendarDisplay) _calendarDisplay->Finish();
    // The flag is cleared before the second Advance(), so one press cannot chain further. Press
    // with matches ahead: flag true; first finish: exchange gives true, leaves false, and the
    // match starts if it is match day; second finish: exchange gives false and only the icon is
    // set.
    if (std::exchange(m_goOnToMatch, false) && GameController::Instance && GameController::Instance->IsMatchDay())
        GameController::Instance->Advance();
    SetAdvancementIcon();
}

// Runs once per DateChanged event, so an advance over several days can redraw the whole hub
// several times.
void HomeScreen_Panel::AdvanceDay()
{
    if (calendarAnim) calendarAnim->SetTrigger("NewDay");
    RefreshPanel();
}

// The icon is set along with the count because a mail awaiting an answer takes the icon over.
void HomeScreen_Panel::MailUpdated()
{
    SetText(_mailCount, std::to_string(MailManager::GetUnreadMailCount()));
    SetAdvancementIcon();
}

// Mail is tested before the match, in the same order as in AdvancePressed, so the icon foretells
// the press: a waiting mail on a match day gives 2, and 1 once it is answered. The index is stored
// even when there is no image to draw it on.
void HomeScreen_Panel::SetAdvancementIcon()
{
    if (MailAwaitsAnswer()) m_iconIndex = kIconMail;
    else if (GameController::Instance && (GameController::Instance->IsMatchDay() || GameController::Instance->MatchDayAhead()))
        m_iconIndex = kIconMatchDay;
    else m_iconIndex = kIconAdvance;
    if (_advancementImage && _advancementIcons[m_iconIndex]) _advancementImage->SetSprite(_advancementIcons[m_iconIndex]);
}

// ---- Refresh.

void HomeScreen_Panel::RefreshPanel()
{
    if (GameController::Instance) {
        ShowNextMatch();
        ShowPositionAndForm();
        SetText(_mailCount, std::to_string(MailManager::GetUnreadMailCount()));
        SetAdvancementIcon();
        RefreshSnapshots();
        // AdvanceDay also comes through here, with the strip possibly still active; the message
        // then waits for a later refresh.
        if (!TransferMarket::NeedToAdvanceNow() && !CalendarDisplay::_isActive)
            TickerTapeList::ShowNextMessage();
        if (newsBar) newsBar->Startup();
    }
    UpdateManagerToggleBtnText();
}

void HomeScreen_Panel::ShowNextMatch()
{
    const Fixture* next = FixtureManager::GetNextFixtureForClub(MyClub());
    if (!next) return;
    // The length of the competition's ID decides: 3 or 5 characters leave the round blank, any
    // other length shows its name.
    const size_t idLength = next->_compID.size();
    SetText(_nmRound, idLength == 3 || idLength == 5 ? std::string()
                                                     : CompetitionManager::GetRoundName(next->_compID, next->_round));
    // Either side may be null; its name is then blank, and its badge is given the null.
    SetText(_nmHomeTeam, next->_homeTeam ? next->_homeTeam->_clubName : std::string());
    SetText(_nmAwayTeam, next->_awayTeam ? next->_awayTeam->_clubName : std::string());
    if (_nmHomeBadge) _nmHomeBadge->SetBadge(next->_homeTeam);
    if (_nmAwayBadge) _nmAwayBadge->SetBadge(next->_awayTeam);
    SetText(_nmCompetition, CompetitionManager::GetCompetitionName(next->_compID));
    SetText(_nmNextMatchDate, next->_matchDate.ToString("D"));
}

// "W  L" with two blanks: "W" is taken and start becomes 2; the blank found at 2 makes an empty
// piece, which is dropped; "L" then runs to the end. An empty history gives an empty list.
std::vector<std::string> HomeScreen_Panel::SplitResults(const std::string& history)
{
    std::vector<std::string> results;
    size_t start = 0;
    while (start < history.size()) {
        const size_t blank = history.find(' ', start);
        const size_t end = blank == std::string::npos ? history.size() : blank;
        if (end > start) results.push_back(history.substr(start, end - start));
        start = end + 1;
    }
    return results;
}

void HomeScreen_Panel::HideForm(size_t from)
{
    // A `from` at or past the last slot hides nothing, so callers may pass a count of results
    // unchecked; 0 hides them all.
    for (size_t i = from; i < form.size(); ++i)
        if (form[i]) form[i]->gameObject()->SetActive(false);
}

// One slot per result: a term of two letters, or one letter of several bytes, still fills one slot.
void HomeScreen_Panel::ShowPositionAndForm()
{
    const Club* club = MyClub();
    const League* league = club ? club->GetCurrentLeague() : nullptr;
    if (!league) {
        SetText(_currentPosition, std::string());
        HideForm(0);
        return;
    }
    // Before the club's first league match its rank is only the table's order of names.
    if (club->GetLeagueInfo().played == 0)
        SetText(_currentPosition, Utils::StringFormat(host::Localisation::Get("YetToKickOffInLeague"), league->Name()));
    else
        SetText(_currentPosition, Utils::StringFormat(host::Localisation::Get("CurrentlyPosInLeague"),
                                                      club->GetCurrentPositionString(), league->Name()));
    if (form.empty()) return;
    // Five slots and three results: slots 0 to 2 are filled and HideForm(3) hides the other two.
    // Slots are switched on again each time, as an earlier refresh may have hidden them.
    const std::vector<std::string> results = SplitResults(club->GetMatchHistory(static_cast<int>(form.size())));
    for (size_t i = 0; i < form.size() && i < results.size(); ++i) {
        if (!form[i]) continue;
        form[i]->gameObject()->SetActive(true);
        form[i]->SetForm(results[i]);
    }
    HideForm(results.size());
}

void HomeScreen_Panel::RefreshSnapshots()
{
    for (SnapshotPanel* snapshot : {financePanel, leagePanel, fixturePanel, fansPanel, BoardPanel, squadStaffPanel})
        if (snapshot) snapshot->RefreshPanel();
}

// ---- Buttons.

void HomeScreen_Panel::EnableNavButtons(bool enable)
{
    for (host::Button* button : navButtons)
        if (button) button->SetInteractable(enable);
}

// Writes no text, whatever its name: it hides the role button if that is active. Each RefreshPanel
// calls it, even without a controller.
void HomeScreen_Panel::UpdateManagerToggleBtnText()
{
    if (managareRoleToggle && managareRoleToggle->gameObject()->activeSelf())
        managareRoleToggle->gameObject()->SetActive(false);
}

void HomeScreen_Panel::OnToggleManagerRole()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    // Flipped first, since the staff change below follows the new value; the event goes out last,
    // when both are done. Without a club the role still flips and the event is still raised.
    user->PlayingInManagerRole = !user->PlayingInManagerRole;
    UpdateManagerToggleBtnText();
    if (Club* club = MyClub(); club && club->_staffController) {
        if (user->PlayingInManagerRole) club->_staffController->SetPlayerAsManager();
        else club->_staffController->RestoreNonPlayerManager();
    }
    OnPlayerRoleChanged.Invoke();
}

void HomeScreen_Panel::ShowSquadList()
{
    Club* club = MyClub();
    if (!club || !squadListPanel) return;
    // The club is set before the screen comes in; a panel of another type is brought in without
    // it.
    if (auto* squad = dynamic_cast<ui::SquadListScreen*>(squadListPanel)) squad->SetClub(club, 0);
    squadListPanel->BringIn();
}

void HomeScreen_Panel::GoToStadium() { ChangeScene::GoToScene(SceneID::Stadium); }

// ---- The daily coin bonus.

// The device clock is trusted: a clock set back pays nothing until it passes the stored day again.
void HomeScreen_Panel::CheckForDailyCoinBonus()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    const std::optional<host::LocalDateTime> stored =
        PrefKeys::LastLogOn.Exists() ? host::LocalDateTime::Parse(PrefKeys::LastLogOn.Get()) : std::nullopt;
    const host::LocalDateTime now = host::Clock::Now();
    // No stored day, or one that cannot be parsed: the streak starts at 1 and nothing is paid
    // until a later day.
    if (!stored) {
        PrefKeys::LastLogOn.Set(now.ToGeneralString());
        user->ConsecutiveDaysPlayed = 1;
        return;
    }
    const host::Date today = now.date;
    const host::Date last = stored->date;
    // Calendar days count, not hours: 23:50 and then 00:10 is due. The year is compared first, as
    // 1 January has a lower day number than the 31 December before it.
    const bool due = today.Year() > last.Year() || (today.Year() == last.Year() && today.DayOfYear() > last.DayOfYear());
    if (!due) return;
    // Only the very next day extends the streak; a Monday followed by a Wednesday is a gap of 2
    // and starts again at 1.
    if (host::Date::DaysBetween(last, today) == 1) {
        ++user->ConsecutiveDaysPlayed;
        if (user->ConsecutiveDaysPlayed >= 100) AchievementManager::UnlockAchievement(Achievement::Play100ConsecutiveDays);
    } else {
        user->ConsecutiveDaysPlayed = 1;
    }
    PayDailyBonus();
    // Stored after paying, so another start on the same day is not due.
    PrefKeys::LastLogOn.Set(host::Clock::Now().ToGeneralString());
}

// The first bonus of a profile is announced and paid at once; later ones wait in the rewards.
// Without a club the announcement has no subject: the first bonus is then paid without it.
void HomeScreen_Panel::PayDailyBonus()
{
    // Not tested here: CheckForDailyCoinBonus, the one caller, has already returned if there is no
    // user.
    TRVUser& user = *World::CurrentUser();
    const int32_t amount = Reward::GetRewardAmount(RewardType::Daily);
    // Later bonuses only file a reward; no coins are added on this path.
    if (user.DailyBonusStarted) {
        RewardsList::NewReward(RewardType::Daily, -1);
        return;
    }
    if (Club* club = MyClub())
        TickerTapeList::NewMessage(club, TickerTapePanelType::DailyBonus, std::nullopt, "ButtonOkay", 0, amount);
    // Set with or without a club, so a first bonus paid unannounced is not announced later.
    user.DailyBonusStarted = true;
    user.AddCoins(amount, true);
}

// The two transfer windows of a season, and the spring rumours about who may leave.
#include "simulation/GameController.h"

#include "competitions/League.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/RewardType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>

namespace {

constexpr int kRumourRating = 80;
// Inclusive: a contract with exactly five months left still counts.
constexpr int kRumourContractMonths = 5;

// Runs one SquadController method, given as a member pointer, on the squad of every club. The step
// is complete for all clubs when this returns, so callers can rely on the order of their steps
// across the world.
void ForEachSquad(void (SquadController::*step)())
{
    for (const auto& club : World::Clubs())
        ((*club->_squadController).*step)();
}

// March takes the first of the list, April the second; either must be rated above 80.
template <typename T, typename Rating>
T* RumourCandidate(const std::vector<T*>& ranked, int month, Rating rating)
{
    const size_t index = month == 3 ? 0 : 1;
    if (ranked.size() <= index) return nullptr;
    return rating(ranked[index]) > kRumourRating ? ranked[index] : nullptr;
}

// Tests whether a club may feature in the rumours: a tier 1 club of the given country other than
// the user's. A null club, as for someone without one, is rejected.
bool IsRumourClub(const Club* club, Country country, const Club* myClub)
{
    return club && club != myClub && club->GetCountry() == country && club->GetTier(false) == 1;
}

} // namespace

host::Date GameController::GetSummerTransferWindowStartDate() { return host::Date(DateManager::gameDate.Year(), 7, 1); }

host::Date GameController::GetSummerTransferWindowEndDate() { return host::Date(DateManager::gameDate.Year(), 8, 31); }

host::Date GameController::GetWinterTransferWindowStartDate()
{
    // Takes the year in which the season ends, not the current one. In autumn 2026 of a season
    // ending in 2027 this gives January 2027, where the current year would give a January already
    // past.
    return host::Date(DateManager::GetEndOfSeasonDate().Year(), 1, 1);
}

host::Date GameController::GetWinterTransferWindowEndDate()
{
    return host::Date(DateManager::GetEndOfSeasonDate().Year(), 1, 31);
}

// Both ends of each window count as open, so 31 August and 31 January are still trading days.
bool GameController::IsTransferWindowOpen()
{
    const host::Date today = DateManager::gameDate;
    return (today >= GetSummerTransferWindowStartDate() && today <= GetSummerTransferWindowEndDate()) ||
           (today >= GetWinterTransferWindowStartDate() && today <= GetWinterTransferWindowEndDate());
}

// Today is not counted: 30 August gives 1 and 31 August gives 0. A closed window also gives 0, so
// only IsTransferWindowOpen can tell the last day from a closed window.
int GameController::GetDaysLeftOfTransferWindow()
{
    const host::Date today = DateManager::gameDate;
    if (today >= GetSummerTransferWindowStartDate() && today <= GetSummerTransferWindowEndDate())
        return host::Date::DaysBetween(today, GetSummerTransferWindowEndDate());
    if (today >= GetWinterTransferWindowStartDate() && today <= GetWinterTransferWindowEndDate())
        return host::Date::DaysBetween(today, GetWinterTransferWindowEndDate());
    return 0;
}

// Clears the leftovers of the previous window first, for all squads, then informs the user, and
// only then lets the clubs act. Resetting later would wipe out what the clubs'
// TransferWindowUpdate had just set up.
host::Task GameController::OpenTransferWindow(host::Date tomorrowDate)
{
    TransferMarket::Reset();
    TransferMarket::ClearPlayerBids();
    ForEachSquad(&SquadController::ResetTransferStates);

    if (_myClub) {
        Staff* manager = _myClub->GetStaffMember(StaffType::Manager);
        // The manager must be rated more than 3 above the squad and no higher than 87. With a
        // squad at 75, a manager at 79 complains and one at 78 does not. Nothing is said when the
        // user fills the role.
        if (manager && !ManagerRoleByUser() && _myClub->GetClubRating() + 3 < manager->_rating && manager->_rating <= 87)
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::Squadnotgoodenough, -1, std::nullopt, -1, -1, 1);
        if (Staff* scout = _myClub->GetStaffMember(StaffType::Scout))
            TickerTapeList::NewMessage(scout, TickerTapePanelType::ScoutRequestInfo, "NotNow", "PlayerSearch", 0);
        // Only 1 July counts as the summer opening; any other date is handled as winter, with the
        // extra squad check.
        if (tomorrowDate == host::Date(tomorrowDate.Year(), 7, 1)) {
            BoardMail(MailType::TransferWindowOpenSummer, 3);
        } else {
            BoardMail(MailType::TransferWindowOpenWinter, 3);
            _myClub->TransferWindowOpenCheckSquad();
        }
        // The baseline for ManagersVerdict, which compares the rating at the window's close with
        // it. It is taken before the clubs' updates below can change the squad.
        if (_currentUser) _currentUser->userMessageData.SquadRatingAtStartOfTransferWindow = _myClub->GetClubRating();
    }

    // No club comes or goes while the day loop waits for a frame.
    for (const auto& club : World::Clubs()) {
        club->_squadController->TransferWindowUpdate(0);
        if (FrameBudgetSpent()) co_await host::NextFrame();
    }
    TransferMarket::TransferWindowUpdate();
}

void GameController::WarnAboutClosingTransferWindow()
{
    if (_myClub) BoardMail(MailType::TransferWindowClosing, 1);
}

// Settles the window in a fixed order: last loans, then the remaining offers, then the clearing of
// searches, bids and transfer states. Clearing first would leave ProcessOffers without the bids it
// has to settle.
void GameController::CloseTransferWindow()
{
    for (const auto& club : World::Clubs()) {
        if (club->GetTier(false) != 1) continue;
        const std::vector<Player*> prospects = club->_squadController->GetProspectPlayers();
        // At least two prospects are required, so a club that loans out its first one still keeps
        // another.
        if (prospects.size() >= 2 && club->_squadController->CanLoanOutPlayer(prospects.front()))
            TransferMarket::QuickLoanPlayer(prospects.front());
    }

    TransferMarket::ProcessOffers(true);
    TransferMarket::WipeSearches();
    ForEachSquad(&SquadController::ClearActiveSearch);
    TransferMarket::DistributeFreeYouth();
    TransferMarket::ClearPlayerBids();
    if (_currentUser) _currentUser->ClearLoanOffers();
    ForEachSquad(&SquadController::ResetTransferStates);

    if (_myClub) {
        BoardMail(MailType::TransferWindowClosed, 2);
        // Tells the windows apart by the game date, so this has to run while the date is still 31
        // August. On any other day the winter verdict is used.
        if (DateManager::gameDate == GetSummerTransferWindowEndDate())
            CheckManagersThoughtsOnSummerWindow();
        else
            CheckManagersThoughtsOnWinterWindow();
    }

    // An option to buy belongs to a running loan. This comes after the loans and offers above, so
    // players loaned out on the last day keep theirs.
    for (const auto& player : World::Players())
        if (!player->IsOnLoan()) player->_optionToBuy = false;
}

void GameController::CheckManagersThoughtsOnSummerWindow()
{
    if (_myClub) ManagersVerdict(5, 2, true, _myClub->GetExpectedFinishLowerBound());
}

void GameController::CheckManagersThoughtsOnWinterWindow()
{
    if (_myClub) ManagersVerdict(5, 3, false, _myClub->GetExpectedFinishLowerBound());
}

// Chooses at most one message from the manager. Summer calls this with 5 and 2, winter with 5 and
// 3: five signings impress by themselves, while two or three are enough only if the squad also
// improved. Enough signings without improvement, short of five, bring no message.
void GameController::ManagersVerdict(int impressedFrom, int improvedFrom, bool summer, int lowerBound)
{
    if (!_myClub || ManagerRoleByUser()) return;
    Staff* manager = _myClub->GetStaffMember(StaffType::Manager);
    if (!manager) return;
    const auto& history = TransferMarket::transferHistory;
    // Counts the transfers to this club in the whole history list, which the PlayersNewSeason
    // stage empties.
    const auto signings = std::count_if(history.begin(), history.end(), [this](const TransferHistory& transfer) {
        return transfer.toClubID == _myClub->_clubID;
    });
    const int startRating = _currentUser ? _currentUser->userMessageData.SquadRatingAtStartOfTransferWindow : 0;
    // The rating must have risen by more than 3. From 74 at the opening, 78 counts as improved and
    // 77 does not.
    const bool improved = _myClub->GetClubRating() > startRating + 3;
    const bool belowManager = _myClub->GetClubRating() < manager->_rating;

    std::optional<TickerTapePanelType> verdict;
    if (signings >= impressedFrom || (signings >= improvedFrom && improved)) {
        verdict = TickerTapePanelType::ManagerImpressedWithRecruitment;
    } else if (signings < improvedFrom && summer) {
        if (League* league = _myClub->GetCurrentLeague()) {
            const int myRating = _myClub->GetClubRating();
            const auto table = league->GetLeagueTable();
            const auto higher = std::count_if(table.begin(), table.end(),
                                              [myRating](Club* c) { return c->GetClubRating() > myRating; });
            // Compares squad strength instead of league position. With a lower bound of 10, ten
            // clubs rated strictly higher mean the squad ranks 11th or worse, below the expected
            // finish. The manager complains only if he is also rated above the squad.
            if (higher >= lowerBound && belowManager) verdict = TickerTapePanelType::ManagerNotImpressedWithSquadInvestment;
        }
    } else if (signings < improvedFrom) {
        // In winter the actual rank decides. With a lower bound of 10 the club must be 16th or
        // worse, and only personalities 4 and 5 quit. Otherwise a squad that improved on few
        // signings still earns praise.
        if (_myClub->GetCurrentRank() >= lowerBound + 6 && belowManager &&
            (manager->_personality == 4 || manager->_personality == 5))
            verdict = TickerTapePanelType::ManagerQuitsNoInvestmentAndBehindTarget;
        else if (improved)
            verdict = TickerTapePanelType::ManagerImpressedWithRecruitment;
    }
    if (verdict) TickerTapeList::NewMessage(manager, *verdict, std::nullopt, "ButtonOkay", 0);
}

// Only March and April bring rumours: managers in the first seven days, players in the last seven,
// nothing in between. The user's club is never the subject.
void GameController::CheckForStaffAndPlayerRumours(host::Date today)
{
    const int month = today.Month();
    if (!_myClub || (month != 3 && month != 4)) return;
    const Country country = _myClub->GetCountry();

    if (today.Day() <= 7) {
        std::vector<Staff*> managers;
        for (const auto& staff : World::StaffList()) {
            if (staff->_position != StaffType::Manager) continue;
            const Club* club = World::ClubByID(staff->_clubID);
            if (IsRumourClub(club, country, _myClub) && staff->GetRemainingContractMonths() <= kRumourContractMonths)
                managers.push_back(staff.get());
        }
        // Best first, as RumourCandidate expects. Equal ratings keep the order of the staff list,
        // so the choice does not vary between calls on the same data.
        std::stable_sort(managers.begin(), managers.end(), [](Staff* a, Staff* b) { return a->_rating > b->_rating; });
        if (Staff* leaving = RumourCandidate(managers, month, [](Staff* s) { return static_cast<int>(s->_rating); }))
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagertoLeave, leaving->_staffID, std::nullopt, -1, -1, 1);
        return;
    }

    // Leaves the last seven days for either length of month: 25 to 31 March and 24 to 30 April.
    if (today.Day() <= host::Date::DaysInMonth(today.Year(), month) - 7) return;
    std::vector<Player*> players;
    for (const auto& player : World::Players())
        if (IsRumourClub(player->GetClub(), country, _myClub) &&
            player->GetRemainingContractMonths() <= kRumourContractMonths)
            players.push_back(player.get());
    std::stable_sort(players.begin(), players.end(), [](Player* a, Player* b) {
        return a->GetRoundedOverallRating() > b->GetRoundedOverallRating();
    });
    Player* rumoured = RumourCandidate(players, month, [](Player* p) { return p->GetRoundedOverallRating(); });
    if (!rumoured) return;
    std::vector<Club*> destinations;
    // Plausible destinations are clubs rated within 5 points of the player either way: for a
    // player at 84, from 79 to 89. The user's club is not offered as one.
    for (const auto& club : World::Clubs())
        if (club.get() != _myClub && std::abs(club->GetClubRating() - rumoured->GetRoundedOverallRating()) < 6)
            destinations.push_back(club.get());
    // Has to come before the random pick, which would otherwise index into an empty list.
    if (destinations.empty()) return;
    Club* destination = destinations[host::Random::Range(0, static_cast<int>(destinations.size()))];
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::PlayerRumour, rumoured->_pID, std::nullopt, destination->_clubID, -1, 1);
}

/*
 * Moves a club through time: daily, weekly and monthly upkeep, the close of a season, the start of
 * the next, and the league's TV money. Most work is handed to the squad, staff and finance
 * controllers, with extra steps, mails and messages for the user's own club. FinalWeeklyUpdate
 * holds the strictest order: the stadium decision is taken first, costs, tax and the review
 * follow, and the expected rank moves last, because the earlier steps still measure the club
 * against the old one. It also records the tier that StartOfSeasonUpdate later compares with the
 * new one.
 */
#include "model/Club.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Achievement.h"
#include "model/ClubMessages.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "simulation/ConstructionController.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int Monday = 1;
constexpr int Thursday = 4;

// A daily count lengthens only on the daily call; any call starts or clears it.
void CountDaysOver(int32_t& days, bool over, bool newDay)
{
    if (over) {
        // Starting from 0 and staying over, calls with newDay false, false and true give 1, 1 and
        // 2, so extra checks within a day don't age the count.
        if (newDay || days == 0) ++days;
    } else if (days > 0) {
        days = 0;
    }
}

// A retired record (club id 0) is reused; records still recycling (-4 to -1) may be named by mails.
Staff* FreeStaffRecord()
{
    for (const auto& staff : World::StaffList())
        if (staff->_clubID == 0) return staff.get();
    DataManager* store = DataManager::Instance;
    // Without a store no record can be added, so callers must be ready for null.
    if (!store) return nullptr;
    auto fresh = std::make_unique<Staff>();
    fresh->_staffID = store->GetNextFreeStaffID();
    return store->world.AddStaff(std::move(fresh));
}

int RatingFromPlayer(int overall)
{
    // An overall of 80 gives bounds of 55 and 85, and 70 gives 50 and 85; at 30 the bounds cross,
    // 50 against 45, and the fallback is used.
    const int low = std::max(overall - 25, 50);
    const int high = std::min(overall + 15, 85);
    // A weak player leaves no range: he starts as an average staff member.
    return low < high ? host::Random::Range(low, high) : 50;
}

// Values outside the 32-bit range stop at its ends instead of wrapping round to the other sign.
int32_t ToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

} // namespace

int Club::DaysToEndOfSeasonReview()
{
    const host::Date today = DateManager::GetDate();
    // Both dates lie in the current calendar year, so the count doesn't look ahead to next year's
    // review.
    return host::Date::DaysBetween(today, host::Date(today.Year(), endSeaeonReviewMonth, endSeaeonReviewDay));
}

void Club::DailyUpdate(int dayOfWeek)
{
    const bool mine = IsUsersClub();
    _staffController->ProcessStaffActions(mine);
    // _oldRank holds the place at the latest Monday or Thursday, giving later code a standing to
    // compare with.
    if (dayOfWeek == Monday || dayOfWeek == Thursday) _oldRank = _leagueRank;
    if (mine) {
        CheckBudgets(true);
        std::vector<Player*>& players = _squad._allPlayers;
        // Walking backwards keeps the indices still to come valid when a release takes the current
        // player out of the list. The check below covers a release that shortens it further.
        for (size_t i = players.size(); i-- > 0;) {
            if (i >= players.size()) continue;
            Player& player = *players[i];
            player.UpdateFitnessLevel();
            if (!player.CheckForInjuryRetirement()) continue;
            // The staff record is filled before the release, while the player's details are still
            // in place. If none can be had, the player is released all the same, but no message is
            // sent.
            Staff* staff = CreateStaffMemberFromPlayer(player);
            player._retiring = true;
            // Copied before the release so that the message doesn't depend on the player's state
            // afterwards.
            const int16_t pID = player._pID;
            _squadController->ReleasePlayer(&player, false, nullptr, 0);
            if (staff) ClubMessages::FromStaff(*staff, TickerTapePanelType::PlayerRetiresDueToInjury, "ButtonOkay", 0, {pID});
        }
        _squadController->CheckLoanedPlayersForLongInjuries();
    }
    if (dayOfWeek == Monday) CheckPlayerPlayStylesAgainstCoach();
}

float Club::GetBudgetMargin() const
{
    if (DateManager::GetDate().Month() == 7) return 0.2f;
    // A board style of 1 allows 9 percent over budget and 5 allows 5 percent; July's margin is 20
    // percent whatever the style.
    return static_cast<float>(6 - _boardStyle) * 0.01f + 0.04f;
}

// Counts the days the user's club has spent beyond its wage and transfer margins. The counts
// belong to the user and the club isn't checked here, so call it for the user's club, as
// DailyUpdate does.
void Club::CheckBudgets(bool newDay)
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    const FinanceController& finance = *_financeController;
    const float margin = GetBudgetMargin();
    // With a margin of 5 percent and a weekly budget of 100,000, the bill must pass 105,000 to
    // count as over.
    const bool overWages = (1.0f + margin) * static_cast<float>(finance.GetWeeklyWageBudget()) <
                           static_cast<float>(finance.GetTotalWageBill(true));
    CountDaysOver(user->userMessageData.DaysOverBudget, overWages, newDay);
    const auto allowed = static_cast<int32_t>(margin * static_cast<float>(finance._transferBudget));
    // Overspending shows as a negative remainder: a budget of 10,000,000 at 5 percent may fall to
    // about 500,000 below zero.
    const bool overTransfers = finance.GetRemainingTransferBudget(true) < -allowed;
    CountDaysOver(user->userMessageData.DaysOverTransferBudget, overTransfers, newDay);
}

Staff* Club::CreateStaffMemberFromPlayer(const Player& player)
{
    // This may be a reused record, so the assignments below also replace what its earlier holder
    // left there.
    Staff* staff = FreeStaffRecord();
    if (!staff) return nullptr;
    staff->_name = player._playerName;
    staff->_preferredPlaystyle(player._preferredPlaystyle);
    staff->_dateOfBirth = player._dateOfBirth;
    staff->_nationality = player._nationality;
    staff->_morale = player._morale;
    staff->_avatarID = player._avatarID;
    staff->_preferredFormation = static_cast<FormationID>(host::Random::Range(0, 16));
    staff->_mentality = static_cast<int8_t>(host::Random::Range(0, 3));
    staff->_tactic = static_cast<int8_t>(host::Random::Range(0, 3));
    staff->_personality = static_cast<int8_t>(host::Random::Range(1, 6));
    staff->_position = static_cast<StaffType>(host::Random::Range(0, 10));
    staff->_rating = static_cast<int8_t>(RatingFromPlayer(player.GetRoundedOverallRating()));
    staff->_wage(0);
    staff->SetClub(nullptr);
    return staff;
}

void Club::WeeklyUpdate() { _financeController->UpdateWeeklyFinances(); }

void Club::MonthlyUpdate()
{
    // The higher the board style, the more staff reviews: 5 has them in November, December and
    // January, 3 and 4 in December and January, 2 in January, and 1 has none.
    switch (DateManager::GetDate().Month()) {
    case 1:
        if (_boardStyle > 1) _staffController->StaffReview(3);
        break;
    case 2:
        _squadController->RenegotiateContracts();
        break;
    case 11:
        if (_boardStyle == 5) _staffController->StaffReview(1);
        break;
    case 12:
        if (_boardStyle > 2) _staffController->StaffReview(2);
        _squadController->ForceReleaseSurplus();
        break;
    default:
        break;
    }
    // Runs after the month's staff and squad work so that the rating is taken from the outcome.
    UpdateClubRating();
}

void Club::FinalWeeklyUpdate()
{
    FinanceController& finance = *_financeController;
    const bool mine = IsUsersClub();
    bool develop = false;
    if (mine) {
        const int64_t profit = finance.GetTransferProfitLoss();
        // The two tests are separate, so a profit of 50 million unlocks both achievements in one
        // go.
        if (profit >= 10000000) AchievementManager::UnlockAchievement(Achievement::Generate10MillTransferProfit);
        if (profit >= 50000000) AchievementManager::UnlockAchievement(Achievement::Generate50MillTransferProfit);
        const int32_t remaining = finance.GetRemainingTransferBudget(false);
        if (remaining > 0) finance.SpendDevFunds(remaining / 5);
        // Decided once, before the season's costs change the balance, and then passed on, so that
        // costs, tax and the review act on the same answer.
        develop = WillBoardDevelopNewStadiumAfterReview();
    }
    finance.ProcessEndOfSeasonCosts(develop);
    finance.UpdateWeeklyFinances();
    finance.ProcessTaxAndDividends(develop);
    _staffController->ClearSearchRequests(false);
    if (mine) FinalReviewAndStadium(develop);
    // Comes after the stadium has been charged, and before the youth manager's test and
    // MoveExpectedRank, which both read the health. Higher values mean weaker finances.
    finance.AdjustFinancialHealth();
    if (Staff* u23 = GetStaffMember(StaffType::U23Manager); u23 && finance._financialHealth > 3) {
        if (mine) ClubMessages::FromClub(*this, TickerTapePanelType::CantAffordU23Squad, "ButtonOkay", 0);
        _staffController->Fire(u23, true, false, true);
    }
    MoveExpectedRank();
    // Health, staff and expected rank may all have changed, so the difficulty must be worked out
    // again.
    caclulatedJobDifficulty = -1;
    _lastTier = _tier;
}

void Club::FinalReviewAndStadium(bool develop)
{
    if (!develop) {
        EndOfSeasonReview();
        return;
    }
    const int newTier = GetStadiumTier() + 1;
    // The cost is read once so that the announcement and the charge show the same sum.
    const int32_t cost = GetNewStadiumCost(newTier);
    ClubMessages::FromClub(*this, TickerTapePanelType::BoardAnnouncesStadiumBuild, "ButtonOkay",
                           DaysToEndOfSeasonReview(), {cost});
    EndOfSeasonReview();
    // The balance is charged only if the job really starts, and after the review has run.
    if (ConstructionController::BeginNewConstructionJob(*this, ConstructionType::stadium, newTier, cost, false, 1))
        _financeController->UpdateBalance(-static_cast<int64_t>(cost));
}

void Club::MoveExpectedRank()
{
    const int expected = _expectedRank;
    const int rank = _leagueRank;
    TRVUser* user = World::CurrentUser();
    if (!IsUsersClub() || !user) {
        // Computer clubs' boards move half the way toward what was achieved.
        _expectedRank = static_cast<int8_t>(expected - static_cast<int>(std::ceil((expected - rank) * 0.5)));
        return;
    }
    // Meeting the target exactly still earns 0.2, and one place short earns 0. The limits are
    // reached at seven places better or nine worse.
    user->AdjustReputation(std::clamp((expected - rank + 1) * 0.2f, -1.6f, 1.6f), true);
    // The target rises at least one rung. In a top tier of 20, an expected 10 becomes 7 after
    // finishing 9th, but 2 after finishing 2nd; a worse finish leaves it alone.
    if (rank < expected) _expectedRank = static_cast<int8_t>(std::min(rank, GetNextHighestExpectedRank()));
    else if (rank == expected) _expectedRank = static_cast<int8_t>(GetNextHighestExpectedRank());
    // Weak finances lower the target by a rung, starting from the value just set, unless the club
    // is already expected to do no more than stay up.
    if (_financeController->_financialHealth > 3 &&
        GetExpectedFinish(_expectedRank, _tier, _countryID) != ExpectedFinish::AvoidRelegation)
        _expectedRank = static_cast<int8_t>(GetNextLowestExpectedRank());
}

bool Club::WillBoardDevelopNewStadiumAfterReview()
{
    if (ConstructionJobExists(ConstructionType::seating) || ConstructionJobExists(ConstructionType::stadium)) return false;
    if (CompetitionManager::IsInBottomTier(this) && CheckForRelegation()) return false;
    const int stadiumTier = GetStadiumTier();
    if (_stadiumLevel > 30 || GetSeatingTier() != GetMaxSeatingTier()) return false;
    // Demand must be more than 30 percent above capacity: 10,000 seats need over 13,000.
    if (static_cast<double>(GetCapacity(false)) * 1.3 >= GetTicketDemand()) return false;
    const FinanceController& finance = *_financeController;
    // Half the cost in hand is enough, but the club must also have beaten its expected rank, so
    // this has to run before MoveExpectedRank changes it.
    return finance._balance >= GetNewStadiumCost(stadiumTier + 1) / 2 && finance._financialHealth <= 2 &&
           _leagueRank < _expectedRank;
}

void Club::EndOfYearUpdate() { _squadController->RetrieveLoans(true); }

void Club::StartOfSeasonUpdate()
{
    // Players already marked retire before contracts are settled; the next retirees are picked
    // from those who remain.
    _squadController->RetirePlayers();
    _squadController->ResolveContracts();
    _squadController->DetermineRetirees();
    if (IsUsersClub()) {
        if (DateManager::GetDate().Year() >= 2021 && _lastTier != _tier) {
            const bool relegated = _tier > _lastTier;
            NewMail mail = ClubMessages::FromTheBoard(
                relegated ? MailType::RelegationWageFall : MailType::PromotionWageRise, 7, 1);
            // A move between tiers 1 and 2 gives 50 either way; lower down, a relegation gives 19
            // and a promotion 20.
            mail.value1 = relegated ? (_lastTier == 1 ? 50 : 19) : (_tier == 1 ? 50 : 20);
            MailManager::AddMail(mail);
        }
        return;
    }
    const int32_t rating = GetClubRating();
    // Computer clubs bring up youth players by chance: at a rating of 60 one at about 40 percent,
    // at 70 a second becomes possible, and from 78 that second is certain. An under-23 manager
    // adds one more.
    const bool first = host::Random::Range(0, 100) < (rating > 64 ? 50 : 40);
    if (first) _squadController->PromoteYouthPlayer(PlayerRole::None, false);
    if (rating > 64 && (host::Random::Range(0, 100) < 40 || rating >= 78))
        _squadController->PromoteYouthPlayer(PlayerRole::None, false);
    if (GetStaffMember(StaffType::U23Manager)) _squadController->PromoteYouthPlayer(PlayerRole::None, false);
}

int32_t Club::GetTVRewardMoney(int forRank) const
{
    const int teams = CurrentLeagueTeamCount();
    if (teams <= 0) return 0;
    const double tvMoney = _financeController->_tvMoney;
    // First place gets the full sum and the last gets one share: with 20 teams and 10,000,000, 1st
    // earns 10,000,000, 10th 5,500,000 and 20th 500,000.
    return ToInt32(static_cast<int64_t>((teams + 1 - forRank) * tvMoney / teams));
}

int Club::CurrentLeagueTeamCount() const
{
    if (!_currentLeague) return 0;
    const std::optional<BuiltInCompetitions::LeagueRow> league = CompetitionManager::GetLeagueRow(_countryID, _tier);
    return league ? league->teamCount : 0;
}

void Club::SendTVMoneyEmail()
{
    // A user whose club has no league loses the job here, and no TV mail is sent.
    if (IsUsersClub() && !_currentLeague) {
        if (TRVUser* user = World::CurrentUser()) user->SetFiredFromJob(true);
        if (GameController::Instance) GameController::Instance->SetClub(nullptr, false, false, false);
        return;
    }
    const int teams = CurrentLeagueTeamCount();
    const auto tvMoney = static_cast<int64_t>(_financeController->_tvMoney);
    NewMail mail = ClubMessages::FromTheBoard(MailType::TVMoney, 3, 0);
    // The product is made in 64 bits and then limited: 20 teams at 120,000,000 make 2.4 billion,
    // which a 32-bit value can't hold.
    mail.value1 = ToInt32(tvMoney * teams);
    mail.value2 = ToInt32(tvMoney);
    mail.value3 = GetTVRewardMoney(1);
    mail.value4 = GetTVRewardMoney(teams);
    MailManager::AddMail(mail);
}

void Club::AwardFinalTvMoney()
{
    FinanceController& finance = *_financeController;
    // With no league there is no rank to share by, so the whole sum is paid, without a mail.
    if (!_currentLeague) {
        finance.ReceiveFunds(static_cast<int32_t>(finance._tvMoney));
        return;
    }
    const int32_t award = GetTVRewardMoney(_leagueRank);
    finance.ReceiveFunds(award);
    if (!IsUsersClub()) return;
    NewMail mail = ClubMessages::FromTheBoard(MailType::TVMoneyAwarded, 3, 0);
    mail.clubID = _clubID;
    mail.value1 = award;
    mail.value2 = _leagueRank;
    MailManager::AddMail(mail);
}

void Club::FindLoanTargetsForProspects()
{
    const TRVUser* user = World::CurrentUser();
    if (!IsUsersClub() || !user) return;
    // Prospects who already have a loan offer are skipped, so repeated calls don't search again
    // for them.
    for (Player* player : _squadController->GetProspectPlayers())
        if (user->GetNumLoanOffersForPlayer(*player) == 0)
            TransferMarket::FindLoanTargetsForPlayer(*player, 3);
}

/*
 * Runs a club's daily round of messages: staff, board and players write to the user, and some
 * checks also change budgets, morale, training or the squad. Club::CheckDailyMessage gathers the
 * date, user and manager into one Day and passes it through the steps, first those tied to the
 * calendar and the budgets, then, unless the day is dead, those about matches, training and
 * fitness. Steps that must not repeat too soon keep the week they last fired in the user's message
 * data. Club::CheckTrainingFocus stands apart and sets the training focus for the next match.
 */
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Date.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "media/ClubMessageRules.h"
#include "media/MatchDayPrePressConference.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/InjuryData.h"
#include "model/NewsPaperHeadline.h"
#include "model/PlayStyle.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffDataCardTrainingFocus.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "simulation/ConstructionController.h"
#include "simulation/GameController.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <vector>

namespace {

using namespace ClubMessageRules;
using Type = TickerTapePanelType;
using Intensity = StaffDataCardTrainingIntensity;
using Focus = StaffDataCardTrainingFocus;

// Values as host::Date::DayOfWeek returns them; only the days tested here are named.
enum Weekday { Sunday = 0, Monday = 1, Tuesday = 2, Thursday = 4, Friday = 5 };

// What every step of one day's round reads.
struct Day {
    Club& club;
    TRVUser& user;
    // A reference into the user's own data, so a week stamped by a step outlasts this Day.
    UserMessageData& flags;
    host::Date date;
    int week = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
    bool managerRole = false;
    // Null when the club has no manager, so steps test it before reading from it.
    Staff* manager = nullptr;

    bool On(int m, int d) const { return month == m && day == d; }
    // A weekday whose date lies from `from` to `to` of the month.
    bool Within(int wd, int m, int from, int to) const { return weekday == wd && month == m && day >= from && day <= to; }
    int Rank() const { return club.GetCurrentRank(); }
};

// A caretaker carries the staff ID -1. Null is not a caretaker, so callers must test for a missing
// member separately.
bool IsCaretaker(const Staff* staff) { return staff && staff->_staffID == -1; }

// 2 December and the second Monday of January: concerned, pleased or satisfied.
void BoardVerdict(Day& d, Type concerned, Type pleased, Type satisfied)
{
    const League* league = d.club.GetCurrentLeague();
    if (!league) {
        host::Log::Info("Daily messages: no league for the board's verdict");
        return;
    }
    const int rank = d.Rank();
    // With 20 teams and 3 going down the line is 15, so 16th or lower brings concern whatever was
    // expected.
    const int safeLine = league->GetTeamCount() - league->GetRelegationCount(true) - 2;
    Type verdict = satisfied;
    // Concern is tested first, so a club beating a low expectation still hears it when below the
    // safe line. Expected 8th: 12th is a concern, 8th to 11th satisfies, 7th pleases. First place
    // pleases even when first was expected.
    if (rank > d.club._expectedRank + 3 || rank > safeLine)
        verdict = concerned;
    else if (rank < 2 || rank < d.club._expectedRank)
        verdict = pleased;
    PostFromClub(d.club, verdict);
}

void CultureHeadlines(Day& d)
{
    const std::vector<Fixture*> six = FixtureManager::GetLastXFixturesForClub(d.club._clubID, 6);
    // Fewer than six matches are too few to judge, so neither headline appears.
    if (six.size() < 6) return;
    const int points = Points(six, d.club);
    const float room = d.club._squadController->GetDressingRoomRating();
    // All three signs must agree. Expected 4th, a club must be 11th or lower, with at most 9 of 18
    // points and a dressing room below 50.
    if (d.Rank() > d.club._expectedRank + 6 && points <= 9 && room < 50.0f) {
        Headline(NewsPaperHeadline::PoorCulture);
        return;
    }
    if (d.Rank() <= d.club._expectedRank && room > 60.0f) {
        Headline(NewsPaperHeadline::GoodCulture);
        if (host::Random::Range(0, 100) >= 50)
            MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfQ1, -1);
    }
}

void SeasonStartIntensity(Day& d)
{
    // Set whatever the dressing room is like; the rating decides only about a message.
    Intensity::SetIntensityForNewSeason();
    const float room = d.club._squadController->GetDressingRoomRating();
    if (room < 35.0f)
        Post(d.manager, Type::ManagerCultureNotRight);
    else if (room < 50.0f)
        Post(d.manager, Type::ManagerCultureVeryPoor);
}

void StaffReviews(Day& d)
{
    // A span of seven dates holds exactly one Monday, so a review comes at most once in each of
    // its months. The other checks built on such spans work the same way.
    if (d.Within(Monday, 8, 12, 18) || d.Within(Monday, 1, 12, 18)) {
        // When the user is the manager, the assistant judges the scout in the manager's place.
        Staff* judge = d.club.GetStaffMember(d.managerRole ? StaffType::AssistantManager : StaffType::Manager);
        Staff* scout = d.club.GetStaffMember(StaffType::Scout);
        // The gap must be more than 4: against a judge rated 70, a scout at 65 is reported and one
        // at 66 is not.
        if (judge && scout && scout->_rating + 4 < judge->_rating)
            Post(judge, Type::ScoutNotGoodEnough, std::nullopt, kOkay, scout->_staffID);
    }
    if (d.Within(Monday, 7, 19, 25) || d.Within(Monday, 3, 12, 18)) {
        Staff* commercial = d.club.GetStaffMember(StaffType::CommercialManager);
        if (commercial && d.manager && commercial->_rating + 4 < d.manager->_rating)
            PostFromClub(d.club, Type::CommercialManNotGoodEnough, std::nullopt, kOkay, commercial->_staffID);
    }
}

void SquadSize(Day& d)
{
    SquadController& squad = *d.club._squadController;
    const bool u23 = d.club.GetStaffMember(StaffType::U23Manager) != nullptr;
    // Loaned players are added to the squad count. With an U23 manager the target grows by 16, so
    // a target of 25 allows 41 and the message starts at 42.
    const int total = squad.GetPlayerCount() + squad.GetNumLoanedPlayers();
    const int target = squad.GetTargetSquadSize() + (u23 ? 16 : 0);
    if (target < total)
        PostFromClub(d.club, u23 ? Type::TooManyPlayersU23ManagerHired : Type::TooManyPlayersNoU23Manager,
                     std::nullopt, kOkay, total, target);
}

void OverBudgetWarning(Day& d)
{
    PostFromClub(d.club, Type::OverBudget1, kOkay, "Finances");
    d.flags.OverBudgetMessageShown = d.week;
}

// The board moves the wage overspend out of the transfer budget, when that covers it.
void ForcedWageIncrease(Day& d)
{
    // When the finance controller declines, nothing is recorded or posted, so the flags below
    // always go with a change made.
    if (!d.club.GetFinanceController().ForceWageBudgetIncreaseWhenOverBudget()) return;
    d.flags.BudgetChangedRequested = d.month;
    d.flags.BudgetChangedPreviously = 1;
    PostFromClub(d.club, Type::OverBudget2);
}

bool InWindow(const host::Date& today, const host::Date& start, const host::Date& end)
{
    // Both the opening and the closing day belong to the window.
    return start <= today && today <= end;
}

void BudgetWarnings(Day& d)
{
    const int32_t overBudget = d.flags.DaysOverBudget;
    const int32_t overTransfer = d.flags.DaysOverTransferBudget;
    FinanceController& finance = d.club.GetFinanceController();
    // The first Monday of August has its own warnings and returns, so the countdown rules below
    // are skipped that day.
    if (d.Within(Monday, 8, 1, 7)) {
        if (overBudget > 0) OverBudgetWarning(d);
        if (overTransfer > 0) PostFromClub(d.club, Type::OverBudgetAvailableFunds, kOkay, "Finances");
        return;
    }
    int daysLeft = 0;
    const host::Date summerEnd = GameController::GetSummerTransferWindowEndDate();
    const host::Date winterEnd = GameController::GetWinterTransferWindowEndDate();
    if (InWindow(d.date, GameController::GetSummerTransferWindowStartDate(), summerEnd)) {
        daysLeft = host::Date::DaysBetween(d.date, summerEnd);
        // Summer steps up as the window closes: the wage fix at 14 days, warnings at 7, the
        // transfer budget fix at 4 and a forced sale from 2. Equality tests tie the earlier steps
        // to a single day each.
        if (daysLeft == 14 && overBudget >= 1) {
            ForcedWageIncrease(d);
        } else if (daysLeft == 7) {
            if (overBudget > 0) OverBudgetWarning(d);
            if (overTransfer > 0) {
                // Still being over the transfer budget a week before the close costs confidence as
                // well as bringing a message.
                MoraleManager::UpdateBoardConfidenceInYou(-25.0f);
                MoraleManager::UpdateBoardConfidenceInFinances(-25.0f);
                PostFromClub(d.club, Type::OverBudgetAvailableFunds2, kOkay, "Finances");
            }
        }
        if (daysLeft == 4 && overTransfer > 0 && finance.ForceTransferBudgetIncreaseWhenOverBudget())
            PostFromClub(d.club, Type::OverBudgetAvailableFundsReduceWageBudget);
    } else if (InWindow(d.date, GameController::GetWinterTransferWindowStartDate(), winterEnd)) {
        daysLeft = host::Date::DaysBetween(d.date, winterEnd);
        // Winter warns at 14 days and leaves the wage fix to 7. From 6 days on, a wage overspend
        // can force a sale, if the finance controller agrees.
        if (daysLeft == 14 && overBudget > 0)
            OverBudgetWarning(d);
        else if (daysLeft == 7 && overBudget >= 1)
            ForcedWageIncrease(d);
        else if (daysLeft <= 6 && overBudget > 0 && finance.ShouldForceSell())
            d.club.ForceSellPlayer();
    } else {
        // Needed because daysLeft is still 0 outside both windows, which the last test would take
        // for a closing day.
        return;
    }
    // Shared by both windows: the last two days and the closing day itself can force a sale over
    // the transfer budget.
    if (daysLeft <= 2 && overTransfer > 0 && finance.ShouldForceSell()) d.club.ForceSellPlayer();
}

bool DeadDay(const Day& d)
{
    if (d.month == 6 || d.month == 7) return true;
    // Outside June and July a day is dead once no season fixture remains and a week has gone by
    // without a match, so the days just after the last game still count as live.
    return !FixtureManager::AnyRemainingSeasonFixturesForClub(d.club._clubID) &&
           !FixtureManager::MatchPlayedInLastXDaysForClub(7, d.club._clubID);
}

// The club's most recent played match that was not a friendly; none otherwise.
const Fixture* LastCompetitiveFixture(const Club& club)
{
    // Only the latest match is read: if that was a friendly the answer is null, even when a
    // competitive match came shortly before it.
    const std::vector<Fixture*> last = FixtureManager::GetLastXFixturesForClub(club._clubID, 1);
    if (last.empty() || last.front()->_fixtureType == FixtureType::Friendly) return nullptr;
    return last.front();
}

void MonthlyTalk(Day& d)
{
    if (d.weekday != Friday || d.managerRole) return;
    // November to April crosses the new year, hence "or" between the two limits.
    if (!(d.month >= 11 || d.month <= 4)) return;
    // Keeps the last seven dates, 24 to 30 in a 30-day month, and so a single Friday.
    if (d.day <= host::Date::DaysInMonth(d.date.Year(), d.month) - 7) return;
    const Fixture* last = LastCompetitiveFixture(d.club);
    if (!last || !d.manager) return;
    const bool behind = d.Rank() > d.club.GetExpectedFinishLowerBound();
    const bool lost = Lost(*last, d.club);
    // 0 goes with a defeat while behind expectations, 1 with neither. When the two signs disagree,
    // one of the values is drawn at random.
    int param1 = 0;
    if (lost && behind)
        param1 = 0;
    else if (!lost && !behind)
        param1 = 1;
    else
        param1 = host::Random::Range(0, 2);
    Post(d.manager, Type::TalkToManagerMonthly, std::nullopt, kOkay, param1);
}

// The mean morale of the best twelve fit players; false when none is fit.
bool TopTwelveMorale(const Club& club, float& mean)
{
    // A copy, so that sorting leaves the squad's own order alone. The stable sort keeps equally
    // rated players in squad order.
    std::vector<Player*> ranked = club._squad._allPlayers;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Player* a, const Player* b) {
        return a->GetRoundedOverallRating() > b->GetRoundedOverallRating();
    });
    float sum = 0.0f;
    int counted = 0;
    for (const Player* p : ranked) {
        if (counted == 12) break;
        // An injured player is passed over without using up one of the twelve places, so the next
        // best steps in.
        if (p->IsInjured()) continue;
        sum += p->_morale;
        ++counted;
    }
    // Avoids dividing by zero; `mean` is then left untouched and the caller must not use it.
    if (counted == 0) return false;
    mean = sum / static_cast<float>(counted);
    return true;
}

void TrainingVerdict(Day& d)
{
    if (d.weekday != Thursday || !FixtureManager::AnyRemainingSeasonFixturesForClub(d.club._clubID)) return;
    const Fixture* last = LastCompetitiveFixture(d.club);
    if (!last || !Lost(*last, d.club)) return;
    // Ten of the 25 values, 0 to 9, let the message through: a 40% chance after a defeat.
    if (host::Random::Range(0, 25) > 9 || !d.manager) return;
    // At most five are filled. Two generic ones are always added, so the draw below never has an
    // empty range.
    Type candidates[7];
    int count = 0;
    float morale = 0.0f;
    if (TopTwelveMorale(d.club, morale)) {
        // The limits are uneven: exactly 75 is good, exactly 60 is okay and exactly 45 is still
        // okay.
        candidates[count++] = morale > 75.0f   ? Type::ManagerTrainingVeryGood
                              : morale > 60.0f ? Type::ManagerTrainingGood
                              : morale >= 45.0f ? Type::ManagerTrainingOkay
                                                : Type::ManagerTrainingPoor;
    }
    if (d.club._squadController->GetNumInjuredPlayers() > 4) candidates[count++] = Type::ManagerTrainingInjuries;
    candidates[count++] = Type::ManagerTrainingGeneric1;
    if (!d.managerRole) candidates[count++] = Type::ManagerTrainingGeneric2;
    candidates[count++] = Type::ManagerTrainingGeneric3;
    // The upper bound of Range is left out, so each index drawn is a filled one, with equal
    // chances.
    const Type pick = candidates[host::Random::Range(0, count)];
    Post(d.managerRole ? d.club.GetStaffMember(StaffType::Coach) : d.manager, pick);
}

void TicketPriceRequest(Day& d)
{
    // From the 25th October has seven dates left, so this is its last Tuesday.
    if (!(d.weekday == Tuesday && d.month == 10 && d.day >= 25)) return;
    const int32_t capacity = d.club.GetCapacity(false);
    // A damaged ground may seat no one: there is no ratio to judge then.
    if (capacity <= 0) return;
    // Fans are cut to a whole number before the division. A desire of 0.5 over a fanbase of 20000
    // gives 10000, and with 16000 seats a fill of 0.625, below the 0.7 limit.
    const auto demand = static_cast<int64_t>(d.club.FanDesire() * static_cast<float>(d.club._fanbase));
    const double fill = static_cast<double>(demand) / static_cast<double>(capacity);
    Staff* commercial = d.club.GetStaffMember(StaffType::CommercialManager);
    if (!(fill < 0.7 && d.user.gatePrice > 80 && commercial)) return;
    const int32_t optimal = d.club.GetOptimalTicketPrice();
    // Stays quiet when the price is already the optimal one; otherwise that price goes along with
    // the request.
    if (optimal != d.user.gatePrice) Post(commercial, Type::LowerPricesRequest, "NotNow", "BtnYes", optimal);
}

void TrainingInjuries(Day& d)
{
    // One roll serves all three levels: 3 in 75 (4%) when relaxed, 8 in 75 (about 11%) when
    // balanced and 18 in 75 (24%) when very intense.
    const int r = host::Random::Range(0, 75);
    const int32_t intensity = d.user.trainingIntensity;
    const bool injury = (intensity == Intensity::Relaxed && r < 3) || (intensity == Intensity::Balanced && r < 8) ||
                        (intensity == Intensity::VeryIntense && r < 18);
    // Without an injury only very intense training has more to do, as it can still bring a
    // complaint.
    if (!injury && intensity != Intensity::VeryIntense) return;
    std::vector<Player*> fit;
    for (Player* p : d.club._squad._allPlayers)
        if (!p->IsInjured()) fit.push_back(p);
    if (injury) {
        // No fit player means no injury, however the roll fell.
        if (Player* hurt = RandomPick(fit)) {
            hurt->InjurePlayer(InjuryData::GetRandomInjury(true));
            // The player is hurt either way; the physiotherapist is needed only to report it.
            if (Staff* physio = d.club.GetStaffMember(StaffType::Physiotherapist))
                Post(physio, Type::PlayerInjuredTraining, std::nullopt, kOkay, hurt->_pID);
        }
    }
    // The moaner comes from the list as it stood before the injury; it may be empty.
    if (intensity == Intensity::VeryIntense && d.club._squadController->GetSquadFitness() > 70.0f)
        Post(RandomPick(fit), Type::PlayerMoansAboutTrainingToHard);
}

void TrainingComplaints(Day& d)
{
    const int32_t intensity = d.user.trainingIntensity;
    SquadController& squad = *d.club._squadController;
    const bool autumnToSpring = d.month >= 9 || d.month <= 3;
    if (autumnToSpring && StampOk(d.flags.PlayerMoansAboutTrainingMsgShown, d.week, 4) &&
        squad.GetSquadFitness() < 70.0f && intensity == Intensity::Relaxed) {
        // The week is stamped only when a player was found to complain, so an empty pick does not
        // start the waiting time.
        if (Player* p = RandomPick(squad.GetFirstStringPlayers())) {
            Post(p, Type::PlayersMoansAboutTrainingToRelaxed);
            d.flags.PlayerMoansAboutTrainingMsgShown = d.week;
        }
    }
    // This advice keeps its own stamp, so the relaxed-training complaint does not hold it back. It
    // too is stamped only when a scientist was there to send it.
    if (StampOk(d.flags.SportsScientistTrainingAdviceMsgShown, d.week, 4) && intensity == Intensity::VeryIntense &&
        squad.GetNumInjuredPlayers() > 4) {
        if (Staff* scientist = d.club.GetStaffMember(StaffType::SportsScientist)) {
            Post(scientist, Type::SportsScientistTrainingAdvice);
            d.flags.SportsScientistTrainingAdviceMsgShown = d.week;
        }
    }
}

// Before the next fixture; true when the camp request ended the day.
bool FitnessChecks(Day& d)
{
    SquadController& squad = *d.club._squadController;
    Staff* scientist = d.club.GetStaffMember(StaffType::SportsScientist);
    // A caretaker scientist counts as none, for the player messages and the rating check alike.
    const bool scientistOnStaff = scientist && !IsCaretaker(scientist);
    const Fixture* next = FixtureManager::GetNextFixtureForClub(&d.club);
    // With no next match the value is -1, which meets neither the three-day nor the two-day test.
    const int daysAway = next ? host::Date::DaysBetween(d.date, next->_matchDate) : -1;
    const std::vector<Player*> first = squad.GetFirstStringPlayers();
    std::vector<Player*> top;
    bool topRead = false;
    float sum = 0.0f;
    int counted = 0;
    for (const Player* p : first) {
        // Injured players are left out of the average as well as the messages.
        if (p->IsInjured()) continue;
        ++counted;
        sum += p->_fitness;
        // Exactly three days before the match, so a tired player is raised once for it and not
        // daily.
        if (!(scientistOnStaff && next && p->_fitness < 15.0f && daysAway == 3)) continue;
        // The top players are fetched for the first tired player and reused for the others; on
        // most days they are not needed at all.
        if (!topRead) {
            top = squad.GetTopPlayers();
            topRead = true;
        }
        // For a top player the scientist asks for a boost that can be refused; for others it is
        // only a notice.
        if (std::find(top.begin(), top.end(), p) != top.end())
            Post(scientist, Type::SportsScientistPlayerFitnessboostrequest, "BtnNo", kOkay, p->_pID);
        else
            Post(scientist, Type::SportsScientistPlayerFitnessLow, std::nullopt, kOkay, p->_pID);
    }
    // The squad average is judged two days before the match. A count of zero must leave here, or
    // the division below would have no divisor.
    if (!next || daysAway != 2 || counted == 0) return false;
    const float average = sum / static_cast<float>(counted);
    if (StampOk(d.flags.TrainingCampMessageShown, d.week, 6) && average < 55.0f) {
        Staff* sender = d.managerRole ? d.club.GetStaffMember(StaffType::Coach) : d.manager;
        if (sender)
            Post(sender, Type::ManagerRequestFitnessCamp, "BtnNo", "BtnYes",
                 StoreManager::GetBasePrice(StoreManager::PurchaseID::FitnessCamp));
        // Stamped, and the checks ended, even when there was nobody to send the request.
        d.flags.TrainingCampMessageShown = d.week;
        return true;
    }
    // Reached when the camp was not due, either because the average is 55 or more or because it
    // was asked for too recently. With a club rating of 70 the scientist must be rated below 66.
    if (StampOk(d.flags.SportsScientistMsgShown, d.week, 3) && scientistOnStaff && average < 65.0f &&
        scientist->_rating < d.club.GetClubRating() - 4) {
        Staff* sender = d.managerRole ? d.club.GetStaffMember(StaffType::AssistantManager) : d.manager;
        if (sender) Post(sender, Type::ManagerConcernsSportsS);
        d.flags.SportsScientistMsgShown = d.week;
    }
    return false;
}

// Runs from 15 August to 31 May, across the new year.
bool FitnessSeason(const Day& d) { return (d.month == 8 && d.day > 14) || d.month >= 9 || d.month <= 5; }

} // namespace

// Expected once a game day: most date rules have no memory of having fired, so a second call on
// the same day would repeat their messages.
void Club::CheckDailyMessage()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    Day d{*this, *user, user->userMessageData, DateManager::gameDate};
    d.week = DateManager::GetWeek();
    d.month = d.date.Month();
    d.day = d.date.Day();
    d.weekday = d.date.DayOfWeek();
    d.managerRole = user->PlayingInManagerRole;
    d.manager = GetStaffMember(StaffType::Manager);

    if (d.On(7, 25) && d.manager) {
        const auto finish = static_cast<int32_t>(GetExpectedFinish());
        if (d.managerRole)
            PostFromClub(*this, Type::ManagerRequestsBonus, std::nullopt, kOkay, finish);
        else
            Post(d.manager, Type::ManagerRequestsBonus, std::nullopt, kOkay, finish);
        Post(GetStaffMember(StaffType::CommercialManager), Type::Setticketpriceing, kOkay, "TicketPrice");
    }
    if (d.weekday == Tuesday && d.month == 8 && d.day >= 24 && !ConstructionController::AnyJobExists(_clubID)) {
        // Advice stops only when all four are at the top: the three levels above 5 and the stadium
        // at tier 7.
        const bool topFacilities = _youthLevel > 5 && _trainingLevel > 5 && GetStadiumTier() == 7 && _facilitiesLevel > 5;
        if (!topFacilities) PostFromClub(*this, Type::BoardUpgradeAdvice, kOkay, "SeeFacilities");
    }
    // Training changes twice over the summer: to pre-season here on 15 June, then to the new
    // season on the first Monday of July, in SeasonStartIntensity.
    if (d.On(6, 15)) Intensity::SetIntensityForPreSeason();
    if (d.Within(Monday, 7, 1, 7) && d.manager) SeasonStartIntensity(d);
    if (d.On(6, 14) && !d.managerRole && d.manager && !IsCaretaker(d.manager))
        _staffController->CheckManagerWantsStaff(*d.manager, false);
    if (d.On(12, 2))
        BoardVerdict(d, Type::BoardProgressConcernsDec, Type::BoardProgressPleasedDec, Type::BoardProgressSatisfiedDec);
    if (d.On(12, 15)) CultureHeadlines(d);
    // The December rule again, with January's set of messages.
    if (d.Within(Monday, 1, 8, 14))
        BoardVerdict(d, Type::BoardProgressConcernsJan, Type::BoardProgressPleasedJan, Type::BoardProgressSatisfiedJan);
    // 20th place or lower, and only when the user is not the manager, since these headlines quote
    // one.
    if (!d.managerRole && d.Rank() > 19) {
        if (d.Within(Sunday, 1, 8, 14)) Headline(NewsPaperHeadline::ManagerAdmitsWeInDogFight);
        if (d.Within(Sunday, 2, 1, 7)) Headline(NewsPaperHeadline::ManagerAdmitsRelegationFears);
    }
    if (d.On(7, 31)) PostFromClub(*this, Type::Hints, kOkay, "ViewHints");
    if (d.Within(Monday, 7, 1, 7) || d.Within(Monday, 1, 1, 7)) MoraleManager::SeasonPlayerMoraleChecks();
    StaffReviews(d);
    if (d.On(1, 2) || d.On(7, 2)) SquadSize(d);
    BudgetWarnings(d);

    // The steps above have to come before this test, as several of their dates fall in June and
    // July, when every day is dead.
    if (DeadDay(d)) return;

    MonthlyTalk(d);
    TrainingVerdict(d);
    if (d.weekday == Monday && (d.month >= 9 || d.month <= 4)) CheckForU23Game();
    // An opponent ID of -1 means no U23 game is waiting for a result.
    if (d.weekday == Friday && user->U23OpponentClubID != -1) CheckForU23Result();
    // Below the dead-day test, so it needs a season fixture still to come or a match in the last
    // week.
    if (d.On(5, 31)) Post(GetStaffMember(StaffType::AcademyManager), Type::AcademyManagerRemind, kOkay, "ViewPlayers");
    if (d.Within(Tuesday, 9, 12, 18) && CanAffordUpgrade() && !ConstructionController::AnyJobExists(_clubID))
        PostFromClub(*this, Type::Boardurgesimprovements, kOkay, "SeeFacilities",
                     GetFinanceController().GetRemainingTransferBudget(true));
    TicketPriceRequest(d);
    if (d.weekday == Thursday) TrainingInjuries(d);
    TrainingComplaints(d);
    // The result can be dropped because this is the last step of the day.
    if (FitnessSeason(d)) FitnessChecks(d);
}

void Club::ForceSellPlayer()
{
    // Sells from 25 players upwards, so one call can bring the squad down to 24 but no further.
    if (_squadController->GetPlayerCount() < 25) return;
    for (Player* player : _squadController->GetSurplusAndReservePlayers()) {
        if (player->IsTransferLocked() || player->IsOnLoan()) continue;
        // The first player with a buyer ends the search, so a call sells one at most. When nobody
        // finds a buyer it ends without a sale.
        if (TransferMarket::FindImmediateBuyersForPlayer(*player, player->GetGenericPlayerValuation(), true)) return;
    }
}

namespace {

// The focus the manager wants for a match against `opponent`.
Focus::TrainingFocus ChooseFocus(Club& club, Club& opponent, bool home)
{
    const int own = club.GetClubRating();
    const int theirs = opponent.GetClubRating();
    // Strength is weighed before style. Rated 70, the club defends away against 73 or more, but at
    // home only from 74.
    if (!home && theirs > own + 2) return Focus::Defending;
    if (home && theirs > own + 3) return Focus::Defending;
    if (opponent._playingStyle == static_cast<int8_t>(PlayStyle::Possession)) return Focus::Possession;
    // The mirror case: an opponent rated 67 or less against 70 calls for finishing work, unless it
    // plays a possession game.
    if (theirs < own - 2) return Focus::Finishing;
    const Focus::TrainingFocus usual = home ? Focus::Attacking : Focus::Possession;
    const int played = club.GetGamesPlayed();
    if (played == 0) return usual;
    float scoring = 0.0f;
    const std::vector<Fixture*> four = FixtureManager::GetLastXFixturesForClub(club._clubID, 4);
    if (played >= 4 && four.size() == 4) {
        int goals = 0;
        // Takes the club's own goals, whichever side it was on.
        for (const Fixture* f : four) goals += f->_homeTeam == &club ? f->_homeScore : f->_awayScore;
        scoring = static_cast<float>(goals) / 4.0f;
    }
    // Three goals in four matches average 0.75 and call for finishing; four goals make 1.0 and
    // keep the usual focus. Before the fourth match `scoring` is still its starting 0, so the
    // games played are tested too.
    if (scoring < 1.0f && played > 3) return Focus::Finishing;
    return usual;
}

} // namespace

void Club::CheckTrainingFocus(Fixture* nextFixture)
{
    TRVUser* user = World::CurrentUser();
    if (!nextFixture || !user) return;
    if (host::Date::DaysBetween(DateManager::gameDate, nextFixture->_matchDate) > 7) return;
    // A user in the manager role chooses the focus: the coach only brings it up and nothing is
    // changed.
    if (user->PlayingInManagerRole) {
        Post(GetStaffMember(StaffType::Coach), Type::ManagerFocusTraining);
        return;
    }
    Staff* manager = GetStaffMember(StaffType::Manager);
    const bool home = nextFixture->_homeTeam == this;
    Club* opponent = home ? nextFixture->_awayTeam : nextFixture->_homeTeam;
    if (!manager || !opponent) return;
    const Focus::TrainingFocus focus = ChooseFocus(*this, *opponent, home);
    // Advice goes out only on a change, so repeated calls before the same match do not repeat the
    // message.
    if (focus == user->TrainingFocus) return;
    // The manager sets the focus directly; the message tells the user what was done.
    user->TrainingFocus = focus;
    // Indexed by the focus value, so the order here must follow the TrainingFocus enumeration.
    static constexpr Type kAdvice[] = {Type::ManagerWantsFocusDefending, Type::ManagerWantsFocusPossession,
                                       Type::ManagerWantsFocusAttacking, Type::ManagerWantsFocusFinishing};
    Post(manager, kAdvice[focus]);
}

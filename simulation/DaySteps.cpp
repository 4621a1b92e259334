/*
 * Holds the fixed order of a game day as one table and keeps, beside it, the work registered for
 * each step. A row's index links the two: a name is turned into an index when a body is
 * registered, and from then on the index alone picks the condition, the body and the name to
 * report. Conditions are small functions of DayState, so an earlier row can steer later ones
 * through the state or through the game's own data. Bodies have to be registered before the rows
 * are walked, or their steps are skipped with a warning. Only the calendar rows are walked here;
 * the other phases are read through Table() and run row by row by index.
 */
#include "simulation/DaySteps.h"

#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <stdexcept>

namespace {

// Weekday numbers to compare with Date::DayOfWeek(), which counts from Sunday as 0.
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kThursday = 4;
constexpr int kSaturday = 6;

// The year is left out, so a row using this comes round once in every year.
bool Is(const host::Date& date, int month, int day) { return date.Month() == month && date.Day() == day; }

// Both end days count, and the range stays inside one month; a span that crosses a month end needs
// two tests joined, as in InSeasonEndWindow.
bool Between(const host::Date& date, int month, int fromDay, int toDay)
{
    return date.Month() == month && date.Day() >= fromDay && date.Day() <= toDay;
}

// 1 to 23 June. SeasonDay is its exact opposite, so any date takes either the season rows or the
// close-season rows, never both: 23 June is still close season, 24 June is a season day.
bool CloseSeason(const DayState& s) { return Between(s.date, 6, 1, 23); }
bool SeasonDay(const DayState& s) { return !CloseSeason(s); }
// 31 May to 6 June is seven days in a row, so each weekday falls in it exactly once a year. It
// ends the day before NewSeasonDay.
bool InSeasonEndWindow(const host::Date& date) { return Is(date, 5, 31) || Between(date, 6, 1, 6); }
// 7 June, except in the start year: a career that begins in that year has no earlier season to
// roll over, so the first preparation comes on 7 June of the year after.
bool NewSeasonDay(const DayState& s) { return Is(s.date, 6, 7) && s.date.Year() > DateManager::startYear; }
// The year is passed as well because February's length depends on it: 28 February is a month end
// in 2023 but not in 2024, where the 29th is.
bool Monthly(const DayState& s) { return s.date.Day() == host::Date::DaysInMonth(s.date.Year(), s.date.Month()); }
// Reads the flag and not the weekday, so it keeps its answer if the date moves during the day. It
// is false until something sets it, so rows that use it must stand after the one that decides the
// day's flags.
bool Weekly(const DayState& s) { return s.weekly; }
// Takes the week from DateManager and not from the state's date. Joined with a weekday test it
// gives a step every other week: week 7 runs (7 % 2 is 1), week 8 does not.
bool OddWeek() { return DateManager::GetWeek() % 2 == 1; }
int Month(const DayState& s) { return s.date.Month(); }

// Null both without a controller and with a controller whose user has no club, so conditions that
// look into the club test HasClub first and rely on && stopping there.
Club* MyClub(const DayState& s) { return s.controller ? s.controller->_myClub : nullptr; }
bool HasClub(const DayState& s) { return MyClub(s) != nullptr; }
// Falls back to the stored user only when there is no controller; a controller that holds no user
// gives null, even if World has one.
TRVUser* User(const DayState& s) { return s.controller ? s.controller->_currentUser : World::CurrentUser(); }
bool HasUser(const DayState& s) { return User(s) != nullptr; }
// Asks World directly, whatever the controller holds, so the calendar rows for retraining and loan
// offers can also run when the calendar moves without a controller.
bool HasStoreUser(const DayState&) { return World::CurrentUser() != nullptr; }
bool MondayWithClub(const DayState& s) { return s.date.DayOfWeek() == kMonday && HasClub(s); }

// True on the closing date itself. The daily window update and the closing warning are held back
// by it, so on that day the closing step runs in their place.
bool WindowCloses(const DayState& s)
{
    return s.date == GameController::GetSummerTransferWindowEndDate() ||
           s.date == GameController::GetWinterTransferWindowEndDate();
}

bool Always(const DayState&) { return true; }

using P = DaySteps::Phase;
using K = DaySteps::Kind;

// The order of a day. A row's condition is read when the walk reaches it, so it sees
// what the rows before it did.
const std::vector<DaySteps::Row> kTable = {
    // ---- The day opens (not again when it repeats after the user's match).
    {"SeasonContractUpdates", P::Day, K::Step, [](const DayState& s) { return !s.repeatAfterMatch && Is(s.date, 6, 30); }},
    {"CheckInternationalSchedule", P::Day, K::Step, [](const DayState& s) { return !s.repeatAfterMatch; }},
    // ---- Season days.
    {"ProcessTeamFitness", P::Day, K::Step, SeasonDay},
    {"ProcessMatches", P::Day, K::Step, SeasonDay},
    {"MatchDayStop", P::Day, K::MatchDayStop, [](const DayState& s) { return SeasonDay(s) && s.controller->_matchDay; }},
    {"", P::Day, K::Frame, SeasonDay},
    // ---- Close-season days.
    {"FinalContractsExpiringReminders", P::Day, K::Step, [](const DayState& s) { return CloseSeason(s) && Is(s.date, 6, 7) && HasClub(s); }},
    {"RetireRetirees", P::Day, K::Step, [](const DayState& s) { return CloseSeason(s) && Is(s.date, 6, 8) && HasClub(s); }},
    {"RenegotiateStaffContracts", P::Day, K::Step, [](const DayState& s) { return CloseSeason(s) && Is(s.date, 6, 9) && HasClub(s); }},
    {"ShowProcessingPanel", P::Day, K::Step, NewSeasonDay},
    {"SeasonCatchUp", P::Day, K::Step, NewSeasonDay},
    {"PrepareNewSeason", P::Day, K::Step, NewSeasonDay},
    {"NewSeasonHalt", P::Day, K::Step, NewSeasonDay},
    {"", P::Day, K::Frame, NewSeasonDay},
    {"", P::Day, K::Frame, NewSeasonDay},
    {"FriendlyGameSelect", P::Day, K::Step, [](const DayState& s) { return CloseSeason(s) && Is(s.date, 6, 15) && HasClub(s); }},
    {"YouthIntake", P::Day, K::Step, [](const DayState& s) {
         // HasUser has to come before the call on User(s), which may be null. The time in the job
         // must be above 15; exactly 15 gives no intake.
         return CloseSeason(s) && Is(s.date, 6, 15) && HasClub(s) && HasUser(s) && User(s)->GetTimeInCurrentJob() > 15;
     }},
    {"SeasonTicketSales", P::Day, K::Step, [](const DayState& s) { return CloseSeason(s) && Is(s.date, 6, 15) && HasClub(s); }},
    {"", P::Day, K::Frame, [](const DayState& s) { return CloseSeason(s) && !NewSeasonDay(s); }},
    // ---- Every day: the day's flags and the staff market.
    {"DayFlags", P::Day, K::Step, Always},
    {"StaffMarket", P::Day, K::Step, Always},
    {"", P::Day, K::Frame, Always},
    // ---- The last day of a month.
    {"PlayerApplyGrowth", P::Day, K::Step, Monthly},
    {"ClubMonthlyUpdate", P::Day, K::Step, Monthly},
    {"JobOfferAfterErraticSackings", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && Month(s) == 11; }},
    {"MoraleBoardReview", P::Day, K::Step, [](const DayState& s) {
         const int m = Month(s);
         return Monthly(s) && (m == 11 || m == 12 || m == 1 || m == 5);
     }},
    {"CheckOnYouthContracts", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && (Month(s) == 3 || Month(s) == 4) && HasClub(s); }},
    {"MonthlyAwards", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && Month(s) != 6 && Month(s) != 7; }},
    {"MonthlyMessages", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && HasClub(s) && Month(s) != 5 && Month(s) != 6; }},
    {"ShareRequest", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && HasClub(s) && Month(s) == 5 && MyClub(s)->GetCurrentRank() <= 6; }},
    {"AgentRecommendations", P::Day, K::Step, [](const DayState& s) {
         const int m = Month(s);
         return Monthly(s) && HasClub(s) && (m == 6 || m == 12 || m == 4);
     }},
    {"CommunityJoin", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && HasClub(s) && Month(s) == 1 && MyClub(s)->GetCurrentRank() <= 12; }},
    {"BoardTakeover", P::Day, K::Step, [](const DayState& s) {
         // Without a user this is false, so a missing user record does not hold the step back;
         // only a takeover already recorded does.
         const bool takenOver = HasUser(s) && User(s)->userMessageData.BoardTakenOver;
         return Monthly(s) && HasClub(s) && !MyClub(s)->IsCustomClub() && !takenOver;
     }},
    {"MonthlyWageReward", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && HasClub(s) && HasUser(s) && User(s)->GetMonthlyWage() >= 1; }},
    {"FanbaseMonthly", P::Day, K::Step, [](const DayState& s) { return Monthly(s) && HasUser(s); }},
    // ---- The eve of the season awards.
    {"AwardsPanel", P::Day, K::Step, [](const DayState& s) {
         // The Thursday whose next day lies in the season-end window, so from 30 May to 5 June.
         // Thursday 30 May qualifies because Friday is 31 May; Thursday 6 June does not, as 7 June
         // is outside. Seven possible dates mean one such Thursday a year.
         return s.date.DayOfWeek() == kThursday && (Month(s) == 5 || Month(s) == 6) && InSeasonEndWindow(s.date.AddDays(1));
     }},
    // ---- The weekly processing day.
    {"AwardFinalTvMoney", P::Day, K::Step, [](const DayState& s) { return Weekly(s) && Between(s.date, 5, 24, 30); }},
    {"EndOfSeason", P::Day, K::Step, [](const DayState& s) { return Weekly(s) && InSeasonEndWindow(s.date); }},
    {"SeasonEndStop", P::Day, K::SeasonEndStop, [](const DayState& s) { return Weekly(s) && InSeasonEndWindow(s.date); }},
    {"StaffAndPlayerRumours", P::Day, K::Step, Weekly},
    {"ClubWeeklyUpdate", P::Day, K::Step, Weekly},
    {"ExtendTopPlayerDeals", P::Day, K::Step, [](const DayState& s) { return Weekly(s) && Between(s.date, 6, 12, 18); }},
    {"ManagersTacticsStartOfSeason", P::Day, K::Step, [](const DayState& s) {
         // The start year is left out here too, so these days in a career's first June do not
         // trigger the step.
         return Weekly(s) && HasClub(s) && Between(s.date, 6, 24, 30) && s.date.Year() > DateManager::startYear;
     }},
    {"ManagersTacticsMidSeason", P::Day, K::Step, [](const DayState& s) { return Weekly(s) && HasClub(s) && Between(s.date, 1, 1, 7); }},
    {"LoanWatch", P::Day, K::Step, [](const DayState& s) { return Weekly(s) && HasClub(s) && Between(s.date, 8, 8, 14); }},
    {"LastWeeksCatchUp", P::Day, K::Step, Weekly},
    // ---- Other days of the week.
    {"EndOfYearFinanceMail", P::Day, K::Step, [](const DayState& s) { return Between(s.date, 5, 25, 31) && s.date.DayOfWeek() == kSaturday; }},
    {"MoraleBiWeekly", P::Day, K::Step, [](const DayState& s) { return s.date.DayOfWeek() == kSunday && OddWeek(); }},
    {"WindowState", P::Day, K::Step, Always},
    {"AwaitingRating", P::Day, K::Step, [](const DayState& s) { return Is(s.date, 1, 1); }},
    // ---- Mondays, with a club.
    {"UpdateDressingRoom", P::Day, K::Step, [](const DayState& s) { return MondayWithClub(s) && OddWeek() && Month(s) != 6; }},
    {"BiWeeklyFeedback", P::Day, K::Step, MondayWithClub},
    {"TrainingFocus", P::Day, K::Step, MondayWithClub},
    {"FindYouthPlayerToRecommend", P::Day, K::Step, [](const DayState& s) { return MondayWithClub(s) && Between(s.date, 1, 12, 18); }},
    {"FindLoaneeOffer", P::Day, K::Step, [](const DayState& s) { return MondayWithClub(s) && Between(s.date, 7, 12, 18); }},
    {"FindLoanTargetsForProspects", P::Day, K::Step, [](const DayState& s) {
         // Each of the four spans is seven days long and so holds exactly one Monday: the step
         // runs twice in July and twice in January.
         const host::Date& d = s.date;
         return MondayWithClub(s) &&
                (Between(d, 7, 2, 8) || Between(d, 7, 16, 22) || Between(d, 1, 2, 8) || Between(d, 1, 16, 22));
     }},
    // ---- Every day.
    {"U23Recommendation", P::Day, K::Step, HasClub},
    {"ClubDailyUpdate", P::Day, K::Step, Always},
    {"UpdateScoutReports", P::Day, K::Step, Always},
    {"PlayerUpdateRecovery", P::Day, K::Step, Always},
    {"ManagersSquadReport", P::Day, K::Step, [](const DayState& s) {
         // With no user this is false and the report still runs; it is held back only when the
         // user plays in the manager role.
         const bool managerRoleByUser = HasUser(s) && User(s)->PlayingInManagerRole;
         return HasClub(s) && (Is(s.date, 6, 30) || Is(s.date, 12, 31)) && !managerRoleByUser;
     }},
    {"JobOffersBelowExpectations", P::Day, K::Step, [](const DayState& s) { return HasClub(s) && Is(s.date, 12, 14); }},
    {"TelevisedFixtureTomorrow", P::Day, K::Step, HasClub},
    {"LoanRecalls", P::Day, K::Step, Always},
    // ---- The transfer windows.
    {"OpenSummerWindow", P::Day, K::Step, [](const DayState& s) { return s.date.AddDays(1) == GameController::GetSummerTransferWindowStartDate(); }},
    {"OpenWinterWindow", P::Day, K::Step, [](const DayState& s) {
         // Opening runs on the eve, so the window is ready when its first day is processed. The
         // summer start is ruled out first, so the two opening rows cannot both run on one day
         // even if the dates were equal.
         const host::Date tomorrow = s.date.AddDays(1);
         return tomorrow != GameController::GetSummerTransferWindowStartDate() &&
                tomorrow == GameController::GetWinterTransferWindowStartDate();
     }},
    {"CloseTransferWindow", P::Day, K::Step, WindowCloses},
    {"TransferWindowUpdate", P::Day, K::Step, [](const DayState& s) { return !WindowCloses(s) && GameController::IsTransferWindowOpen(); }},
    {"WarnClosingWindow", P::Day, K::Step, [](const DayState& s) {
         // Two days before the end: a window that ends on the 31st is warned about on the 29th.
         const host::Date inTwoDays = s.date.AddDays(2);
         return !WindowCloses(s) && GameController::IsTransferWindowOpen() &&
                (inTwoDays == GameController::GetSummerTransferWindowEndDate() ||
                 inTwoDays == GameController::GetWinterTransferWindowEndDate());
     }},
    {"AgentsConfidence", P::Day, K::Step, Always},
    {"RecommendOverseasPlayer", P::Day, K::Step, [](const DayState& s) { return s.windowDay; }},
    {"OutOfTransferWindowUpdate", P::Day, K::Step, [](const DayState& s) { return !s.windowDay; }},
    {"FanbaseDaily", P::Day, K::Step, HasUser},
    // ---- The date moves; the day ends.
    {"AdvanceDate", P::Day, K::Step, Always},
    {"EndOfDaySave", P::Day, K::Step, [](const DayState& s) {
         // Counted from the state's date, not from DateManager::gameDate, which the AdvanceDate
         // row above is there to move. 30 June gives 1 July and 15 July gives 16 July, and both
         // save whatever saveAtEnd says.
         const host::Date tomorrow = s.date.AddDays(1);
         return s.saveAtEnd || Is(tomorrow, 7, 1) || Is(tomorrow, 7, 16);
     }},

    // ---- The calendar's daily updates, right after the date has moved.
    {"MailAdvanceDate", P::Calendar, K::Step, Always},
    {"TickerTapeAdvanceDay", P::Calendar, K::Step, Always},
    {"UpdateJobs", P::Calendar, K::Step, Always},
    {"TransferMarketDailyUpdate", P::Calendar, K::Step, Always},
    {"StaffTransferMarketDailyUpdate", P::Calendar, K::Step, Always},
    {"UpdateConstruction", P::Calendar, K::Step, Always},
    {"UpdateRetraining", P::Calendar, K::Step, HasStoreUser},
    {"AdvanceLoanOffers", P::Calendar, K::Step, HasStoreUser},
    {"SquadContractWarnings", P::Calendar, K::Step, HasClub},
    {"StaffContractWarnings", P::Calendar, K::Step, HasClub},
    {"SponsorshipRenewals", P::Calendar, K::Step, HasClub},
    {"StadiumAdvertisers", P::Calendar, K::Step, HasClub},
    {"DailyMessage", P::Calendar, K::Step, HasClub},

    // ---- The new season's preparation: one frame before each stage.
    {"", P::NewSeason, K::Frame, Always},
    {"NewSeasonFixtures", P::NewSeason, K::Step, Always},
    {"", P::NewSeason, K::Frame, Always},
    {"NewSeasonClubsAndUser", P::NewSeason, K::Step, Always},
    {"", P::NewSeason, K::Frame, Always},
    {"ReleaseResources", P::NewSeason, K::Step, Always},
    {"", P::NewSeason, K::Frame, Always},
    {"StartOfSeasonUpdate", P::NewSeason, K::Step, Always},
    {"", P::NewSeason, K::Frame, Always},
    {"FreeStaffRetirement", P::NewSeason, K::Step, Always},
    {"", P::NewSeason, K::Frame, Always},
    {"StaffAndPlayerRecycling", P::NewSeason, K::Step, Always},
    {"", P::NewSeason, K::Frame, Always},
    {"PlayersNewSeason", P::NewSeason, K::Step, Always},
    {"", P::NewSeason, K::Frame, Always},
    {"NewSeasonOffersAndTargets", P::NewSeason, K::Step, Always},
};

// The work registered for one row. Claim lets at most one of plain and async be filled, and which
// one it is decides how the row must be run.
struct Body {
    DaySteps::Plain plain;
    DaySteps::Async async;
    // A step without a body is reported once, not on every day it would run.
    bool reportedMissing = false;
    // An empty function counts as no body, so registering one leaves the step listed as missing.
    bool Set() const { return plain || async; }
};

// One slot for each table row, at the same index; the slots of frame and stop rows stay empty
// because RowOf never returns them. The list is sized on the first call, so that call must come
// after kTable is built, not from a static initialiser in another source file.
std::vector<Body>& Bodies()
{
    static std::vector<Body> bodies(kTable.size());
    return bodies;
}

// Only rows of kind Step are matched, so neither the unnamed frames nor the two stops can be given
// a body. The first match wins, which is why step names must be unique across all phases.
size_t RowOf(std::string_view name)
{
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].kind == K::Step && name == kTable[i].name) return i;
    // A misspelt name stops the registration at once instead of leaving a step that silently never
    // runs.
    throw std::logic_error("No day step is named " + std::string(name));
}

// Tests for either form of body, so a step cannot end up with both a plain and an async one. To
// replace a body, ClearBodies has to be called first.
Body& Claim(std::string_view name)
{
    Body& body = Bodies()[RowOf(name)];
    if (body.Set()) throw std::logic_error("The day step " + std::string(name) + " already has a body");
    return body;
}

void Observe(size_t row)
{
    // An empty std::function throws when called, hence the test; with no observer set the walk
    // goes on unwatched.
    if (DaySteps::Observer) DaySteps::Observer(kTable[row].name);
}

} // namespace

const std::vector<DaySteps::Row>& DaySteps::Table() { return kTable; }

void DaySteps::Register(std::string_view name, Plain body) { Claim(name).plain = std::move(body); }

void DaySteps::RegisterTask(std::string_view name, Async body) { Claim(name).async = std::move(body); }

// Throws for an unknown name, as registration does. GameController::Install asks it about
// AdvanceDate to tell whether its steps are already in, since registering them twice would throw.
bool DaySteps::HasBody(std::string_view name) { return Bodies()[RowOf(name)].Set(); }

// Goes through all phases in table order, without running or logging anything, so it can be asked
// before a day is played.
std::vector<std::string> DaySteps::Missing()
{
    std::vector<std::string> missing;
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].kind == K::Step && !Bodies()[i].Set()) missing.emplace_back(kTable[i].name);
    return missing;
}

void DaySteps::ClearBodies()
{
    // A fresh Body also resets reportedMissing, so a step still without a body is warned about
    // once more.
    for (Body& body : Bodies()) body = Body();
}

// Tells the walk which of the two run methods to use. A row with no body answers false and so goes
// to RunPlain, which handles the missing case.
bool DaySteps::IsAsync(size_t row) { return static_cast<bool>(Bodies()[row].async); }

void DaySteps::RunPlain(size_t row, DayState& state)
{
    Body& body = Bodies()[row];
    // Looks at the plain form only: a row with an async body must go to RunAsync, or it would be
    // reported here as having none.
    if (!body.plain) {
        if (!body.reportedMissing) host::Log::Warning(std::string("The day step ") + kTable[row].name + " has no body");
        body.reportedMissing = true;
        return;
    }
    // Comes after the check, so the observer hears only of steps that really run.
    Observe(row);
    body.plain(state);
}

// Needs a row for which IsAsync is true, as there is no check for a missing body here. The body is
// handed the state by reference, so the caller must keep the state alive until the task has
// finished.
host::Task DaySteps::RunAsync(size_t row, DayState& state)
{
    Observe(row);
    return Bodies()[row].async(state);
}

// Runs straight through without yielding, so calendar steps need plain bodies.
// GameController::Install calls it with a new state that has only the controller and the date
// filled in; the week, save and window flags are at their defaults, and calendar conditions must
// not depend on them.
void DaySteps::RunCalendar(DayState& state)
{
    for (size_t i = 0; i < kTable.size(); ++i) {
        const Row& row = kTable[i];
        // The phase is tested before the condition, so conditions of the other phases are never
        // called here. That matters because the controller may be null, and MatchDayStop's
        // condition reads it directly.
        if (row.phase != Phase::Calendar || row.kind != Kind::Step || !row.when(state)) continue;
        RunPlain(i, state);
    }
}

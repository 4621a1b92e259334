// The larger steps of the day loop: contracts, fitness camps, the day's matches, the catch-ups,
// the end of a season, the next season's preparation and the monthly awards.
#include "simulation/GameController.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "host/core/App.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "match/MatchEngine.h"
#include "messages/ShownPopUps.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/RewardType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RewardsList.h"
#include "simulation/DaySteps.h"
#include "simulation/JobManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/YouthManager.h"

#include <algorithm>
#include <optional>

namespace {

// At most this many players go into each league's monthly top-scorer list.
constexpr int kTopScorersPerLeague = 5;

// True for a fixture that can still be simulated. The null checks on both teams matter because
// callers such as ProcessTeamFitness pass the two clubs on and dereference them.
bool Playable(const Fixture* fixture) { return fixture && !fixture->_played && fixture->_homeTeam && fixture->_awayTeam; }

// Clubs for which GetTier(false) is 1 are held to a higher standard. At a squad fitness of 85 a
// tier 1 club needs the camp and a tier 2 club does not; below 80 the tier no longer matters.
// Exactly 90 or exactly 80 does not trigger it.
bool NeedsFitnessCamp(const Club& club)
{
    const float fitness = club._squadController->GetSquadFitness();
    return (club.GetTier(false) == 1 && fitness < 90.0f) || fitness < 80.0f;
}

void FitnessCampFor(Club* club, const Club* myClub)
{
    // The user's club is left alone, so its squad is not sent to a camp from here. With no user
    // club, myClub is null and no club is skipped.
    if (club == myClub) return;
    if (NeedsFitnessCamp(*club)) club->_squadController->SendPlayersToFitnessCamp();
}

// Updates both extremes for one finished season. The comparisons are strict, so an equal total
// leaves the record with the earlier season: a best of 80 goals stays where it is when another
// season also brings 80.
void RecordGoals(TRVUser::ClubRecord& record, int scored, int conceded, int year)
{
    if (scored > record.mostGoalsScoredAmount) {
        record.mostGoalsScoredAmount = scored;
        record.mostGoalsScoredSeason = year;
    }
    // A season of -1 means nothing has been recorded yet, so the first season sets the record
    // whatever it conceded. Later seasons must concede fewer: after 28, a season with 30 changes
    // nothing.
    if (record.leastGoalsConceededSeason == -1 || conceded < record.leastGoalsConceededAmount) {
        record.leastGoalsConceededAmount = conceded;
        record.leastGoalsConceededSeason = year;
    }
}

// A frame's share of a long loop of the day: `perFrame` counted items, or fewer once the frame has
// used its budget. Asked after each item, so every frame gets at least one done.
class FrameShare {
public:
    explicit FrameShare(int perFrame) : m_perFrame(perFrame) {}
    // After one item, counted or not: true when the loop should now wait for the next frame.
    bool Full(bool counted)
    {
        if (counted) ++m_counted;
        // Either limit ends the share. With perFrame at 3, the third counted item returns true; an
        // uncounted item can do so only when the time budget is spent. The count restarts in both
        // cases, so the next frame begins with a full share.
        if (m_counted < m_perFrame && !GameController::FrameBudgetSpent()) return false;
        m_counted = 0;
        return true;
    }

private:
    int m_perFrame;
    int m_counted = 0;
};

} // namespace

bool GameController::FrameBudgetSpent()
{
    // A budget of zero or less switches the time limit off, which leaves the item counts in
    // FrameShare as the only reason to wait.
    return FrameBudgetSeconds > 0.0 && host::App::FrameSecondsUsed() >= FrameBudgetSeconds;
}

// Plays one fixture at once and adds it to the running totals. Returns whether the engine played
// it tick by tick, which ProcessMatches uses to decide if it counts towards the frame's share.
bool GameController::QuickSimFixture(Fixture& fixture, bool forceLoss, MatchEngine* dayEngine)
{
    std::optional<MatchEngine> own;
    // A caller with many fixtures passes its own engine so that it is reused. Without one, an
    // engine is built here and lives until this call returns.
    if (!dayEngine) dayEngine = &own.emplace();
    ++fixturesSimulated;
    const bool ticked = dayEngine->QuickSimFixture(fixture, forceLoss);
    // Penalties are taken out of the score before goals and results are counted. A stored 5-4 with
    // penalties of 4 and 3 becomes 1-1, so it adds two goals and one draw.
    const int home = fixture._homeScore - fixture._homePenalties;
    const int away = fixture._awayScore - fixture._awayPenalties;
    goalsSimulated += home + away;
    if (ticked) {
        ++fixturesTicked;
        goalsTicked += home + away;
    }
    ++(home > away ? homeWins : home == away ? draws : awayWins);
    return ticked;
}

// Runs the contract work in two full passes. Every club finishes StartOfSeasonContractsUpdate
// before any club resolves its remaining contracts, so the second pass sees the outcome of the
// first for the whole world. Merging the loops would let early clubs act on clubs not yet updated.
void GameController::SeasonContractUpdates()
{
    for (const auto& club : World::Clubs())
        club->StartOfSeasonContractsUpdate();
    for (const auto& club : World::Clubs())
        club->_squadController->ResolveRemainingContracts();

    // Skipped in the starting year of the game. The agent's renewal offer needs a current agent,
    // with -1 meaning none, and a contract that ends this year or earlier.
    if (DateManager::gameDate.Year() > DateManager::startYear) {
        if (_myClub) _myClub->_squadController->SeeIfAnyPlayersWantToSignForLife();
        if (_currentUser && _currentUser->currentAgent != -1 &&
            _currentUser->GetAgentContractExpire() <= DateManager::gameDate.Year())
            TickerTapeList::NewMessage(_currentUser->currentAgent, TickerTapePanelType::AgentRenewal, "Decline", "Accept", 1);
    }
    // Comes after the contract passes so that a manager's post left empty by them is filled here.
    // The user's club is excluded, and its vacancy stays open.
    for (const auto& club : World::Clubs())
        if (club.get() != _myClub) club->_staffController->ForceHireManagerIfPositionVacant();
}

// Looks one day ahead: the clubs considered are those with a playable fixture on the day after
// date. Each fixture counts towards the share, so the loop waits a frame after MatchesPerFrame
// fixtures or once the time budget is spent. The fixture pointers are held across those waits and
// must stay valid meanwhile.
host::Task GameController::ProcessTeamFitness(host::Date date)
{
    const std::vector<Fixture*> fixtures = FixtureManager::GetFixturesForDate(date.AddDays(1));
    FrameShare share(MatchesPerFrame);
    for (Fixture* fixture : fixtures) {
        if (!Playable(fixture)) continue;
        FitnessCampFor(fixture->_homeTeam, _myClub);
        FitnessCampFor(fixture->_awayTeam, _myClub);
        if (share.Full(true)) co_await host::NextFrame();
    }
}

// Tells whether the user's match must be settled as a forced loss. The stored flag has to be set,
// and s_lossForced must still be false; ProcessMatches sets that after applying the loss, so the
// same flag does not cost a second match.
bool GameController::MatchAbandoned()
{
    // A flag left by a match of this run whose result is still unsaved is no abandoned match.
    return PrefKeys::ForceLoss.Get() == 1 && !ShownPopUps::s_lossForced && !DataManager::resultAwaitsSave;
}

// Answers whether ProcessMatches would stop today for the user's own match. The first playable
// fixture of the user's club decides. It is false once _matchDay is set, and also when the match
// is due to be settled as a forced loss, since nothing is then left to play.
bool GameController::MatchDayAhead() const
{
    if (_matchDay || !_myClub) return false;
    for (const Fixture* fixture : FixtureManager::GetFixturesForDate(DateManager::gameDate))
        if (Playable(fixture) && fixture->InvolvesClub(_myClub)) return !MatchAbandoned();
    return false;
}

// Simulates the day's fixtures, except that the user's own match is only announced through
// _todaysFixture and _matchDay. The loop carries on after finding it, so the other matches of the
// day are still settled in the same run.
host::Task GameController::ProcessMatches(host::Date date)
{
    const std::vector<Fixture*> fixtures = FixtureManager::GetFixturesForDate(date);
    // One engine plays the whole day.
    MatchEngine dayEngine;
    // Only fixtures played tick by tick count towards a frame's share; those settled without ticks
    // are cheap, though many of them can still fill a frame's budget.
    FrameShare share(MatchesPerFrame);
    for (Fixture* fixture : fixtures) {
        if (!Playable(fixture)) continue;
        // Stays false for the user's fixture, even when a forced loss is simulated, so that
        // fixture does not use up the counted share.
        bool ticked = false;
        if (!fixture->InvolvesClub(_myClub)) {
            ticked = QuickSimFixture(*fixture, false, &dayEngine);
        } else {
            _todaysFixture = fixture;
            if (!MatchAbandoned()) {
                _matchDay = true;
            } else {
                QuickSimFixture(*fixture, true, &dayEngine);
                ShownPopUps::s_lossForced = true;
            }
        }
        if (share.Full(ticked)) co_await host::NextFrame();
    }
}

// Simulates whatever source still returns as playable, pass after pass, until nothing is open. The
// source is asked again for each pass because a simulation may add fixtures, such as a replay. It
// is taken by value so the coroutine keeps its own copy across frames. Fixtures of the user's club
// get no special treatment here.
host::Task GameController::CatchUp(std::function<std::vector<Fixture*>()> source)
{
    for (int pass = 0;; ++pass) {
        std::vector<Fixture*> open;
        for (Fixture* fixture : source())
            if (Playable(fixture)) open.push_back(fixture);
        if (open.empty()) co_return;
        // Reached only after MaxCatchUpPasses full passes. With a limit of 3, passes 0, 1 and 2
        // play fixtures, and the fourth look logs what is still open and gives up.
        if (pass == MaxCatchUpPasses) {
            // A fixture that playing does not mark played would keep the catch-up going for ever.
            for (const Fixture* fixture : open)
                host::Log::Error("Fixture left unplayed by the catch-up: " + std::to_string(fixture->_gameID) + " " +
                                 fixture->_compID + " " + fixture->_dateString);
            co_return;
        }
        FrameShare share(CatchUpSimulationsPerFrame);
        // One engine plays the whole pass.
        MatchEngine passEngine;
        for (Fixture* fixture : open) {
            // An earlier simulation of this pass may have settled it (a replay, a walk-over).
            if (!Playable(fixture)) continue;
            QuickSimFixture(*fixture, false, &passEngine);
            if (share.Full(true)) co_await host::NextFrame();
        }
    }
}

// Covers the seven days before today and leaves today out, as its matches may still be ahead. On
// the 15th it asks for the 8th to the 14th.
host::Task GameController::CheckAllLastWeeksFixturesArePlayed(host::Date today)
{
    co_await CatchUp([today] { return FixtureManager::GetAllFixturesBetweenDates(today.AddDays(-7), today.AddDays(-1)); });
}

host::Task GameController::CheckAllLastMonthsFixturesArePlayed(host::Date today)
{
    // The month is taken from yesterday, so this has to run on the first of a month to cover the
    // one before. On 1 January 2027 it gives December 2026, with the year stepping back too.
    const host::Date lastMonth = today.AddDays(-1);
    co_await CatchUp([lastMonth] { return FixtureManager::GetAllFixturesForMonth(lastMonth.Month(), lastMonth.Year()); });
}

// Takes the whole fixture list without a date limit. The list of raw pointers is rebuilt on each
// pass, so fixtures added by a simulation are picked up by the next one.
host::Task GameController::CheckAllSeasonsFixturesArePlayed()
{
    co_await CatchUp([] {
        std::vector<Fixture*> all;
        all.reserve(FixtureManager::AllFixtures.size());
        for (const auto& fixture : FixtureManager::AllFixtures) all.push_back(fixture.get());
        return all;
    });
}

// Closes the finished season: ranks and goal records first, then staff offers and the user's
// campaign, then the yearly update of every club, and last the move through the first days of
// June. The goals are read before the clubs' EndOfYearUpdate runs.
host::Task GameController::EndOfSeason()
{
    const int year = DateManager::gameDate.Year();
    if (year == 2030) AchievementManager::UnlockAchievement(Achievement::Play10Seasons);
    if (year == 2040) AchievementManager::UnlockAchievement(Achievement::Play20Seasons);
    CompetitionManager::UpdateClubRanks();

    if (_myClub && _currentUser) {
        const auto [scored, conceded] = _myClub->GetGoalsScoredAndConceededThisSeason();
        RecordSeasonGoals(scored, conceded, year);
    }
    StaffTransferMarket::ProcessOffers();
    StaffTransferMarket::ClearSearchRequests();
    if (_currentUser) _currentUser->campaignController.EndOfSeason(_myClub);
    co_await host::NextFrame();

    const auto& clubs = World::Clubs();
    for (size_t i = 0; i < clubs.size(); ++i) {
        clubs[i]->FinalWeeklyUpdate();
        clubs[i]->EndOfYearUpdate();
        // Remainder 0 also holds for the first club, so a frame passes after club 0 and then after
        // each further EndOfSeasonClubsPerFrame clubs. With 10, that is after indexes 0, 10 and
        // 20.
        if (i % EndOfSeasonClubsPerFrame == 0) co_await host::NextFrame();
    }

    // Set before the first move, so a halt or failure on the way leaves a record that days are
    // still to be gone through. Only MoveThroughSeasonEnd reaching its end clears it.
    m_seasonEndDatesPending = true;
    co_await MoveThroughSeasonEnd();
}

host::Task GameController::MoveThroughSeasonEnd()
{
    // A halt asked for on one of these days is honoured at its end: the rest of the way to 7 June
    // is gone first thing at the next advance. One asked for before the moves is met by the stop at
    // 7 June.
    _haltAdvancement = false;
    // The body runs before the test, so at least one day is always advanced. Only the day of the
    // month is tested, so the first advance has to land on the 1st to the 6th for the loop to go
    // on. A halt on the 7th no longer returns early, and the pending flag is then cleared as
    // usual.
    do {
        co_await AdvanceDate();
        if (_haltAdvancement && DateManager::gameDate.Day() <= 6) co_return;
    } while (DateManager::gameDate.Day() <= 6);
    m_seasonEndDatesPending = false;
}

// Returns a snapshot of raw pointers; World keeps ownership. A player who becomes a free agent
// later is not in it.
std::vector<Player*> GameController::FreeAgents()
{
    std::vector<Player*> freePlayers;
    for (const auto& player : World::Players())
        if (player->_clubID == Club::FREE_AGENT) freePlayers.push_back(player.get());
    return freePlayers;
}

// Counts only players with a club ID of 0 or more. Exactly 25000 is not crowded yet, 25001 is.
bool GameController::IsWorldCrowded()
{
    const auto& players = World::Players();
    return std::count_if(players.begin(), players.end(), [](const auto& p) { return p->_clubID >= 0; }) > 25000;
}

// The same season is measured against two separate records, the current club's and the current
// manager's. Either may be absent, and the other is still updated.
void GameController::RecordSeasonGoals(int scored, int conceded, int year)
{
    if (!_currentUser) return;
    if (_currentUser->_currentClubRecords) RecordGoals(*_currentUser->_currentClubRecords, scored, conceded, year);
    if (_currentUser->_currentManagerRecords) RecordGoals(*_currentUser->_currentManagerRecords, scored, conceded, year);
}

// The stages are the new-season rows of the step table, each after one frame.
host::Task GameController::PrepareNewSeason()
{
    // Each stage that finished is recorded: after a failure the preparation goes on from the stage
    // that failed, with the state the earlier stages left.
    if (!m_newSeason) {
        m_newSeason = std::make_shared<DayState>();
        m_newSeason->controller = this;
        m_newSeason->date = DateManager::gameDate;
        m_newSeasonNext = 0;
    }
    DayState& state = *m_newSeason;
    const auto& table = DaySteps::Table();
    // m_newSeasonNext moves on only after the body has finished, skipped rows included. If row 4
    // throws, it still holds 4 and the next call starts there.
    for (size_t i = m_newSeasonNext; i < table.size(); m_newSeasonNext = ++i) {
        const DaySteps::Row& row = table[i];
        if (row.phase != DaySteps::Phase::NewSeason || !row.when(state)) continue;
        if (row.kind == DaySteps::Kind::Frame)
            co_await host::NextFrame();
        else if (DaySteps::IsAsync(i))
            co_await DaySteps::RunAsync(i, state);
        else
            DaySteps::RunPlain(i, state);
    }
    // Reached only when the table is done. Dropping the state makes the next season start with a
    // fresh DayState at row 0.
    m_newSeason.reset();
}

// Hands the stage bodies to DaySteps under their names. Their order is not set here:
// PrepareNewSeason follows the step table.
void GameController::RegisterNewSeasonStages()
{
    using S = DayState;
    // The stages that need it capture this helper by value, because they run long after this
    // function has returned.
    auto gc = [](S& s) -> GameController& { return *s.controller; };

    DaySteps::Register("NewSeasonFixtures", [=](S& s) {
        MoraleManager::UpdateMoraleAfterSeasonFinish();
        // The old season's fixtures go with the list: no pointer into it may outlive it.
        gc(s)._todaysFixture = nullptr;
        FixtureManager::GenerateFixtures(false);
        CompetitionManager::Copa->Initialise();
        CompetitionManager::ChampsLeague->Initialise();
        CompetitionManager::EuroLeague->Clear();
        ProcessingStageChanged.Invoke(1);
    });
    DaySteps::Register("NewSeasonClubsAndUser", [=](S& s) {
        GameController& controller = gc(s);
        std::vector<Club*> clubs;
        clubs.reserve(World::Clubs().size());
        for (const auto& club : World::Clubs()) {
            club->ResetSeasonStats();
            clubs.push_back(club.get());
        }
        // One pass: the television peers' fanbases are summed once per country and tier.
        FinanceController::CalculateAllBudgets(clubs);
        if (controller._myClub) controller._myClub->SendTVMoneyEmail();
        if (TRVUser* user = controller._currentUser) {
            user->TeamMeddlingCostToDate = 0;
            user->U23OpponentClubID = -1;
            user->competitionHistoryManager.StartNewSeason();
            user->userMessageData.PrepareNewSeason();
            user->ClearMonthlyAwards();
            user->upgradesThisSeason.fill(false);
        }
        Utils::ResetAllAgentsConfidenceInYou();
    });
    // Memory is the host's business here: nothing is held that a collection would free.
    DaySteps::Register("ReleaseResources", [](S&) { ProcessingStageChanged.Invoke(2); });
    DaySteps::Register("StartOfSeasonUpdate", [](S& s) {
        // Both lists are taken before the clubs' updates. Anyone released during those updates is
        // therefore not up for retirement in this round.
        s.freeAgents = FreeAgents();
        s.freeStaff.clear();
        for (const auto& staff : World::StaffList())
            if (staff->_clubID == Club::FREE_AGENT) s.freeStaff.push_back(staff.get());
        for (const auto& club : World::Clubs()) club->StartOfSeasonUpdate();
        ProcessingStageChanged.Invoke(3);
        // Evaluated once, after the club updates and before any retirement check, so every free
        // agent is judged by the same answer.
        const bool crowded = IsWorldCrowded();
        for (Player* player : s.freeAgents) player->FreeAgentRetirementCheck(crowded);
    });
    // Works on the list left in the state by StartOfSeasonUpdate; without that stage it is empty
    // and nobody retires.
    DaySteps::Register("FreeStaffRetirement", [](S& s) {
        for (Staff* staff : s.freeStaff)
            if (staff->RetirementRoll()) staff->Retire();
    });
    DaySteps::Register("StaffAndPlayerRecycling", [](S&) {
        if (DataManager::Instance) DataManager::Instance->StaffAndPlayerRecycling();
    });
    DaySteps::Register("PlayersNewSeason", [](S&) {
        ProcessingStageChanged.Invoke(4);
        for (const auto& player : World::Players()) player->NewSeason();
        YouthManager::ReleaseAllYouth(2, true);
        TransferMarket::ClearTransferHistory();
    });
    DaySteps::Register("NewSeasonOffersAndTargets", [=](S& s) {
        GameController& controller = gc(s);
        TRVUser* user = controller._currentUser;
        Club* mine = controller._myClub;
        JobManager::GenerateVacancies();
        // The user's HitTargets is passed on before SetupSeasonTargets sets up the new season's
        // targets further down.
        if (user) controller.CheckForEndOfSeasonJobOffers(user->HitTargets, user->FinanceSuitableForJobOffers);
        controller.CheckForAgentJobOffers();
        if (mine) {
            mine->GetFinanceController().StartSeasonSponsorship();
            if (user) user->targets.SetupSeasonTargets();
            Staff* manager = mine->GetStaffMember(StaffType::Manager);
            const bool promoted = user && user->userMessageData.PromotedAssistantManagerToManager;
            // Asks to make the promotion permanent only if the user does not fill the manager's
            // role, an assistant was promoted, and the post has a real holder; a staff ID of -1 is
            // treated as nobody.
            if (!controller.ManagerRoleByUser() && promoted && manager && manager->_staffID != -1)
                TickerTapeList::NewMessage(mine, TickerTapePanelType::MakeAssistantManagerPromotionPermenant, "Decline",
                                           "AGREE", 1);
        }
        ProcessingStageChanged.Invoke(5);
    });
}

void GameController::SendManagerOfTheMonthAndTopScorersEmails(Country forCountry)
{
    TRVUser* user = World::CurrentUser();
    Club* myClub = Instance ? Instance->_myClub : nullptr;
    // Cleared once before the loop, since each league of the country then adds its own award.
    if (user) user->ClearMonthlyAwards();
    for (const auto& league : CompetitionManager::Leagues) {
        if (league->_country != forCountry) continue;
        Staff* manager = league->GetManagerOfTheMonth();
        if (manager && myClub && manager->_clubID == myClub->_clubID) {
            RewardsList::NewReward(RewardType::ManagerOfTheMonth, 0);
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerofMonth, -1, std::nullopt, -1, -1, 1);
            AchievementManager::UnlockAchievement(Achievement::ManagerOfTheMonth);
        }

        std::vector<Player*> scorers;
        // A league goal is needed to enter the list, but the order comes from league and _nlGoals
        // together. A player with 5 and 3 ranks above one with 7 and 0, while one with 0 and 4 is
        // left out. The stable sort keeps equal totals in the order of GetLeaguePlayers.
        for (Player* player : league->GetLeaguePlayers())
            if (player->GetSeasonStats()._leagueGoals >= 1) scorers.push_back(player);
        auto totalGoals = [](Player* p) { return p->GetSeasonStats()._leagueGoals + p->GetSeasonStats()._nlGoals; };
        std::stable_sort(scorers.begin(), scorers.end(),
                         [&](Player* a, Player* b) { return totalGoals(a) > totalGoals(b); });
        if (scorers.size() > static_cast<size_t>(kTopScorersPerLeague)) scorers.resize(kTopScorersPerLeague);
        std::vector<TRVUser::TopScorerInfo> top;
        for (Player* player : scorers)
            top.emplace_back(player->_pID, player->GetSeasonStats()._leagueGoals, totalGoals(player));
        // The award is stored even without a manager of the month, using -1 as the staff ID.
        if (user) user->AddMonthlyAward(league->_compID, manager ? manager->_staffID : -1, std::move(top));
    }
    BoardMail(MailType::MonthlyAwards, 3, DateManager::gameDate.ToString("MMMM"));
}

void GameController::CheckForTelevisedFixtureTomorrow(host::Date today)
{
    if (!_myClub) return;
    for (Fixture* fixture : FixtureManager::GetFixturesForDate(today.AddDays(1))) {
        // Compares club IDs, so it does not depend on the fixture's team pointers being set. The
        // search ends at the user's first fixture of the day.
        if (fixture->_homeTeamID == _myClub->_clubID || fixture->_awayTeamID == _myClub->_clubID) {
            CompetitionManager::WillFixtureBeTelevised(fixture, _myClub);
            return;
        }
    }
}

// Checks every club with a fixture tomorrow, the user's included, so that a recall takes effect
// before the match. A side whose team is not yet known is null and is skipped.
void GameController::CheckForLoanRecalls(host::Date today)
{
    for (Fixture* fixture : FixtureManager::GetFixturesForDate(today.AddDays(1))) {
        for (Club* club : {fixture->_homeTeam, fixture->_awayTeam})
            if (club) club->_squadController->CheckSquadSizeAndRecallLoanPlayersIfLess18();
    }
}

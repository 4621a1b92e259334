/*
 * Drives the game controller through season ends and new-season days in a world of one three-club
 * league, and checks the dates, saves, goal records, awards and preparation stages that result.
 * Some tests answer the waiting mails, call Advance and run frames until the controller stops;
 * others start one of its coroutines or call one of its methods directly. Generated friendlies
 * involve only the two rivals, so the user's own club has no match in them. Failures are injected
 * through log.actions, keyed by the name of a logged event, and progress is watched through the
 * static stage and date events.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/Files.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "competitions/CupData.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "support/WorldBuilder.h"

#include <stdexcept>
#include <string>

namespace {

class SeasonTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        mine = &AddClub();
        rivalA = &AddClub();
        rivalB = &AddClub();
        // Every stored club has a ground: the board's targets read the user's, the match engine
        // books the gate of each.
        for (Club* club : {mine, rivalA, rivalB}) club->_stadiumLevel = 1;
        AddLeague({mine, rivalA, rivalB});
        // The user's season review asks who won his country's cups: they exist, undrawn.
        for (const char* id : {"E_1C", "E_C2", "E_C3", "E_C4"})
            CompetitionManager::Cups.push_back(std::make_shared<CupData>(id, id, id, Country::England, 1));
        SetMyClub(*mine);
    }

    // A friendly between the rivals every Saturday of the season that starts in seasonYear.
    FixtureManager::FixtureList SeasonOfFriendlies(int seasonYear)
    {
        FixtureManager::FixtureList list;
        // From 4 July to the next 30 May is 330 days when no 29 February falls between, so steps
        // of seven days give 48 fixtures, the last on 29 May. That leaves the season-end days of
        // June free of matches.
        for (host::Date day(seasonYear, 7, 4); day < host::Date(seasonYear + 1, 5, 30); day = day.AddDays(7)) {
            auto fixture = std::make_unique<Fixture>();
            fixture->_compID = "F";
            // The clubs are held both as pointers and as IDs, so the two must be set to agree.
            fixture->_homeTeam = rivalA;
            fixture->_awayTeam = rivalB;
            fixture->_homeTeamID = rivalA->_clubID;
            fixture->_awayTeamID = rivalB->_clubID;
            fixture->_matchDate = day;
            fixture->_dateString = day.ToString();
            list.push_back(std::move(fixture));
        }
        return list;
    }

    // Filled by SetUp for each test; the fixture only points at these clubs and does not free
    // them.
    Club* mine = nullptr;
    Club* rivalA = nullptr;
    Club* rivalB = nullptr;
};

// Plays from the game's start date to 7 June 2022, one Advance at a time, and records each stop on
// a 7 June. The first season's friendlies are added by hand, the second's come from the generator
// when the new season is prepared.
TEST_F(SeasonTest, TwoSeasonsAdvanceFromANewCareer)
{
    DateManager::SetDate(DateManager::GetGameStartDate());
    FixtureManager::AddFixtures(SeasonOfFriendlies(2020));
    int generatedSeason = 2021;
    // Each call hands out the next season: 2021 first, then 2022. The counter is captured by
    // reference, so it keeps its value between calls.
    FixtureManager::GenerateSeasonFixtures = [&](bool) { return SeasonOfFriendlies(generatedSeason++); };
    int stages = 0;
    GameController::ProcessingStageChanged.Subscribe([&stages](int) { ++stages; });
    GameController& controller = CreateController();
    // Cleared after the set-up, so the error count at the end covers only the two seasons.
    host::Log::ResetCounts();

    std::vector<host::Date> seasonEnds;
    int advances = 0;
    int seasonStopAdvance = -1;
    // The cap on advances turns a date that no longer moves into a failed check below instead of
    // an endless loop.
    while (DateManager::gameDate < host::Date(2022, 6, 7) && advances < 1000) {
        ++advances;
        AnswerMails();
        AnswerMails();
        controller.Advance();
        ASSERT_TRUE(RunUntilStopped());
        ASSERT_FALSE(controller.IsMatchDay());
        const host::Date stop = DateManager::gameDate;
        // The new-season day stops the loop at its end by itself.
        if (!seasonEnds.empty() && advances == seasonStopAdvance + 1) {
            // After the stop on 7 June 2021, the very next advance has to end on 8 June and not
            // run on into the season.
            EXPECT_EQ(stop, seasonEnds.back().AddDays(1));
        }
        if (stop.Month() != 6 || stop.Day() != 7) continue;
        // Remembered so that the check above applies to the one advance that follows this stop.
        seasonStopAdvance = advances;
        seasonEnds.push_back(stop);
        // Each stop at 7 June follows a season's last fixtures: none is left unplayed.
        for (const auto& fixture : FixtureManager::AllFixtures) EXPECT_TRUE(fixture->_played) << fixture->_dateString;
    }
    EXPECT_EQ(seasonEnds, (std::vector<host::Date>{{2021, 6, 7}, {2022, 6, 7}}));
    // The loop ends on reaching 7 June 2022, before that day's own preparation, so only the five
    // stages of 2021 are counted; a second preparation would make ten.
    EXPECT_EQ(stages, 5) << "one new season was prepared between the two";
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0);
    // Both seasons have 48 friendlies, so 96 simulated fixtures are expected; a match simulated
    // twice or left out would change the total.
    EXPECT_EQ(controller.fixturesSimulated, static_cast<int64_t>(2 * SeasonOfFriendlies(2020).size()));
}

// Plays the same weeks once undisturbed and once for each failing stage, then compares the
// outcomes. A retry that skipped or repeated work would show in the number of fixtures, the number
// played or the list of stages.
TEST_F(SeasonTest, ANewSeasonStageThatFailsRunsAgainBeforeTheSeasonStarts)
{
    GameController& controller = CreateController();
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    // What one run leaves behind, in a form that can be compared with another run.
    struct Outcome {
        size_t fixtures = 0;
        size_t played = 0;
        std::vector<int> stages;
    };
    // From the new-season day to the first weeks of the season, with the stage failing once.
    const auto season = [&](const std::string& failingStage) {
        // The runs share one world, so the fixtures of the run before must go first, or they would
        // be counted again.
        FixtureManager::HardReset();
        FixtureManager::GenerateSeasonFixtures = [&](bool) { return SeasonOfFriendlies(2021); };
        DateManager::SetDate({2021, 6, 7});
        Outcome outcome;
        const auto token = GameController::ProcessingStageChanged.Subscribe([&](int stage) { outcome.stages.push_back(stage); });
        int failures = 0;
        // The log keeps counting across runs, so the new warning is measured against the count
        // before this run.
        const int warningsBefore = log.Count("Warning:NewSeasonPreparationFailed");
        // An action left from the run before refers to that call's own failure counter, which no
        // longer exists.
        log.actions.clear();
        if (!failingStage.empty())
            log.actions[failingStage] = [&failures] {
                // The counter rises on each call but only the first one throws, so the retry gets
                // through the same stage.
                if (failures++ == 0) throw std::runtime_error("stage broken once");
            };
        // 7 June to 1 August is 55 days, so a hundred advances suffice even at one day each with a
        // retry added.
        for (int advances = 0; DateManager::gameDate < host::Date(2021, 8, 1) && advances < 100; ++advances) {
            AnswerMails();
            controller.Advance();
            EXPECT_TRUE(RunUntilStopped());
            // Looks right after the first advance, when the stage has failed once and the retry
            // has not yet run. The undisturbed run has no failures and skips this.
            if (failures == 1 && advances == 0) {
                EXPECT_TRUE(controller.NewSeasonPending()) << failingStage;
                EXPECT_EQ(log.Count("Warning:NewSeasonPreparationFailed"), warningsBefore + 1) << failingStage;
            }
        }
        // The event is static and outlives this call, while the handler writes to the local
        // outcome.
        GameController::ProcessingStageChanged.Unsubscribe(token);
        EXPECT_FALSE(controller.NewSeasonPending()) << failingStage;
        outcome.fixtures = FixtureManager::AllFixtures.size();
        for (const auto& f : FixtureManager::AllFixtures) outcome.played += f->_played ? 1 : 0;
        return outcome;
    };
    const Outcome undisturbed = season("");
    // Without a match played in the undisturbed run, the comparisons of played fixtures below
    // would prove nothing.
    ASSERT_GT(undisturbed.played, 0u);
    for (const char* stage : {"NewSeasonFixtures", "StartOfSeasonUpdate", "PlayersNewSeason"}) {
        const Outcome retried = season(stage);
        EXPECT_EQ(retried.fixtures, undisturbed.fixtures) << stage;
        EXPECT_EQ(retried.played, undisturbed.played) << stage;
        // Every stage ran to its end once: none was skipped, none done twice.
        EXPECT_EQ(retried.stages, (std::vector<int>{1, 2, 3, 4, 5})) << stage;
    }
}

// Saves once before the new-season day, lets a stage fail, and checks that a save is then refused
// with both slots untouched. After the retry has finished the season's preparation, saving works
// again.
TEST_F(SeasonTest, NoSaveIsWrittenBetweenAFailedNewSeasonStageAndItsRetry)
{
    FixtureManager::GenerateSeasonFixtures = [&](bool) { return SeasonOfFriendlies(2021); };
    DateManager::SetDate({2021, 6, 7});
    GameController& controller = CreateController();
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    store.SaveGame();
    ASSERT_EQ(PrefKeys::LastSave.Get(), 1);
    const std::vector<uint8_t> saved = host::Files::ReadBytes(store.GlobalFilePath + "UserBinary.trv");
    // The slot that the next successful save moves on to, as LastSave shows at the end.
    const std::string other = DataManager::SlotFolder(2) + "UserBinary.trv";
    const auto bytesOf = [](const std::string& path) {
        // A missing file reads as empty, so a slot that was not there before and is still not
        // there compares equal.
        return host::Files::FileExists(path) ? host::Files::ReadBytes(path) : std::vector<uint8_t>();
    };
    const std::vector<uint8_t> otherBefore = bytesOf(other);
    int failures = 0;
    log.actions["StartOfSeasonUpdate"] = [&failures] {
        if (failures++ == 0) throw std::runtime_error("stage broken once");
    };
    AnswerMails();
    controller.Advance();
    ASSERT_TRUE(RunUntilStopped());
    ASSERT_TRUE(controller.NewSeasonPending());

    // The slot on disk stays the one from before the new-season day, which a load replays.
    EXPECT_THROW(store.SaveGame(), std::runtime_error);
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
    // Checking LastSave alone would miss a save that wrote some bytes before it threw, so the
    // files of both slots are compared as well.
    EXPECT_EQ(bytesOf(other), otherBefore);
    EXPECT_EQ(host::Files::ReadBytes(DataManager::SlotFolder(1) + "UserBinary.trv"), saved);

    AnswerMails();
    controller.Advance();
    ASSERT_TRUE(RunUntilStopped());
    ASSERT_FALSE(controller.NewSeasonPending());
    store.SaveGame();
    // The refused save used up no slot: the count goes from 1 straight to 2.
    EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
}

// Restarts the game while the new season is being prepared and checks that the controller goes at
// once, with nothing of it running on afterwards.
TEST_F(SeasonTest, ARestartDuringTheNewSeasonStopsTheControllerAtOnce)
{
    FixtureManager::GenerateSeasonFixtures = [&](bool) { return SeasonOfFriendlies(2021); };
    DateManager::SetDate({2021, 6, 7});
    GameController& controller = CreateController();
    bool preparing = false;
    GameController::ProcessingStageChanged.Subscribe([&preparing](int) { preparing = true; });
    AnswerMails();
    controller.Advance();
    // Runs only until the first stage is announced, so that the restart falls in the middle of the
    // preparation.
    ASSERT_TRUE(host::App::RunUntil([&] { return preparing; }, 2000));
    ASSERT_TRUE(controller.IsAdvancing());

    // The next stage would read the user that the restart frees.
    DataManager::Restart(false);
    EXPECT_EQ(GameController::Instance, nullptr);
    EXPECT_EQ(store.CurrentUser, nullptr);
    // Gives a coroutine that survived the restart the frames in which it would resume and touch
    // the freed user.
    host::App::RunFrames(120);
    EXPECT_EQ(GameController::Instance, nullptr);
}

// Halts from inside the date event on 6 June, one day before the season's end would stop by
// itself, then advances again to finish the way.
TEST_F(SeasonTest, AHaltDuringTheSeasonEndStopsAtTheEndOfThatDay)
{
    GameController& controller = CreateController();
    DateManager::SetDate({2021, 6, 4}); // the Friday of the season-end window
    const auto token = DateManager::DateChanged.Subscribe([&controller] {
        if (DateManager::gameDate == host::Date(2021, 6, 6)) controller.HaltAdvance();
    });
    AnswerMails();
    controller.Advance();
    ASSERT_TRUE(RunUntilStopped());
    DateManager::DateChanged.Unsubscribe(token);
    EXPECT_EQ(DateManager::gameDate, host::Date(2021, 6, 6));
    EXPECT_EQ(log.Count("DoNotifiedSave"), 0) << "the season's end is saved once it is over";

    // The next advance finishes the way to 7 June and stops there, as the season's end does.
    AnswerMails();
    controller.Advance();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(DateManager::gameDate, host::Date(2021, 6, 7));
    EXPECT_EQ(log.Count("DoNotifiedSave"), 1);
    // Counted over both advances: the second one carries on with the season's end and does not
    // begin it anew.
    EXPECT_EQ(log.Count("EndOfSeason"), 1);
    EXPECT_EQ(log.Count("ClubDailyUpdate"), 0) << "no day of the window was played as a normal day";
}

TEST_F(SeasonTest, TheBoardSignsItsMailsWithTheTermsText)
{
    // A language whose text for the sender differs from its key.
    const std::string packed = DataFolder() + "/packed";
    host::Files::CreateFolder(packed + "/lang");
    host::Files::WriteText(packed + "/lang/fr-FR.json", R"({"The Board": "Le Conseil"})");
    host::Files::SetPackedFolder(packed);
    host::Localisation::SetLanguage("fr-FR");
    watch.checkMails = false;
    CreateController();
    RunOneDay({2021, 5, 29}); // the Saturday of the end-of-year finance mail
    const std::vector<PostedMail> mails = PostedMails();
    // With no mail at all, the loop below would pass without checking anything. A mail still
    // carrying the key "The Board" as its sender fails there.
    ASSERT_FALSE(mails.empty());
    for (const PostedMail& mail : mails) EXPECT_EQ(mail.sender, "Le Conseil");
}

// Starts the season's end from two dates and counts the date changes it makes: seven from 31 May,
// one from 6 June.
TEST_F(SeasonTest, EndOfSeasonRunsTheDateOnToSeventhJune)
{
    struct Case {
        host::Date from;
        int days;
    };
    for (const Case c : {Case{{2021, 5, 31}, 7}, Case{{2021, 6, 6}, 1}}) {
        SCOPED_TRACE(c.from.ToString());
        if (!GameController::Instance) CreateController();
        DateManager::SetDate(c.from);
        int days = 0;
        // Subscribed after SetDate, so setting the starting date is not counted among the days.
        auto token = DateManager::DateChanged.Subscribe([&days] { ++days; });
        GameController::Instance->StartCoroutine(GameController::Instance->EndOfSeason());
        host::App::RunUntil([] { return DateManager::gameDate == host::Date(2021, 6, 7); }, 10000);
        // Ten frames more would reveal a coroutine that runs past 7 June, as an extra day and a
        // later date.
        host::App::RunFrames(10);
        DateManager::DateChanged.Unsubscribe(token);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(DateManager::gameDate, host::Date(2021, 6, 7));
    }
}

// Feeds season totals straight into RecordSeasonGoals, so the comparison with the old records is
// tested without fixtures or a running season end.
TEST_F(SeasonTest, EndOfSeasonKeepsGoalRecordsOnlyWhenBeaten)
{
    // The season is a pair of goals scored and conceded. One recordSeason serves both old records,
    // and -1 stands for no record: a recorded 0 conceded then gives way to 30, though 30 is no
    // improvement on 0.
    struct Case {
        int recordedScored, recordedConceded, recordSeason;
        std::pair<int, int> season;
        int scoredAfter, scoredSeasonAfter, concededAfter, concededSeasonAfter;
    };
    const std::vector<Case> cases = {
        {0, 0, -1, {40, 30}, 40, 2021, 30, 2021},    // no record yet
        {50, 20, 2020, {50, 20}, 50, 2020, 20, 2020}, // equal keeps the old records
        {50, 20, 2020, {51, 19}, 51, 2021, 19, 2021}, // strictly better replaces them
    };
    CreateController();
    for (const Case& c : cases) {
        TRVUser::ClubRecord record;
        record.mostGoalsScoredAmount = c.recordedScored;
        record.mostGoalsScoredSeason = c.recordSeason;
        record.leastGoalsConceededAmount = c.recordedConceded;
        record.leastGoalsConceededSeason = c.recordSeason;
        user()._currentClubRecords = record;
        user()._currentManagerRecords = record;
        // The season's goals as the end of season of 2021 reads them from the club.
        GameController::Instance->RecordSeasonGoals(c.season.first, c.season.second, 2021);
        // The club's and the manager's records start out the same and receive the same season, so
        // one set of expected values holds for both.
        for (const auto& result : {*user()._currentClubRecords, *user()._currentManagerRecords}) {
            EXPECT_EQ(result.mostGoalsScoredAmount, c.scoredAfter);
            EXPECT_EQ(result.mostGoalsScoredSeason, c.scoredSeasonAfter);
            EXPECT_EQ(result.leastGoalsConceededAmount, c.concededAfter);
            EXPECT_EQ(result.leastGoalsConceededSeason, c.concededSeasonAfter);
        }
    }
}

// Unlike the test before, this one runs the whole season end, so the totals have to be added up
// from the fixtures and the season taken from the date.
TEST_F(SeasonTest, TheEndOfSeasonRecordsTheUsersClubsGoalsUnderTheYearOfTheDate)
{
    AddFixture(*mine, *rivalA, {2023, 3, 4})._homeScore = 3;
    Fixture& away = AddFixture(*rivalB, *mine, {2023, 4, 1});
    away._homeScore = 1;
    away._awayScore = 2;
    Fixture& others = AddFixture(*rivalA, *rivalB, {2023, 4, 8});
    // A high score on purpose: counting either side of this draw would lift the 5 goals scored to
    // at least 14.
    others._homeScore = others._awayScore = 9;
    for (auto& fixture : FixtureManager::AllFixtures) fixture->_played = true;
    TRVUser::ClubRecord record;
    record.mostGoalsScoredAmount = 4;
    record.mostGoalsScoredSeason = 2022;
    // Belongs to 2022, so it is a real record of 0 that no season can beat, not an empty one.
    record.leastGoalsConceededAmount = 0;
    record.leastGoalsConceededSeason = 2022;
    user()._currentClubRecords = record;
    user()._currentManagerRecords = record;
    CreateController();
    DateManager::SetDate({2023, 6, 6});
    GameController::Instance->StartCoroutine(GameController::Instance->EndOfSeason());
    ASSERT_TRUE(host::App::RunUntil([] { return DateManager::gameDate == host::Date(2023, 6, 7); }, 10000));
    for (const auto& result : {*user()._currentClubRecords, *user()._currentManagerRecords}) {
        EXPECT_EQ(result.mostGoalsScoredAmount, 5) << "3 at home and 2 away; the rivals' match is not the club's";
        EXPECT_EQ(result.mostGoalsScoredSeason, 2023);
        EXPECT_EQ(result.leastGoalsConceededAmount, 0) << "1 conceded does not beat 0";
        EXPECT_EQ(result.leastGoalsConceededSeason, 2022);
    }
}

// Gives seven players league goals and other goals, then checks who is listed, in what order and
// with which totals.
TEST_F(SeasonTest, MonthlyAwardsListTheFiveBestLeagueScorers)
{
    CreateController();
    // The totals are 3, 9, 7, 5, 4, 2 and 4. The 9 drops out for want of a league goal, and of the
    // other six the 2 falls outside the five places.
    const std::vector<std::pair<int, int>> goals = {{3, 0}, {0, 9}, {1, 6}, {5, 0}, {2, 2}, {1, 1}, {4, 0}};
    for (auto [league, other] : goals) {
        Player& player = AddPlayer(rivalA);
        player.GetSeasonStats()._leagueGoals = static_cast<uint16_t>(league);
        player.GetSeasonStats()._nlGoals = static_cast<uint16_t>(other);
    }
    // An award from before, which the new list must replace and not extend.
    user().AddMonthlyAward("old", 1, {});
    GameController::SendManagerOfTheMonthAndTopScorersEmails(Country::England);
    ASSERT_EQ(user().GetMonthlyLeagueAwards().size(), 1u);
    const auto& award = user().GetMonthlyLeagueAwards().front();
    EXPECT_EQ(award.managerOfTheMonthID, -1);
    std::vector<int> totals;
    for (const auto& scorer : award.topScorerInfo) totals.push_back(scorer.totalGoals);
    // 0 league goals + 9 others never counts; ties keep the squad order.
    EXPECT_EQ(totals, (std::vector<int>{7, 5, 4, 4, 3}));
    // The fifth player (2 + 2) and the seventh (4 + 0) both have 4, and the fifth was added first.
    EXPECT_EQ(award.topScorerInfo[2].playerID, 5) << "the first of two equal totals stays first";
    EXPECT_EQ(log.Count("Mail:MonthlyAwards"), 1);

    // A country without leagues gets an empty awards mail, last month's awards cleared.
    GameController::SendManagerOfTheMonthAndTopScorersEmails(Country::Spain);
    EXPECT_TRUE(user().GetMonthlyLeagueAwards().empty());
    EXPECT_EQ(log.Count("Mail:MonthlyAwards"), 2);
}

} // namespace

namespace {

// Runs the preparation coroutine directly, without Advance, and checks the stage order, the free
// agents and the reset of the players.
TEST_F(SeasonTest, TheNewSeasonRunsItsStagesInOrder)
{
    // The season's new players go back to the pool of records here, out of the free agents counted.
    DataManager::NewPlayerDrawn = [](Player& player, float, PlayerRole, int) { player._clubID = 0; };
    CreateController();
    AddContinentalFillers();
    // Under contract beyond the new season, so the season start keeps him.
    AddPlayer(rivalA).SetContract({2020, 7, 1}, {2024, 6, 30});
    AddPlayer(nullptr); // a free agent
    // Gives each player values that differ from those expected afterwards, so a player the new
    // season passes over is noticed.
    for (const auto& player : World::Players()) {
        player->_fitness = 95.0f;
        player->GetSeasonStats()._leagueGoals = 12;
        player->GetSeasonStats()._matchesPlayed = 30;
    }
    std::vector<int> stages;
    GameController::ProcessingStageChanged.Subscribe([&stages](int stage) { stages.push_back(stage); });
    DateManager::SetDate({2021, 6, 7});
    auto handle = GameController::Instance->StartCoroutine(GameController::Instance->PrepareNewSeason());
    ASSERT_TRUE(host::App::RunUntil([&handle] { return !handle.IsRunning(); }, 100));
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(GameController::FreeAgents().size(), 1u) << "only the free agent, and the world is not crowded";
    EXPECT_FALSE(GameController::IsWorldCrowded());
    // Every player starts the new season, with or without a club.
    for (const auto& player : World::Players()) {
        EXPECT_FLOAT_EQ(player->_fitness, 40.0f) << player->_pID;
        // Compared with default-built statistics as a whole, which covers fields this test did not
        // set as well.
        EXPECT_EQ(player->GetSeasonStats(), PlayerSeasonStats()) << player->_pID;
    }
}

} // namespace

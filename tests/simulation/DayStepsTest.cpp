#include "simulation/SimulationWorld.h"

#include "app/GameServices.h"
#include "markets/transfers/TransferMarket.h"
#include "model/PlayerSearchRequest.h"
#include "model/World.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct DayCase {
    host::Date date;
    std::vector<std::string> runs;
    std::vector<std::string> skips;
    host::Date dateAfter;
};

class DayStepsTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        // The mail's row of the calendar's daily updates, as the game registers it.
        MailManager::RegisterDaySteps();
        Club& mine = AddClub();
        Club& other = AddClub();
        AddLeague({&mine, &other});
        AddContinentalFillers();
        AddStaff(mine, StaffType::Manager, 70);
        AddPlayer(&mine);
        SetMyClub(mine);
        user().monthlyWage = 1000;
        GameController::ProcessingStageChanged.Subscribe([this](int stage) { log.Hit("Stage" + std::to_string(stage)); });
    }

    // What the day left in the services, after its steps: "Reward:<kind>", "Achievement:<number>".
    void LogServices()
    {
        for (RewardType kind : ServicesState::Rewards()) log.Hit("Reward:" + std::to_string(static_cast<int>(kind)));
        for (Achievement achievement : services.UnlockedList())
            log.Hit("Achievement:" + std::to_string(static_cast<int>(achievement)));
    }
};

// The new season's stages, in table order.
std::vector<std::string> NewSeasonStages()
{
    std::vector<std::string> names;
    for (const DaySteps::Row& row : DaySteps::Table())
        if (row.phase == DaySteps::Phase::NewSeason && row.kind == DaySteps::Kind::Step) names.emplace_back(row.name);
    return names;
}

TEST_F(DayStepsTest, EachDateRunsItsSteps)
{
    ReadMessagesEachDay();
    // The new-season day: the catch-up, every stage with its events, then the halt.
    std::vector<std::string> newSeason = {"SeasonCatchUp", "PrepareNewSeason"};
    for (const std::string& stage : NewSeasonStages()) {
        newSeason.push_back(stage);
        if (stage == "NewSeasonFixtures") newSeason.push_back("Stage1");
        if (stage == "NewSeasonOffersAndTargets") newSeason.push_back("Stage5");
    }
    newSeason.push_back("NewSeasonHalt");
    // runs: the steps (and the calls they make) in the order they happen that day.
    const std::vector<DayCase> cases = {
        // 30 June: contract turnover, the summer window opens for tomorrow, the day ends with a save.
        {{2021, 6, 30}, {"SeasonContractUpdates", "CheckInternationalSchedule", "ClubMonthlyUpdate", "ManagersSquadReport",
                         "Ticker:ManagersSquadReport", "OpenSummerWindow", "Mail:TransferWindowOpenSummer", "AdvanceDate",
                         "EndOfDaySave", "DoNotifiedSave"},
         {"MonthlyAwards", "Mail:MonthlyAwards", "ClubWeeklyUpdate"}, {2021, 7, 1}},
        {{2021, 9, 6}, {"CheckInternationalSchedule", "TrainingFocus", "ClubDailyUpdate"},
         {"ClubWeeklyUpdate", "ClubMonthlyUpdate", "DoNotifiedSave"}, {2021, 9, 7}},
        {{2021, 9, 10}, {"CheckInternationalSchedule", "ClubWeeklyUpdate"}, {"TrainingFocus"}, {2021, 9, 11}},
        // Fridays in June: 7 June never, 8 June only when the year modulo 4 is not 3.
        {{2024, 6, 14}, {"ClubWeeklyUpdate"}, {}, {2024, 6, 15}},
        {{2029, 6, 8}, {"ClubWeeklyUpdate"}, {}, {2029, 6, 9}},
        {{2035, 6, 8}, {}, {"ClubWeeklyUpdate"}, {2035, 6, 9}},
        {{2021, 9, 30}, {"PlayerApplyGrowth", "ClubMonthlyUpdate", "MonthlyAwards", "Mail:MonthlyAwards", "Reward:12"},
         {"ClubWeeklyUpdate", "Ticker:270"}, {2021, 10, 1}},
        {{2022, 1, 31}, {"Mail:MonthlyAwards", "Ticker:270", "Reward:12"}, {}, {2022, 2, 1}},
        {{2021, 12, 31}, {"ClubMonthlyUpdate", "ClubWeeklyUpdate", "Ticker:ManagersSquadReport", "OpenWinterWindow",
                          "Mail:TransferWindowOpenWinter"},
         {"Mail:TransferWindowOpenSummer"}, {2022, 1, 1}},
        {{2021, 8, 29}, {"TransferWindowUpdate", "Mail:TransferWindowClosing"}, {"CloseTransferWindow"}, {2021, 8, 30}},
        {{2021, 8, 31}, {"ClubMonthlyUpdate", "CloseTransferWindow", "Mail:TransferWindowClosed"},
         {"TransferWindowUpdate", "Mail:TransferWindowClosing"}, {2021, 9, 1}},
        {{2021, 10, 12}, {}, {"TransferWindowUpdate", "OpenSummerWindow", "OpenWinterWindow"}, {2021, 10, 13}},
        // The new-season day of a later year runs the preparation; the first game day does not.
        {{2021, 6, 7}, newSeason, {"ClubWeeklyUpdate"}, {2021, 6, 8}},
        {{2020, 6, 7}, {"CheckInternationalSchedule"}, {"Stage1", "PrepareNewSeason", "NewSeasonFixtures"}, {2020, 6, 8}},
        {{2021, 6, 3}, {"AwardsPanel", "ShowAwardsPanel"}, {"EndOfSeason"}, {2021, 6, 4}},
        // The Friday of the season-end window: the end of season runs on to 7 June, with a save.
        {{2021, 6, 4}, {"EndOfSeason", "MailAdvanceDate", "DoNotifiedSave"}, {"ClubWeeklyUpdate", "ClubDailyUpdate"},
         {2021, 6, 7}},
        // Ten and twenty seasons are marked at the end of 2030 and 2040 only.
        {{2030, 5, 31}, {"Achievement:63"}, {"Achievement:64"}, {2030, 6, 7}},
        {{2040, 6, 1}, {"Achievement:64"}, {"Achievement:63"}, {2040, 6, 7}},
        {{2031, 6, 6}, {"EndOfSeason"}, {"Achievement:63", "Achievement:64"}, {2031, 6, 7}},
        {{2021, 5, 28}, {"AwardFinalTvMoney", "ClubWeeklyUpdate"}, {"EndOfSeason"}, {2021, 5, 29}},
        {{2021, 5, 29}, {"EndOfYearFinanceMail", "Mail:EndOfYearFinance"}, {"AwardFinalTvMoney"}, {2021, 5, 30}},
        {{2021, 7, 15}, {"AdvanceDate", "EndOfDaySave", "DoNotifiedSave"}, {}, {2021, 7, 16}},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        log.Clear();
        services.Reset();
        // A vacant post's search counts on across the cases: its warning would halt a later day.
        StaffTransferMarket::HardReset();
        if (!GameController::Instance) CreateController();
        // The new job's sponsorship round mails offers on random days, and a mail halts the
        // season end's moves at the end of its day.
        FinanceController& books = store.Clubs[0]->GetFinanceController();
        books._remainingStadiumAdvertisingOffers = books._remainingStadiumNamingRightsOffers = 0;
        books._remainingStadiumScoreboardPartnerOffers = books._remainingStadiumDigitalPartnerOffers = 0;
        RunOneDay(c.date);
        LogServices();
        for (const std::string& step : c.runs) EXPECT_GT(log.Count(step), 0) << step;
        EXPECT_TRUE(log.InOrder(c.runs));
        for (const std::string& step : c.skips) EXPECT_EQ(log.Count(step), 0) << step;
        EXPECT_EQ(DateManager::gameDate, c.dateAfter);
        EXPECT_EQ(log.Count("CheckInternationalSchedule"), 1) << "the international calendar runs once a day";
    }
}

// The market's window cycle as the days drive it: a window's eve starts the cycle again and runs
// its first step, each window day the next step, the fifth starts it over, the closing day wipes
// the clubs' searches, and a day outside the windows touches neither.
TEST_F(DayStepsTest, TheWindowDaysDriveTheMarketsCycle)
{
    struct Case {
        host::Date date;
        int32_t stepBefore;
        int32_t stepAfter;
        bool searchesWiped;
    };
    const std::vector<Case> cases = {
        {{2021, 6, 30}, 3, 1, false},  {{2021, 12, 31}, 3, 1, false}, {{2021, 8, 29}, 3, 4, false},
        {{2021, 8, 30}, 4, 0, false},  {{2021, 8, 31}, 3, 3, true},   {{2021, 10, 12}, 3, 3, false},
    };
    CreateController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        TransferMarket::HardReset();
        TransferMarket::s_searchDay = c.stepBefore;
        const auto search = std::make_shared<PlayerSearchRequest>(store.Clubs[1].get(), PlayingPosition::CB,
                                                                  PlayingPosition::CB, TransferPrio::FirstString, 60,
                                                                  70, 1000000);
        TransferMarket::AddSearchRequest(search);
        RunOneDay(c.date);
        EXPECT_EQ(TransferMarket::s_searchDay, c.stepAfter);
        const auto& centreBacks = TransferMarket::s_searchRequests[PlayingPosition::CB];
        EXPECT_EQ(std::find(centreBacks.begin(), centreBacks.end(), search) == centreBacks.end(), c.searchesWiped);
    }
}

TEST_F(DayStepsTest, TheMonthEndRatesEveryClubAgainFromItsSquad)
{
    // Every club's cached rating is stale; only the last day of a month renews it.
    CreateController();
    for (const auto& club : World::Clubs()) {
        club->_clubRating = 99;
        club->caclulatedJobDifficulty = 5;
    }
    RunOneDay({2021, 9, 29});
    for (const auto& club : World::Clubs()) EXPECT_EQ(club->_clubRating, 99) << club->_clubID;
    RunOneDay({2021, 9, 30});
    for (const auto& club : World::Clubs()) {
        EXPECT_EQ(club->_clubRating, club->_squad.GetClubRating()) << club->_clubID;
        EXPECT_EQ(club->caclulatedJobDifficulty, -1) << club->_clubID;
    }
}

TEST_F(DayStepsTest, TheMonthEndGrowsEveryPlayerWithHisClubsCoaching)
{
    // The first club has a manager rated 70 (coaching 52.5); the second a coach rated 35 and no
    // manager; a third club has no staff at all.
    Club& coached = *store.Clubs[1];
    AddStaff(coached, StaffType::Coach, 35);
    Club& unstaffed = AddClub();
    // No caretakers stand in the posts the cases leave empty.
    store.Clubs[0]->_staffController->SetStaffMember(StaffType::Coach, nullptr);
    coached._staffController->SetStaffMember(StaffType::Manager, nullptr);
    for (StaffType post : {StaffType::Manager, StaffType::Coach}) unstaffed._staffController->SetStaffMember(post, nullptr);
    struct Case {
        Club* club;
        float coaching;
    };
    const std::vector<Case> cases = {{store.Clubs[0].get(), 52.5f}, {&coached, 35.0f}, {&unstaffed, 0.0f}, {nullptr, 70.0f}};
    std::vector<Player*> players;
    for (const Case& c : cases) {
        Player& p = AddPlayer(c.club);
        p._dateOfBirth = "6/1/2001"; // 20 at the end of September 2021
        p._potential = 80.0f;
        p._overall = 60.0f;
        p._cumulativeGrowth = 0.5f;
        p._defending = p._midfielding = p._attacking = p._finishing = 58.0f;
        players.push_back(&p);
    }
    CreateController();
    RunOneDay({2021, 9, 30});
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Potential 80, overall 60, half grown: the climb from 44 over 36 is 16 / 36 done.
        EXPECT_FLOAT_EQ(players[i]->_cumulativeGrowth, 16.0f / 36.0f + 0.0125f * cases[i].coaching / 70.0f);
    }
}

TEST_F(DayStepsTest, WithoutAClubTheUserStepsAreSkippedButTheWorldRuns)
{
    user()._club = TRVUser::Unemployed;
    TransferMarket::s_searchDay = 3;
    CreateController();
    RunOneDay({2021, 12, 31});
    EXPECT_GT(log.Count("ClubMonthlyUpdate"), 0);
    EXPECT_GT(log.Count("PlayerApplyGrowth"), 0);
    EXPECT_EQ(TransferMarket::s_searchDay, 1) << "the market's cycle starts again with the window";
    EXPECT_EQ(log.Count("Mail:TransferWindowOpenWinter"), 0);
    EXPECT_EQ(log.Count("Ticker:ManagersSquadReport"), 0);
}

TEST_F(DayStepsTest, TheCalendarsDailyUpdatesFollowTheDateChangeInOrder)
{
    DateManager::SetDate({2020, 8, 1});
    DateManager::DateChanged.Subscribe([this] { log.Hit("changed " + DateManager::gameDate.ToString()); });
    const std::vector<std::string> worldSteps = {"changed 8/2/2020",          "MailAdvanceDate",
                                                 "TickerTapeAdvanceDay",      "UpdateJobs",
                                                 "TransferMarketDailyUpdate", "StaffTransferMarketDailyUpdate",
                                                 "UpdateConstruction",        "UpdateRetraining",
                                                 "AdvanceLoanOffers"};
    user()._club = TRVUser::Unemployed;
    // The user's offers and retraining age by the one day the calendar moved, with or without a club.
    Player& retrained = *World::Players().front();
    retrained._position = PlayingPosition::CB;
    retrained._defending = 70.0f;
    retrained._midfielding = 60.0f;
    retrained._attacking = retrained._finishing = 50.0f;
    TRVUser::LoanOffer offer;
    offer.playerID = retrained._pID;
    offer.clubID = 2;
    offer.daysRemaining = 3;
    user().loanOffers = {offer};
    user()._retrainingTimers = {{retrained._pID, 2, PlayingPosition::CDM}};
    TickerTapeList::RegisterDaySteps();
    MailManager::AddMail(MailType::AnnualTaxPaid, "The Board", 2, 0, -2);
    log.Clear();
    CreateController();
    DateManager::AdvanceDate();
    EXPECT_EQ(log.sequence, worldSteps);
    ASSERT_EQ(MailManager::MailBox().size(), 1u);
    EXPECT_EQ(MailManager::MailBox()[0]->_mailExpiry, 1) << "the mail moves on by one day";
    ASSERT_EQ(user().loanOffers.size(), 1u);
    EXPECT_EQ(user().loanOffers[0].daysRemaining, 2);
    ASSERT_EQ(user()._retrainingTimers.size(), 1u);
    EXPECT_EQ(user()._retrainingTimers[0].countdown, 1);

    // With a club of his own the user's club steps follow.
    host::GameObject::DestroyAll();
    host::App::RunFrames(1);
    SetMyClub(*World::Clubs().front());
    // A club whose posts are not set up: no coach (not even a caretaker) reports the finished
    // retraining, the log holds the steps.
    Club& first = *World::Clubs().front();
    first._staffController = std::make_shared<StaffController>(first);
    CreateController();
    log.Clear();
    DateManager::AdvanceDate();
    std::vector<std::string> withClub = worldSteps;
    withClub[0] = "changed 8/3/2020";
    for (const char* step : {"SquadContractWarnings", "StaffContractWarnings", "SponsorshipRenewals",
                             "StadiumAdvertisers", "DailyMessage"})
        withClub.push_back(step);
    EXPECT_EQ(log.sequence, withClub);

    EXPECT_TRUE(MailManager::MailBox().empty()) << "its second day ends the mail";
    ASSERT_EQ(user().loanOffers.size(), 1u);
    EXPECT_EQ(user().loanOffers[0].daysRemaining, 1);
    // The retraining has run out: the user's player plays in his new position, his skills shifted.
    EXPECT_TRUE(user()._retrainingTimers.empty());
    EXPECT_EQ(retrained._position, PlayingPosition::CDM);
    EXPECT_FLOAT_EQ(retrained._defending, 65.0f);
    EXPECT_FLOAT_EQ(retrained._midfielding, 63.0f);
}

TEST_F(DayStepsTest, EveryStepHasOneBodyAtStartUp)
{
    // What the game and the headless runner run at start-up: each folder registers its own rows.
    GameServices::Install();
    EXPECT_EQ(DaySteps::Missing(), std::vector<std::string>{});
    for (const DaySteps::Row& row : DaySteps::Table()) {
        if (row.kind == DaySteps::Kind::Step) {
            EXPECT_TRUE(DaySteps::HasBody(row.name)) << row.name;
        }
    }

    EXPECT_THROW(DaySteps::Register("ClubWeeklyUpdate", [](DayState&) {}), std::logic_error) << "a second body";
    EXPECT_THROW(DaySteps::Register("NoSuchStep", [](DayState&) {}), std::logic_error);
    EXPECT_THROW(DaySteps::HasBody("NoSuchStep"), std::logic_error);

    // Without bodies every step is reported, and a new start-up registers them all again.
    DaySteps::ClearBodies();
    const std::vector<std::string> missing = DaySteps::Missing();
    EXPECT_TRUE(std::find(missing.begin(), missing.end(), "AdvanceLoanOffers") != missing.end());
    EXPECT_TRUE(std::find(missing.begin(), missing.end(), "TransferMarketDailyUpdate") != missing.end());
    EXPECT_TRUE(std::find(missing.begin(), missing.end(), "CheckInternationalSchedule") != missing.end());
    GameServices::Install();
    EXPECT_TRUE(DaySteps::Missing().empty());
}

} // namespace

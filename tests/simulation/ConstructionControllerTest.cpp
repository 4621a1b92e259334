/*
 * Checks a club's construction works from start to finish: their length, daily progress,
 * speed-ups, refusals, messages and coin prices. A job is either started through
 * BeginNewConstructionJob or written straight into the user's constructionJobs list, and
 * UpdateConstruction then moves it on by one day per call until the new level lands on the club.
 * Results are read back from the club's level fields, the recorded screen requests and the message
 * queues. These outlive a single call, so a test that wants only the later messages clears them in
 * between.
 */
#include "SimulationWorld.h"

#include "media/MatchDayPrePressConference.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/PreConferenceType.h"
#include "services/StoreManager.h"
#include "simulation/ConstructionController.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


// Two clubs stand in every test, because works of the user's club send messages and those of
// another club do not. No GameController is created here, so the fixture itself tells World which
// club is the user's.
class ConstructionControllerTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        // Requests are recorded rather than served, so each mail can be read back.
        ScreenRequests::SetServer(nullptr);
        // The clubs are held by plain pointers and belong to the world, so a test that resets the
        // store must not read through them afterwards.
        mine = &AddClub();
        other = &AddClub();
        for (Club* club : {mine, other}) {
            club->_stadiumLevel = 7; // stadium tier 2, seating tier 2
            club->GetFinanceController().Initialise(club);
        }
        // Both calls are needed: one sets up the user's side, the other the club that World hands
        // out. The unemployed test below has to undo both as well.
        SetMyClub(*mine);
        World::SetMyClub(mine);
    }
    void TearDown() override
    {
        // World's pointer is static and would outlast this test's club, so it is cleared before
        // the base class takes the world down.
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    // Keeps the order of posting, so a comparison with a list also checks which mail came first.
    static std::vector<int32_t> MailTypes()
    {
        std::vector<int32_t> types;
        for (const PostedMail& mail : PostedMails()) types.push_back(mail.mailType);
        return types;
    }
    // Runs the construction update alone n times. The calendar does not move and no other daily
    // step runs, so a day here means one update.
    static void Days(int n)
    {
        for (int i = 0; i < n; ++i) ConstructionController::UpdateConstruction();
    }

    Club* mine = nullptr;
    Club* other = nullptr;
};

TEST_F(ConstructionControllerTest, DurationsAndExpeditedProgress)
{
    using T = ConstructionType;
    // The seating row is the one that passes stadium level 2. T::max is no real kind of work and
    // yields 0 days instead of failing.
    const struct {
        T type;
        int newLevel, stadiumLevel, increase, days;
    } cases[] = {
        {T::facilities, 3, 1, 1, 180}, {T::stadium, 3, 1, 1, 336},  {T::seating, 1, 2, 1, 77},
        {T::medical, 2, 1, 1, 80},     {T::academy, 4, 1, 1, 240},  {T::max, 3, 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConstructionController::GetDefaultJobDuration(c.type, c.newLevel, true, c.stadiumLevel, c.increase), c.days)
            << static_cast<int>(c.type);

    // Facilities to 3 take 180 days of work, 60 updates when sped up; a stadium to tier 3, 84.
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, T::facilities, 3, 500000, true, 1));
    // Both jobs run side by side from the same day, so the update counts below add up for the two
    // of them. A price of 0 is accepted.
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, T::stadium, 3, 0, true, 1));
    Days(30);
    // This is a copy taken after 30 updates and does not follow the job any further. The
    // facilities job was started first and so stands at index 0.
    ConstructionJob facilities = ConstructionController::GetActiveJobsForClub(mine->_clubID).at(0);
    // A sped-up facilities job gets three days of work per update: 30 updates do 90 of the 180
    // days and leave 90. GetRemainingJobDuration counts in updates instead, so it gives 90 / 3 =
    // 30.
    EXPECT_EQ(facilities._jobLength - facilities._daysPassed, 90);
    EXPECT_EQ(facilities.GetRemainingJobDuration(), 30);
    // Stops one update short, at 59 of 60, so that a job ending a day early or late is caught.
    Days(29);
    EXPECT_TRUE(ConstructionController::JobExists(mine->_clubID, T::facilities));
    Days(1);
    EXPECT_FALSE(ConstructionController::JobExists(mine->_clubID, T::facilities));
    EXPECT_EQ(mine->_facilitiesLevel, 3);
    // The stadium has had 30 + 29 + 1 = 60 updates by now. These 23 make 83, where it must still
    // be running, and the next one is the 84th.
    Days(23);
    EXPECT_TRUE(ConstructionController::JobExists(mine->_clubID, T::stadium));
    Days(1);
    EXPECT_FALSE(ConstructionController::AnyJobExists(mine->_clubID));
    EXPECT_EQ(mine->GetStadiumTier(), 3);
}

TEST_F(ConstructionControllerTest, JobsAreWalkedFromTheEndSoNoFinishedJobIsSkipped)
{
    auto& jobs = user().constructionJobs;
    // The third argument is the length in days and the fourth the level to reach. Three jobs are
    // due after one update; the fitness job needs five and must stay. Erasing in a forward walk
    // would move the academy job into index 0 just as the walk went on to index 1, and it would be
    // missed.
    jobs = {ConstructionJob(mine->_clubID, ConstructionType::facilities, 1, 2, false),
            ConstructionJob(mine->_clubID, ConstructionType::academy, 1, 3, false),
            ConstructionJob(other->_clubID, ConstructionType::fitness, 5, 2, false),
            ConstructionJob(other->_clubID, ConstructionType::medical, 1, 4, false)};
    ConstructionController::UpdateConstruction();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]._jobType, ConstructionType::fitness);
    EXPECT_EQ(mine->_facilitiesLevel, 2);
    EXPECT_EQ(mine->_youthLevel, 3);
    EXPECT_EQ(other->_medicalLevel, 4);
    // Another club's completion is silent; the user's own brings its mails and headline.
    EXPECT_EQ(MailTypes(), (std::vector<int32_t>{static_cast<int32_t>(MailType::UpgradeAcademyCompleted),
                                                 static_cast<int32_t>(MailType::UpgradeFacilitiesCompleted)}));
    const auto headlines = PendingHeadlineRecords();
    // Two of the user's jobs finished but there is one headline: the academy makes the paper, the
    // facilities bring a mail only.
    ASSERT_EQ(headlines.size(), 1u);
    EXPECT_EQ(headlines[0].headline, static_cast<int32_t>(NewsPaperHeadline::NewAcademyFacilitiesOpen));
}

TEST_F(ConstructionControllerTest, AJobFinishingWhileUnemployedStillUpgradesItsClub)
{
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, ConstructionType::trainingGround, 2, 100, false, 1));
    // Starting the job has already posted messages. They are cleared here so that the check for
    // silence at the end sees only what the completion sends.
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    World::SetMyClub(nullptr);
    user()._club = TRVUser::Unemployed;
    Days(120);
    EXPECT_FALSE(ConstructionController::AnyJobExists(mine->_clubID));
    EXPECT_EQ(mine->_trainingLevel, 2) << "the paid upgrade reaches its club by id";
    EXPECT_TRUE(ScreenRequests::Recorded().empty()) << "no messages without a club";
}

TEST_F(ConstructionControllerTest, StartingAJobSendsTheUsersMailsAndComputerClubsNone)
{
    using T = ConstructionType;
    // The other club goes first, while the records are still empty, so anything found in them
    // would have come from its job.
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*other, T::seating, 3, 900, false, 1));
    EXPECT_TRUE(ScreenRequests::Recorded().empty());
    EXPECT_TRUE(services.UnlockedList().empty());

    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, T::seating, 3, 900, false, 1));
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, T::stadium, 3, 0, false, 1));
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, T::medical, 2, 300, false, 1));
    const auto mails = PostedMails();
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::UpgradeSeatingConfirmed));
    // The meaning of the values depends on the kind of mail. For seating, value1 is the capacity
    // to come, with stadium tier 2 and seating tier 3, and value2 the price; for medical, value1
    // is the price.
    EXPECT_EQ(mails[0].value1, Club::GetCapacity(2, 3));
    EXPECT_EQ(mails[0].value2, 900);
    // Dividing before multiplying drops the remainder in whole numbers: a capacity of 30004 gives
    // 6000 * 4 = 24000, not 24003. The order must match the one used for the mail.
    EXPECT_EQ(mails[0].value3, mine->GetCapacity(false) / 5 * 4) << "the capacity during the works";
    EXPECT_EQ(mails[1].mailType, static_cast<int32_t>(MailType::UpgradeStadiumConfirmed));
    EXPECT_EQ(mails[2].mailType, static_cast<int32_t>(MailType::UpgradeMedicalConfirmed));
    EXPECT_EQ(mails[2].value1, 300);
    for (const auto& mail : mails) {
        EXPECT_EQ(mail.sender, "The Board");
        EXPECT_EQ(mail.expiry, 7);
        EXPECT_EQ(mail.actionFlag, -1);
    }
    // Three starts unlock two achievements, and the comparison is ordered, so the seating one has
    // to come first.
    EXPECT_EQ(services.UnlockedList(), (std::vector<Achievement>{Achievement::UpgradeSeating, Achievement::UpgradeFacilities}));
    EXPECT_EQ(PendingHeadlineRecords().at(0).headline,
              static_cast<int32_t>(NewsPaperHeadline::NewStadiumPlanned));
    EXPECT_EQ(MatchDayPrePressConference::PendingQuestion(), PreConferenceType::PressConfQ7);
    EXPECT_EQ(MatchDayPrePressConference::PendingParam(), -1);
    // The array is indexed by the number of the construction type, one flag for each kind of work.
    EXPECT_TRUE(user().upgradesThisSeason[static_cast<size_t>(T::seating)]);
    EXPECT_TRUE(user().upgradesThisSeason[static_cast<size_t>(T::medical)]);
}

TEST_F(ConstructionControllerTest, RefusedJobsChangeNothing)
{
    using T = ConstructionType;
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, T::academy, 2, 100, false, 1));
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    // A different target level does not make it a different job: one club can have one running job
    // of a kind.
    EXPECT_FALSE(ConstructionController::BeginNewConstructionJob(*mine, T::academy, 3, 100, false, 1)) << "duplicate";
    EXPECT_FALSE(ConstructionController::BeginNewConstructionJob(*mine, T::max, 3, 100, false, 1)) << "unknown type";
    // A negative type has to be refused before it serves as an index, since -1 turned into size_t
    // is a huge number.
    EXPECT_FALSE(ConstructionController::BeginNewConstructionJob(*mine, static_cast<T>(-1), 3, 100, false, 1));
    EXPECT_EQ(user().constructionJobs.size(), 1u);
    EXPECT_TRUE(ScreenRequests::Recorded().empty());

    // The saved count is one byte: the list stops at 255 jobs.
    user().constructionJobs.assign(ConstructionController::MaxJobs, ConstructionJob(999, T::fitness, 10, 1, false));
    // The filler jobs belong to club 999, so this is no duplicate and the full list alone is the
    // reason for the refusal.
    EXPECT_FALSE(ConstructionController::BeginNewConstructionJob(*mine, T::fitness, 2, 100, false, 1));
    EXPECT_EQ(user().constructionJobs.size(), ConstructionController::MaxJobs);
}

TEST_F(ConstructionControllerTest, DamagedAndUnknownJobsAreDropped)
{
    auto& jobs = user().constructionJobs;
    // Each of the four jobs has one fault: an unknown type, a negative level, a club that does not
    // exist, or a level one past the last tier. All have a length of one day, so a single update
    // makes them due.
    ConstructionJob damaged(mine->_clubID, static_cast<ConstructionType>(200), 1, 2, false);
    ConstructionJob negativeLevel(mine->_clubID, ConstructionType::facilities, 1, -3, false);
    ConstructionJob noClub(4242, ConstructionType::facilities, 1, 2, false);
    ConstructionJob levelTooHigh(mine->_clubID, ConstructionType::academy, 1, Club::GetMaxFacilityTier() + 1, false);
    jobs = {damaged, negativeLevel, noClub, levelTooHigh};
    const int8_t before = mine->_facilitiesLevel;
    const int8_t youthBefore = mine->_youthLevel;
    ConstructionController::UpdateConstruction();
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(mine->_facilitiesLevel, before);
    EXPECT_EQ(mine->_youthLevel, youthBefore) << "a level past the last tier is damage";

    // The list is empty here: speeding up a job that does not exist must do nothing, neither fail
    // nor add an entry.
    ConstructionController::ExpediteConstruction(mine->_clubID, ConstructionType::academy);
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, ConstructionType::academy, 1, 0, false, 1));
    ConstructionController::ExpediteConstruction(mine->_clubID, ConstructionType::academy);
    EXPECT_TRUE(jobs.at(0)._expedited);
    ConstructionController::HardReset();
    EXPECT_TRUE(jobs.empty());
}

TEST_F(ConstructionControllerTest, ANewTrainingGroundPleasesAFirstStringPlayer)
{
    // The reserve is added before the star, so taking simply the first player of the squad would
    // give the wrong subjectID below.
    Player& reserve = AddPlayer(mine);
    reserve.SetSquadStatus(SquadStatus::Reserves);
    Player& star = AddPlayer(mine);
    star.SetSquadStatus(SquadStatus::FirstString);
    // Writing the list directly skips the messages of a start, so the mail, ticker and headline
    // below all come from the completion.
    user().constructionJobs = {ConstructionJob(mine->_clubID, ConstructionType::trainingGround, 1, 4, false)};
    ConstructionController::UpdateConstruction();
    EXPECT_EQ(mine->_trainingLevel, 4);
    const auto tickers = QueuedTickers();
    ASSERT_EQ(tickers.size(), 1u);
    EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(TickerTapePanelType::PlayerLikeTrainingGround));
    EXPECT_EQ(tickers[0].subject, TickerSubject::Player);
    EXPECT_EQ(tickers[0].subjectID, star._pID);
    EXPECT_EQ(tickers[0].delay, 7);
    EXPECT_EQ(tickers[0].advanceBtnText, "ButtonOkay");
    EXPECT_EQ(tickers[0].backBtnText, "");
    EXPECT_EQ(MailTypes(), (std::vector<int32_t>{static_cast<int32_t>(MailType::UpgradeTrainingGCompleted)}));
    EXPECT_EQ(PendingHeadlineRecords().at(0).headline,
              static_cast<int32_t>(NewsPaperHeadline::NewTrainingGroundOpen));

    // Another club's new training ground is news to nobody.
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    user().constructionJobs = {ConstructionJob(other->_clubID, ConstructionType::trainingGround, 1, 4, false)};
    ConstructionController::UpdateConstruction();
    EXPECT_EQ(other->_trainingLevel, 4);
    EXPECT_TRUE(ScreenRequests::Recorded().empty());
}

// The data store's reset walks its table of parts: works started before there is a user end with it.
TEST_F(ConstructionControllerTest, TheStoresResetEndsTheWorks)
{
    store.CurrentUser.reset();
    // The id is copied because the reset may take the club away, and mine must not be read after
    // it.
    const int32_t clubID = mine->_clubID;
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, ConstructionType::academy, 1, 0, false, 1));
    ASSERT_TRUE(ConstructionController::AnyJobExists(clubID));
    store.ResetData(false, false);
    EXPECT_FALSE(ConstructionController::AnyJobExists(clubID));
}

// The coin prices of the works grow with the balance; the multiplier's bounds are exclusive.
TEST_F(ConstructionControllerTest, WorksCoinPricesFollowTheBalance)
{
    using ID = StoreManager::PurchaseID;
    // Each pair sits on either side of a bound: 350000 coins still give 1 and 350001 give 2,
    // 600000 give 2 and 600001 give 4.
    const struct {
        int32_t coins, multiplier;
    } cases[] = {{0, 1}, {350000, 1}, {350001, 2}, {600000, 2}, {600001, 4}, {1000001, 10}, {5000001, 40}};
    for (const auto& c : cases) {
        // AddCoins adds to what is there, so the balance is emptied first and each case starts
        // from 0.
        user().SpendCoins(user().GetCoinBalance());
        user().AddCoins(c.coins, false);
        EXPECT_EQ(user().GetStoreMultiplier(), c.multiplier) << c.coins;
        // With 600001 coins the multiplier is 4, so the three prices are 100000, 200 and 160.
        EXPECT_EQ(StoreManager::GetBasePrice(ID::StadiumUpgrade), 25000 * c.multiplier) << c.coins;
        EXPECT_EQ(StoreManager::GetBasePrice(ID::StadiumExpedite), 50 * c.multiplier) << c.coins;
        EXPECT_EQ(StoreManager::GetBasePrice(ID::ConstructionExpedite), 40 * c.multiplier) << c.coins;
    }
}

TEST_F(ConstructionControllerTest, ASpeedUpIsBoughtOnlyForARunningJobWithCoinsEnough)
{
    user().AddCoins(1000, false);
    // Built by hand and never started, so the controller does not know it. The price of 500 is
    // within the balance, which leaves the missing job as the only reason to refuse.
    const ConstructionJob none(mine->_clubID, ConstructionType::medical, 80, 2, false);
    EXPECT_FALSE(StoreManager::PurchaseExpeditedConstruction(none, 500));
    EXPECT_EQ(user().GetCoinBalance(), 1000) << "no job, no charge";

    const std::optional<ConstructionJob> job =
        ConstructionController::BeginNewConstructionJob(*mine, ConstructionType::medical, 2, 0, false, 1);
    ASSERT_TRUE(job);
    // 1500 is more than the 1000 coins held, so neither the balance nor the job may change. The
    // later purchase proves it: 1000 - 750 = 250.
    EXPECT_FALSE(StoreManager::PurchaseExpeditedConstruction(*job, 1500));
    EXPECT_FALSE(ConstructionController::GetActiveJobsForClub(mine->_clubID).at(0)._expedited);
    EXPECT_TRUE(StoreManager::PurchaseExpeditedConstruction(*job, 750));
    EXPECT_EQ(user().GetCoinBalance(), 250);
    // The returned job is a copy and would not show the speed-up, so the flag is read from the
    // controller's list.
    EXPECT_TRUE(ConstructionController::GetActiveJobsForClub(mine->_clubID).at(0)._expedited);
}

// A payer asks first: a second job of a kind, or a full list, is refused before anyone pays.
TEST_F(ConstructionControllerTest, TheControllerSaysBeforehandWhetherItTakesAJob)
{
    using T = ConstructionType;
    EXPECT_TRUE(ConstructionController::CanBeginNewConstructionJob(mine->_clubID, T::fitness));
    EXPECT_FALSE(ConstructionController::CanBeginNewConstructionJob(mine->_clubID, T::max));
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*mine, T::fitness, 2, 0, false, 1));
    EXPECT_FALSE(ConstructionController::CanBeginNewConstructionJob(mine->_clubID, T::fitness));
    EXPECT_TRUE(ConstructionController::CanBeginNewConstructionJob(other->_clubID, T::fitness));
    // One job is already listed, so resize keeps it and fills the rest with the other club's
    // stadium jobs. The user's club has no medical job, so only the full list can refuse it.
    user().constructionJobs.resize(ConstructionController::MaxJobs,
                                   ConstructionJob(other->_clubID, T::stadium, 10, 2, false));
    EXPECT_FALSE(ConstructionController::CanBeginNewConstructionJob(mine->_clubID, T::medical));
}

} // namespace

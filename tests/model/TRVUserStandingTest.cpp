/*
 * Tests the standing of the user: his reputation, his managerial rating and what follows from
 * them. The two average into one rating, which limits the jobs open to him and can weigh later
 * changes of reputation. Rising reputation can award coaching badges, and a badge lifts the
 * managerial rating to its floor, so one call can move several values, queue rewards and messages
 * and raise events. The badge level is also kept in the preferences, from where Initialise
 * restores it. Contracts, agents and the manager built from the user are checked on the same
 * fixture.
 */
#include "ClubTestWorld.h"
#include "support/HostFixture.h"
#include "model/Achievement.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/RewardType.h"
#include "model/SceneID.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StandingTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Known start: a managerial rating of 45 is exactly the floor of level 1, and agent -1
        // means nobody boosts the reputation.
        user().reputation = 50.0f;
        user().managerialRating = 45;
        user().currentAgent = -1;
        user().ReputationChanged.Subscribe([this] { ++reputationEvents; });
        user().BadgeChanged.Subscribe([this] { ++badgeEvents; });
    }
    void TearDown() override
    {
        HostFixture::TearDown();
    }

    TRVUser& user() { return world.user(); }
    // The user's club, rated by its one player.
    Club& RatedClub(float rating)
    {
        clubPlayer._overall = rating;
        world.club->_squad._allPlayers = {&clubPlayer};
        world.club->UpdateClubRating();
        // Only a non-null address, so that the club counts as being in a league. There is no
        // League behind it, so code reached from these tests may compare it with null but not read
        // through it.
        world.club->_currentLeague = reinterpret_cast<League*>(&leagueToken);
        world.ManagedByUser();
        return *world.club;
    }
    std::vector<int32_t> BadgeMessages() const
    {
        std::vector<int32_t> levels;
        for (const auto& ticker : QueuedTickers()) {
            const bool first = ticker.panelType == static_cast<int32_t>(TickerTapePanelType::AwardCoachingBadge);
            const bool later = ticker.panelType == static_cast<int32_t>(TickerTapePanelType::AwardCoachingBadgeType);
            // The first badge message is marked by a negative level, so a list like -2, 3, 4 shows
            // both the order and which message type was used. Other tickers are skipped.
            if (first || later) levels.push_back(ticker.param1 * (first ? -1 : 1));
        }
        return levels;
    }

    ClubWorld world;
    Player clubPlayer;
    int leagueToken = 0;
    int reputationEvents = 0;
    int badgeEvents = 0;
};

} // namespace

TEST_F(StandingTest, ReputationFloorAndTheCapAboveTheClub)
{
    struct Case { float clubRating, before, amount, after; int events; };
    // The cap is the club's rating plus 10: at a club of 60, 69 + 5 stops at 70. A user already
    // above it keeps his 71 and is not pulled down. The floor is 50, so 54.9 - 5 gives 50 and not
    // 49.9.
    const Case cases[] = {
        {60.0f, 54.9f, -5.0f, 50.0f, 1},  // a loss below the floor
        {60.0f, 69.0f, 5.0f, 70.0f, 0},   // the gain stops at the club + 10, silently
        {60.0f, 71.0f, 5.0f, 71.0f, 0},   // already above it
        {60.0f, 60.0f, 5.0f, 65.0f, 1},
        {60.0f, 75.0f, -5.0f, 70.0f, 1},  // a loss is never capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        RatedClub(c.clubRating);
        user().reputation = c.before;
        // 90 lies above the floor of level 5, and free badges end at level 4, so no badge joins in
        // and the message list stays empty.
        user().managerialRating = 90;
        reputationEvents = 0;
        world.services.Reset();
        user().AdjustReputation(c.amount, false);
        EXPECT_FLOAT_EQ(user().reputation, c.after);
        EXPECT_EQ(reputationEvents, c.events);
        EXPECT_EQ(world.services.LeaderboardScore().has_value(), c.events > 0) << "posted with every change";
    }
    EXPECT_EQ(world.services.LeaderboardScore(), 70);
    EXPECT_TRUE(BadgeMessages().empty());
}

TEST_F(StandingTest, ModifiersWeighTheChangeByTheClubAgainstTheUser)
{
    // The user is rated 70 in every case: floor((reputation + managerial rating) / 2).
    struct Case { float clubRating, amount, expected; };
    // A gain is scaled by club / user and a loss by user / club, so at a club rated below the user
    // gains shrink and losses grow: at 56 a loss of 10 costs 12.
    const Case cases[] = {
        {63.0f, 10.0f, 9.0f},      // 63 / 70
        {77.0f, 10.0f, 11.0f},     // 1.1
        {90.0f, 10.0f, 11.0f},     // 90 / 70 held at 1.1
        {56.0f, -10.0f, -12.0f},   // 70 / 56 held at 1.2
        {80.0f, -10.0f, -8.75f},   // 70 / 80
        {160.0f, -10.0f, -5.0f},   // 70 / 160 held at 0.5
        {90.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clubRating);
        RatedClub(c.clubRating);
        // A gain from 60 stays below the cap; a loss from 70 above the floor.
        const float before = c.amount > 0.0f ? 60.0f : 70.0f;
        user().reputation = before;
        user().managerialRating = 140 - static_cast<int32_t>(before);
        ASSERT_FLOAT_EQ(user().GetRating(), 70.0f);
        user().AdjustReputation(c.amount, true);
        EXPECT_NEAR(user().reputation, before + c.expected, 1e-4f);
    }
}

TEST_F(StandingTest, OneRiseAwardsEveryFreeBadgeOnItsWayInOrder)
{
    RatedClub(86.0f);
    // A running career: its rewards are handed out.
    StartCareer(user(), world.club);
    reputationEvents = 0;
    user().reputation = 54.0f;
    ASSERT_EQ(user().GetCoachingLevel(), 1);
    // The amount is not weighed: 54 + 42 = 96, exactly the cap of a club rated 86. On the way it
    // passes 55 for level 2 and 95 for level 4, and the managerial rating ends at 75, the floor of
    // level 4.
    user().AdjustReputation(42.0f, false);

    EXPECT_FLOAT_EQ(user().reputation, 96.0f);
    EXPECT_EQ(user().GetCoachingLevel(), 4);
    EXPECT_EQ(user().managerialRating, 75);
    EXPECT_EQ(BadgeMessages(), (std::vector<int32_t>{-2, 3, 4})) << "the first badge has its own message";
    // Each badge goes to the front of the queue, so the highest comes first.
    ASSERT_EQ(RewardsList::rewards.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(RewardsList::rewards[i].rewardtype, RewardType::Badge);
        EXPECT_EQ(RewardsList::rewards[i].extraRewardInfo, 4 - static_cast<int32_t>(i));
    }
    EXPECT_EQ(PrefKeys::Badge.Get(), 4);
    EXPECT_EQ(reputationEvents, 1);

    // A badge already held is not given again.
    user().AdjustReputation(-1.0f, false);
    user().AdjustReputation(1.0f, false);
    EXPECT_EQ(RewardsList::rewards.size(), 3u);
}

TEST_F(StandingTest, WithoutAClubTheChangeIsPlainAndSilentOfClubMessages)
{
    user().reputation = 60.0f;
    user().managerialRating = 50;
    // Weighing is asked for, but there is no club to compare with, so the full 30 is added. The
    // second call would reach 120 and stops at 100.
    user().AdjustReputation(30.0f, true);
    EXPECT_FLOAT_EQ(user().reputation, 90.0f) << "no club rating to weigh or cap it";
    EXPECT_EQ(user().GetCoachingLevel(), 3) << "the badges still come";
    EXPECT_TRUE(RewardsList::rewards.empty());
    EXPECT_TRUE(BadgeMessages().empty());
    EXPECT_EQ(reputationEvents, 1);

    user().AdjustReputation(30.0f, true);
    EXPECT_FLOAT_EQ(user().reputation, 100.0f);
}

TEST_F(StandingTest, RatingAndTheAgentsBoost)
{
    // The rating is the average rounded down: (80 + 55) / 2 = 67.5 gives 67, and with the 8 of
    // agent 0, 143 / 2 = 71.5 gives 71. storedAfter shows that GetRating also writes: a managerial
    // rating of 120 is brought down to 100 in the field itself.
    struct Case { float reputation; int32_t rating; int32_t agent; float expected; int32_t storedAfter; };
    const Case cases[] = {
        {80.0f, 55, -1, 67.0f, 55},
        {80.0f, 120, -1, 90.0f, 100},
        {80.0f, 55, 0, 71.0f, 55},     // +8 of agent 0
        {98.0f, 100, 1, 100.0f, 100},  // the boost stops at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        user().reputation = c.reputation;
        user().managerialRating = c.rating;
        user().currentAgent = c.agent;
        EXPECT_FLOAT_EQ(user().GetRating(), c.expected);
        EXPECT_EQ(user().managerialRating, c.storedAfter);
    }
    EXPECT_FLOAT_EQ(user().GetReputation(false), 98.0f);
}

TEST_F(StandingTest, WhichJobsTheUserMayApplyFor)
{
    user().reputation = 50.0f;
    user().managerialRating = 50;
    Club& club = RatedClub(58.0f);
    // Rated 50, the limit is 6 above, 56. The cases show that CanApplyForJob goes a little
    // further, to 58, and in the creation scene to 64.
    EXPECT_FLOAT_EQ(user().MaxRatedJobYouCanApplyFor(), 56.0f);

    struct Case { float clubRating; bool outside, inCreation; };
    const Case cases[] = {{56.0f, true, true}, {58.0f, true, true}, {59.0f, false, true}, {64.0f, false, true},
                          {65.0f, false, false}};
    host::SceneManager::RegisterScene(SceneName(SceneID::Startup), [] {});
    host::SceneManager::RegisterScene(SceneName(SceneID::UserCreation), [] {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clubRating);
        RatedClub(c.clubRating);
        host::SceneManager::LoadScene(SceneName(SceneID::Startup));
        host::SceneManager::ProcessPendingLoads();
        EXPECT_EQ(user().CanApplyForJob(club), c.outside);
        host::SceneManager::LoadScene(SceneName(SceneID::UserCreation));
        host::SceneManager::ProcessPendingLoads();
        EXPECT_EQ(user().CanApplyForJob(club), c.inCreation);
    }
    // The creation bonus is for a new manager only: rated 51, he may go up to 57.
    user().reputation = 52.0f;
    // The creation scene is still current from the last case. At 50 a club of 64 was open here, at
    // 51 it is not.
    RatedClub(64.0f);
    EXPECT_FALSE(user().CanApplyForJob(club));

    EXPECT_FALSE(user().CanApplyForJob(nullptr));
    // RatedClub sets the league each time, so it is cleared after the call. A rating of 30 is far
    // below the limit, so only the missing league can refuse him.
    RatedClub(30.0f)._currentLeague = nullptr;
    EXPECT_FALSE(user().CanApplyForJob(club)) << "a club without a league has no job";
}

TEST_F(StandingTest, BadgeFloorsAndTheirStoredLevel)
{
    // Each level's floor is 35 + 10 * level, so level 3 gives 65. Levels above 6 are held at 6,
    // which is why 9 gives 95 and stores 6.
    struct Case { int toLevel; int32_t rating; int storedBadge; };
    const Case cases[] = {{0, 35, 0}, {1, 45, 1}, {2, 55, 2}, {3, 65, 3}, {4, 75, 4},
                          {5, 85, 5}, {6, 95, 6}, {9, 95, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toLevel);
        user().managerialRating = 0;
        user().reputation = 60.0f;
        badgeEvents = 0;
        user().UpgradeToLevel(c.toLevel);
        EXPECT_EQ(user().managerialRating, c.rating);
        EXPECT_EQ(PrefKeys::Badge.Get(), c.storedBadge);
        EXPECT_EQ(badgeEvents, 1);
        EXPECT_FLOAT_EQ(user().reputation, c.toLevel > 5 ? 80.0f : 60.0f) << "the top badge brings a reputation";
    }

    host::Log::ResetCounts();
    user().managerialRating = 100;
    user().UpgradeToLevel(3);
    EXPECT_EQ(user().managerialRating, 99) << "a level already reached is logged and the rating kept below 100";
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);

    user().managerialRating = 70;
    user().AdjustManagerialRating(40);
    EXPECT_EQ(user().managerialRating, 100);
    EXPECT_EQ(PrefKeys::Badge.Get(), 6);
    EXPECT_EQ(user().GetCoachingLevelString(), "CoachingQualification6");
    // The argument is the level to be gained, not the one held: 55 for the second, 95 for the
    // fourth. -1 means the level is not given for reputation.
    EXPECT_EQ(TRVUser::GetRepNeededForFreeBadgeUpgrade(2), 55);
    EXPECT_EQ(TRVUser::GetRepNeededForFreeBadgeUpgrade(4), 95);
    EXPECT_EQ(TRVUser::GetRepNeededForFreeBadgeUpgrade(5), -1);
}

TEST_F(StandingTest, ContractTerms)
{
    DateManager::SetDate(host::Date(2021, 8, 10));
    user().SignContract(2);
    EXPECT_EQ(user().contractExpiry, 2023);
    EXPECT_EQ(user().GetRemainingContractYears(), 2);

    // Without a club only the expiry moves.
    user().ExtendContract(1, true);
    EXPECT_EQ(user().contractExpiry, 2024);
    EXPECT_EQ(user().monthlyWage, 0);
    EXPECT_EQ(world.services.UnlockedList(), std::vector<Achievement>{Achievement::EarnNewContract});

    Club& club = RatedClub(60.0f);
    user().playingAnyClubMode = true;
    // Not a multiple of 4, so the quarter paid for a draw has to be cut: 1003 / 4 = 250.75 gives
    // 250.
    user().winBonus = 1003;
    user().ExtendContract(1, true);
    EXPECT_FALSE(user().playingAnyClubMode);
    EXPECT_EQ(user().monthlyWage, club.GetMonthlyWageCalc());
    EXPECT_EQ(user().winBonus, 1003) << "a term already agreed stays";
    EXPECT_EQ(user().GetDrawBonus(), 250);

    user().ExtendContract(2, 1000, 200, 5000);
    EXPECT_EQ(user().contractExpiry, 2027);
    user().IncreaseSalaryWithNewContract(1.1f);
    EXPECT_EQ(user().monthlyWage, 1100);
    EXPECT_EQ(user().winBonus, 220);
    EXPECT_EQ(user().hitTargetBonus, 5500);

    struct Case { int type; bool anyClub; bool custom; bool extended; };
    // Only type 0 extends, by one year, and neither in any-club mode nor with a custom club. An
    // extension also queues one headline, so the queues are emptied for each case.
    const Case cases[] = {{0, false, false, true}, {1, false, false, false}, {0, true, false, false},
                          {0, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        user().playingAnyClubMode = c.anyClub;
        user().CustomClub = c.custom ? club._clubID : TRVUser::NoCustomClub;
        const int32_t before = user().contractExpiry;
        user().ExtendContractAfterInvestment(c.type);
        EXPECT_EQ(user().contractExpiry, before + (c.extended ? 1 : 0));
        const auto headlines = PendingHeadlineRecords();
        ASSERT_EQ(headlines.size(), c.extended ? 1u : 0u);
        if (!c.extended) continue;
        EXPECT_EQ(headlines[0].headline, static_cast<int32_t>(NewsPaperHeadline::ContractNewDealYou));
        EXPECT_EQ(headlines[0].intparam1, 1);
        EXPECT_EQ(headlines[0].delay, 1);
    }
}

TEST_F(StandingTest, AnAgentSignedBeforeMarchServesThatYear)
{
    // The year turns on 1 March: an agent signed on 28 February 2021 still expires in 2021, one
    // day later it is 2022.
    struct Case { host::Date today; int32_t agent; int32_t expires; };
    const Case cases[] = {{host::Date(2021, 2, 28), 2, 2021}, {host::Date(2021, 3, 1), 1, 2022},
                          {host::Date(2021, 1, 1), 0, 2021}, {host::Date(2021, 12, 31), 3, 2022}};
    // Every change of agent draws the vacancies anew: in a world of one club, each draw finds too few
    // clubs and says so.
    const auto vacanciesDrawn = [] {
        return host::Log::LastMessage(host::Log::Level::Warning).rfind("Not enough clubs to generate vacancies", 0) == 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.ToString());
        DateManager::SetDate(c.today);
        host::Log::ResetCounts();
        user().SetAgent(c.agent);
        EXPECT_EQ(user().GetAgent(), c.agent);
        EXPECT_EQ(user().GetAgentContractExpire(), c.expires);
        EXPECT_TRUE(vacanciesDrawn());
    }
    host::Log::ResetCounts();
    user().SetAgent(-1);
    EXPECT_EQ(user().GetAgent(), -1);
    EXPECT_EQ(user().GetAgentContractExpire(), 2022) << "no agent: the year stays";
    EXPECT_TRUE(vacanciesDrawn());
}

// ---- The new user

TEST_F(StandingTest, InitialiseRestoresTheStoredBadge)
{
    // Badge 0 means floor 35, but the rating is 45 already, so the upgrade logs an error and
    // leaves 45. A stored -3 is first held to 0 with a warning and then does the same.
    struct Case { bool stored; int badge; int32_t rating; int errors, warnings; int storedAfter; };
    const Case cases[] = {
        {false, 0, 45, 1, 0, 0},  // no badge: the floor 35 is already reached
        {true, 4, 75, 0, 0, 4},
        {true, 9, 95, 0, 1, 6},   // outside 0 to 6: held at the top level
        {true, -3, 45, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        host::Prefs::DeleteAll();
        if (c.stored) PrefKeys::Badge.Set(c.badge);
        user().managerialRating = 45;
        user().domCupWinners.clear();
        badgeEvents = 0;
        host::Log::ResetCounts();
        user().Initialise();
        EXPECT_EQ(user().managerialRating, c.rating);
        EXPECT_EQ(PrefKeys::Badge.Get(-1), c.storedAfter);
        EXPECT_EQ(badgeEvents, 1);
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), c.errors);
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), c.warnings);
        EXPECT_EQ(user().GetDomCupWinner("E_1C"), 26);
    }
}

TEST_F(StandingTest, FormalName)
{
    struct Case { const char* first; const char* last; const char* formal; };
    // É takes two bytes in UTF-8, so the initial has to be cut as a whole character; one byte
    // alone would be broken text. An empty first name brings no dot.
    const Case cases[] = {{"John", "Smith", "J.Smith"}, {"", "Smith", "Smith"}, {"Émile", "Zola", "É.Zola"}};
    for (const Case& c : cases) {
        user()._firstName = c.first;
        user()._lastName = c.last;
        EXPECT_EQ(user().GetFormalName(), c.formal);
    }
}

TEST_F(StandingTest, TheUserAsManagerKeepsHisCharacterAndFollowsHisCareer)
{
    DateManager::SetDate(host::Date(2021, 8, 10));
    user()._firstName = "Ann";
    user()._lastName = "Lee";
    user()._nationality = "Welsh";
    user()._avatar = 77;
    user().reputation = 60.0f;
    user().managerialRating = 50;
    user().monthlyWage = 12000;

    Staff* first = user().GetYourselfAsManager();
    // A copy, because the method returns the same object each time and the next call updates it in
    // place; through the pointer old and new could not be compared.
    const Staff drawn = *first;
    EXPECT_EQ(drawn._staffID, -2);
    EXPECT_EQ(drawn._position, StaffType::Manager);
    EXPECT_EQ(drawn._name, "A.Lee");
    EXPECT_EQ(drawn._rating, 55);
    EXPECT_EQ(drawn._wage(), 12000);
    EXPECT_EQ(drawn._clubID, Club::FREE_AGENT);
    EXPECT_EQ(drawn._nationality, "Welsh");
    // Morale and age are checked as ranges, since nothing above fixes them; on the second call
    // they must stay as first drawn.
    EXPECT_GE(drawn._morale, 50.0f);
    EXPECT_LE(drawn._morale, 75.0f);
    const int age = 2021 - host::Date::Parse(drawn._dateOfBirth)->Year();
    EXPECT_GE(age, 29);
    EXPECT_LE(age, 61);

    Club& club = RatedClub(70.0f);
    user().reputation = 80.0f;
    user()._avatar = 78;
    Staff* second = user().GetYourselfAsManager();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->_rating, 65) << "the rating of today";
    EXPECT_EQ(second->_clubID, club._clubID) << "the club of today";
    EXPECT_EQ(second->GetClub(), &club);
    EXPECT_EQ(second->_avatarID, 78);
    EXPECT_EQ(second->GetPreferredPlaystyle(true), drawn.GetPreferredPlaystyle(true));
    EXPECT_EQ(second->_dateOfBirth, drawn._dateOfBirth);
    EXPECT_EQ(second->_preferredFormation, drawn._preferredFormation);
    EXPECT_EQ(second->_mentality, drawn._mentality);
    EXPECT_EQ(second->_tactic, drawn._tactic);
    EXPECT_EQ(second->_personality, drawn._personality);
    EXPECT_FLOAT_EQ(second->_morale, drawn._morale);
}

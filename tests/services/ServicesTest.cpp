/*
 * Checks the reward queue, the achievements and the rating question, with test objects in place of
 * the screens and the game services. A reward enters through NewReward, waits in a static queue,
 * and leaves through ShowNextReward, which first asks the screen server whether the strip and the
 * right pop-up are free and then hands over the reward with its coins. Achievements go through
 * AchievementManager to whatever GameServices client is installed, and ServicesState records what
 * arrives there. The queue, DataManager::Instance, the screen server and the games client are
 * shared by the whole process, so the fixtures and tests put them back when they end.
 */
#include "host/core/CloudService.h"
#include "host/core/GameObject.h"
#include "host/core/GameServices.h"
#include "host/core/Localisation.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "services/AchievementManager.h"
#include "services/FirebaseManager.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"

#include "support/HostFixture.h"
#include "support/ServicesState.h"

#include <algorithm>
#include <functional>
#include <map>
#include <variant>
#include <memory>
#include <string>
#include <vector>

namespace {

// The queue is static, so a reward left over from one test would otherwise show up in the next.
class RewardsListTest : public HostFixture {
protected:
    void TearDown() override
    {
        RewardsList::HardReset();
        HostFixture::TearDown();
    }
};

// A reward asked for now (delay below 1) goes before those already waiting; a later one after them.
TEST_F(RewardsListTest, TheDelayChoosesTheEndOfTheQueue)
{
    EXPECT_FALSE(RewardsList::IsPendingReward());
    // An empty queue gives a null pointer, so callers have to check before they read the entry.
    EXPECT_EQ(RewardsList::GetNextEntry(), nullptr);
    // The queue grows as follows: the wage at delay 0 stands alone, the trophy at delay 1 goes
    // behind it, and the badge at delay 0 goes in front, giving badge, wage, trophy.
    RewardsList::NewReward(RewardType::MonthlyWage, 0);
    RewardsList::NewReward(RewardType::Trophy, 5, "E_1", 1);
    RewardsList::NewReward(RewardType::Badge, 3, "", 0);
    EXPECT_EQ(ServicesState::Rewards(), (std::vector<RewardType>{RewardType::Badge, RewardType::MonthlyWage, RewardType::Trophy}));
    ASSERT_TRUE(RewardsList::IsPendingReward());
    EXPECT_EQ(RewardsList::GetNextEntry()->extraRewardInfo, 3);
    EXPECT_EQ(RewardsList::rewards.back().extraRewardInfoString, "E_1");
    EXPECT_EQ(RewardsList::rewards[1].extraRewardInfo, 0) << "the short form has no extra value";
}

// The queue is not saved: it empties with the world, through its part.
TEST_F(RewardsListTest, TheQueueEmptiesWithTheWorld)
{
    RewardsList::Register();
    RewardsList::NewReward(RewardType::Daily, -1);
    SavedPart* part = SavedParts::Find("Rewards");
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->FileName().empty());
    part->HardReset();
    EXPECT_FALSE(RewardsList::IsPendingReward());
    // Takes the part out again, since the registry would keep it beyond this test.
    SavedParts::Unregister("Rewards");
}

// The rewards' screens as the queue sees them: whether the strip runs, which pop-up is busy, and
// what was handed to them.
class RewardScreens final : public ScreenRequestServer {
public:
    // Keeps reward requests only; for any other kind get_if gives null and the request is ignored.
    void Serve(const ScreenRequestVariant& request) override
    {
        if (const auto* reward = std::get_if<ScreenRequest::Reward>(&request)) shown.push_back(*reward);
    }
    bool CalendarStripActive() override { return strip; }
    // The argument chooses the pop-up asked about: true for the badge one, false for the coin one.
    bool RewardPopUpOpen(bool badge) override { return badge ? badgeOpen : coinOpen; }
    // Depends on the coin pop-up alone; an open badge pop-up does not make it unready.
    bool RewardPopUpReady() override { return !coinOpen; }

    // Requests in the order they were served. Serving one does not open a pop-up here, so the
    // flags below change only when a test sets them.
    std::vector<ScreenRequest::Reward> shown;
    bool strip = false;
    bool coinOpen = false;
    bool badgeOpen = false;
};

class RewardsShownTest : public RewardsListTest {
protected:
    void SetUp() override
    {
        RewardsListTest::SetUp();
        // The instance points at a member of the fixture, so TearDown must clear it before the
        // member is destroyed.
        DataManager::Instance = &store;
        // Some reward amounts are read from the current user, so there has to be one before a
        // reward is shown.
        store.CurrentUser = std::make_unique<TRVUser>();
        ScreenRequests::SetServer(&screens);
    }
    void TearDown() override
    {
        // The screens go first, then the store, and the base empties the queue last, when nothing
        // can be shown any more.
        ScreenRequests::SetServer(nullptr);
        DataManager::Instance = nullptr;
        RewardsListTest::TearDown();
    }
    TRVUser& user() { return *store.CurrentUser; }

    DataManager store;
    RewardScreens screens;
};

// Kinds 2, 4 and 12 are expected to pay the three user values set here: 1000, 900 and 3200. Kinds
// 0, 13 to 16 and -1 pay nothing, and their title must be an empty text: EXPECT_STREQ would fail
// on a null pointer.
TEST_F(RewardsShownTest, EachKindPaysItsCoinsUnderItsTitle)
{
    user().winBonus = 1000;
    user().monthlyWage = 3200;
    user().hitTargetBonus = 900;
    // The kind is a plain number so that the table can also hold values such as -1; the loop casts
    // it.
    struct Case { int32_t kind; int32_t coins; const char* title; };
    const Case cases[] = {
        {0, 0, ""},          {1, 400, "RewardDaily"},           {2, 1000, "RewardWinBonus"},
        {3, 250, "RewardManagerOfTheMonth"}, {4, 900, "RewardHitSeasonTarget"}, {5, 750, "RewardPromotion"},
        {6, 1000, "RewardWinLeague"},        {7, 750, "RewardCupWin"},          {8, 1000, "RewardCupWin"},
        {9, 2000, "RewardChampionsLeagueWin"}, {10, 1000, "RewardReturnBonus"}, {11, 250, "RewardDrawBonus"},
        {12, 3200, "MonthlySalary"},         {13, 0, ""}, {14, 0, ""}, {15, 0, ""}, {16, 0, ""}, {-1, 0, ""},
    };
    for (const Case& c : cases) {
        const auto kind = static_cast<RewardType>(c.kind);
        EXPECT_EQ(Reward::GetRewardAmount(kind), c.coins) << c.kind;
        EXPECT_STREQ(Reward::GetRewardTitleTerm(kind), c.title) << c.kind;
    }
}

// The coins travel with the reward: the claim pays what the pop-up showed, even if the wage changes
// while it is open.
TEST_F(RewardsShownTest, TheShownRewardCarriesItsCoins)
{
    user().monthlyWage = 3200;
    RewardsList::NewReward(RewardType::MonthlyWage, 0);
    RewardsList::ShowNextReward();
    // Changed after the reward was handed over: the request must keep 3200, not pick up 9000.
    user().monthlyWage = 9000;
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(screens.shown[0].reward.rewardtype, RewardType::MonthlyWage);
    EXPECT_EQ(screens.shown[0].coins, 3200);
    // Showing a reward takes it out of the queue, so an unclaimed one has to be given back
    // explicitly.
    EXPECT_FALSE(RewardsList::IsPendingReward());
}

// Both rewards go in at delay 0, so the league win stands before the daily one. The trophy, also
// at delay 0, later goes in front of both.
TEST_F(RewardsShownTest, TheQueueWaitsForTheStripAndForABusyPopUp)
{
    RewardsList::NewReward(RewardType::Daily, 0);
    RewardsList::NewReward(RewardType::WinLeague, 0);
    // A running strip holds back every kind, even though both pop-ups are free.
    screens.strip = true;
    RewardsList::ShowNextReward();
    EXPECT_TRUE(screens.shown.empty());
    screens.strip = false;

    // The badge pop-up's kinds wait only for it, the coin kinds for the coin pop-up.
    RewardsList::NewReward(RewardType::Trophy, 5, "E_1", 0);
    screens.badgeOpen = true;
    // The coin pop-up is free, yet the league win behind the trophy is not shown instead: the
    // front reward holds up the rest, which keeps the order.
    RewardsList::ShowNextReward();
    EXPECT_TRUE(screens.shown.empty());
    EXPECT_EQ(ServicesState::Rewards().size(), 3u) << "a busy pop-up loses no reward";
    screens.badgeOpen = false;
    screens.coinOpen = true;
    // Now the coin pop-up is the busy one, and that does not stop a trophy.
    RewardsList::ShowNextReward();
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(screens.shown[0].reward.extraRewardInfoString, "E_1");
    // The league win has reached the front and needs the coin pop-up, so this call shows nothing.
    RewardsList::ShowNextReward();
    EXPECT_EQ(screens.shown.size(), 1u);
    screens.coinOpen = false;
    // One call shows one reward, so the two left need two calls.
    RewardsList::ShowNextReward();
    RewardsList::ShowNextReward();
    ASSERT_EQ(screens.shown.size(), 3u);
    EXPECT_EQ(screens.shown[1].reward.rewardtype, RewardType::WinLeague) << "the last queued at delay 0 comes first";
    EXPECT_EQ(screens.shown[2].reward.rewardtype, RewardType::Daily);
}

// A delay of -1 queues the reward in front and tries to show it in the same call. If the pop-up is
// busy the reward simply stays queued.
TEST_F(RewardsShownTest, DelayMinusOneShowsAtOnceWhenThePopUpIsFree)
{
    screens.coinOpen = true;
    RewardsList::NewReward(RewardType::Daily, -1);
    EXPECT_TRUE(screens.shown.empty());
    screens.coinOpen = false;
    // The return bonus goes ahead of the daily reward still waiting and is the only one shown,
    // since one attempt shows one reward.
    RewardsList::NewReward(RewardType::ReturnBonus, -1);
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(screens.shown[0].reward.rewardtype, RewardType::ReturnBonus);
    EXPECT_EQ(screens.shown[0].coins, 1000);

    // An unclaimed reward returns to the front.
    RewardsList::ReturnUnclaimed(screens.shown[0].reward);
    // The daily reward has been waiting since the first call, so the returned bonus stands in
    // front of it.
    EXPECT_EQ(ServicesState::Rewards(), (std::vector<RewardType>{RewardType::ReturnBonus, RewardType::Daily}));
    RewardsList::RemoveEntriesOfType(RewardType::Daily);
    // After the daily entry is gone the bonus is the only one left, and removing it by its own
    // pointer empties the queue.
    RewardsList::RemoveEntry(RewardsList::GetNextEntry());
    EXPECT_FALSE(RewardsList::IsPendingReward());
}

// A promotion straight after a relegation bounces back.
TEST_F(RewardsShownTest, APromotionAfterARelegationUnlocksBounceBack)
{
    // Installs a signed-in games client that records unlocks; without one an unlock would go
    // nowhere.
    ServicesState services;
    RewardsList::NewReward(RewardType::Promotion, 0);
    EXPECT_FALSE(services.Unlocked(Achievement::BounceBack));
    user().RelegatedLastSeason = true;
    // The unlock comes with the queueing itself, as no reward is shown in this test.
    RewardsList::NewReward(RewardType::Promotion, 0);
    EXPECT_TRUE(services.Unlocked(Achievement::BounceBack));
}

// Gives each test a fresh user, whose mode and award marks decide what AchievementManager does.
// The store is a member, so TearDown clears the instance before it goes.
class AchievementsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
    }
    void TearDown() override
    {
        DataManager::Instance = nullptr;
        HostFixture::TearDown();
    }

    DataManager store;
};

// Reported only to a signed-in player, and never while the user plays the any-club mode.
TEST_F(AchievementsTest, AnUnlockReachesASignedInPlayerOutsideTheAnyClubMode)
{
    struct Case { const char* name; bool signedIn, anyClub, unlocked; };
    for (const Case& c : {Case{"signed in", true, false, true}, Case{"signed out", false, false, false},
                          Case{"any-club mode", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so an unlock recorded in one cannot satisfy the next.
        ServicesState services;
        // ServicesState has installed its own client by now; removing it leaves nobody signed in.
        if (!c.signedIn) host::GameServices::Install(nullptr);
        store.CurrentUser->playingAnyClubMode = c.anyClub;
        AchievementManager::UnlockAchievement(Achievement::HireOverseasScout);
        EXPECT_EQ(services.Unlocked(Achievement::HireOverseasScout), c.unlocked);
        // The size shows that no other achievement was unlocked along with the expected one.
        EXPECT_EQ(services.UnlockedList().size(), c.unlocked ? 1u : 0u);
    }
}

// Each achievement has its own identifier.
TEST_F(AchievementsTest, EveryAchievementHasItsOwnIdentifier)
{
    std::vector<std::string> ids;
    for (int32_t i = 0; i < static_cast<int32_t>(Achievement::NumAchievements); ++i)
        ids.push_back(AchievementManager::GetAchievementID(static_cast<Achievement>(i)));
    // Sorting brings equal identifiers next to each other, so adjacent_find reaches the end only
    // when there are no duplicates.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.size(), 100u);
}

TEST_F(AchievementsTest, TheReputationIsPostedOnlyWhileSignedIn)
{
    ServicesState services;
    AchievementManager::PostToLeaderboard(64);
    EXPECT_EQ(services.LeaderboardScore(), 64);
    host::GameServices::Install(nullptr);
    // A different score from the first, so a post that got through would change the recorded 64.
    AchievementManager::PostToLeaderboard(65);
    EXPECT_EQ(services.LeaderboardScore(), 64);
}

// A new user of an account is marked as rewarded for what the account completed before, and
// only for achievements the game knows.
TEST_F(AchievementsTest, ANewUserIsMarkedForTheAccountsCompletedAchievements)
{
    ServicesState services;
    host::GameServices& games = host::GameServices::Current();
    // Reported straight to the service and not through the manager, so the marks checked below can
    // only come from the first-play check.
    for (Achievement a : {Achievement::ManagerOfTheMonth, Achievement::Sign100MillSponsorshipDeal})
        games.ReportProgress(AchievementManager::GetAchievementID(a), 100.0, nullptr);
    // Three identifiers that belong to no achievement, one of them empty, all complete; they must
    // be skipped without marking anything.
    for (const char* id : {"3", "trevallo_award_100", ""}) games.ReportProgress(id, 100.0, nullptr);
    // Half of the 100.0 that means completed, so this one must not count.
    games.ReportProgress(AchievementManager::GetAchievementID(Achievement::EarnNewContract), 50.0, nullptr);
    AchievementManager::CheckForCompletedAchievementsOnFirstPlay();
    const auto& given = store.CurrentUser->achievementAwardGiven;
    // The marks are indexed by the achievement's number; 99 is the last of the 100.
    EXPECT_TRUE(given[3]);
    EXPECT_TRUE(given[99]);
    EXPECT_FALSE(given[4]) << "not completed";
    // Exactly the two marks above, so the unknown identifiers set none.
    EXPECT_EQ(std::count(given.begin(), given.end(), true), 2);

    // A fresh user, since the marks of the first one would hide a wrong result.
    store.CurrentUser = std::make_unique<TRVUser>();
    host::GameServices::Install(nullptr);
    AchievementManager::CheckForCompletedAchievementsOnFirstPlay();
    const auto& fresh = store.CurrentUser->achievementAwardGiven;
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), true), 0) << "nobody signed in";
}

// The table samples both kinds of payment and the edges of the range: 100 and -1 lie just outside
// it and give no reward and amount 0. The amounts are compared exactly, which works because values
// such as 0.5 and 3.0 have an exact float form.
TEST_F(AchievementsTest, EachAchievementHasItsRewardAndTexts)
{
    using R = AchievementManager::AchievementRewardType;
    struct Case { int32_t achievement; R type; float amount; };
    const Case cases[] = {
        {0, R::Coins, 1000.0f},   {3, R::None, 0.0f},      {7, R::Tactical, 3.0f}, {8, R::Tactical, 2.0f},
        {32, R::Tactical, 0.5f},  {48, R::Tactical, 3.0f}, {84, R::Tactical, 2.0f}, {99, R::Coins, 1000.0f},
        {100, R::None, 0.0f},     {-1, R::None, 0.0f},
    };
    for (const Case& c : cases) {
        const auto a = static_cast<Achievement>(c.achievement);
        EXPECT_EQ(AchievementManager::GetAchievementRewardType(a), c.type) << c.achievement;
        EXPECT_EQ(AchievementManager::GetAchievementRewardAmount(a), c.amount) << c.achievement;
    }
    EXPECT_EQ(AchievementManager::GetAchievementRewardType(Achievement::EarnNewContract), R::None);

    // Compared with the localised text and not a fixed string, so the test holds in whatever
    // language is active.
    EXPECT_EQ(AchievementManager::GetAchievementObtainString(Achievement::ManagerOfTheMonth),
              host::Localisation::Get("ManagerOfTheMonthDesc"));
    EXPECT_EQ(AchievementManager::GetAchievementWonString(Achievement::GiantKiller), host::Localisation::Get("GiantKillerACH"));
    EXPECT_TRUE(AchievementManager::GetAchievementWonString(Achievement::NumAchievements).empty());
    // A round trip over all 100: number to identifier and back to the same number.
    for (int32_t i = 0; i < 100; ++i) {
        const auto a = static_cast<Achievement>(i);
        const std::string id = AchievementManager::GetAchievementID(a);
        EXPECT_EQ(id.size(), 18u) << i;
        EXPECT_EQ(AchievementManager::GetAchievementEnum(id), i);
    }
    // An unknown or empty identifier gives 100, the value of NumAchievements, so a caller must
    // test for it before using the result as an index.
    EXPECT_EQ(AchievementManager::GetAchievementEnum("unknown"), 100);
    EXPECT_EQ(AchievementManager::GetAchievementEnum(""), 100);
}

// A game-services client whose sign-in always fails.
class RefusingGames final : public host::GameServices {
public:
    // Answers before it returns, so the caller's failure count is already updated when the next
    // attempt is made.
    void Authenticate(std::function<void(bool)> answer) override
    {
        ++attempts;
        if (answer) answer(false);
    }
    bool IsSignedIn() const override { return false; }
    void SignOut() override {}
    void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
    void ReportScore(const std::string&, int64_t) override {}
    void LoadAchievements(std::function<void(const std::map<std::string, bool>&)>) override {}
    void ShowLeaderboard(const std::string&) override {}
    // Counts the calls that really reached the client, as opposed to the count the manager keeps
    // in the preferences.
    int attempts = 0;
};

// Three failed sign-ins over the app's life, then no more until one succeeds.
TEST_F(AchievementsTest, SignInGivesUpAfterThreeFailures)
{
    RefusingGames refusing;
    host::GameServices::Install(&refusing);
    // Five starts but three attempts: the stored count goes 1, 2, 3, and the fourth and fifth
    // starts no longer ask.
    for (int i = 0; i < 5; ++i) AchievementManager::ManagedInit();
    EXPECT_EQ(refusing.attempts, 3);
    EXPECT_EQ(PrefKeys::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY.Get(), 3);

    // 2 is the highest count that still allows an attempt; at 3 the client would not be asked and
    // the success could not happen.
    PrefKeys::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY.Set(2);
    host::OfflineGameServices games;
    host::GameServices::Install(&games);
    AchievementManager::ManagedInit();
    EXPECT_TRUE(AchievementManager::IsInitialised());
    EXPECT_EQ(PrefKeys::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY.Get(), 0) << "a success starts the count again";
    // The client is a local object, so it has to be uninstalled before the test returns.
    host::GameServices::Install(nullptr);
}

// The rating question is marked only when the rating package allows asking.
TEST(RateAppManagerTest, TheQuestionWaitsOnlyWhenThePackageAllowsIt)
{
    RateAppManager::RateOurApp();
    EXPECT_FALSE(RateAppManager::IsRatingPending()) << "no app store on this device";
    // From here on a rating package that allows asking is in place. The refused call comes first,
    // since a question already pending would hide it.
    ServicesState services;
    RateAppManager::RateOurApp();
    RateAppManager::RateOurApp();
    EXPECT_TRUE(RateAppManager::IsRatingPending()) << "two successes still make one question";
}

} // namespace

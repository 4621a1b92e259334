/*
 * Follows a share from the SocialManager call to the payment. The manager hands the share to the
 * sharing client, which holds the answer until the test gives it; a successful game share on the
 * short message network then pays 500 coins, stores the day of the year, plays a sound and raises
 * RewardsUpdated, unless the last paid share is too recent. The clock is set by hand so that the
 * thirty-day rule can be tried on exact dates. The client, screen server, clock and time scale are
 * global, and the client and sounds must be installed before the manager runs its first frame.
 */
#include "host/core/App.h"
#include "host/core/Clock.h"
#include "host/core/GameObject.h"
#include "host/core/SocialSharing.h"
#include "host/core/Time.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "services/SocialManager.h"

#include "support/HostFixture.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using Network = host::SocialSharing::Network;

// A sharing client that keeps what it was handed and answers when the test says.
class HeldSharing final : public host::SocialSharing {
public:
    // Reports success at once and keeps the cover handler, so a test can act as the kit's screens
    // opening and closing.
    void StartKit(std::function<void(bool)> started, std::function<void(bool)> coverHandler) override
    {
        kitStarts++;
        cover = std::move(coverHandler);
        if (started) started(true);
    }
    bool KitStarted() const override { return kitStarts > 0; }
    void ActivateApp() override { activations++; }
    void ShareLink(const std::string& link, Answer answer) override
    {
        links.push_back(link);
        if (answer) answer(false, "cancelled");
    }
    bool Available() const override { return available; }
    // When starts is off it returns false and drops the answer uncalled. Otherwise the share and
    // its answer are stored at the same index, which Answer uses.
    bool Post(const Share& share, Answer answer) override
    {
        if (!starts) return false;
        shares.push_back(share);
        answers.push_back(std::move(answer));
        return true;
    }
    // An index without a share throws through at(). The answer stays in the list after the call,
    // so later indexes do not move.
    void Answer(size_t i, bool shared) { answers.at(i)(shared, shared ? "" : "network down"); }

    // This flag and the next are two ways to fail: no client to ask, or a client that refuses to
    // begin.
    bool available = true;
    bool starts = true;
    int kitStarts = 0;
    int activations = 0;
    std::function<void(bool)> cover;
    std::vector<std::string> links;
    std::vector<Share> shares;
    std::vector<SocialSharing::Answer> answers;
};

class SoundsHeard final : public ScreenRequestServer {
public:
    void Serve(const ScreenRequestVariant& request) override
    {
        if (const auto* sound = std::get_if<ScreenRequest::SoundEffect>(&request)) effects.push_back(sound->effect);
    }
    std::vector<Korvel_Enums::SFX> effects;
};

class SocialManagerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        host::SocialSharing::Install(&client);
        ScreenRequests::SetServer(&sounds);
        // The event is static and the lambda holds this fixture, so the token is kept for TearDown
        // to unsubscribe.
        rewardsUpdated = SocialManager::RewardsUpdated.Subscribe([this] { ++updates; });
        // Day 349 of the year: 334 days up to the end of November plus 15.
        On(2021, 12, 15);
        manager = host::GameObject::Create("SocialManager")->AddComponent<SocialManager>();
        // The kit is started by the time this first frame has run; the tests count on that.
        host::App::RunFrames(1);
    }
    void TearDown() override
    {
        SocialManager::RewardsUpdated.Unsubscribe(rewardsUpdated);
        ScreenRequests::SetServer(nullptr);
        host::SocialSharing::Install(nullptr);
        // The cover handler sets this global to 0, so it is put back for the tests that follow.
        host::Time::timeScale = 1.0f;
        DataManager::Instance = nullptr;
        HostFixture::TearDown();
    }

    // Fixes the clock at noon of the given day. The values are copied into the source, which is
    // called long after this returns.
    static void On(int year, int month, int day)
    {
        host::Clock::SetNowSource([=] { return host::LocalDateTime{{year, month, day}, 12, 0, 0}; });
    }

    TRVUser& user() { return *store.CurrentUser; }

    DataManager store;
    HeldSharing client;
    SoundsHeard sounds;
    SocialManager* manager = nullptr;
    host::Event<>::Token rewardsUpdated = 0;
    int updates = 0;
};

// Days of the year, a year counted as 365 days: a second share pays only after more than 30.
TEST(SocialManagerShareDays, ASharePaysAgainOnlyAfterThirtyDays)
{
    // Over the new year, day 14 after day 349 is 14 + 365 - 349 = 30 days and pays nothing, while
    // day 15 makes 31 and pays. No day of the year is 0, so a last day of 0 means no earlier share
    // and pays, although 5 - 0 is only 5.
    struct Case { int today, last; bool pays; };
    for (const Case& c : {Case{14, 349, false}, Case{15, 349, true}, Case{100, 100, false}, Case{101, 100, false},
                          Case{130, 100, false}, Case{131, 100, true}, Case{5, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.today) + " after " + std::to_string(c.last));
        EXPECT_EQ(SocialManager::SharePaysOn(c.today, c.last), c.pays);
    }
}

// The manager starts the kit once, and the game stands still while the kit's screens cover it.
TEST_F(SocialManagerTest, TheKitStartsOnceAndItsScreensHoldTheGame)
{
    EXPECT_EQ(SocialManager::Instance, manager);
    EXPECT_EQ(client.kitStarts, 1);
    EXPECT_EQ(client.activations, 1);
    ASSERT_TRUE(client.cover);
    // The argument tells whether the game is visible again: false stops time, true lets it run.
    client.cover(false);
    EXPECT_EQ(host::Time::timeScale, 0.0f);
    client.cover(true);
    EXPECT_EQ(host::Time::timeScale, 1.0f);

    host::GameObject::Create("SocialManager")->AddComponent<SocialManager>();
    host::App::RunFrames(1);
    EXPECT_EQ(SocialManager::Instance, manager) << "a second manager gives way";
    EXPECT_EQ(client.kitStarts, 1);
}

// A paid share on 15 December pays nothing on 14 January and pays again on 15 January, with the
// sound and one RewardsUpdated each time; a failed share pays nothing.
TEST_F(SocialManagerTest, TheGameSharedOnTheShortMessageNetworkPaysOnceInThirtyDays)
{
    manager->Tweet();
    ASSERT_EQ(client.shares.size(), 1u);
    EXPECT_EQ(client.shares[0].network, Network::ShortMessage);
    EXPECT_EQ(client.shares[0].link, SocialManager::kGamePage);
    EXPECT_FALSE(client.shares[0].screenshot);
    // The payment waits for this answer; posting the share pays nothing by itself.
    client.Answer(0, true);
    EXPECT_EQ(user()._coins, 500);
    EXPECT_EQ(PrefKeys::TwitterShareReceived.Get(), 349);
    EXPECT_TRUE(SocialManager::s_receivedTwitterShareReward);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(sounds.effects, std::vector<Korvel_Enums::SFX>{Korvel_Enums::SFX::rewardGiven});

    On(2022, 1, 14);
    manager->Tweet();
    client.Answer(1, true);
    EXPECT_EQ(user()._coins, 500) << "30 days later";
    On(2022, 1, 15);
    manager->Tweet();
    client.Answer(2, false);
    EXPECT_EQ(user()._coins, 500) << "a failed share";
    // Pays on the same day as the failed share, which shows that a failure does not store its
    // date.
    manager->Tweet();
    client.Answer(3, true);
    EXPECT_EQ(user()._coins, 1000);
    // Four shares but two updates: neither the early share nor the failed one raised the event.
    EXPECT_EQ(updates, 2);
}

// Without a client or when the share cannot start nothing is paid and no preference changes; a
// shared link never pays.
TEST_F(SocialManagerTest, NoClientOrNoStartPaysNothing)
{
    client.available = false;
    manager->Tweet();
    client.available = true;
    client.starts = false;
    manager->Tweet();
    manager->FacebookShareLink("https://example.org/");
    EXPECT_EQ(client.links, std::vector<std::string>{"https://example.org/"});
    EXPECT_EQ(user()._coins, 0);
    // Asks whether the preference exists at all, since a stored 0 would also be a change.
    EXPECT_FALSE(PrefKeys::TwitterShareReceived.Exists());
}

// A screenshot is taken once the frame is drawn; the photo network gets the message, the short
// message network the link; a later share takes over the wait for an answer.
TEST_F(SocialManagerTest, AScreenshotShareWaitsForTheFrameAndAnswersTheLastCaller)
{
    std::vector<std::string> heard;
    manager->ShareInstagramScreenshot("", [&](bool ok) { heard.push_back(std::string("photo ") + (ok ? "yes" : "no")); });
    EXPECT_TRUE(client.shares.empty()) << "not before the frame is drawn";
    host::App::RunFrames(1);
    ASSERT_EQ(client.shares.size(), 1u);
    EXPECT_EQ(client.shares[0].network, Network::Photo);
    EXPECT_TRUE(client.shares[0].screenshot);
    EXPECT_EQ(client.shares[0].text, "");

    // The first share is still unanswered here, so this callback replaces the one waiting.
    manager->ShareTwitterScreenshot([&](bool ok) { heard.push_back(std::string("message ") + (ok ? "yes" : "no")); });
    host::App::RunFrames(1);
    ASSERT_EQ(client.shares.size(), 2u);
    EXPECT_EQ(client.shares[1].link, SocialManager::kGamePage);
    // Answers the photo share, yet the second callback hears it and the wait ends. The answer to
    // the second share then finds nobody waiting, so only one entry is recorded.
    client.Answer(0, true);
    client.Answer(1, false);
    EXPECT_EQ(heard, std::vector<std::string>{"message yes"}) << "the first answer goes to the caller waiting then";
    EXPECT_EQ(user()._coins, 0) << "screenshots never pay";
}

} // namespace

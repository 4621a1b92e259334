#include "host/core/Clock.h"
#include "host/core/CloudService.h"
#include "host/core/FolderCloud.h"
#include "host/core/Files.h"
#include "host/core/GameServices.h"
#include "host/core/Notifications.h"
#include "host/core/Platform.h"
#include "host/core/RatingPrompt.h"
#include "host/core/SocialSharing.h"
#include "host/core/VideoAds.h"

#include "support/HostFixture.h"

#include <optional>
#include <string>
#include <vector>

using host::CloudService;


class PlatformServicesTest : public HostFixture {};

// With nothing installed each service is its stand-in; an installed one replaces it until removed.
TEST_F(PlatformServicesTest, TheStandInAnswersUntilAServiceIsInstalled)
{
    EXPECT_NE(dynamic_cast<host::OfflineCloud*>(&CloudService::Current()), nullptr);
    EXPECT_NE(dynamic_cast<host::OfflineNotifications*>(&host::Notifications::Current()), nullptr);
    EXPECT_NE(dynamic_cast<host::OfflineRatingPrompt*>(&host::RatingPrompt::Current()), nullptr);
    EXPECT_NE(dynamic_cast<host::OfflineVideoAds*>(&host::VideoAds::Current()), nullptr);
    EXPECT_NE(dynamic_cast<host::OfflineSocialSharing*>(&host::SocialSharing::Current()), nullptr);
    EXPECT_NE(dynamic_cast<host::OfflineGameServices*>(&host::GameServices::Current()), nullptr);

    host::FolderCloud folder(DataFolder() + "/cloud", DataFolder(), 0);
    CloudService::Install(&folder);
    EXPECT_EQ(&CloudService::Current(), &folder);
    CloudService::Install(nullptr);
    EXPECT_NE(dynamic_cast<host::OfflineCloud*>(&CloudService::Current()), nullptr);
}

// No cloud: never usable, nobody signed in, and every operation fails at once in its words.
TEST_F(PlatformServicesTest, TheOfflineCloudHasNothingAndTakesNothing)
{
    host::OfflineCloud cloud;
    std::optional<bool> usable;
    cloud.CheckDependencies([&](const CloudService::Outcome&, bool u) { usable = u; });
    EXPECT_EQ(usable, false);
    EXPECT_EQ(cloud.CurrentUserID(), "");

    std::vector<std::string> errors;
    const auto failed = [&](const CloudService::Outcome& o) { errors.push_back(o.error); };
    cloud.SignInWithEmail("a@b.c", "secret", failed);
    cloud.PutBytes("user/u1/UserBinary.trv", {1, 2}, failed);
    cloud.GetBytes("user/u1/UserBinary.trv", 10, [&](const CloudService::Outcome& o, CloudService::Bytes) { failed(o); });
    EXPECT_EQ(errors, std::vector<std::string>(3, "Cloud service not available"));
}

// Notifications are only kept on a device that shows none: in id order, replaced by id, cancelled.
TEST_F(PlatformServicesTest, TheOfflineNotificationsKeepWhatIsPlanned)
{
    host::OfflineNotifications notifications;
    const host::LocalDateTime at{host::Date(2021, 3, 1), 10, 0, 0};
    notifications.Schedule({13, "Trevallo", "long", at});
    notifications.Schedule({1, "Trevallo", "short", at});
    notifications.Schedule({13, "Trevallo", "again", at});
    ASSERT_EQ(notifications.Pending().size(), 2u);
    EXPECT_EQ(notifications.Pending()[0].id, 1);
    EXPECT_EQ(notifications.Pending()[1].text, "again");
    notifications.Cancel(1);
    notifications.Cancel(7);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].id, 13);
}

// No store: the package asks after five wins since it last asked, not within 90 days of a
// refusal, never once rated; its counters outlive the object in the data folder.
TEST_F(PlatformServicesTest, TheOfflineRatingPromptKeepsItsCounters)
{
    host::LocalDateTime now{host::Date(2021, 3, 1), 10, 0, 0};
    host::Clock::SetNowSource([&] { return now; });
    {
        host::OfflineRatingPrompt prompt;
        EXPECT_FALSE(prompt.ConditionsMet());
        prompt.AddToCustomCounter(4);
        EXPECT_FALSE(prompt.ConditionsMet());
        prompt.AddToCustomCounter(1);
    }
    host::OfflineRatingPrompt prompt;
    EXPECT_EQ(prompt.CustomCounter(), 5);
    EXPECT_TRUE(prompt.ConditionsMet());
    EXPECT_FALSE(prompt.ConditionsMet()) << "asked: the wins count again from 0";
    prompt.UserRefused();
    EXPECT_EQ(prompt.Refusals(), 1);
    prompt.AddToCustomCounter(6);
    now.date = now.date.AddDays(89);
    EXPECT_FALSE(prompt.ConditionsMet()) << "within 90 days of the refusal";
    now.date = now.date.AddDays(1);
    EXPECT_TRUE(prompt.ConditionsMet());
    prompt.AddToCustomCounter(5);
    prompt.OpenStorePage();
    EXPECT_FALSE(prompt.ConditionsMet()) << "rated";
    // A damaged file starts the counters again.
    host::Files::WriteText(DataFolder() + "/RatingPrompt.json", "{not json");
    EXPECT_EQ(prompt.CustomCounter(), 0);
    EXPECT_TRUE(host::OfflineRatingPrompt(true).ConditionsMet());
    host::Clock::SetNowSource(nullptr);
}

// No advertising: every video fails at once, so nothing is paid for one.
TEST_F(PlatformServicesTest, TheOfflineVideoAdsShowNoVideo)
{
    host::OfflineVideoAds ads;
    EXPECT_FALSE(ads.IsInitialised());
    ads.Initialise("1234567");
    EXPECT_TRUE(ads.IsInitialised());
    std::vector<host::VideoAds::Result> results;
    ads.ShowRewardedVideo([&](host::VideoAds::Result r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<host::VideoAds::Result>{host::VideoAds::Result::Failed});
}

// No sharing client: nothing is shared and nobody is answered.
TEST_F(PlatformServicesTest, TheOfflineSharingSharesNothing)
{
    host::OfflineSocialSharing sharing;
    EXPECT_FALSE(sharing.Available());
    int answers = 0;
    EXPECT_FALSE(sharing.Post({host::SocialSharing::Network::Photo, "text", "", true},
                              [&](bool, const std::string&) { ++answers; }));
    EXPECT_EQ(answers, 0);
}

// Game services on the device: nothing is reported before sign-in; then progress and scores are
// kept, and the achievements read back with whether each is complete.
TEST_F(PlatformServicesTest, TheOfflineGameServicesKeepReportsOnceSignedIn)
{
    host::OfflineGameServices games;
    std::vector<bool> reported;
    const auto note = [&](bool r) { reported.push_back(r); };
    EXPECT_FALSE(games.IsSignedIn());
    games.ReportProgress("62", 100.0, note);
    games.ReportScore("reputation", 70);
    EXPECT_EQ(games.Progress("62"), 0.0);
    EXPECT_TRUE(games.Scores().empty());

    std::optional<bool> signedIn;
    games.Authenticate([&](bool s) { signedIn = s; });
    EXPECT_EQ(signedIn, true);
    games.ReportProgress("62", 100.0, note);
    games.ReportProgress("3", 50.0, note);
    games.ReportScore("reputation", 71);
    EXPECT_EQ(reported, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(games.Progress("62"), 100.0);
    EXPECT_EQ(games.Scores().at("reputation"), 71);
    std::map<std::string, bool> loaded;
    games.LoadAchievements([&](const std::map<std::string, bool>& a) { loaded = a; });
    EXPECT_EQ(loaded, (std::map<std::string, bool>{{"3", false}, {"62", true}}));

    games.Reset();
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_EQ(games.Progress("62"), 0.0);
}

namespace {

// A device with no browser logs the links it is asked to open; its screen offers three modes.
TEST_F(PlatformServicesTest, TheOfflinePlatformLogsLinksAndOffersThreeModes)
{
    host::OfflinePlatform platform;
    platform.OpenLink("mailto:support@example.org");
    EXPECT_EQ(platform.OpenedLinks(), (std::vector<std::string>{"mailto:support@example.org"}));
    EXPECT_EQ(platform.Resolutions().size(), 3u);
    EXPECT_EQ(platform.CurrentResolution(), (host::Platform::Resolution{1920, 1080, 60}));
    platform.SetResolution({800, 600, 60}, true);
    EXPECT_TRUE(platform.FullScreen());
    EXPECT_EQ(platform.CurrentResolution().width, 800);
    EXPECT_FALSE(platform.NetworkReachable());
    EXPECT_EQ(platform.ProductName(), "Trevallo");
}

// Moments move across days and months, both ways.
TEST_F(PlatformServicesTest, LocalTimesAddSeconds)
{
    const host::LocalDateTime start{host::Date(2021, 2, 28), 23, 30, 0};
    EXPECT_EQ(start.AddSeconds(3600), (host::LocalDateTime{host::Date(2021, 3, 1), 0, 30, 0}));
    EXPECT_EQ(start.AddSeconds(-24 * 3600 - 1), (host::LocalDateTime{host::Date(2021, 2, 27), 23, 29, 59}));
    EXPECT_EQ(start.AddSeconds(336 * 3600).ToGeneralString(), "3/14/2021 11:30:00 PM");
}

} // namespace

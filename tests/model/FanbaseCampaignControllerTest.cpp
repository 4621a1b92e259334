/*
 * Runs the three fanbase campaigns against a test club and checks what they gain, cost and report.
 * Social media and community campaigns gain in the monthly update and run until the season ends;
 * the emerging markets campaign is driven by daily updates and ends by itself after 28 days. The
 * controller under test belongs to the user in the test world, and the club is passed into its
 * updates, so the tests read results from both. Finished campaigns are observed through the mails
 * they post.
 */
#include "ClubTestWorld.h"

#include "model/FanbaseCampaignController.h"
#include "model/MailType.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

namespace {

using Campaign = FanbaseCampaignController::CampaignType;

class FanbaseCampaignControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        club._fanbase = 200000;
        club._clubRating = 60;
        world.Hire(StaffType::CommercialManager, 60);
        world.ManagedByUser();
    }

    std::vector<PostedMail> Reports() { return PostedMails(); }

    // Must stay first: the two references below are bound from it, and members are initialised in
    // the order they are declared.
    ClubWorld world;
    Club& club = *world.club;
    FanbaseCampaignController& campaigns = world.user().campaignController;
};

TEST_F(FanbaseCampaignControllerTest, MonthlyGainsAndWeeklyCostsFollowTheFanbaseAndTheCommercialManager)
{
    // With 200000 fans and a manager rated 60, social media gains 0.5 % (1000) and community 0.1 %
    // (200). A rating of 70 adds a tenth to both gains, to 1100 and 220, and leaves the weekly
    // costs unchanged.
    const struct {
        int managerRating;
        Campaign campaign;
        int32_t gain, weeklyCost;
    } cases[] = {
        {60, Campaign::SocialMedia, 1000, 1000},
        {60, Campaign::Community, 200, 571},
        {70, Campaign::SocialMedia, 1100, 1000},
        {70, Campaign::Community, 220, 571},
    };
    for (const auto& c : cases) {
        // Assigning through the reference overwrites the user's controller, which clears running
        // campaigns and totals. The fanbase must be reset as well, because the previous case's
        // monthly update raised it.
        campaigns = FanbaseCampaignController();
        club._fanbase = 200000;
        world.Hire(StaffType::CommercialManager, c.managerRating);
        EXPECT_EQ(campaigns.GetWeeklyCosts(&club), 0);
        campaigns.StartCampaign(c.campaign);
        EXPECT_TRUE(campaigns.IsCampaignRuning(c.campaign));
        EXPECT_EQ(campaigns.GetWeeklyCosts(&club), c.weeklyCost);
        EXPECT_EQ(FanbaseCampaignController::GetCampaignCost(&club, c.campaign), c.weeklyCost);
        campaigns.MonthlyUpdate(&club);
        // Holds the fanbase from before this month's gain, while the club's own figure has already
        // grown.
        EXPECT_EQ(campaigns.lastMonthsFanbase, 200000);
        const bool social = c.campaign == Campaign::SocialMedia;
        EXPECT_EQ(social ? campaigns.socialMediaCampaignMonthlyFanbase : campaigns.communityCampaignMonthlyFanbase, c.gain)
            << c.managerRating;
        EXPECT_EQ(social ? campaigns.socialMediaCampaignTotalFanbase : campaigns.communityCampaignTotalFanbase, c.gain);
        EXPECT_GT(club._fanbase, 200000);
    }
    // Edge inputs: no club costs nothing, a null argument gives the neutral influence 1, and Max,
    // which is no real campaign, multiplies by 0.
    EXPECT_EQ(campaigns.GetWeeklyCosts(nullptr), 0);
    EXPECT_FLOAT_EQ(FanbaseCampaignController::GetCommercialManagerInfluence(nullptr), 1.0f);
    EXPECT_EQ(FanbaseCampaignController::GetFanbaseMultiplier(&club, Campaign::Max), 0.0f);
}

TEST_F(FanbaseCampaignControllerTest, EmergingMarketsGainsWeeklyAndReportsOnItsLastDay)
{
    int events = 0;
    const auto token = FanbaseCampaignController::CampaignStarted.Subscribe([&] { ++events; });
    campaigns.StartCampaign(Campaign::EmergingMarkets);
    // The event is static and the lambda refers to a local counter, so it must be removed before
    // the test ends.
    FanbaseCampaignController::CampaignStarted.Unsubscribe(token);
    EXPECT_EQ(events, 1);

    std::vector<int> gainDays;
    int32_t total = 0;
    for (int day = 1; day <= 28; ++day) {
        // A gain day is recognised by the total changing. The fans are also read before the
        // update, since the gain is measured against that figure: 200000 fans give about 2000.
        const int32_t before = campaigns.emergingMarketsCampaignTotalFanbase;
        const int32_t fans = club._fanbase;
        campaigns.DailyUpdate(&club);
        if (campaigns.emergingMarketsCampaignTotalFanbase != before) {
            gainDays.push_back(day);
            // A quarter of 4 % of the fans of the day.
            EXPECT_NEAR(campaigns.emergingMarketsCampaignWeeklyFanbase, fans / 100, 1);
            total += campaigns.emergingMarketsCampaignWeeklyFanbase;
        }
        // Day 28 makes the last gain, stops the campaign and posts its report, all in the same
        // update.
        EXPECT_EQ(campaigns.IsCampaignRuning(Campaign::EmergingMarkets), day < 28);
        EXPECT_EQ(Reports().size(), day < 28 ? 0u : 1u) << day;
    }
    EXPECT_EQ(gainDays, (std::vector<int>{7, 14, 21, 28}));
    EXPECT_GE(total, 4 * 2000);
    const PostedMail report = Reports().at(0);
    EXPECT_EQ(report.mailType, static_cast<int32_t>(MailType::CampaignReport));
    // The first value names the campaign, 0 for social media, 1 for community and 2 for emerging
    // markets; the second is the total gained.
    EXPECT_EQ(report.value1, 2);
    EXPECT_EQ(report.value2, total);
    EXPECT_EQ(report.expiry, 14);
    EXPECT_EQ(report.staffID, club.GetStaffMember(StaffType::CommercialManager)->_staffID);

    // The figure stays on the screen for 30 days after the end.
    for (int day = 1; day <= 29; ++day) campaigns.DailyUpdate(&club);
    EXPECT_EQ(campaigns.emergingMarketsCampaignTotalFanbase, total);
    campaigns.DailyUpdate(&club);
    EXPECT_EQ(campaigns.emergingMarketsCampaignTotalFanbase, 0);
}

TEST_F(FanbaseCampaignControllerTest, SeasonEndStopsTheWeeklyCampaignsAndAChangeOfClubClearsAll)
{
    campaigns.StartCampaign(Campaign::SocialMedia);
    campaigns.StartCampaign(Campaign::Community);
    campaigns.StartCampaign(Campaign::EmergingMarkets);
    // Gives the campaigns a gain first, so the reported total is compared with a real figure and
    // not with zero.
    campaigns.MonthlyUpdate(&club);
    campaigns.EndOfSeason(&club);
    EXPECT_FALSE(campaigns.IsCampaignRuning(Campaign::SocialMedia));
    EXPECT_FALSE(campaigns.IsCampaignRuning(Campaign::Community));
    EXPECT_TRUE(campaigns.IsCampaignRuning(Campaign::EmergingMarkets));
    const auto reports = Reports();
    // One mail for each campaign that was stopped, social media first; emerging markets keeps
    // running and posts none.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].value1, 0);
    EXPECT_EQ(reports[0].value2, campaigns.socialMediaCampaignTotalFanbase);
    EXPECT_EQ(reports[1].value1, 1);
    // A month with the campaign stopped clears its monthly figure.
    campaigns.MonthlyUpdate(&club);
    EXPECT_EQ(campaigns.socialMediaCampaignMonthlyFanbase, 0);

    Club other;
    other._fanbase = 12345;
    campaigns.ChangeClub(&other);
    // Compares the whole controller, so any campaign field left over from the old club would show.
    // The new club's fanbase is the one value carried in.
    EXPECT_EQ(campaigns, [] {
        FanbaseCampaignController expected;
        expected.lastMonthsFanbase = 12345;
        return expected;
    }());
    campaigns.ChangeClub(nullptr);
    EXPECT_EQ(campaigns.lastMonthsFanbase, 0);
    // Without a club nothing moves.
    campaigns.StartCampaign(Campaign::EmergingMarkets);
    campaigns.DailyUpdate(nullptr);
    // The full 28 days remain, so a day without a club does not use up campaign time.
    EXPECT_EQ(campaigns.emergingMarketsCampaignDaysLeft, 28);
}

} // namespace

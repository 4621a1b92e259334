/*
 * Exercises the fan campaign screen, and a smaller block that shows the fans' confidence, against
 * a real club in a simulated world. The fixture makes the club first and then a panel whose texts
 * and arrows are created in code; a test changes a value on the user's controllers, triggers a
 * refresh and reads the widgets back. A campaign picked on the screen is observed as a message in
 * the static ticker tape list, which the fixture therefore empties before each test.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "messages/TickerTapeList.h"
#include "model/TickerTapePanelType.h"
#include "model/FanbaseCampaignController.h"
#include "model/FinanceController.h"
#include "model/Utils.h"
#include "ui/framework/PanelManager.h"
#include "host/ui/Image.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/HomeScreen_Panel.h"
#include "ui/stadium/FanbaseCampaignsPanel.h"
#include "ui/stadium/FansSnapshotPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The user's club of 700,000 fans and the campaign screen with its texts and arrows.
class FanbaseCampaignsTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        club = &AddClub();
        // The "Last month: 700,000" texts and the direction of the arrow are all measured against
        // this figure.
        club->_fanbase = 700000;
        club->GetFinanceController().Initialise(club);
        SetMyClub(*club);
        World::SetMyClub(club);
        host::GameObject::Create("Panel Manager")->AddComponent<PanelManager>();
        panel = host::GameObject::Create("Fanbase Campaigns")->AddComponent<FanbaseCampaignsPanel>();
        panel->lastMonthsFanbase = Text("Last Month");
        panel->socialMediaCampaignCost = Text("Social Cost");
        panel->communityCampaignCost = Text("Community Cost");
        panel->upArrow = host::GameObject::Create("Up");
        panel->sameArrow = host::GameObject::Create("Same");
        panel->downArrow = host::GameObject::Create("Down");
        // The list is static, so a message left by an earlier test would break the checks for an
        // empty list and for exactly one message.
        TickerTapeList::ClearAllMessages();
    }
    void TearDown() override
    {
        // World holds the club in static state, so it is cleared before the base class tears the
        // world down.
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    static host::Text* Text(const std::string& name) { return host::GameObject::Create(name)->AddComponent<host::Text>(); }
    // Gives the first lit arrow in the order up, down, same, and "none" if all three are off. A
    // lit "same" is therefore reported only when neither of the others is active.
    std::string Arrow() const
    {
        if (panel->upArrow->activeSelf()) return "up";
        if (panel->downArrow->activeSelf()) return "down";
        return panel->sameArrow->activeSelf() ? "same" : "none";
    }

    Club* club = nullptr;
    FanbaseCampaignsPanel* panel = nullptr;
};

TEST_F(FanbaseCampaignsTest, ShowsTheWeeklyCostsAndTheTrend)
{
    panel->UpdatePanel();
    EXPECT_EQ(panel->socialMediaCampaignCost->text(), "Costs " + Utils::GetFormattedCurrency(3500) + " a week");
    EXPECT_EQ(panel->communityCampaignCost->text(), "Costs " + Utils::GetFormattedCurrency(2000) + " a week");
    // The current fanbase stays at 700,000 while last month's figure varies: 650,000 means growth
    // and lights the up arrow, 800,000 means a loss and lights the down arrow.
    const struct {
        int32_t lastMonth;
        std::string text, arrow;
    } cases[] = {
        {0, "Last month: 700,000", "same"}, // before the first month end the current figure, unchanged
        {650000, "Last month: 650,000", "up"},
        {800000, "Last month: 800,000", "down"},
        {700000, "Last month: 700,000", "same"},
    };
    for (const auto& c : cases) {
        user().campaignController.lastMonthsFanbase = c.lastMonth;
        panel->UpdatePanel();
        EXPECT_EQ(panel->lastMonthsFanbase->text(), c.text) << c.lastMonth;
        EXPECT_EQ(Arrow(), c.arrow) << c.lastMonth;
    }
}

// UpdatePanel is not called here, so the label can only be filled as a result of StartCampaign
// itself.
TEST_F(FanbaseCampaignsTest, AStartedCampaignRefreshesTheScreen)
{
    user().campaignController.StartCampaign(FanbaseCampaignController::CampaignType::SocialMedia);
    EXPECT_EQ(panel->lastMonthsFanbase->text(), "Last month: 700,000");
}

TEST_F(FanbaseCampaignsTest, TheCommercialManagerAsksFirst)
{
    // The club is still set for these two calls, so only the index, 3 or -1, can be the reason for
    // their being ignored. The third call is the reverse: a valid campaign without a club. One
    // check for an empty list covers all three.
    FanbaseCampaignsPanel::OnSelectCampaign(3);
    FanbaseCampaignsPanel::OnSelectCampaign(-1);
    World::SetMyClub(nullptr);
    panel->OnSelectSocialMediaCampaign();
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    World::SetMyClub(club);
    panel->OnSelectEmergingMarketsCampaign();
    // Asserted rather than expected, because front() on an empty list is undefined. The message
    // must carry the campaign's index, 2 for emerging markets.
    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    EXPECT_EQ(TickerTapeList::Messages().front()->panelType, TickerTapePanelType::EMCampaignConf);
    EXPECT_EQ(TickerTapeList::Messages().front()->param1, 2);
}

// Asked again, a running campaign starts over from nothing.
TEST_F(FanbaseCampaignsTest, ARunningCampaignRestartsItsTotal)
{
    FanbaseCampaignController& campaigns = user().campaignController;
    campaigns.StartCampaign(FanbaseCampaignController::CampaignType::Community);
    // Gives the campaign some progress, so that the zero expected after the second start proves a
    // reset and not just an untouched field.
    campaigns.communityCampaignTotalFanbase = 5000;
    campaigns.StartCampaign(FanbaseCampaignController::CampaignType::Community);
    EXPECT_TRUE(campaigns.communityCampaignRunning);
    EXPECT_EQ(campaigns.communityCampaignTotalFanbase, 0);
}

// The rows sit on both sides of each boundary: 71 is good while 70 is okay, and 46 is okay while
// 45 is poor. The colours for 100, 50 and 0 serve as the references.
TEST_F(FanbaseCampaignsTest, TheFansConfidenceIsColouredGoodOkayOrPoor)
{
    const struct {
        int32_t confidence;
        host::Color colour;
    } cases[] = {{71, FansSnapshotPanel::ConfidenceColour(100)},
                 {70, FansSnapshotPanel::ConfidenceColour(50)},
                 {46, FansSnapshotPanel::ConfidenceColour(50)},
                 {45, FansSnapshotPanel::ConfidenceColour(0)}};
    // Without these two checks the table would also pass if one colour were returned for every
    // confidence.
    EXPECT_NE(FansSnapshotPanel::ConfidenceColour(100), FansSnapshotPanel::ConfidenceColour(50));
    EXPECT_NE(FansSnapshotPanel::ConfidenceColour(0), FansSnapshotPanel::ConfidenceColour(50));
    for (const auto& c : cases) EXPECT_EQ(FansSnapshotPanel::ConfidenceColour(c.confidence), c.colour) << c.confidence;
}

// Switched into the manager role, the user's own row and the board go at once.
TEST_F(FanbaseCampaignsTest, TheManagerRoleHidesTheFansConfidenceInTheUser)
{
    // The confidence text sits on a child of this row, and it is the parent row that has to
    // disappear with the role change.
    host::GameObject* row = host::GameObject::Create("You Row");
    host::GameObject* you = host::GameObject::Create("You", row);
    auto* block = host::GameObject::Create("Snapshot Fans")->AddComponent<FansSnapshotPanel>();
    block->chairmanConfidenceCol = you->AddComponent<RatingColour>();
    block->chairmanConfidenceCol->rating = you->AddComponent<host::Text>();
    block->BoardAvatar = host::GameObject::Create("Board");
    // The fraction is cut off, not rounded: 62.7 has to read "62" and not "63".
    user().userMoraleData.FansConfidenceInYou(62.7f);
    block->RefreshPanel();
    EXPECT_EQ(block->chairmanConfidenceCol->rating->text(), "62");
    // The event is raised without an argument, so the new role has to be in place before Invoke
    // for listeners to find it.
    user().PlayingInManagerRole = true;
    HomeScreen_Panel::OnPlayerRoleChanged.Invoke();
    EXPECT_FALSE(row->activeSelf());
    EXPECT_FALSE(block->BoardAvatar->activeSelf());
}

} // namespace

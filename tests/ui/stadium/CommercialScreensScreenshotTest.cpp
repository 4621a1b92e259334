/*
 * Draws the ticket, advertising, sponsorship, campaign, upgrade and facilities screens and
 * compares each picture with a stored one. SetUp gives the club fixed figures and a fixed clock,
 * so that a difference in the picture comes from the drawing and not from the data. Most tests
 * then make the screens, open one panel under them, perhaps press a button, and call Expect; the
 * last builds the whole hub instead.
 */
#include "../DrawnHubWorld.h"

#include "host/ui/Button.h"
#include "model/FinanceController.h"
#include "model/SponsorshipType.h"
#include "ui/stadium/CommercialScreens.h"
#include "ui/stadium/CommercialSponsorshipPanel.h"
#include "ui/stadium/FanbaseCampaignsPanel.h"
#include "ui/stadium/MatchdayRevenuePanel.h"
#include "ui/stadium/SetTicketPricePopUp.h"
#include "ui/stadium/SponsorshipContractPopUp.h"
#include "ui/stadium/StadiumAdvertisingPanel.h"
#include "ui/stadium/StadiumFacilities_Panel.h"
#include "ui/stadium/UpgradesPanel.h"
#include "ui/hub/GameHubScene.h"

#include <string>

namespace {

// The directory is found from the path the compiler was given for this source, so the pictures sit
// beside the tests and the source tree has to be there when they run.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// The commercial screens of a fixed club at a tier-3 ground with sponsors and boards sold, drawn
// by the software renderer in each layout.
class CommercialScreensScreenshotTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        // Date and time are both fixed, because anything drawn from the clock would otherwise
        // change the picture.
        DrawHarbourTown({{2020, 9, 14}, 9, 30, 0});
        mine->_ground = "Quayside Park";
        mine->_stadiumLevel = 12;
        mine->_fanbase = 700000;
        mine->_facilitiesLevel = 2;
        FanbaseCampaignController& campaigns = user().campaignController;
        // Last month's count is 50,000 below the 700,000 set above, so the screens have growth to
        // show.
        campaigns.lastMonthsFanbase = 650000;
        campaigns.socialMediaCampaignRunning = true;
        campaigns.socialMediaCampaignMonthlyFanbase = 3500;
        user().userMoraleData.FansConfidenceInYou(72.0f);
        user().userMoraleData.FansConfidenceInManager(44.0f);
        FinanceController& books = mine->GetFinanceController();
        // Initialise runs before the figures below are written, so that whatever it sets cannot
        // overwrite them.
        books.Initialise(mine);
        books._seasonTicketSales = 4000;
        // The id and revenue arrays go together by index: slots 0, 2 and 8 are filled in both,
        // with a gap between them so that sold and unsold places appear side by side.
        books._stadiumAdvertisingIds[0] = 3;
        books._stadiumAdvertisingRevenue[0] = 42000;
        books._stadiumAdvertisingIds[2] = 11;
        books._stadiumAdvertisingRevenue[2] = 27000;
        books._stadiumAdvertisingIds[8] = 5;
        books._stadiumAdvertisingRevenue[8] = 90000;
        books.UpdateSponsorship(static_cast<int>(SponsorshipType::Kit), 7, 2022, 12000);
        books.UpdateSponsorship(static_cast<int>(SponsorshipType::ShirtS), 9, 2023, 20000);
        books.UpdateSponsorship(static_cast<int>(SponsorshipType::NamingRights), 14, 2024, 600000);
        // Comes last, when the club and its books hold their final values.
        CreateController();
    }

    // The two parts are joined with a dash, so "ticket-price" and "raised" give
    // "ticket-price-raised"; the pair has to be unique among the tests or two of them would share
    // a picture.
    void Expect(const std::string& screen, const std::string& shot) { ExpectGolden(GoldenDir(), screen + "-" + shot); }
};

TEST_P(CommercialScreensScreenshotTest, TheRevenue)
{
    // The panels are created under `screens`, so this has to run before Create.
    MakeScreens();
    OpenDrawn(MatchdayRevenuePanel::Create(screens->gameObject(), landscape));
    Expect("matchday-revenue", "season");
}

TEST_P(CommercialScreensScreenshotTest, TheTicketPriceRaised)
{
    MakeScreens();
    SetTicketPricePopUp* popUp = OpenDrawn(SetTicketPricePopUp::Create(screens->gameObject(), landscape));
    popUp->OnIncrease();
    // The press comes after the pop-up has been drawn, so one more frame is needed before the
    // raised price is in the picture.
    host::App::RunFrames(1);
    Expect("ticket-price", "raised");
}

TEST_P(CommercialScreensScreenshotTest, TheAdvertisingAtTheGround)
{
    MakeScreens();
    OpenDrawn(StadiumAdvertisingPanel::Create(screens->gameObject(), landscape));
    Expect("advertising", "season");
}

TEST_P(CommercialScreensScreenshotTest, TheSponsors)
{
    MakeScreens();
    OpenDrawn(CommercialSponsorshipPanel::Create(screens->gameObject(), landscape));
    Expect("sponsorship", "season");
}

TEST_P(CommercialScreensScreenshotTest, ACounterOffer)
{
    MakeScreens();
    SponsorshipContractPopUp* popUp = SponsorshipContractPopUp::Create(screens->gameObject(), landscape);
    // The offer is filled in between Create and OpenDrawn, so the pop-up opens with its terms in
    // place; the raise then starts from them.
    popUp->SetSponsorshipType(2, 12, 10000, 2, nullptr, nullptr, 2);
    OpenDrawn(popUp);
    popUp->IncreaseWage();
    host::App::RunFrames(1);
    Expect("sponsor-offer", "raised");
}

TEST_P(CommercialScreensScreenshotTest, TheCampaigns)
{
    MakeScreens();
    OpenDrawn(FanbaseCampaignsPanel::Create(screens->gameObject(), landscape));
    Expect("campaigns", "season");
}

TEST_P(CommercialScreensScreenshotTest, TheUpgrades)
{
    MakeScreens();
    OpenDrawn(UpgradesPanel::Create(screens->gameObject(), landscape));
    Expect("upgrades", "season");
}

// The grounds' summary as the hub shows it: without an upgrade pop-up there is no upgrade button.
TEST_P(CommercialScreensScreenshotTest, TheFacilitiesSummary)
{
    MakeScreens();
    StadiumFacilities_Panel* panel = OpenDrawn(StadiumFacilities_Panel::Create(screens->gameObject(), landscape, nullptr));
    EXPECT_FALSE(panel->upgradeButton->gameObject()->activeInHierarchy());
    Expect("facilities-snapshot", "season");
}

// The hub's fans block, from the hub as the user sees it.
TEST_P(CommercialScreensScreenshotTest, TheHubsFansBlock)
{
    // Registration comes before the build, so the commercial screens are known by the time the hub
    // is put together. MakeScreens is not called here, since the hub is built as a scene.
    CommercialScreens::Register();
    GameHubScene::Build(landscape);
    host::App::RunFrames(3);
    Expect("fans-snapshot", "hub");
}

// Each test runs once per value. The flag reads as portrait: false is labelled Landscape and true
// Portrait, and the label becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Orientations, CommercialScreensScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

/*
 * Draws each negotiation pop-up with the software renderer and compares the picture with a stored
 * one, once in landscape and once in portrait. The fixture fixes the date, names, contract and
 * wage that appear, so that the pictures repeat. A test creates its pop-up, puts it in a panel
 * group, sets the player where there is one, brings it in and runs frames until it has settled. It
 * then drives the talk by pressing buttons or setting its state, and calls Expect() with the
 * screen's name.
 */
#include "NegotiationWorld.h"
#include "support/GoldenImage.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/ProceduralArt.h"
#include "markets/transfers/TransferMarket.h"
#include "model/SquadStatus.h"
#include "model/World.h"
#include "screens/markets/HireAgentPopUp.h"
#include "screens/markets/LoanAgreement_Popup.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/TransferListPlayerPopUp.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"

#include <string>

namespace {

// The folder is found from this source file's path as compiled, so the source tree must still be
// there when the tests run.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// The negotiation pop-ups of a fixed small world and date, drawn by the software renderer.
class NegotiationScreenshotTest : public NegotiationWorld, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        NegotiationWorld::SetUp();
        // The parameter is true for portrait. Orientation, backend and the Landscape flag all have
        // to be in place before MakeScreens(), so that the screens are laid out for the right
        // shape.
        landscape = !GetParam();
        orientation = landscape ? "landscape" : "portrait";
        if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = landscape;
        backend = std::make_unique<host::SoftwareRenderBackend>(landscape ? 960 : 540, landscape ? 540 : 960);
        host::UiSystem::Install(backend.get());
        MakeTalkWorld(host::Date(2021, 7, 12));
        mine->_clubName = "Harbour Town";
        rivalA->_clubName = "Millbrook Rovers";
        rivalManager->_name = "Ian Marsh";
        target = rivalA->_squad._allPlayers[3];
        target->_playerName = "Tom Keld";
        target->_preferredPlaystyle = 2;
        target->SetContract(host::Date(2020, 7, 1), host::Date(2023, 6, 30));
        target->_wage(4000);
        target->SetSquadStatus(SquadStatus::Reserves);
        MakeScreens();
    }

    void TearDown() override
    {
        // The base class takes the world down while the backend is still installed. The caches and
        // the Landscape flag are shared by the whole process, so they are put back for later
        // tests; the backend itself lives until the fixture object is destroyed.
        NegotiationWorld::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        DataManager::Landscape = true;
    }

    template <typename Panel>
    Panel* InGroup(Panel* panel)
    {
        // The pop-up is put in a group of its own before the frames run and is handed back with
        // its own type, so a test can create and register it in one line.
        PanelGroup group;
        group.m_groupID = "Negotiation";
        group.m_panels = {panel};
        manager->m_panelGroups.push_back(group);
        // The manager hands the panels their group as it starts.
        host::App::RunFrames(2);
        return panel;
    }

    void Expect(const std::string& screen)
    {
        // The orientation is part of the file name, as in markets-fee-portrait.png, so each layout
        // has its own picture.
        golden::ExpectMatchesGolden(*backend, GoldenDir(), screen + "-" + orientation + ".png");
    }

    static void Press(const char* button)
    {
        host::GameObject::Find(button)->GetComponent<host::Button>()->Press();
        host::App::RunFrames(2);
    }

    bool landscape = true;
    std::string orientation;
    std::unique_ptr<host::SoftwareRenderBackend> backend;
    Player* target = nullptr;
};

TEST_P(NegotiationScreenshotTest, TheFeeTalkAsksForMore)
{
    auto* popUp = InGroup(TransfersMakeOfferPopUp::Create(screens->gameObject(), landscape));
    ASSERT_TRUE(popUp->SetPlayer(target, -1));
    popUp->BringIn();
    host::App::RunFrames(30);
    ASSERT_EQ(popUp->Talk().currentState, FeeTalk::TransferOfferState::makeInitialOffer);
    // A bid between three quarters of the club's least fee and that fee.
    FeeTalk& talk = popUp->Talk();
    // A club that asks for more than the valuation.
    talk.minimumFee = talk.valuation * 5 / 4;
    Press("increaseOfferBtn");
    ASSERT_GE(talk.GetActualOffer(), 0.75 * talk.minimumFee);
    ASSERT_LT(talk.GetActualOffer(), talk.minimumFee);
    Press("acceptBtn");
    ASSERT_EQ(talk.currentState, FeeTalk::TransferOfferState::improveOffer);
    host::App::RunFrames(10);
    // Typed so far, then the touch that shows the rest.
    EXPECT_LT(talk.speech.LettersShown(), talk.speech.Letters());
    // Touching the speech finishes the typing, so the picture does not depend on how many letters
    // the frames had shown.
    Press("avatarText");
    EXPECT_TRUE(talk.speech.Typed());
    Expect("markets-fee");
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(*target), talk.GetActualOffer());
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(*target), 1);
}

TEST_P(NegotiationScreenshotTest, TheContractTalkOpensAndMakesItsFinalOffer)
{
    // The fee has to be on record in the market before the contract talk is opened for another
    // club's player.
    TransferMarket::PlayerTransferBidMade(*target, 900000, true, true);
    auto* popUp = InGroup(StaffRenewContractPopUp::Create(screens->gameObject(), landscape));
    ASSERT_TRUE(popUp->SetPlayer(target, 0));
    popUp->BringIn();
    host::App::RunFrames(30);
    ContractTalk& talk = popUp->Talk();
    // Past the intro at once, rather than waiting out its typing.
    talk.Update(10.0f);
    // The speech is composed for the new state and then shown whole. Without that the picture
    // would catch it half typed.
    talk.ComposeSpeech();
    talk.speech.ShowWhole();
    popUp->Refresh();
    host::App::RunFrames(2);
    ASSERT_EQ(talk.currentState, ContractTalk::WageOfferState::makeInitialOffer);
    Expect("markets-contract");

    // A close offer: the agent answers with his final figure.
    talk.term = std::clamp(talk.term, talk.minDesiredTerm, talk.maxDesiredTerm);
    const ContractTalk::Package package = talk.GetPackage();
    talk.wage = package.demandedWage;
    // Wage and term are met and only the signing-on fee is halved. This rates as Close, which
    // draws the final offer where a full match would agree the deal.
    talk.signingOnFeeAmount = package.demandedFee / 2;
    ASSERT_EQ(talk.GetOfferQuality(), ContractTalk::OfferQuality::Close);
    Press("acceptBtn");
    ASSERT_EQ(talk.currentState, ContractTalk::WageOfferState::finalOffer);
    talk.speech.ShowWhole();
    host::App::RunFrames(2);
    Expect("markets-contract-final");
}

TEST_P(NegotiationScreenshotTest, TheListingOfASurplusPlayer)
{
    Player& mineToList = *mine->_squad._allPlayers[2];
    mineToList._playerName = "Sam Rook";
    // The status is set before the pop-up is given the player, so the listing opens for a surplus
    // one.
    mineToList.SetSquadStatus(SquadStatus::Surplus);
    auto* listing = InGroup(TransferListPlayerPopUp::Create(screens->gameObject(), landscape));
    ASSERT_TRUE(listing->SetPlayer(&mineToList, 0));
    listing->BringIn();
    host::App::RunFrames(30);
    Press("increaseFeeBtn");
    Expect("markets-listing");
}

TEST_P(NegotiationScreenshotTest, TheLoanShowsItsTwoOffers)
{
    auto* loan = InGroup(LoanAgreement_Popup::Create(screens->gameObject(), landscape));
    ASSERT_TRUE(loan->SetPlayer(target));
    loan->BringIn();
    host::App::RunFrames(30);
    // The state is set directly instead of being played through, so Refresh() is needed to bring
    // the panel up to date before the picture is taken.
    loan->Talk().SetState(LoanTalk::LoanNegState::showOffers);
    loan->Talk().speech.ShowWhole();
    loan->Refresh();
    host::App::RunFrames(2);
    // Stops here if the second offer is missing, as the picture is meant to show both.
    ASSERT_TRUE(loan->Talk().option2.offered);
    Expect("markets-loan");
}

TEST_P(NegotiationScreenshotTest, TheAgentsWithTheUsersOwnDisabled)
{
    // Agent 2 is already the user's own, and 100 coins are too few for agent 0. The picture is
    // taken before the press, which must leave agent 2 in place.
    user().SetAgent(2);
    user()._coins = 100;
    auto* agents = InGroup(HireAgentPopUp::Create(screens->gameObject(), landscape));
    agents->BringIn();
    host::App::RunFrames(30);
    Expect("markets-agent");
    Press("agentBtns0");
    EXPECT_EQ(user().GetAgent(), 2) << "too few coins";
}

// Every test runs twice, false for landscape and true for portrait, and the name printed for each
// run says which.
INSTANTIATE_TEST_SUITE_P(Orientations, NegotiationScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

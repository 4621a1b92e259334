/*
 * Tests the physio's pop-up for an injured player: what it shows, and what buying a rehab does to
 * recovery, coins and the ticker tape. The tests set the injury through fitness, open the window
 * with ShowInjuredPlayer and press its purchase. Two of them check that nothing is charged, once
 * for a fit player and once for one removed while the window is open.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/World.h"
#include "screens/messages/PhysioPopUp.h"
#include "services/StoreManager.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The physio pop-up in its group over a small league, drawn by the software renderer.
class PhysioPopUpTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 9, 1}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        World::SetMyClub(mine);
        MakeScreens();
        // The queue is read here, not shown.
        ShownPopUps::tickerTapeShowingMsg = true;
        physio = &AddStaff(*mine, StaffType::Physiotherapist, 60);
        player = &AddPlayer(mine);
        player->_playerName = "Tom Keld";
        player->_injuryIndex = 0;
        popUp = PhysioPopUp::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(popUp);
        popUp->Dismiss();
        host::App::RunFrames(30);
    }

    // Injured with `days` to recovery.
    void InjuredFor(int days) { player->_fitness = 60.0f - static_cast<float>(days) * player->GetDailyFitnessIncrease(); }

    void Open()
    {
        popUp->ShowInjuredPlayer(player);
        host::App::RunFrames(30);
    }

    bool ReportQueued() const { return TickerTapeList::IsTickerTapePending(TickerTapePanelType::PlayerReturnsRehab); }

    Staff* physio = nullptr;
    Player* player = nullptr;
    PhysioPopUp* popUp = nullptr;
};

TEST_P(PhysioPopUpTest, TheInjuryItsRecoveryAndThePrice)
{
    // InjuredFor works back from a fitness of 60: at a daily gain of 0.5, 12 days mean 54. With a
    // gain of zero the fitness would stay at 60, so the gain is checked first.
    ASSERT_GT(player->GetDailyFitnessIncrease(), 0.0f);
    InjuredFor(12);
    Open();
    EXPECT_EQ(popUp->TextOf("playerName"), "Tom Keld");
    EXPECT_EQ(popUp->TextOf("returnToTrainingIn"), "12 days");
    EXPECT_EQ(popUp->TextOf("costText"), std::to_string(StoreManager::GetPlayerRehabPrice(*player)));
    EXPECT_TRUE(popUp->BuyShown());
    ExpectGolden(GoldenDir(), "physio");
}

TEST_P(PhysioPopUpTest, ABoughtRehabHalvesTheRecoveryAndThePhysioReportsWhileDaysRemain)
{
    store.CurrentUser->_coins = 100000;
    struct Case {
        int days;
        bool physioThere;
        bool report;
    };
    // Six days become three and the physio reports; four become two, which brings no report. The
    // last case shows that without a physio even three days left bring none.
    for (const Case& c : {Case{6, true, true}, Case{4, true, false}, Case{6, false, false}}) {
        TickerTapeList::ClearAllMessages();
        mine->_staffController->SetStaffMember(StaffType::Physiotherapist, c.physioThere ? physio : nullptr);
        // Fitness is set anew each round, since the purchase before has already changed it.
        InjuredFor(c.days);
        Open();
        popUp->PurchasePressed();
        host::App::RunFrames(30);
        EXPECT_EQ(player->GetEstimatedDaysLeftUntilRecovery(), c.days / 2) << c.days;
        EXPECT_EQ(ReportQueued(), c.report) << c.days << " physio " << c.physioThere;
    }
}

TEST_P(PhysioPopUpTest, NothingToBuyForAFitPlayer)
{
    player->_injuryIndex = -1;
    player->_fitness = 90.0f;
    // The label's text is kept because opening for a fit player must leave it as it was.
    // PurchasePressed is called although the button is hidden, and must still take no coins.
    const std::string before = popUp->TextOf("injury");
    store.CurrentUser->_coins = 100000;
    Open();
    EXPECT_EQ(popUp->TextOf("injury"), before);
    EXPECT_EQ(popUp->TextOf("returnToTrainingIn"), "0 days");
    EXPECT_FALSE(popUp->BuyShown());
    popUp->PurchasePressed();
    EXPECT_EQ(store.CurrentUser->_coins, 100000);
}

TEST_P(PhysioPopUpTest, APlayerGoneFromTheWorldWhileTheWindowWaitsBuysNothing)
{
    InjuredFor(12);
    store.CurrentUser->_coins = 100000;
    Open();
    const int16_t gone = player->_pID;
    // The squad's pointer goes before the player it points to, and the id was copied while he
    // still existed. After the removal the fixture's own pointer would dangle, so it is set to
    // null; the pop-up, still open, has to manage without him.
    std::erase(mine->_squad._allPlayers, player);
    store.world.RemovePlayersIf([gone](const Player& p) { return p._pID == gone; });
    player = nullptr;
    popUp->PurchasePressed();
    EXPECT_EQ(store.CurrentUser->_coins, 100000);
    EXPECT_FALSE(ReportQueued());
}

INSTANTIATE_TEST_SUITE_P(Layouts, PhysioPopUpTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace

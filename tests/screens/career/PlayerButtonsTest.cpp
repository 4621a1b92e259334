/*
 * Checks the two staff-card buttons that lead to the physio pop-up, one for an injured player and
 * one for a scholar. A button is given its player, then its target panel, and a press either opens
 * that panel or, for the injured player at a club with a high medical level, raises a warning
 * instead. The warnings sit in a static list shared by the whole process, so they are cleared
 * around each test and between presses.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "messages/ShownPopUps.h"
#include "model/InjuryData.h"
#include "model/World.h"
#include "screens/career/InjuredPlayerBtn.h"
#include "screens/career/YouthPlayerBtn.h"
#include "screens/messages/PhysioPopUp.h"
#include "ui/framework/WarningPopUpList.h"

namespace {

// The scholar's and the injured player's buttons of the staff cards, over a small league.
class PlayerButtonsTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 9, 1}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        World::SetMyClub(mine);
        MakeScreens();
        WarningPopUpList::HardReset();
        ShownPopUps::tickerTapeShowingMsg = true;
        player = &AddPlayer(mine);
        player->_playerName = "Tom Keld";
        // An index of 0 or more names an injury, and the tests compare the button's text with the
        // name for 2.
        player->_injuryIndex = 2;
        popUp = PhysioPopUp::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(popUp);
        // The pop-up starts closed, so finding it active later proves that a press opened it.
        popUp->Dismiss();
        host::App::RunFrames(30);
    }

    // Warnings left in the static list would otherwise show up in the next test.
    void TearDown() override
    {
        WarningPopUpList::HardReset();
        DrawnHubWorld::TearDown();
    }

    Player* player = nullptr;
    PhysioPopUp* popUp = nullptr;
};

TEST_P(PlayerButtonsTest, TheInjuredButtonShowsTheInjuryAndKeepsItForANegativeIndex)
{
    InjuredPlayerBtn* button = InjuredPlayerBtn::Create(screens->gameObject());
    button->SetPlayer(player);
    EXPECT_EQ(button->playerName->text(), "Tom Keld");
    EXPECT_EQ(button->injury->text(), InjuryData::GetInjuryName(2));
    EXPECT_EQ(button->returnDate->text(), player->GetEstimatedDaysLeftUntilRecoveryString());
    EXPECT_EQ(button->position->text(), host::Localisation::Get(Player::GetExactRoleString(player->_position)));

    // With -1 there is no injury to name, so the refresh must leave the old text and not look up a
    // name with a negative index.
    player->_injuryIndex = -1;
    button->UpdateButton();
    EXPECT_EQ(button->injury->text(), InjuryData::GetInjuryName(2));
}

TEST_P(PlayerButtonsTest, AMedicalCentreAtLevelFiveRehabilitatesWithoutThePhysio)
{
    InjuredPlayerBtn* button = InjuredPlayerBtn::Create(screens->gameObject());
    button->SetPlayer(player);

    // Without a target panel a press does nothing at all.
    mine->_medicalLevel = 5;
    button->OnClick();
    EXPECT_TRUE(WarningPopUpList::Warnings().empty());

    button->SetTargetPanel(popUp);
    button->OnClick();
    ASSERT_EQ(WarningPopUpList::Warnings().size(), 1u);
    // At level 5 the press is answered by this message, and the physio stays closed even after the
    // frames have run.
    EXPECT_EQ(WarningPopUpList::Warnings().front().messageText, host::Localisation::Get("MedicalRehabWarning"));
    host::App::RunFrames(30);
    EXPECT_FALSE(popUp->IsActive());

    WarningPopUpList::HardReset();
    // Level 4 is just below the limit, so the same button now opens the pop-up with the player's
    // name.
    mine->_medicalLevel = 4;
    button->OnClick();
    host::App::RunFrames(30);
    EXPECT_TRUE(popUp->IsActive());
    EXPECT_EQ(popUp->TextOf("playerName"), "Tom Keld");
}

TEST_P(PlayerButtonsTest, TheScholarsButtonShowsHisNameAndOpensThePhysio)
{
    YouthPlayerBtn* button = YouthPlayerBtn::Create(screens->gameObject());
    // A press before any player or panel is set must pass without effect.
    button->OnClick();
    button->SetPlayer(player);
    EXPECT_EQ(button->playerName->text(), "Tom Keld");
    // The player does have injury index 2, yet the scholar's button leaves the injury text empty.
    EXPECT_TRUE(button->injury->text().empty());
    button->SetTargetPanel(popUp);
    // Level 5 would divert the injured player's button to a warning. The scholar's button ignores
    // it and opens the physio.
    mine->_medicalLevel = 5;
    button->OnClick();
    host::App::RunFrames(30);
    EXPECT_TRUE(popUp->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlayerButtonsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace

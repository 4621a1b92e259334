/*
 * Opens the academy's panels over scholars placed straight into the two year lists, then reads
 * back rows, buttons, colours and grid sizes. Scholar creates a player in the test world and
 * stores a pointer to him in a year's slot, and the panels find him through those shared lists.
 * The lists therefore have to be filled before a panel opens and cleared after each test.
 */
#include "ClubScreensWorld.h"

#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "screens/career/PlayerInfoEntry.h"
#include "screens/career/ProspectListEntry.h"
#include "simulation/YouthManager.h"
#include "ui/club/AcademyManager_Panel.h"
#include "ui/club/TrainingGroundYouth_Panel.h"
#include "ui/club/YouthAcademyPanel.h"

#include <string>

// The academy's screens over the user's scholars.
class AcademyScreensTest : public ClubScreensWorld {
protected:
    // The year lists are shared and hold plain pointers to the world's players, so they are
    // emptied before the world is torn down; otherwise they would point to players that are gone.
    void TearDown() override
    {
        YouthManager::HardReset();
        ClubScreensWorld::TearDown();
    }

    // The player is added without a squad and given his club id by hand. The tests use -20 for
    // first years, -10 for second years and a real club's id for one who has signed.
    Player& Scholar(YouthManager::Year& year, size_t place, int16_t clubID)
    {
        Player& player = AddPlayer(nullptr);
        player._clubID = clubID;
        player._playerName = "Scholar " + std::to_string(player._pID);
        player._dateOfBirth = "1/1/2004";
        year[place] = &player;
        return player;
    }
};

TEST_F(AcademyScreensTest, EveryScholarOfBothYearsHasARowFirstYearsFirst)
{
    for (size_t i = 0; i < YouthManager::PlacesPerYear; ++i) {
        Scholar(YouthManager::firstYearScholars, i, -20);
        Scholar(YouthManager::secondYearScholars, i, -10);
    }
    auto* panel = YouthAcademyPanel::Create(screens->gameObject(), true);
    OpenInOwnGroups(panel);
    ASSERT_EQ(panel->youthPlayers.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_TRUE(panel->youthPlayers[i]->gameObject()->activeSelf()) << i;
        // Both years are full at eight places each, so rows 0 to 7 are the first years and row 8
        // is place 0 of the second.
        const Player* expected = i < 8 ? YouthManager::firstYearScholars[i] : YouthManager::secondYearScholars[i - 8];
        EXPECT_EQ(panel->youthPlayers[i]->GetPlayer(), expected) << i;
    }
    EXPECT_EQ(panel->selectedPlayer, nullptr);
}

TEST_F(AcademyScreensTest, ASignedScholarShowsHisMaturityAndNoProfileButton)
{
    Player& scholar = Scholar(YouthManager::secondYearScholars, 0, -10);
    // The id of the user's own club is what marks this scholar as signed.
    Player& signed_ = Scholar(YouthManager::secondYearScholars, 1, mine->_clubID);
    auto* panel = YouthAcademyPanel::Create(screens->gameObject(), true);
    OpenInOwnGroups(panel);
    EXPECT_FALSE(panel->youthPlayers[2]->gameObject()->activeSelf()) << "the rows left over stay hidden";
    struct Case {
        Player* player;
        bool profile;
    } cases[] = {{&scholar, true}, {&signed_, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player->_playerName);
        panel->OnSelectPlayer(c.player);
        EXPECT_EQ(panel->playerName->text(), c.player->_playerName);
        EXPECT_EQ(panel->viewProfileBtn->activeSelf(), c.profile);
        EXPECT_EQ(panel->maturityString->activeSelf(), !c.profile);
    }
    // Selecting nobody must clear the name and hide both the button and the maturity text left by
    // the signed scholar.
    panel->OnSelectPlayer(nullptr);
    EXPECT_EQ(panel->playerName->text(), "");
    EXPECT_FALSE(panel->viewProfileBtn->activeSelf());
    EXPECT_FALSE(panel->maturityString->activeSelf());
}

TEST_F(AcademyScreensTest, TheProspectGridHoldsTheSecondYearsInTwoLines)
{
    // Two lines mean half as many columns, rounded up: 3 and 4 prospects both need 2 columns, so 2
    // * 200 plus one gap of 16. With none, the gap that is taken off leaves -16.
    EXPECT_FLOAT_EQ(AcademyManager_Panel::GridRight(0, 200, 16), -16);
    EXPECT_FLOAT_EQ(AcademyManager_Panel::GridRight(3, 200, 16), 2 * 200 + 16);
    EXPECT_FLOAT_EQ(AcademyManager_Panel::GridRight(4, 200, 16), 2 * 200 + 16);
    Scholar(YouthManager::firstYearScholars, 0, -20);
    // He sits in place 3 with empty places before him, yet the panel must build exactly one row:
    // empty places and first years get none.
    Player& second = Scholar(YouthManager::secondYearScholars, 3, -10);
    auto* panel = AcademyManager_Panel::Create(screens->gameObject(), true);
    OpenInOwnGroups(panel);
    ASSERT_EQ(panel->rows.size(), 1u);
    EXPECT_EQ(panel->rows[0]->_player, &second);
    EXPECT_EQ(panel->rows[0]->_academyParentPanel, panel);
}

TEST_F(AcademyScreensTest, TheTrainingGroundsLevelsColourTheirSteps)
{
    mine->_trainingLevel = 3;
    mine->_youthLevel = 1;
    auto* panel = TrainingGroundYouth_Panel::Create(screens->gameObject(), true);
    OpenInOwnGroups(panel);
    for (size_t i = 0; i < panel->tgUpgardeImages.size(); ++i) {
        // A level lights that many steps from the left, so level 3 colours steps 0 to 2 as owned
        // and level 1 just step 0.
        EXPECT_EQ(panel->tgUpgardeImages[i]->color(), i < 3 ? panel->ownedCol : panel->unownedCol) << i;
        EXPECT_EQ(panel->acUpgardeImages[i]->color(), i < 1 ? panel->ownedCol : panel->unownedCol) << i;
    }
    EXPECT_NE(panel->trainingGroundLevel->text().find('3'), std::string::npos);
}

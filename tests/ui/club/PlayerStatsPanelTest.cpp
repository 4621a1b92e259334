/*
 * Checks which league the statistics screen opens on, how its rows are ranked, and when a choice
 * or a language change takes effect. The fixture builds an English and a Spanish league with known
 * goal counts, and the tests steer the panel through its dropdowns and its bring-in. Dropdown
 * changes are applied on the next frame, so a frame must run before the rows or the chosen country
 * are read.
 */
#include "ClubScreensWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "screens/services/SettingsPanel.h"
#include "ui/club/PlayerStatsPanel.h"

#include <string>

// The league statistics screen over two leagues: the user's in England and one in Spain.
class PlayerStatsPanelTest : public ClubScreensWorld {
protected:
    // The goals are added out of order so that the ranking has work to do. The Spanish scorer's 12
    // beats all the English ones, so he would lead the list if the leagues were mixed.
    void SetUp() override
    {
        ClubScreensWorld::SetUp();
        Club& spanish = AddClub(Country::Spain);
        AddLeague({&spanish}, Country::Spain);
        for (int goals : {3, 9, 5}) Scorer(*mine, goals);
        Scorer(spanish, 12);
        panel = PlayerStatsPanel::Create(screens->gameObject(), true);
    }

    // The name carries the goals, which lets a test read the order from the texts. Passes are left
    // unset, and the accuracy check relies on that.
    Player& Scorer(Club& club, int goals)
    {
        Player& player = AddPlayer(&club);
        player._playerName = "Scorer " + std::to_string(goals);
        player.GetSeasonStats()._leagueGoals = static_cast<uint16_t>(goals);
        player.GetSeasonStats()._matchesPlayed = 10;
        return player;
    }

    // The first call gives the panel its group and later calls bring it in again, so a test can
    // use Open for both the first visit and a return.
    void Open()
    {
        if (manager->m_panelGroups.empty()) OpenInOwnGroups(panel);
        else panel->BringIn(true);
        host::App::RunFrames(2);
    }

    // The result is used as a dropdown value, which works because the options stand in the order
    // of activeCountries. It is -1 if Spain is not listed.
    int SpainIndex() const
    {
        for (size_t i = 0; i < panel->activeCountries.size(); ++i)
            if (panel->activeCountries[i] == Country::Spain) return static_cast<int>(i);
        return -1;
    }

    PlayerStatsPanel* panel = nullptr;
};

// Goals of 3, 9 and 5 must come out as 9, 5, 3, so the first and last rows are enough to prove the
// order.
TEST_F(PlayerStatsPanelTest, OpensOnTheUsersLeagueRankedByGoals)
{
    Open();
    EXPECT_EQ(panel->_country, Country::England);
    EXPECT_EQ(panel->_tier, 1);
    const auto rows = panel->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->_playerName->text(), "Scorer 9");
    EXPECT_EQ(rows[2]->_playerName->text(), "Scorer 3");
    // No passes made: no accuracy to show.
    EXPECT_EQ(rows[0]->_passingAccuracy->text(), host::Localisation::Get("NotApplicable"));
}

// The club is taken away before the first opening, since that is when the panel picks its country.
TEST_F(PlayerStatsPanelTest, WithoutAClubTheFirstCountryAndItsTopLeague)
{
    GameController::Instance->SetClub(nullptr, false, false, false);
    Open();
    EXPECT_EQ(panel->_countryDropdown->value(), 0);
    EXPECT_EQ(panel->_country, panel->activeCountries.front());
    EXPECT_EQ(panel->_tier, 1);
}

// Reopening alone keeps Spain. Only after ClearOnReturnHome does the next opening go back to the
// user's league.
TEST_F(PlayerStatsPanelTest, AChoiceIsKeptFromASubScreenAndForgottenAtTheHub)
{
    Open();
    panel->_countryDropdown->SetValue(SpainIndex());
    host::App::RunFrames(1);
    ASSERT_EQ(panel->_country, Country::Spain);
    ASSERT_EQ(panel->Rows().size(), 1u) << "the rows of the other league are gone";
    Open();
    EXPECT_EQ(panel->_country, Country::Spain) << "back from a screen opened from it";
    panel->ClearOnReturnHome();
    Open();
    EXPECT_EQ(panel->_country, Country::England) << "opened again from the hub";
}

// A change of dropdown only notes that the ranking is out of date. The counter stays put after
// both changes and rises by one when the next frame does the work for them together.
TEST_F(PlayerStatsPanelTest, TwoChangesInOneFrameRebuildTheRankingOnce)
{
    Open();
    const int before = panel->rebuilds;
    panel->_countryDropdown->SetValue(SpainIndex());
    panel->_statSelect->SetValue(static_cast<int>(PlayerStatsPanel::StatType::Played));
    EXPECT_EQ(panel->rebuilds, before);
    host::App::RunFrames(1);
    EXPECT_EQ(panel->rebuilds, before + 1);
    EXPECT_EQ(panel->_sortType, PlayerStatsPanel::StatType::Played);
}

// The event empties the options at once, and the next bring-in fills them again without waiting
// for a frame.
TEST_F(PlayerStatsPanelTest, ALanguageChangeRewritesTheOptionsAtTheNextOpening)
{
    Open();
    ASSERT_FALSE(panel->_countryDropdown->options().empty());
    SettingsPanel::OnChangeLanguageAction.Invoke();
    EXPECT_TRUE(panel->_countryDropdown->options().empty());
    EXPECT_TRUE(panel->_statSelect->options().empty());
    panel->BringIn(true);
    EXPECT_EQ(panel->_countryDropdown->options().size(), panel->activeCountries.size());
    EXPECT_EQ(panel->_statSelect->options().size(), 6u);
}

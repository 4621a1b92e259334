// The result screen of a cup tie decided on penalties, drawn with its three posts grown in: the
// shoot-out's counts stand in parentheses for the scores, and the round is named.
#include "ui/DrawnHubWorld.h"

#include "competitions/CompetitionManager.h"
#include "host/core/App.h"
#include "host/ui/Text.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "screens/matchday/EndMatchPanel.h"
#include "screens/matchday/LiveMatchScreens.h"
#include "screens/media/SocialMedisTweets.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "support/WorldBuilder.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

class MatchResultScreenshotTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawHarbourTownScreens({{2020, 10, 3}, 17, 0, 0});
        rivalA->_clubName = "Quay Rovers";
        Player& captain = AddPlayer(mine);
        captain._playerName = "A.Keel";
        captain._avatarID = 4242;
        mine->_squad._lastStartingEleven = {&captain};
        // The fan's post is signed by someone of the data store, the player's by one of the
        // match squad's eleven.
        Staff& fan = AddStaff(*rivalA, StaffType::Coach, 40);
        fan._name = "T.Harbour";
        fan._avatarID = 777;
        ASSERT_NE(mine->_squadController, nullptr);
        MatchSquad& squad = mine->_squadController->GetMatchSquad();
        squad._activePlayers.fill(nullptr);
        squad._activePlayers[0] = &captain;
        CompetitionManager::InitialiseCups();
    }
};

TEST_P(MatchResultScreenshotTest, ACupTieWonOnPenaltiesShowsTheShootOutsCounts)
{
    // 1-1 after extra time, 4-3 on penalties: the stored scores hold the shoot-out's goals.
    Fixture& tie = AddPlayedFixture("E_1C", *mine, *rivalA, DateManager::gameDate, 5, 4, 9);
    tie._homePenalties = 4;
    tie._awayPenalties = 3;
    GameController::Instance->_todaysFixture = &tie;
    const LiveMatchScreens::Panels match = LiveMatchScreens::Create(screens->gameObject(), landscape);
    match.endMatch->fixture = &tie;
    OpenDrawn(match.endMatch);
    ASSERT_TRUE(host::App::RunUntil([&match] { return match.endMatch->playerTweet->CanAdvance(); }, 300)) << "each post grows in";

    EXPECT_EQ(match.endMatch->facts.homeTeamScore->text(), "(4)");
    EXPECT_EQ(match.endMatch->facts.awayTeamScore->text(), "(3)");
    EXPECT_FALSE(match.endMatch->facts.roundName->text().empty());
    ExpectGolden(GoldenDir(), "match-result-shootout");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MatchResultScreenshotTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace

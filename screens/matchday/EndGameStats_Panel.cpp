/*
 * Fills the player rows after a match and leaves the screen in one or two steps. BringIn draws the
 * facts, the score and the player rows; without away rows, Continue first reuses the same rows for
 * the other side, with page remembering that, and only the next call enters the post-match scene.
 * Both draw through ShowColumn, which takes its players from PlayedFor.
 */
#include "screens/matchday/EndGameStats_Panel.h"

#include "competitions/Fixture.h"
#include "model/Club.h"
#include "model/Player.h"
#include "screens/matchday/HTPlayerDisplay.h"
#include "screens/media/PostMatchScene.h"
#include "simulation/GameController.h"

Fixture* EndGameStats_Panel::Match() const
{
    if (fixture) return fixture;
    return GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr;
}

std::vector<Player*> EndGameStats_Panel::PlayedFor(const Club& club)
{
    std::vector<Player*> played = club._squad._lastStartingEleven;
    // A negative start time leaves a substitute out. Substitutes go after the eleven because
    // ShowColumn tells them apart by position alone.
    for (Player* sub : club._squad._lastStartingSubs)
        if (sub && sub->_lastMatchStats._startTime >= 0) played.push_back(sub);
    return played;
}

void EndGameStats_Panel::ShowColumn(const std::vector<HTPlayerDisplay*>& rows, const Club* club, const Player* star) const
{
    const std::vector<Player*> played = club ? PlayedFor(*club) : std::vector<Player*>();
    // Those after the eleven came on from the bench.
    const size_t starters = club ? club->_squad._lastStartingEleven.size() : 0;
    // With eleven starters and two substitutes used, rows 0 to 10 are starters, 11 and 12
    // substitutes, and any later row is still set, with a null player.
    for (size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k]) continue;
        Player* player = k < played.size() ? played[k] : nullptr;
        rows[k]->SetPlayer(player, player && player == star, k >= starters);
    }
}

void EndGameStats_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    Fixture* match = Match();
    if (!calledByManager || !match) return;
    facts.Fill(*match, true);
    facts.ShowFinalScore(*match);
    const Player* star = match->GetStarPlayer();
    if (!_awayPlayers.empty()) {
        ShowColumn(_homePlayers, match->_homeTeam, star);
        ShowColumn(_awayPlayers, match->_awayTeam, star);
        return;
    }
    const Club* mine = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    ShowColumn(_homePlayers, mine, star);
}

void EndGameStats_Panel::Continue()
{
    Fixture* match = Match();
    if (_awayPlayers.empty() && page == 1 && match) {
        const Club* mine = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
        // The user's side was shown first, so this picks the opponent: the away club if the user
        // is at home, otherwise the home club.
        ShowColumn(_homePlayers, match->_homeTeam == mine ? match->_awayTeam : match->_homeTeam, match->GetStarPlayer());
        page = 2;
        return;
    }
    PostMatchScene::Enter();
}

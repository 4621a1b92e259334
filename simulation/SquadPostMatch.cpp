// The squad after a match (sharpness, bans, statistics), the star and worst player of the last
// match, the squad-wide boosts and the dressing room.
#include "simulation/SquadController.h"

#include "competitions/Fixture.h"
#include "host/core/Random.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"

#include <algorithm>

namespace {

// Match seconds per point of sharpness, and the most a match gives.
constexpr int kSecondsPerSharpnessPoint = 600;
constexpr int kMaxSharpnessGain = 10;
// Applied whole to a player who did not appear, so sharpness drops with each friendly or
// competitive match he sits out.
constexpr int kLeftOutSharpness = -4;
constexpr int kU23Sharpness = 10;
// Season yellow-card totals that ban, and for how many matches.
constexpr std::pair<int, int> kYellowCardBans[] = {{5, 1}, {10, 2}, {15, 3}};

bool Contains(const std::vector<Player*>& list, const Player* player)
{
    return std::find(list.begin(), list.end(), player) != list.end();
}

// Turns time on the pitch into sharpness. A starter with no end time in a match of 5400 seconds
// gets 5400 / 600 = 9, and one coming on at 3600 gets 3. An end time not after the start counts as
// playing to the final whistle. The integer division drops part points.
int SharpnessChange(const PlayerMatchStats& stats, int matchDuration)
{
    if (stats._startTime < 0) return kLeftOutSharpness;
    const int end = stats._endTime > stats._startTime ? stats._endTime : matchDuration;
    return std::clamp((end - stats._startTime) / kSecondsPerSharpnessPoint, 0, kMaxSharpnessGain);
}

void BanForYellowCards(Player& player)
{
    if (player._lastMatchStats._yellowCards == 0) return;
    // Read after UpdateSeasonStats in PostMatchUpdate. The check above keeps a total that rests at
    // 5 from banning him again after later matches without a card.
    const int total = player._seasonStats._yellowCards;
    for (const auto& [cards, matches] : kYellowCardBans)
        if (total == cards) player.SuspendPlayer(matches, false, true);
}

// The sharpness gain is flat, whatever the minutes played, while a keeper loses far less fitness
// than an outfield player.
void U23MatchFitness(Player& player)
{
    player.AdjustMatchSharpness(kU23Sharpness);
    const bool keeper = player.GetRole() == PlayerRole::GoalKeeper;
    player.DecrementFitness(keeper ? host::Random::Range(10, 20) : host::Random::Range(90, 110));
}

} // namespace

void SquadController::PostMatchUpdate(bool friendlyMatch, bool u23Match, bool leagueMatch, int matchDuration,
                                      Player* starPlayer)
{
    Club::Squad& squad = _parentClub->_squad;
    const bool competitive = !friendlyMatch && !u23Match;
    if (competitive) {
        for (Player* player : squad._allPlayers) {
            if (!player) continue;
            player->UpdateAvailabilityStat();
            // Served before the new bans are given out at the end of this method, so a ban earned
            // in this match is not reduced by it.
            if (player->IsSuspended()) player->DecrementSuspension();
        }
        // FinishFixture passes the same star to both clubs; the club check makes sure he is
        // counted once.
        if (starPlayer && starPlayer->GetClub() == _parentClub) starPlayer->IncrementStarPlayerStat();
    }

    // An under-23 match touches the user's club alone and leaves sharpness elsewhere as it was.
    if (u23Match) {
        if (_parentClub->IsUsersClub())
            for (Player* player : _parentClub->GetAllPlayersInU23Match())
                if (player) U23MatchFitness(*player);
    } else {
        for (Player* player : squad._allPlayers) {
            if (!player) continue;
            // Statistics left from an earlier match are not this one's: a player outside this
            // line-up did not play.
            if (!Contains(squad._lastStartingEleven, player) && !Contains(squad._lastStartingSubs, player))
                player->ClearLastMatchStats();
            player->AdjustMatchSharpness(SharpnessChange(player->_lastMatchStats, matchDuration));
            player->UpdateLoanPlayerStats(player == starPlayer, matchDuration);
        }
    }

    // Friendlies and under-23 matches stop here: they add no season statistics and no bans.
    if (!competitive) return;
    for (const std::vector<Player*>* list : {&squad._lastStartingEleven, &squad._lastStartingSubs}) {
        for (Player* player : *list) {
            // A negative start time marks someone who was listed but never came on.
            if (!player || player->_lastMatchStats._startTime < 0) continue;
            player->UpdateSeasonStats(leagueMatch, player == starPlayer, matchDuration);
            BanForYellowCards(*player);
        }
    }
}

// Rests players only when the club's rating beats the opponent's by more than the margin. In the
// league, 80 against 73 rests them (79 < 80), while 80 against 74 does not. Fixture types without
// a margin use the default.
SquadController::SelectionPreference SquadController::GetMatchPreference(const Fixture& fixture, Club& club,
                                                                         Club& opponent)
{
    if (fixture._fixtureType == FixtureType::Friendly) return SelectionPreference::RaiseSharpness;
    int margin = -1;
    if (fixture._fixtureType == FixtureType::DomCup) margin = 5;
    if (fixture._fixtureType == FixtureType::League) margin = 6;
    if (margin < 0) return SelectionPreference::Default;
    return opponent.GetClubRating() + margin < club.GetClubRating() ? SelectionPreference::RestPlayers
                                                                    : SelectionPreference::Default;
}

void SquadController::PickSidesForFixture(Fixture& fixture)
{
    Club& home = *fixture._homeTeam;
    Club& away = *fixture._awayTeam;
    // The clubs swap places in the second call, so each is judged from its own side. Both
    // selections must be made before StoreMatchLineup, which copies the match squad they fill.
    home._squadController->AutoSelectSquad(GetMatchPreference(fixture, home, away));
    away._squadController->AutoSelectSquad(GetMatchPreference(fixture, away, home));
    for (Club* club : {&home, &away}) club->_squadController->StoreMatchLineup();
}

void SquadController::FinishFixture(Fixture& fixture, int matchDuration)
{
    Player* star = fixture.GetStarPlayer();
    const bool friendly = fixture._fixtureType == FixtureType::Friendly;
    const bool u23 = fixture._fixtureType == FixtureType::U23;
    const bool league = fixture._fixtureType == FixtureType::League;
    for (Club* club : {fixture._homeTeam, fixture._awayTeam})
        club->_squadController->PostMatchUpdate(friendly, u23, league, matchDuration, star);
}

// Ratings are stored in hundredths: 750 gives 7.5.
float SquadController::GetPlayerMatchPoints(const Player& player)
{
    return static_cast<float>(player._matchRating[0]) / 100.0f;
}

int SquadController::GetPlayerExtraMatchPoints(const Player& player) { return player.GetExtraMatchPoints(); }

std::pair<float, Player*> SquadController::GetLastMatchStarPlayer() const
{
    const auto [best, star] = _parentClub->_squad.GetLastMatchStarPlayer();
    // With no star the squad's own value is passed on as it is, not divided by 100.
    return {star ? GetPlayerMatchPoints(*star) : static_cast<float>(best), star};
}

// Looks at the starting eleven alone, so a substitute is never the worst player. A tie goes to the
// first listed, and -1 with a null player means there was no line-up.
std::pair<float, Player*> SquadController::GetLastMatchWorstPlayer() const
{
    Player* worst = nullptr;
    for (Player* player : _parentClub->_squad._lastStartingEleven)
        if (player && (!worst || player->_matchRating[0] < worst->_matchRating[0])) worst = player;
    return {worst ? GetPlayerMatchPoints(*worst) : -1.0f, worst};
}

// ---- Boosts.

void SquadController::BoostSquadFitness() { BoostSquadFitnessByAmount(100.0f); }

// Injured players are left out. The result is capped at 100 but has no lower limit, so a negative
// amount could take fitness below zero.
void SquadController::BoostSquadFitnessByAmount(float amount)
{
    for (Player* player : GetPlayers())
        if (player && !player->IsInjured()) player->_fitness = std::min(player->_fitness + amount, 100.0f);
}

void SquadController::SendPlayersToFitnessCamp()
{
    // The gain is in proportion to present fitness: 40 becomes 72, and 56 already reaches the cap.
    for (Player* player : GetPlayers())
        if (player && !player->IsInjured()) player->_fitness = std::min(player->_fitness * 1.8f, 100.0f);
}

void SquadController::MaxSquadMorale() { BoostSquadMoraleByAmount(100.0f); }

void SquadController::BoostSquadMoraleByAmount(float amount)
{
    for (Player* player : GetPlayers())
        if (player) player->_morale = std::min(player->_morale + amount, 100.0f);
}

void SquadController::BoostSquadMorale()
{
    for (Player* player : GetPlayers())
        if (player) player->AdjustMorale(20.0f);
}

void SquadController::AdjustSquadMoraleForAnyClubMode()
{
    const TRVUser* user = World::CurrentUser();
    if (!user) return;
    // Positive when the user is rated above the club: 70 against 62 gives 8.
    const float lift = user->GetRating() - static_cast<float>(_parentClub->GetClubRating());
    for (Player* player : GetPlayers())
        if (player) player->_morale = MoraleManager::StartAtNewClub(player->_morale, lift);
}

// ---- The dressing room.

float SquadController::GetDressingRoomRating() const
{
    // A weighted mean in which the lowest personality and the captain's each count four extra
    // times, scaled by morale. Personalities of 60, 70 and 80 with the 80 as captain give (240 +
    // 210 + 320) / 11 = 70, and morale 70 makes the factor 1.0. The extra 8 in the divisor keeps
    // it above zero for an empty squad. High morale can push the result past 100.
    float lowest = 100.0f;
    float sum = 0.0f;
    int count = 0;
    for (const Player* player : _parentClub->_squad._allPlayers) {
        if (!player) continue;
        lowest = std::min(lowest, player->_personality);
        sum += player->_personality;
        ++count;
    }
    // The highest-rated player stands in as captain.
    const Player* captain = GetHighestRatedPlayer();
    const float captainPersonality = captain ? captain->_personality : 0.0f;
    return (4.0f * lowest + sum + 4.0f * captainPersonality) / static_cast<float>(count + 8) *
           (0.65f + 0.005f * GetSquadMorale());
}

std::string SquadController::GetDressingRoomRatingString() const
{
    return Utils::GetDressingRoomString(GetDressingRoomRating());
}

std::string SquadController::GetDressingRoomRatingExtraInfoString() const
{
    return Utils::GetDressingRoomExtraInfoString(GetDressingRoomRating());
}

void SquadController::UpdateDressingRoom()
{
    const float rating = GetDressingRoomRating();
    if (rating == 50.0f) return;
    const bool good = rating > 50.0f;
    // A rating of 80 gives a strength of 0.4, so personality 75 gains 0.3. A rating of 30 gives
    // 0.35, and the same player loses 0.35 * 0.25 = 0.0875: strong characters gain more in a good
    // dressing room and lose less in a bad one.
    const float strength = (good ? rating : 100.0f - rating) / 200.0f;
    for (Player* player : GetPlayers()) {
        if (!player) continue;
        const float character = player->_personality / 100.0f;
        const float change = good ? strength * character : -strength * (1.0f - character);
        player->_behaviour = std::clamp(player->_behaviour + change, 1.0f, 100.0f);
    }
}

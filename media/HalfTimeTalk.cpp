/*
 * Works in two steps: Manager, Assistant and SportsScientist gather the term keys that suit the
 * first half, and Draw picks one and formats it. The gathering has no randomness, so the same
 * input gives the same keys. Manager works from the goals and the ShotBalance figure, the other
 * two from the lowest rating or fitness among outfield players. Key numbers are computed from
 * bands, so the limits and the numbering of the terms have to change together.
 */
#include "media/HalfTimeTalk.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "model/MatchSquad.h"
#include "model/MatchStats.h"
#include "model/Player.h"
#include "model/Utils.h"

namespace HalfTimeTalk {

namespace {

void AddRange(Candidates& candidates, const char* stem, int first, int last)
{
    for (int i = first; i <= last; ++i) candidates.keys.push_back(stem + std::to_string(i));
}

// The manager's seven columns of shot balance, 0 (x <= -6) to 6 (x > 4).
int LevelOrAheadBand(float x)
{
    // Inclusive upper limits, which must stay in rising order because the first match wins: 0
    // gives band 3, 0.2 gives band 4.
    constexpr float tops[] = {-6.0f, -4.0f, -2.0f, 0.0f, 2.0f, 4.0f};
    int band = 0;
    for (const float top : tops) {
        if (x <= top) return band;
        ++band;
    }
    return band;
}

// The five rows used when behind, 0 (x <= -4) to 4 (x > 1.5).
int BehindBand(float x)
{
    constexpr float tops[] = {-4.0f, -1.5f, 0.0f, 1.5f};
    int band = 0;
    for (const float top : tops) {
        if (x <= top) return band;
        ++band;
    }
    return band;
}

bool Outfield(const Player* player) { return player && player->_position != PlayingPosition::GK; }

// The first outfield player on the pitch with the lowest value of `measure`; none without one.
template <typename Measure>
const Player* FirstLowest(const MatchSquad& squad, Measure measure)
{
    // The strict comparison below keeps the earlier player on a tie.
    const Player* lowest = nullptr;
    for (const Player* player : squad._activePlayers)
        if (Outfield(player) && (!lowest || measure(*player) < measure(*lowest))) lowest = player;
    return lowest;
}

} // namespace

float ShotBalance(const MatchStats& ours, const MatchStats& theirs)
{
    // Dividing as floats keeps the fifths: 4 on and 5 off target make 5.0, 2 on and 3 off make
    // 2.6, a balance of 2.4.
    const float our = static_cast<float>(ours._shotsOnTarget) + static_cast<float>(ours._shotsOffTarget) / 5.0f;
    const float their = static_cast<float>(theirs._shotsOnTarget) + static_cast<float>(theirs._shotsOffTarget) / 5.0f;
    return our - their;
}

Candidates Manager(int ourGoals, int theirGoals, float shotBalance)
{
    Candidates candidates;
    if (ourGoals > theirGoals) {
        const int band = LevelOrAheadBand(shotBalance);
        // Bands 0 to 6 use keys 1 to 14; a lead of three or more adds 15 to 18 to the pair.
        AddRange(candidates, "HalfTimeWin", 2 * band + 1, 2 * band + 2);
        if (ourGoals - theirGoals >= 3) AddRange(candidates, "HalfTimeWin", 15, 18);
    } else if (ourGoals == theirGoals) {
        const int band = LevelOrAheadBand(shotBalance);
        AddRange(candidates, "HalfTimeDraw", 3 * band + 1, 3 * band + 3);
    } else {
        const int band = BehindBand(shotBalance);
        // Each band owns six keys from 7 up. In band 2, one goal behind draws from 19 to 24; three
        // behind draws from 19 to 21 and the shared 1 to 6.
        if (theirGoals - ourGoals >= 3) AddRange(candidates, "HalfTimeLose", 1, 6);
        else AddRange(candidates, "HalfTimeLose", 6 * band + 10, 6 * band + 12);
        AddRange(candidates, "HalfTimeLose", 6 * band + 7, 6 * band + 9);
    }
    return candidates;
}

Candidates Assistant(const MatchSquad& ours)
{
    Candidates candidates;
    AddRange(candidates, "AsstManagerGen", 1, 2);
    const Player* weakest = FirstLowest(ours, [](const Player& p) { return p._matchRating[0]; });
    if (!weakest) return candidates;
    // Ratings are stored in hundredths: 550 is 5.5 and adds AsstManagerPer1 to 3, while 600 adds
    // none.
    const float rating = static_cast<float>(weakest->_matchRating[0]) / 100.0f;
    if (rating < 4.0f) AddRange(candidates, "AsstManagerPer", 7, 9);
    else if (rating < 5.0f) AddRange(candidates, "AsstManagerPer", 4, 6);
    else if (rating < 6.0f) AddRange(candidates, "AsstManagerPer", 1, 3);
    candidates.player = weakest;
    return candidates;
}

Candidates SportsScientist(const MatchSquad& ours)
{
    Candidates candidates;
    const Player* tired = FirstLowest(ours, [](const Player& p) { return p._fitness; });
    if (tired && tired->_fitness < 70.0f) {
        AddRange(candidates, "SportSFitness", 1, 3);
        candidates.player = tired;
    } else {
        candidates.keys.push_back("SportSFitness4");
    }
    return candidates;
}

std::string Draw(const Candidates& candidates)
{
    if (candidates.keys.empty()) return {};
    const int index = host::Random::Range(0, static_cast<int>(candidates.keys.size()));
    const std::string& text = host::Localisation::Get(candidates.keys[static_cast<size_t>(index)]);
    if (!candidates.player) return text;
    return Utils::StringFormat(text, candidates.player->_playerName);
}

} // namespace HalfTimeTalk

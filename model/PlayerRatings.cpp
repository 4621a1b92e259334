// A player's ratings at the spots of the pitch, his selection score, his match multipliers and the
// retraining suggestions.
#include "model/Player.h"

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/Staff.h"
#include "model/StaffDataCardTrainingFocus.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

namespace {

// Shares of the three lines in a rating; each row of the table adds up to 100. The attacking share
// goes to the mean of attacking and finishing.
struct RowWeights {
    int defending, midfielding, attacking;
};

constexpr int kFirstWeightedRow = 7;
constexpr int kLastWeightedRow = 21;

constexpr std::array<RowWeights, kLastWeightedRow - kFirstWeightedRow + 1> kRowWeights = {{
    {80, 15, 5},  // 7
    {80, 15, 5},  // 8
    {75, 18, 7},  // 9
    {70, 22, 8},  // 10
    {55, 35, 10}, // 11
    {40, 50, 10}, // 12
    {30, 60, 10}, // 13
    {15, 70, 15}, // 14
    {10, 60, 30}, // 15
    {10, 50, 40}, // 16
    {10, 35, 55}, // 17
    {8, 22, 70},  // 18
    {7, 18, 75},  // 19
    {5, 15, 80},  // 20
    {5, 15, 80},  // 21
}};

// Rows beyond the table borrow its nearest end: row 6, the model spot of a CB, reads the weights
// of row 7, while row 12 reads entry 5.
const RowWeights& WeightsOf(int row)
{
    return kRowWeights[static_cast<size_t>(std::clamp(row, kFirstWeightedRow, kLastWeightedRow) - kFirstWeightedRow)];
}

// Model spot of each position from CB to CF (GK has none).
const std::array<PitchCoord, 8> kModelSpots = {
    PitchCoord(10, 6), PitchCoord(3, 8),   PitchCoord(10, 12), PitchCoord(10, 14),
    PitchCoord(3, 15), PitchCoord(10, 16), PitchCoord(3, 19),  PitchCoord(10, 21),
};

// The 2 points match the bonus of an outfielder on a suiting side, and GenerateAsNewPlayer and the
// growth code count on them when they scale (overall - 2).
float KeeperRating(float goalkeeping) { return goalkeeping + 2.0f; }

} // namespace

int Player::GetDefenseWeighting(int row) { return WeightsOf(row).defending; }

int Player::GetMidfieldWeighting(int row) { return WeightsOf(row).midfielding; }

int Player::GetAttackWeighting(int row) { return WeightsOf(row).attacking; }

namespace {

// Dividing by 97 while the weights add up to 100 lifts the result about 3 % above the plain
// average: 60 in every skill gives 61.86.
float WeightedSkills(const Player& p, float defending, float midfielding, float attacking)
{
    return (defending * p._defending + midfielding * p._midfielding + attacking * (p._attacking + p._finishing) / 2.0f) /
           97.0f;
}

} // namespace

float Player::GetBaseRating(int row) const
{
    const RowWeights& w = WeightsOf(row);
    return WeightedSkills(*this, static_cast<float>(w.defending), static_cast<float>(w.midfielding),
                          static_cast<float>(w.attacking));
}

namespace {

// A wide player suits a flank, any other a central spot.
bool SideSuits(PlayingPosition position, PitchCoord coord)
{
    // The inequality works as an exclusive or: it holds for a wide player off the centre and for
    // any other player in it.
    return Player::IsWidePlayer(position) != FormationManager::IsCentral(coord);
}

} // namespace

float Player::GetRatingForLocation(PitchCoord coord, bool withMods) const
{
    // The keeper's spot is never scaled for the match.
    if (coord.y == 0) return KeeperRating(_goalkeeping);
    // The wrong side costs 4 points against the right one: a base of 61.86 becomes 63.86 or 59.86.
    const float rating = GetBaseRating(coord.y) + (SideSuits(_position, coord) ? 2.0f : -2.0f);
    return withMods ? rating * _statModifier : rating;
}

float Player::GetRatingForPosition(PlayingPosition pos, bool withMods) const
{
    if (pos == PlayingPosition::GK) return KeeperRating(_goalkeeping);
    // The distance from CB is the index into kModelSpots, so the enumerators from CB to CF must
    // keep the order of that table. A value outside them rates 0.
    const int spot = static_cast<int>(pos) - static_cast<int>(PlayingPosition::CB);
    if (spot < 0 || spot >= static_cast<int>(kModelSpots.size())) return 0.0f;
    return GetRatingForLocation(kModelSpots[static_cast<size_t>(spot)], withMods);
}

float Player::GetPositionalEffectiveness(PlayingPosition pos) const
{
    // A damaged record's overall of 0 would make this infinite.
    return _overall > 0.0f ? GetRatingForPosition(pos) / _overall : 0.0f;
}

// Records the slot he holds in the match. The role stored here also picks the column of event
// amounts in AdjustMatchRating, so a change of slot changes how his later actions are rated.
void Player::SetActivePosition(int index, PitchCoord coord)
{
    _lastActiveIndex = static_cast<int8_t>(index);
    _lastActivePos = coord;
    _lastActiveRole = FormationManager::GetRoleForPitchCoord(coord);
    UpdateActiveRating(coord);
}

void Player::UpdateActiveRating(PitchCoord coord)
{
    if (coord.y == 0) {
        _activeRating = KeeperRating(_goalkeeping);
        return;
    }
    // Unlike the rating at a spot, a suiting side earns nothing here.
    _activeRating = GetBaseRating(coord.y) - (SideSuits(_position, coord) ? 0.0f : 2.0f);
}

float Player::GetActiveRating()
{
    // An active rating of 0 stands for "not set". The overall is then stored, not just returned,
    // and stays until UpdateActiveRating replaces it.
    if (_activeRating == 0.0f) _activeRating = _overall;
    return _activeRating;
}

// Gathers everything that depends on the spot alone, so one object can score many players. Row 0
// has no case of its own: it would take the weights of row 7, and goalkeeping plays no part in the
// score.
Player::SelectionSpot::SelectionSpot(PitchCoord coord)
    : defending(static_cast<float>(WeightsOf(coord.y).defending)),
      midfielding(static_cast<float>(WeightsOf(coord.y).midfielding)),
      attacking(static_cast<float>(WeightsOf(coord.y).attacking)), central(FormationManager::IsCentral(coord)),
      position(FormationManager::GetPosForPitchCoord(coord))
{
}

int Player::GetSelectionRating(const SelectionSpot& spot, SelectionPreference preference) const
{
    const bool sideSuits = IsWidePlayer(_position) != spot.central;
    // Scores are in hundredths of a rating point, so the side is worth 2 points either way, as in
    // GetRatingForLocation.
    float score = WeightedSkills(*this, spot.defending, spot.midfielding, spot.attacking) * 100.0f +
                  (sideSuits ? 200.0f : -200.0f);
    score *= _statModifier;
    const float sharpness = static_cast<float>(_matchSharpness);
    // The terms are added after the match modifier and so are not scaled by it. Sharpness 50 and
    // fitness 90 add 550 by default, take away 300 under RaiseSharpness, which favours players
    // short of sharpness, and add 1100 under RestPlayers, where fitness counts three times as
    // much.
    switch (preference) {
    case SelectionPreference::RaiseSharpness:
        score += -15.0f * sharpness + 5.0f * _fitness;
        break;
    case SelectionPreference::RestPlayers:
        score += -5.0f * sharpness + 15.0f * _fitness;
        break;
    case SelectionPreference::Default:
        score += 2.0f * sharpness + 5.0f * _fitness;
        break;
    }
    // Three rating points off for any position but his own, even a neighbouring one on the same
    // side.
    if (spot.position != _position) score -= 300.0f;
    return static_cast<int>(score);
}

// Behaviour weighs most, with up to 4 points at 100, against 1.33 for aggression and 1 for
// personality. With all three at 50 the result is about 99.2.
float Player::GetWorkRate() const { return _behaviour / 25.0f + 96.0f + _aggression / 75.0f + _personality / 100.0f; }

void Player::UpdateMatchModifiers()
{
    // The floor of 1 matters because UpdateFitnessLevelAtAge divides by the age.
    const int age = std::max(GetAge(), 1);
    // Negative, as DecrementFitness passes it on as a change: at 25 each match event counts -0.25,
    // at 35 it counts -0.35.
    _fitnessDecrement = -static_cast<float>(age) / 100.0f;
    UpdateFitnessLevelAtAge(age);
    // The clamp limits the work rate to 3 % either way, whatever his character.
    _statModifier = MatchMultiplierWithoutWorkRate() * host::Mathf::Clamp(GetWorkRateModifier(), 0.97f, 1.03f);
}

namespace {

// The user's training focus works on his own club's players only: applied to everyone it would
// cancel out in his own matches.
bool FocusApplies(const Player& player, StaffDataCardTrainingFocus::TrainingFocus focus)
{
    // The null test comes first because MyClub can be null as well, and an unattached player would
    // then match it.
    if (player._currentClub == nullptr || player._currentClub != World::MyClub()) return false;
    const TRVUser* user = World::CurrentUser();
    return user != nullptr && user->TrainingFocus == static_cast<int32_t>(focus);
}

float MatchSkill(const Player& player, float skill, bool withMods, float matchMod)
{
    if (!withMods) return skill;
    return host::Mathf::Clamp(skill * player._statModifier * matchMod, 0.0f, 200.0f);
}

float FocusedSkill(const Player& player, float skill, bool withMods, float matchMod, StaffDataCardTrainingFocus::TrainingFocus focus)
{
    const float value = MatchSkill(player, skill, withMods, matchMod);
    // The focus is applied after the clamp, so a focused skill can pass 200: a value of 200
    // becomes 206 at the base multiplier.
    return withMods && FocusApplies(player, focus) ? value * player.GetTrainingFocusMultiplier() : value;
}

} // namespace

float Player::GetGoalkeeping(bool withMods, float matchMod) const
{
    return MatchSkill(*this, _goalkeeping, withMods, matchMod);
}

float Player::GetDefense(bool withMods, float matchMod) const
{
    return FocusedSkill(*this, _defending, withMods, matchMod, StaffDataCardTrainingFocus::Defending);
}

float Player::GetPossession(bool withMods, float matchMod) const
{
    const float value = FocusedSkill(*this, _midfielding, withMods, matchMod, StaffDataCardTrainingFocus::Possession);
    // The modified value is clamped at 0 from below, so this speaks up for a negative raw skill;
    // the value is still returned as it is.
    if (value < 0.0f) host::Log::Error("Negative possession");
    return value;
}

float Player::GetAttacking(bool withMods, float matchMod) const
{
    return FocusedSkill(*this, _attacking, withMods, matchMod, StaffDataCardTrainingFocus::Attacking);
}

float Player::GetFinishing(bool withMods, float matchMod) const
{
    return FocusedSkill(*this, _finishing, withMods, matchMod, StaffDataCardTrainingFocus::Finishing);
}

float Player::GetTrainingFocusMultiplier() const
{
    constexpr float kBase = 1.03f;
    if (_currentClub == nullptr) return kBase;
    const Staff* coach = _currentClub->GetStaffMember(StaffType::Coach);
    if (coach == nullptr) return kBase;
    // Every 40 points between coach and club move the multiplier by 0.01: a coach of 80 at a club
    // of 60 gives 1.035, the reverse 1.025.
    return kBase + static_cast<float>(coach->_rating - _currentClub->GetClubRating()) * 0.00025f;
}

// ---- Retraining suggestions

namespace {

// A player reduced to three lines, with attacking standing for the mean of attacking and
// finishing.
struct Lines {
    float defending, midfielding, attacking;
};

struct RowPosition {
    int row;
    PlayingPosition position;
};

// The order counts here and in the central table: the earlier entry wins a tie, and the first one
// is the fallback in GetPotentialPositions.
constexpr std::array<RowPosition, 3> kWideRows = {{
    {8, PlayingPosition::FB},
    {14, PlayingPosition::WM},
    {19, PlayingPosition::WF},
}};
constexpr std::array<RowPosition, 5> kCentralRows = {{
    {6, PlayingPosition::CB},
    {12, PlayingPosition::CDM},
    {14, PlayingPosition::CM},
    {16, PlayingPosition::CAM},
    {21, PlayingPosition::CF},
}};

// A smoother weighting than the match rows': each line fades with the distance from its home row.
float SmoothRating(const Lines& l, int row)
{
    // The caps keep each weight above zero, so the sum in the divisor cannot vanish. Row 14 weighs
    // about 0.57, 3 and 0.57. The midfield weight bottoms out at 0.2 six rows from home.
    const float wD = 3.0f - std::min(2.85f, std::pow(1.135f, static_cast<float>(std::max(row - 7, 0))));
    const float wM = 4.0f - std::min(3.8f, std::pow(1.28f, static_cast<float>(std::abs(14 - row))));
    const float wA = 3.0f - std::min(2.75f, std::pow(1.135f, static_cast<float>(std::max(21 - row, 0))));
    // A true weighted average, so unlike GetBaseRating it stays between the weakest and the
    // strongest line.
    return (l.defending * wD + l.midfielding * wM + l.attacking * wA) / (wD + wM + wA);
}

struct Best {
    PlayingPosition position = PlayingPosition::None;
    float rating = 0.0f;
};

// The best row, the earlier on a tie; nothing above 0 leaves the position None.
Best BestRow(const Lines& lines, std::span<const RowPosition> rows)
{
    Best best;
    for (const RowPosition& r : rows) {
        const float rating = SmoothRating(lines, r.row);
        if (rating > best.rating) best = {r.position, rating};
    }
    return best;
}

// The lines after a retraining within the same side, as the player screen previews it.
Lines SameSidePreview(Lines l)
{
    // The strongest line gives up 5 points and its neighbours gain 3: 70, 60, 50 becomes 65, 63,
    // 50. A tie for the strongest matches no branch and leaves the lines as they are.
    if (l.defending > l.midfielding && l.defending > l.attacking) {
        l.defending -= 5.0f;
        l.midfielding += 3.0f;
    } else if (l.midfielding > l.defending && l.midfielding > l.attacking) {
        l.midfielding -= 5.0f;
        l.defending += 3.0f;
        l.attacking += 3.0f;
    } else if (l.attacking > l.midfielding && l.attacking > l.defending) {
        l.attacking -= 5.0f;
        l.midfielding += 3.0f;
    }
    return l;
}

} // namespace

Player::PotentialPositions Player::GetPotentialPositions() const
{
    const Lines now = {_defending, _midfielding, (_attacking + _finishing) / 2.0f};
    const bool wide = IsWidePlayer(_position);
    const std::span<const RowPosition> ownSide = wide ? std::span<const RowPosition>(kWideRows)
                                                      : std::span<const RowPosition>(kCentralRows);
    const std::span<const RowPosition> otherSide = wide ? std::span<const RowPosition>(kCentralRows)
                                                        : std::span<const RowPosition>(kWideRows);

    const Lines preview = SameSidePreview(now);
    Best sameSide = BestRow(preview, ownSide);
    // With no rating above 0 the same side still names its first row.
    if (sameSide.position == PlayingPosition::None)
        sameSide = {ownSide.front().position, SmoothRating(preview, ownSide.front().row)};
    // Taking 2 from each line lowers the average by 2, and the offer below adds 2 back, so a
    // change of side is judged on his present lines.
    const Best acrossSides = BestRow({now.defending - 2.0f, now.midfielding - 2.0f, now.attacking - 2.0f}, otherSide);

    PotentialPositions result;
    auto offer = [this](const Best& best, PlayingPosition& position, int& rating) {
        // A rejected suggestion leaves the option at its default. With an overall of 65, a best
        // rating of 61.4 is offered as 63, while one of 63 reaches the overall and is dropped.
        if (best.position == PlayingPosition::None || best.position == _position || best.rating + 2.0f >= _overall)
            return;
        position = best.position;
        rating = host::Mathf::FloorToInt(best.rating + 2.0f);
    };
    // The first option is the change of side, the second stays on his own. The two tables share no
    // position, so the options cannot name the same one.
    offer(acrossSides, result.option1, result.option1Rating);
    offer(sameSide, result.option2, result.option2Rating);
    return result;
}

// How a new player is generated for a target potential, and how players grow month by month
// toward their potential and decline after 30.
#include "model/Player.h"

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "host/core/Utf8.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using host::Random;

// Twelve applications leave 0.9975^12, about 97 % of the skills, so a year of decline costs some 3
// %.
constexpr float kDecline = 0.9975f;
// GetGrowthMonth counts the birth month as 1, so 361 = 30 x 12 + 1 is the calendar month of the
// 30th birthday.
constexpr int kFirstDeclineMonth = 361;
// This is 16 x 12, the first month of the lowest age band that has a positive rate in
// GetGrowthPercent.
constexpr int kFirstCatchUpMonth = 192;

// Callers scale (overall - 2) by the same factor. A rating is linear in the skills plus a fixed 2
// for a keeper or for an outfielder on a suiting side, so skills and overall stay in step.
void ScaleSkills(Player& p, float factor)
{
    for (float* skill : {&p._goalkeeping, &p._defending, &p._midfielding, &p._attacking, &p._finishing})
        *skill *= factor;
}

// The growth formulas divide by (overall - 2) and (potential - 10); a damaged record with either
// at or below that cannot grow.
bool CanGrow(const Player& p)
{
    // Both tests ask for "greater than", so a NaN fails them too and ends in the log.
    if (p._overall > 2.0f && p._potential > 10.0f) return true;
    host::Log::Error("Player " + p._playerName + " cannot grow with overall " + std::to_string(p._overall) +
                     " and potential " + std::to_string(p._potential));
    return false;
}

// Stores the month's growth and moves the overall, and the skills with it, to start + span x growth.
// A month that gives no number changes nothing.
void GrowTo(Player& p, float growth, float start, float span)
{
    const float newOverall = start + span * growth;
    // Example: overall 50, start 40, span 40 and growth 0.2625 give a new overall of 50.5, and the
    // skills are multiplied by 48.5 / 48, about 1.0104.
    const float factor = (newOverall - 2.0f) / (p._overall - 2.0f);
    // Checked before the first write, so growth, skills and overall change together or not at all.
    if (std::isnan(growth) || !std::isfinite(factor)) {
        host::Log::Error("Cumulative growth is not a number");
        return;
    }
    p._cumulativeGrowth = growth;
    ScaleSkills(p, factor);
    p._overall = newOverall;
}

float CoachingLevel(Club& club) { return club._staffController->GetCoachingLevel(); }

// ---- Generation

void DrawKeeper(Player& p, float t)
{
    p._goalkeeping = Random::Range(t - 6.0f, t + 5.0f);
    for (float* skill : {&p._defending, &p._midfielding, &p._attacking, &p._finishing})
        *skill = Random::Range(15.0f, 35.0f);
    p._position = PlayingPosition::GK;
    // The same 2 points that KeeperRating adds. An outfielder's potential waits for the caller,
    // because it depends on the position chosen from his skills.
    p._potential = p._goalkeeping + 2.0f;
}

void DrawDefender(Player& p, float t)
{
    const float d = Random::Range(t - 2.0f, t + 6.0f);
    p._defending = d;
    // The target is clamped to at least 45, so d is about 43 or more and the lower bounds stay
    // under the upper ones: 17.2 against 38 for the two draws below.
    p._midfielding = Random::Range(0.4f * d, d - 1.0f);
    p._attacking = Random::Range(0.4f * d, d - 5.0f);
    p._finishing = Random::Range(0.4f * d, d - 5.0f);
}

void DrawMidfielder(Player& p, float t)
{
    const float m = Random::Range(t - 2.0f, t + 6.0f);
    p._midfielding = m;
    switch (Random::Range(0, 3)) {
    case 0: // a holding midfielder
        p._defending = Random::Range(0.85f * m, m - 1.0f);
        p._attacking = Random::Range(0.3f * m, 0.5f * m);
        break;
    case 1:
        p._defending = Random::Range(0.4f * m, m - 1.0f);
        p._attacking = Random::Range(0.4f * m, m - 1.0f);
        break;
    default: // an attacking midfielder
        p._defending = Random::Range(0.3f * m, 0.5f * m);
        p._attacking = Random::Range(0.85f * m, m - 1.0f);
        break;
    }
    // Drawn last because it follows attacking within 5 points, yet stays a point under the
    // midfield skill: attacking 57 with m = 60 gives 52 to 59.
    p._finishing = Random::Range(p._attacking - 5.0f, std::min(p._attacking + 5.0f, m - 1.0f));
}

void DrawForward(Player& p, float t)
{
    p._attacking = Random::Range(t - 2.0f, t + 6.0f);
    p._finishing = Random::Range(t - 2.0f, t + 6.0f);
    const float f = (p._attacking + p._finishing) / 2.0f;
    p._defending = Random::Range(0.4f * f, f - 5.0f);
    p._midfielding = Random::Range(0.4f * f, f - 1.0f);
}

// The outfield position follows the row where his skills weigh most.
PlayingPosition ChooseOutfieldPosition(const Player& p)
{
    constexpr std::array<int, 7> kRows = {7, 9, 12, 14, 16, 19, 21};
    int bestRow = kRows.front();
    float best = 0.0f;
    for (int row : kRows) {
        const float value = p.GetBaseRating(row);
        // Strictly greater, so on a tie the earlier row in the list is kept.
        if (value > best) {
            best = value;
            bestRow = row;
        }
    }
    using enum PlayingPosition;
    switch (bestRow) {
    case 7:
        return Random::Range(0, 7) > 2 ? CB : FB;
    case 9:
        return FB;
    case 12:
        return CDM;
    case 14:
        return Random::Range(0, 8) <= 2 ? WM : CM;
    case 16:
        if (Random::Range(0, 4) != 0) return CAM;
        return (p._attacking + p._finishing) / 2.0f > p._midfielding ? WF : WM;
    case 19:
        return WF;
    default:
        return Random::Range(0, 8) <= 2 ? WF : CF;
    }
}

void DrawCharacter(Player& p)
{
    p._personality = static_cast<float>(Random::Range(20, 95));
    // Each trait leans on the one drawn before it, so the order matters: personality 90 gives
    // behaviour 85 to 95, and behaviour 20 limits aggression to 30.
    p._behaviour = Random::Range(std::max(p._personality - 5.0f, 20.0f), std::min(p._personality + 10.0f, 95.0f));
    p._aggression = Random::Range(20.0f, std::min(p._behaviour + 10.0f, 100.0f));
    p._preferredPlaystyle = static_cast<int8_t>(Random::Range(1, 5));
}

// A new initial: the whole first character is replaced, so a name that starts with a letter of
// several bytes stays valid UTF-8.
void DrawNewInitial(std::string& name)
{
    if (name.empty()) return;
    // The empty name has to be turned away first: with a size of 0 the upper bound would lie below
    // the lower one, which std::clamp does not allow.
    const std::size_t length = std::clamp<std::size_t>(host::Utf8::DecodeNext(name, 0).length, 1, name.size());
    name.replace(0, length, 1, Utils::GetRandomLetter());
}

} // namespace

void Player::GenerateAsNewPlayer(float targetPotential, PlayerRole targetRole, bool /*myClub*/, int age)
{
    // A target that is no number counts as the lowest.
    const float t = std::isnan(targetPotential) ? 45.0f : host::Mathf::Clamp(targetPotential, 45.0f, 89.0f);
    age = std::max(age, 1);
    if (targetRole == PlayerRole::GoalKeeper) {
        DrawKeeper(*this, t);
    } else {
        _goalkeeping = Random::Range(15.0f, 35.0f);
        if (targetRole == PlayerRole::Defender) DrawDefender(*this, t);
        else if (targetRole == PlayerRole::Midfielder) DrawMidfielder(*this, t);
        else DrawForward(*this, t);
        _position = ChooseOutfieldPosition(*this);
        // Rated from the skills just drawn at the position just chosen, so the potential lands
        // near the target rather than exactly on it.
        _potential = GetRatingForPosition(_position);
    }

    // The extra days put him past his birthday but short of the next, leap days included: age 20
    // gives 7350 to 7600 days, between 20 years (7305) and 21 years (about 7670).
    const int daysOld = Random::Range(50, 300) + 365 * age;
    _dateOfBirth = DateManager::gameDate.AddDays(-daysOld).ToString();
    _dobInitialised = false;

    const float h = t > 75.0f   ? Random::Range(0.45f, 0.75f)
                    : t > 60.0f ? Random::Range(0.5f, 0.8f)
                                : Random::Range(0.75f, 0.9f);
    // The skills so far are those of the full potential; h takes him back to his starting level. A
    // keeper with goalkeeping 80 has potential 82; h = 0.5 gives overall 42 and goalkeeping 40.
    _overall = h * (_potential - 2.0f) + 2.0f;
    ScaleSkills(*this, h);

    _cumulativeGrowth = 0.0f;
    _wage(0);
    _fitness = 100.0f;
    _morale = static_cast<float>(Random::Range(70, 81));
    _moraleChange = 0.0f;
    DrawCharacter(*this);
    _clubID = Club::FREE_AGENT;
    _currentClub = nullptr;

    const int growthMonth = GetGrowthMonth();
    // Replays the months up to, but not including, the current one, so the birth date, zero growth
    // and club fields must be set by now. Without a club the coaching ratio is 1 and the table
    // rates apply unchanged.
    for (int month = kFirstCatchUpMonth; month < growthMonth; ++month) ApplyGrowth(month);

    _avatarID = Avatar::GetRandomSeed(0, 0);
    _potentialScouted = false;
    DrawNewInitial(_playerName);
    _transferState = 0;
    ResetSeasonStats();
    _totalMatchesPlayedForClub = 0;
}

int Player::GetGrowthMonth()
{
    const host::Date& born = GetDateOfBirth();
    const host::Date& today = DateManager::gameDate;
    // The day of the month is ignored: a player born in March 2000 is in month 193 throughout
    // March 2016.
    return std::max(0, today.Year() - born.Year()) * 12 + today.Month() - born.Month() + 1;
}

float Player::GetGrowthPercent(int growthMonth)
{
    // Integer division makes bands of twelve: months 192 to 203 are band 16. Months outside 192 to
    // 359 take the negative default.
    switch (growthMonth / 12) {
    case 16:
    case 17:
    case 19:
    case 20:
        return 0.0125f;
    case 18:
        return 0.015833333f;
    case 21:
        return 0.0075f;
    case 22:
        return 0.0033333334f;
    case 23:
        return 0.0025f;
    case 24:
        return 0.0016666667f;
    case 25:
        return 0.008333334f;
    case 26:
    case 27:
    case 28:
    case 29:
        return 0.000417f;
    default:
        return -0.0025f;
    }
}

void Player::ApplyGrowth(int month)
{
    // Stopping at full growth also keeps the division by (1 - growth) below from reaching zero. Id
    // -4 is the one Retire gives.
    if ((_clubID >= -4 && _clubID <= 0) || _cumulativeGrowth >= 1.0f) return;
    if (!CanGrow(*this)) return;
    const float reference = _potential - 10.0f;
    const float coaching = _currentClub ? CoachingLevel(*_currentClub) : reference;
    // The whole climb, worked back from the part already done: potential 80, overall 50 and growth
    // 0.25 give a span of 40, hence a start of 40.
    const float span = std::max((_potential - _overall) / (1.0f - _cumulativeGrowth), 0.0f);
    const float growth = std::min(_cumulativeGrowth + coaching / reference * GetGrowthPercent(month), 1.0f);
    GrowTo(*this, growth, _potential - span, span);
}

void Player::ApplyGrowth()
{
    if (_clubID >= -4 && _clubID <= -1) return;
    const int growthMonth = GetGrowthMonth();
    // Tested before the full-growth exit, since a player who has reached his potential must still
    // decline. An overall of 82 drops to 81.8 in one month.
    if (growthMonth >= kFirstDeclineMonth) {
        ScaleSkills(*this, kDecline);
        _overall = (_overall - 2.0f) * kDecline + 2.0f;
        return;
    }
    if (_cumulativeGrowth >= 1.0f) return;
    float span = (_potential - _overall) / (1.0f - _cumulativeGrowth);
    // He is already at or above his potential, so his growth is marked complete and later calls
    // leave him alone until the decline.
    if (span <= 0.0f) {
        _cumulativeGrowth = 1.0f;
        return;
    }
    if (!CanGrow(*this)) return;

    // Whatever his growth so far, the climb starts no lower than 55 % of the potential.
    const float floor = 0.55f * _potential;
    float start = _potential - span;
    if (start < floor) {
        start = floor;
        span = _potential - floor;
    }
    // Progress is measured again because the start may have moved. With potential 80, overall 50
    // and growth 0.25 the start rises from 40 to 44, the span shrinks to 36 and progress becomes
    // 0.167. An overall below the start counts as 0, so a positive month lifts him above the start
    // at once.
    const float progress = host::Mathf::Clamp01((_overall - start) / span);
    Club* coachedBy = _currentClub;
    // The user's second-year scholars train with his club.
    if (coachedBy == nullptr && _clubID == -10) coachedBy = World::MyClub();
    // The fallback equals the divisor below, so an uncoached player grows at exactly the table
    // rate.
    const float coaching = coachedBy ? CoachingLevel(*coachedBy) : _potential - 10.0f;
    const float growth = std::min(progress + GetGrowthPercent(growthMonth) * coaching / (_potential - 10.0f), 1.0f);
    GrowTo(*this, growth, start, span);
}

#include "tools/seedworld/PlayerGenerator.h"

#include "model/Club.h"
#include "tools/seedworld/SeedDate.h"

#include <algorithm>
#include <climits>

namespace {

struct RowWeights {
    float defending, midfielding, attacking;
};

RowWeights Weights(int row)
{
    static const RowWeights rows[] = {
        {80, 15, 5}, {80, 15, 5}, {75, 18, 7}, {70, 22, 8}, {55, 35, 10}, {40, 50, 10}, {30, 60, 10}, {15, 70, 15},
        {10, 60, 30}, {10, 50, 40}, {10, 35, 55}, {8, 22, 70}, {7, 18, 75}, {5, 15, 80}, {5, 15, 80}};
    return rows[std::clamp(row, 7, 21) - 7];
}

float BaseRating(const SeedPlayer& p, int row)
{
    const RowWeights w = Weights(row);
    return (w.defending * p._defending + w.midfielding * p._midfielding + w.attacking * (p._attacking + p._finishing) / 2) / 97;
}

float GrowthPercent(int growthMonth)
{
    switch (growthMonth / 12) {
    case 16: case 17: case 19: case 20: return 0.0125f;
    case 18: return 0.015833333f;
    case 21: return 0.0075f;
    case 22: return 0.0033333334f;
    case 23: return 0.0025f;
    case 24: return 0.0016666667f;
    case 25: return 0.008333334f;
    case 26: case 27: case 28: case 29: return 0.000417f;
    default: return -0.0025f;
    }
}

void ScaleSkills(SeedPlayer& p, float factor)
{
    p._goalkeeping *= factor;
    p._defending *= factor;
    p._midfielding *= factor;
    p._attacking *= factor;
    p._finishing *= factor;
}

} // namespace

SeedRole PlayerGenerator::RoleOf(int position)
{
    switch (position) {
    case GK: return GoalKeeper;
    case CB: case FB: return Defender;
    case CDM: case CM: case WM: case CAM: return Midfielder;
    default: return Forward;
    }
}

float PlayerGenerator::RatingForPosition(const SeedPlayer& p, int position)
{
    // The model spot of each position; every position stands on its own side, so +2.
    static const int rows[] = {0, 6, 8, 12, 14, 15, 16, 19, 21};
    if (position == GK)
        return p._goalkeeping + 2;
    if (position < 0 || position > CF)
        return 0;
    return BaseRating(p, rows[position]) + 2;
}

void PlayerGenerator::StandInGenerateAsNewPlayer(SeedPlayer& p, float targetPotential, SeedRole role, int age)
{
    SeedRandom& r = m_random;
    const float t = std::clamp(targetPotential, 45.0f, 89.0f);
    if (role == GoalKeeper) {
        p._goalkeeping = r.Range(t - 6, t + 5);
        p._defending = r.Range(15.0f, 35.0f);
        p._midfielding = r.Range(15.0f, 35.0f);
        p._attacking = r.Range(15.0f, 35.0f);
        p._finishing = r.Range(15.0f, 35.0f);
        p.SetPosition(GK);
        p._potential = p._goalkeeping + 2;
    } else {
        p._goalkeeping = r.Range(15.0f, 35.0f);
        if (role == Defender) {
            const float d = r.Range(t - 2, t + 6);
            p._defending = d;
            p._midfielding = r.Range(0.4f * d, d - 1);
            p._attacking = r.Range(0.4f * d, d - 5);
            p._finishing = r.Range(0.4f * d, d - 5);
        } else if (role == Midfielder) {
            const float m = r.Range(t - 2, t + 6);
            p._midfielding = m;
            switch (r.Range(0, 3)) {
            case 0:
                p._defending = r.Range(0.85f * m, m - 1);
                p._attacking = r.Range(0.3f * m, 0.5f * m);
                break;
            case 1:
                p._defending = r.Range(0.4f * m, m - 1);
                p._attacking = r.Range(0.4f * m, m - 1);
                break;
            default:
                p._defending = r.Range(0.3f * m, 0.5f * m);
                p._attacking = r.Range(0.85f * m, m - 1);
                break;
            }
            p._finishing = r.Range(p._attacking - 5, std::min(p._attacking + 5, m - 1));
        } else {
            p._attacking = r.Range(t - 2, t + 6);
            p._finishing = r.Range(t - 2, t + 6);
            const float f = (p._attacking + p._finishing) / 2;
            p._defending = r.Range(0.4f * f, f - 5);
            p._midfielding = r.Range(0.4f * f, f - 1);
        }

        static const int rows[] = {7, 9, 12, 14, 16, 19, 21};
        int bestRow = 7;
        float best = 0;
        for (int row : rows) {
            const float value = BaseRating(p, row);
            if (value > best) {
                best = value;
                bestRow = row;
            }
        }
        switch (bestRow) {
        case 7: p.SetPosition(r.Range(0, 7) > 2 ? CB : FB); break;
        case 9: p.SetPosition(FB); break;
        case 12: p.SetPosition(CDM); break;
        case 14: p.SetPosition(r.Range(0, 8) <= 2 ? WM : CM); break;
        case 16:
            if (r.Range(0, 4) != 0)
                p.SetPosition(CAM);
            else
                p.SetPosition((p._attacking + p._finishing) / 2 > p._midfielding ? WF : WM);
            break;
        case 19: p.SetPosition(WF); break;
        default: p.SetPosition(r.Range(0, 8) <= 2 ? WF : CF); break;
        }
        p._potential = RatingForPosition(p, p.Position());
    }

    const SeedDate born = SeedDate::Start().AddDays(-(r.Range(50, 300) + 365L * age));
    p._dateOfBirth = born.ToText();

    const float h = t > 75 ? r.Range(0.45f, 0.75f) : (t > 60 ? r.Range(0.5f, 0.8f) : r.Range(0.75f, 0.9f));
    p._overall = h * (p._potential - 2) + 2;
    ScaleSkills(p, h);

    p._cumulativeGrowth = 0;
    p._wage(0);
    p._fitness = 100;
    p._morale = static_cast<float>(r.Range(70, 81));

    p._personality = static_cast<float>(r.Range(20, 95));
    p._behaviour = r.Range(std::max(p._personality - 5, 20.0f), std::min(p._personality + 10, 95.0f));
    p._aggression = r.Range(20.0f, std::min(p._behaviour + 10, 100.0f));
    p._preferredPlaystyle = static_cast<int8_t>(r.Range(1, 5));
    p._clubID = Club::FREE_AGENT;

    const SeedDate start = SeedDate::Start();
    const int growthMonth = std::max(0, start.year - born.year) * 12 + start.month - born.month + 1;
    for (int month = 192; month < growthMonth; ++month)
        ApplyGenerationGrowth(p, month);

    p._avatarID = r.Range(0, INT_MAX);
    p._totalMatchesPlayedForClub = 0;
    p.age = age;
}

void PlayerGenerator::ApplyGenerationGrowth(SeedPlayer& p, int month)
{
    if (p._cumulativeGrowth >= 1)
        return;
    // Without a club the coaching level is potential - 10, the same as the reference.
    const float coaching = p._potential - 10;
    const float reference = p._potential - 10;
    const float span = std::max((p._potential - p._overall) / (1 - p._cumulativeGrowth), 0.0f);
    const float start = p._potential - span;
    p._cumulativeGrowth = std::min(p._cumulativeGrowth + coaching / reference * GrowthPercent(month), 1.0f);
    const float newOverall = start + span * p._cumulativeGrowth;
    ScaleSkills(p, (newOverall - 2) / (p._overall - 2));
    p._overall = newOverall;
}

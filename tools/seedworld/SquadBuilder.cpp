/*
 * Turns a club's rating target into a concrete squad. BuildSquad lists the wanted players as bands
 * of position, overall, age and potential, has Generate draw one player per entry, nudges the
 * result towards the target, then settles nationalities, names and contracts. Plan and squad share
 * their indexes, with the two elevens in front, and the correcting steps rely on that. Free agents
 * pass through the same Generate, while free records come straight from the player generator. The
 * draws here and in that generator share one random source, so adding or moving a draw changes
 * what follows for the same seed.
 */
#include "tools/seedworld/SquadBuilder.h"

#include "model/FormationManager.h"
#include "tools/seedworld/SeedCountries.h"
#include "tools/seedworld/WorldPlan.h"

#include <algorithm>
#include <cmath>

namespace {

// Drops the fraction, so a band of 70 to 75 accepts an overall from 70 up to just under 76.
int Rounded(const SeedPlayer& p)
{
    return static_cast<int>(std::floor(p._overall));
}

} // namespace

std::vector<int> SquadBuilder::SlotPositions(int formation)
{
    std::vector<int> positions;
    // An out-of-range formation becomes the nearest valid id. Slot 0 is left out below because
    // BuildSquad plans the keepers itself.
    const auto form = static_cast<FormationID>(std::clamp(formation, 0, static_cast<int>(FormationID::Count) - 1));
    for (int slot = 1; slot < FormationManager::SlotCount; ++slot)
        positions.push_back(static_cast<int>(FormationManager::GetRoleForPos(form, slot)));
    return positions;
}

int SquadBuilder::ClubRating(const std::vector<SeedPlayer>& squad)
{
    std::vector<float> overall;
    for (const SeedPlayer& p : squad)
        overall.push_back(p._overall);
    // Best first, because only the top 15 count: a weak reserve beyond them never lowers the
    // rating.
    std::sort(overall.begin(), overall.end(), std::greater<float>());
    const size_t n = std::min<size_t>(15, overall.size());
    if (n == 0)
        return 0;
    float sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += overall[i];
    return static_cast<int>(sum / n);
}

SeedPlayer SquadBuilder::Generate(const Wanted& w)
{
    const SeedRole role = PlayerGenerator::RoleOf(w.position);
    // The centre of the accepted interval, including the fraction that Rounded drops: for 70 to 75
    // it is 73.
    const float mid = (w.low + w.high + 1) / 2.0f;
    const int age = m_random.Range(w.ageLow, w.ageHigh + 1);
    // Young players sit below their potential, so aim higher for them.
    float target = mid + std::max(0, 24 - age) * 2.0f;
    SeedPlayer best;
    float bestMiss = 1e9f;
    // The generator is asked for a role, not a position, and can miss the band as well, so up to
    // 60 candidates are drawn and the first that meets the whole request is taken.
    for (int attempt = 0; attempt < 60; ++attempt) {
        SeedPlayer p;
        m_generator.GenerateAsNewPlayer(p, target, role, age);
        const int rounded = Rounded(p);
        const bool inBand = rounded >= w.low && rounded <= w.high && p._potential >= w.minPotential;
        if (p.Position() == w.position && inBand)
            return p;
        const float shortfall = std::max(0.0f, w.minPotential - p._potential);
        // Ranks the misses for the fallback: a point of missing potential weighs as much as ten
        // points of overall, and a wrong position costs 100, so such a player wins only when
        // nobody in the right position came close.
        const float miss = std::abs(p._overall - mid) + shortfall * 10 + (p.Position() == w.position ? 0.0f : 100.0f);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = p;
        }
        // Steers the next attempt by what this one missed: with mid 73 and an overall of 68 the
        // target rises by 4, plus any missing potential. A candidate in another position leaves it
        // alone.
        if (p.Position() == w.position)
            target = std::clamp(target + (mid - p._overall) * 0.8f + shortfall, 45.0f, 89.0f);
    }
    // The nearest miss may lie outside the band or play elsewhere, so callers must not assume the
    // request was met exactly.
    return best;
}

int SquadBuilder::SquadSize(const SeedClub& club)
{
    // Tested first: the pool club's country has no league either, so the next test would otherwise
    // give it 20 or 21 players.
    if (club.youthPool)
        return 25;
    if (club.leagueCount == 0)
        return m_random.Range(20, 22);
    if (club.IsDummy() || club.record->_tier >= 6)
        return m_random.Range(21, 23);
    // Range leaves out its upper bound, so an ordinary club here gets 27 to 30. The 33 are two
    // elevens, a third keeper and ten youngsters.
    if (club.record->_tier == 1)
        return club.hasU23Manager ? 33 : m_random.Range(27, 31);
    if (club.record->_tier == 2)
        return m_random.Range(24, 26);
    return m_random.Range(22, 25);
}

std::vector<SeedPlayer> SquadBuilder::BuildSquad(SeedClub& club, int formation)
{
    const int size = SquadSize(club);
    std::vector<Wanted> plan;
    if (club.youthPool) {
        // Youngsters handed out to clubs with an under-23 manager at the first window close.
        for (int k = 0; k < size; ++k) {
            const int position = k < 3 ? GK : m_random.Range(1, 9);
            plan.push_back({position, 45, 70, 16, 21, static_cast<float>(m_random.Range(60, 81))});
        }
    } else {
        // Two below the target, because the rating counts eleven starters and four reserves. At
        // target 75, R is 73: starters centre on 77 and reserves on 71.5, so 15 players average
        // about 75.5, which truncates to 75.
        const int R = club.targetRating - 2;
        const std::vector<int> slots = SlotPositions(formation);
        // Stars only at the elite clubs of the four strongest leagues.
        const int stars = club.ratingHigh >= 85 ? m_random.Range(2, 6) : 0;
        // The first eleven, then a second player for every slot, then the extras.
        plan.push_back({GK, R + 1, R + 6, 23, 33, 0});
        for (int k = 0; k < 10; ++k) {
            if (k < stars)
                plan.push_back({slots[k], 85, 92, 23, 30, 0});
            else
                plan.push_back({slots[k], R + 1, R + 6, 22, 31, 0});
        }
        plan.push_back({GK, R - 4, R, 19, 35, 0});
        // Stops early for a small squad: with 20 players only the first eight slots get a second
        // man.
        for (int k = 0; k < 10 && static_cast<int>(plan.size()) < size; ++k)
            plan.push_back({slots[k], R - 4, R, 19, 33, 0});
        if (size >= 24 && static_cast<int>(plan.size()) < size)
            plan.push_back({GK, R - 10, R - 5, club.hasU23Manager ? 18 : 20, club.hasU23Manager ? 21 : 37, 0});
        // Extras are youngsters well below the elevens with the potential to reach R, or veterans
        // near reserve level. With an under-23 manager they are all youngsters.
        while (static_cast<int>(plan.size()) < size) {
            const int position = m_random.Range(1, 9);
            if (club.hasU23Manager || m_random.Chance(0.5f))
                plan.push_back({position, R - 12, R - 6, 17, 20, static_cast<float>(R)});
            else
                plan.push_back({position, R - 6, R - 2, 31, 35, 0});
        }
    }

    std::vector<SeedPlayer> squad;
    // One player per plan entry in the same order. The next two steps read plan[i] for squad[i],
    // so nothing may be sorted or removed in between.
    for (const Wanted& w : plan)
        squad.push_back(Generate(w));
    if (!club.youthPool)
        Calibrate(club, squad, plan);
    // Runs after the calibration, which can still change the elevens that the youngsters are
    // measured against.
    if (club.hasU23Manager)
        KeepYoungstersBeyondTheFirstTwoElevens(squad, plan);
    // Measured on the finished squad, since the target is only aimed at and both steps above may
    // have replaced players.
    club.clubRating = ClubRating(squad);

    // Work permits depend on ratings, so nationalities wait until no player will be replaced any
    // more.
    AssignNationalities(club, squad);
    for (SeedPlayer& p : squad)
        SignForClub(p, club);
    return squad;
}

// Swaps one player per round and measures again. A replacement keeps the position and the planned
// age band but carries no demand on potential. After 60 rounds the squad stays as it is. The squad
// must not be empty, because the last counted player is read by index.
void SquadBuilder::Calibrate(SeedClub& club, std::vector<SeedPlayer>& squad, const std::vector<Wanted>& plan)
{
    // Replace the player that pulls the rating the wrong way until the rating hits its target.
    for (int round = 0; round < 60; ++round) {
        const int rating = ClubRating(squad);
        if (rating == club.targetRating)
            return;
        std::vector<int> order(squad.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return squad[a]._overall > squad[b]._overall; });
        const int counted = std::min<int>(15, static_cast<int>(order.size()));
        Wanted w;
        int index;
        // Too low: lift the weakest of the counted 15, since a better player outside them might
        // not show in the rating. A 15th man at 71 gives way to one wanted at 73 to 78.
        if (rating < club.targetRating) {
            index = order[counted - 1];
            const int now = Rounded(squad[index]);
            w = {squad[index].Position(), now + 2, now + 7, plan[index].ageLow, plan[index].ageHigh, 0};
        } else {
            // The overall best is only the fallback for the case that all the counted players were
            // planned as stars.
            index = order[0];
            for (int k = 0; k < counted; ++k) {
                if (plan[order[k]].low < 85) {   // keep the stars
                    index = order[k];
                    break;
                }
            }
            // Never below the player's own band: the young players beyond the first two elevens
            // must stay beyond them.
            const int now = Rounded(squad[index]);
            // A 78 planned at 74 or more gets the band 74 to 76, and a 75 gets 74 alone. The
            // second max keeps the upper end from falling below the lower.
            const int low = std::max(now - 7, plan[index].low);
            w = {squad[index].Position(), low, std::max(low, now - 2), plan[index].ageLow, plan[index].ageHigh, 0};
        }
        squad[index] = Generate(w);
    }
}

void SquadBuilder::KeepYoungstersBeyondTheFirstTwoElevens(std::vector<SeedPlayer>& squad, const std::vector<Wanted>& plan)
{
    // An under-23 manager's group is the young players outside the best 22: none of the extras may
    // rate as high as the weakest of the two elevens.
    const size_t elevens = std::min<size_t>(22, squad.size());
    float weakest = 1000;
    // The plan puts the two elevens first, so these are the first 22 by index, not the 22 highest
    // rated.
    for (size_t i = 0; i < elevens; ++i)
        weakest = std::min(weakest, squad[i]._overall);
    // A whole point lower, because bands accept fractions: with a weakest of 69.4 the ceiling is
    // 68, so a hit stays below 69.
    const int ceiling = static_cast<int>(std::floor(weakest)) - 1;
    for (size_t i = elevens; i < squad.size(); ++i) {
        for (int attempt = 0; attempt < 10 && squad[i]._overall >= weakest; ++attempt) {
            Wanted w = plan[i];
            // Band and wanted potential come down together. Otherwise low could exceed high, and a
            // potential above the ceiling would keep pushing Generate's target up.
            w.high = std::min(w.high, ceiling);
            w.low = std::min(w.low, w.high);
            w.minPotential = std::min(w.minPotential, static_cast<float>(ceiling));
            squad[i] = Generate(w);
        }
    }
}

int SquadBuilder::ForeignCountry(int home)
{
    // A draw of the home country is thrown away together with its region, so the 50, 20, 15 and 15
    // percent shares shift a little when home is in one of the pools.
    for (;;) {
        const int region = m_random.Range(0, 100);
        int country;
        if (region < 50)
            country = m_random.Pick(SeedCountries::EuropeanPool());
        else if (region < 70)
            country = m_random.Pick(SeedCountries::SouthAmericanPool());
        else if (region < 85)
            country = m_random.Pick(SeedCountries::AfricanPool());
        else
            country = m_random.Pick(SeedCountries::OtherPool());
        if (country != home)
            return country;
    }
}

void SquadBuilder::SetCountry(SeedPlayer& p, int country)
{
    // Country and nationality have to agree, so they are set together. The name is left alone, and
    // callers choose it afterwards.
    p.SetCountry(country);
    p._nationality = SeedCountries::GetNationality(country);
}

void SquadBuilder::AssignNationalities(const SeedClub& club, std::vector<SeedPlayer>& squad)
{
    const int home = club.Country();
    float domestic;
    // The order of the cases counts: the pool club also has a leagueCount of 0, and Argentina and
    // Brazil use one share for all their tiers.
    if (club.youthPool)
        domestic = 1.0f;
    else if (club.leagueCount == 0)
        domestic = m_random.Range(0.85f, 0.95f);
    else if (home == SeedCountries::Argentina || home == SeedCountries::Brazil)
        domestic = 0.9f;
    else if (club.record->_tier == 1 && home == SeedCountries::England)
        domestic = 0.45f;
    else if (club.record->_tier == 1 && (home == SeedCountries::Spain || home == SeedCountries::Italy ||
                                home == SeedCountries::Germany || home == SeedCountries::France))
        domestic = m_random.Range(0.55f, 0.65f);
    else if (club.record->_tier == 1)
        domestic = 0.75f;
    else
        domestic = m_random.Range(0.8f, 0.95f);

    for (SeedPlayer& p : squad)
        SetCountry(p, m_random.Chance(domestic) ? home : ForeignCountry(home));
    EnforceForeignPolicy(club, squad);
    // Names follow the final country, so they wait until the policy has turned some foreigners
    // into locals.
    for (SeedPlayer& p : squad)
        p._playerName = m_names.PersonName(SeedCountries::GetCulture(p.Country()));
}

void SquadBuilder::EnforceForeignPolicy(const SeedClub& club, std::vector<SeedPlayer>& squad)
{
    const int home = club.Country();
    // The first counted foreigners up to the limit stay and later ones become locals. The squad
    // starts with the first eleven, so reserves and extras are changed first. The counter comes
    // last in the condition, so players the rule ignores use up no place.
    auto limitForeign = [&](auto isCounted, int limit) {
        int count = 0;
        for (SeedPlayer& p : squad) {
            if (p.Country() != home && isCounted(p) && ++count > limit)
                SetCountry(p, home);
        }
    };
    switch (home) {
    case SeedCountries::Germany: {
        // A minimum of locals, not a cap on foreigners: with 9 Germans drawn, the first three
        // foreigners in the list are changed.
        int germans = 0;
        for (const SeedPlayer& p : squad)
            germans += p.Country() == home;
        for (SeedPlayer& p : squad) {
            if (germans >= 12)
                break;
            if (p.Country() != home) {
                SetCountry(p, home);
                ++germans;
            }
        }
        break;
    }
    case SeedCountries::France:
        limitForeign([](const SeedPlayer& p) { return !SeedCountries::IsEU(p.Country()) && !SeedCountries::IsAfrican(p.Country()); }, 6);
        break;
    case SeedCountries::Spain:
        limitForeign([](const SeedPlayer& p) { return !SeedCountries::IsEU(p.Country()); }, 8);
        break;
    case SeedCountries::Argentina: case SeedCountries::Brazil:
        limitForeign([](const SeedPlayer&) { return true; }, 8);
        break;
    case SeedCountries::Mexico: case SeedCountries::US: case SeedCountries::Russia:
        limitForeign([](const SeedPlayer&) { return true; }, 10);
        break;
    case SeedCountries::Turkey:
        limitForeign([](const SeedPlayer&) { return true; }, 14);
        break;
    case SeedCountries::England: case SeedCountries::Scotland:
        // A non-EU player must be good enough for a work permit, now and by his potential.
        for (SeedPlayer& p : squad) {
            if (SeedCountries::IsEU(p.Country()))
                continue;
            const int needed = SeedCountries::WorkPermitRating(p.Country());
            // Both values must exceed the requirement after truncation: where 75 is needed, 75.9
            // fails and 76.0 passes.
            if (Rounded(p) <= needed || static_cast<int>(p._potential) <= needed)
                SetCountry(p, home);
        }
        break;
    default:
        break;
    }
}

void SquadBuilder::SignForClub(SeedPlayer& p, const SeedClub& club)
{
    p._clubID = club.record->_clubID;
    p._contractStart = "7/1/" + std::to_string(m_random.Range(2015, 2020));
    int end;
    if (p.age >= 33) {
        end = 2021;
    } else {
        const int roll = m_random.Range(0, 100);
        // Shares of 25, 25, 22, 18 and 10 percent for 2021 to 2025. The next step lifts players of
        // 21 or younger to at least 2022.
        end = roll < 25 ? 2021 : roll < 50 ? 2022 : roll < 72 ? 2023 : roll < 90 ? 2024 : 2025;
        if (p.age <= 21)
            end = std::max(end, m_random.Range(2022, 2026));
    }
    p._contractEnd = "06/30/" + std::to_string(end);
    p._morale = static_cast<float>(m_random.Range(60, 86));
    p._lastFitnessUpdate = 0;
    p._lastClubID = 0;
    // Grows with age and is 0 up to 18: at 26, a draw of 20 gives 20 * 8 / 4 = 40. Multiplying
    // first loses less to integer division.
    p._totalMatchesPlayedForClub = m_random.Range(0, 40) * std::max(0, p.age - 18) / 4;
}

std::vector<SeedPlayer> SquadBuilder::BuildFreeAgents(const std::vector<SeedClub>& clubs)
{
    std::vector<Wanted> plan;
    std::vector<int> countries;
    // Each league country's founded club draws its roster from free agents inside its band.
    for (const LeagueCountrySpec& spec : WorldPlan::LeagueCountries()) {
        // 23 per country in role order, starting with keepers. The 14 league countries take 322 of
        // the 1500 places, and the loop further down fills the rest.
        const int counts[4] = {3, 7, 8, 5};
        for (int role = 0; role < 4; ++role) {
            for (int k = 0; k < counts[role]; ++k) {
                int position = GK;
                if (role == Defender)
                    position = m_random.Chance(0.6f) ? CB : FB;
                else if (role == Midfielder)
                    position = m_random.Range(CDM, CAM + 1);
                else if (role == Forward)
                    position = m_random.Chance(0.6f) ? CF : WF;
                plan.push_back({position, spec.freeAgentLow, spec.freeAgentHigh, 20, 31, 0});
                countries.push_back(spec.country);
            }
        }
    }
    while (static_cast<int>(plan.size()) < FreeAgentCount) {
        const int position = m_random.Chance(0.1f) ? GK : m_random.Range(1, 9);
        const int low = m_random.Range(45, 72);
        plan.push_back({position, low, low + 3, 18, 33, 0});
        // 0 marks a country still to be drawn, which happens when the player is made.
        countries.push_back(0);
    }

    std::vector<SeedPlayer> agents;
    for (size_t i = 0; i < plan.size(); ++i) {
        SeedPlayer p = Generate(plan[i]);
        int country = countries[i];
        if (country == 0) {
            // Picking a club instead of a country favours countries with many clubs. The club list
            // must not be empty.
            const SeedClub& any = clubs[m_random.Range(0, static_cast<int>(clubs.size()))];
            country = m_random.Chance(0.7f) ? any.Country() : ForeignCountry(any.Country());
        }
        SetCountry(p, country);
        p._playerName = m_names.PersonName(SeedCountries::GetCulture(country));
        p._clubID = FreeAgent;
        p._lastClubID = clubs[m_random.Range(0, static_cast<int>(clubs.size()))].record->_clubID;
        p._morale = static_cast<float>(m_random.Range(60, 86));
        agents.push_back(p);
    }
    return agents;
}

std::vector<SeedPlayer> SquadBuilder::BuildFreeRecords(int count)
{
    std::vector<SeedPlayer> records;
    for (int k = 0; k < count; ++k) {
        SeedPlayer p;
        const SeedRole role = static_cast<SeedRole>(m_random.Range(0, 4));
        // The age is drawn before the potential, in separate statements so every compiler agrees.
        const int age = m_random.Range(17, 30);
        const float potential = static_cast<float>(m_random.Range(50, 70));
        // There is no band to hit, so one call is enough and whatever overall and position come
        // out are kept.
        m_generator.GenerateAsNewPlayer(p, potential, role, age);
        const int country = m_random.Pick(WorldPlan::LeagueCountries()).country;
        SetCountry(p, country);
        p._playerName = m_names.PersonName(SeedCountries::GetCulture(country));
        p._clubID = 0;
        records.push_back(p);
    }
    return records;
}

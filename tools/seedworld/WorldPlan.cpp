/*
 * Lays out the clubs of the seed world before they have players or money. Build turns the league
 * and country tables into groups, gives each group one slot per club, places the pinned ids, and
 * shuffles the remaining ids over the open slots. It then creates a club per slot, spreads rating
 * targets over each group's band and draws expected and last-season ranks. Slot indexes tie these
 * steps together, so the sort by id has to come last. The tables are function-local statics, and
 * mismatches between them surface as exceptions during the build.
 */
#include "tools/seedworld/WorldPlan.h"

#include "competitions/BuiltInCompetitions.h"
#include "tools/seedworld/SeedCountries.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

using C = SeedCountries;

namespace {

// What a pinned id asks of its slot.
enum class Pin { Any, RankOne, Strong, NotRankOne };

// A Strong pin takes one of the two strongest free slots. A RankOne pin takes one of the three
// strongest and also last season's rank 1. A NotRankOne pin takes any free slot but gives that
// rank away.
struct PinnedID {
    int id;
    int country;
    int tier;   // 1 for league-less countries
    Pin pin;
};

// Ids the game refers to: holders and cup winners of the new user record, the youth pool,
// history rows whose winners are fixed, and the friendly guests.
const std::vector<PinnedID>& PinnedIDs()
{
    // Build places the pins in this order, so an earlier one has the wider choice. An id may
    // appear once and must not exceed the number of clubs, and a group needs at least as many
    // slots as it has pins. One RankOne pin per group is the limit, since a second would take the
    // rank from the first.
    static const std::vector<PinnedID> pins = {
        {36, C::England, 1, Pin::RankOne}, {90, C::England, 1, Pin::Strong}, {26, C::England, 1, Pin::NotRankOne},
        {25, C::England, 1, Pin::Any}, {75, C::England, 1, Pin::Any},
        {14, C::Spain, 1, Pin::Strong}, {149, C::Spain, 1, Pin::Any},
        {3, C::France, 1, Pin::Any}, {163, C::Italy, 1, Pin::Any}, {39, C::Germany, 1, Pin::Any},
        {169, C::Argentina, 1, Pin::RankOne}, {119, C::Argentina, 1, Pin::Any}, {182, C::Argentina, 1, Pin::Strong},
        {311, C::Argentina, 1, Pin::Any}, {310, C::Argentina, 1, Pin::Any}, {114, C::Argentina, 1, Pin::Any},
        {533, C::Argentina, 1, Pin::Any},
        {480, C::Brazil, 1, Pin::Any}, {279, C::Brazil, 1, Pin::Any}, {303, C::Brazil, 1, Pin::Any},
        {259, C::Brazil, 1, Pin::Any}, {201, C::Brazil, 1, Pin::Any}, {146, C::Brazil, 1, Pin::Any},
        {280, C::Brazil, 1, Pin::Any}, {745, C::Brazil, 1, Pin::Any}, {329, C::Brazil, 1, Pin::Any},
        {574, C::Brazil, 1, Pin::Any}, {852, C::Brazil, 2, Pin::Any},
        {402, C::Mexico, 1, Pin::Any}, {609, C::Mexico, 1, Pin::Any}, {294, C::Mexico, 1, Pin::Any},
        {710, C::Mexico, 1, Pin::Any}, {802, C::Mexico, 2, Pin::Any},
        {342, C::US, 1, Pin::Any},
        {450, C::Portugal, 1, Pin::Any}, {460, C::Portugal, 1, Pin::Any}, {455, C::Portugal, 2, Pin::Any},
        {464, C::Turkey, 1, Pin::Any}, {305, C::Turkey, 1, Pin::Any}, {458, C::Turkey, 1, Pin::Any},
        {440, C::Turkey, 1, Pin::Any}, {306, C::Turkey, 1, Pin::Any}, {791, C::Turkey, 2, Pin::RankOne},
        {185, C::Scotland, 2, Pin::RankOne}, {203, C::Scotland, 1, Pin::Any}, {52, C::Scotland, 1, Pin::Any},
        {108, C::Scotland, 1, Pin::Any}, {478, C::Scotland, 1, Pin::Any}, {601, C::Scotland, 1, Pin::Any},
        {585, C::Scotland, 2, Pin::Any}, {274, C::Scotland, 2, Pin::Any}, {115, C::Scotland, 2, Pin::Any},
        {529, C::Scotland, 2, Pin::Any}, {660, C::Scotland, 2, Pin::Any}, {210, C::Scotland, 3, Pin::RankOne},
        {2, C::Italy, 2, Pin::Any},
        {WorldPlan::YouthPoolClubID, C::Norway, 1, Pin::Any},
        // Friendly guests, by the regions their friendlies pair.
        {517, C::Wales, 1, Pin::Any}, {518, C::Wales, 1, Pin::Any}, {349, C::Wales, 1, Pin::Any},
        {771, C::ROI, 1, Pin::Any}, {237, C::ROI, 1, Pin::Any}, {276, C::ROI, 1, Pin::Any},
        {275, C::NorthernIreland, 1, Pin::Any}, {265, C::NorthernIreland, 1, Pin::Any},
        {267, C::Belgium, 1, Pin::Any}, {77, C::Switzerland, 1, Pin::Any}, {264, C::Denmark, 1, Pin::Any},
        {768, C::Sweden, 1, Pin::Any}, {843, C::EuropeEU, 1, Pin::Any}, {844, C::Switzerland, 1, Pin::Any},
        {845, C::Denmark, 1, Pin::Any}, {846, C::Sweden, 1, Pin::Any},
        {666, C::Colombia, 1, Pin::Any}, {308, C::Uruguay, 1, Pin::Any}, {188, C::Chile, 1, Pin::Any},
        {285, C::Bolivia, 1, Pin::Any}, {247, C::Ecuador, 1, Pin::Any}, {355, C::Paraguay, 1, Pin::Any},
        {338, C::Peru, 1, Pin::Any},
        {161, C::Ukraine, 1, Pin::Any}, {224, C::Ukraine, 1, Pin::Any}, {261, C::Greece, 1, Pin::Any},
        {104, C::Greece, 1, Pin::Any}, {65, C::Serbia, 1, Pin::Any}, {252, C::Serbia, 1, Pin::Any},
        {278, C::Romania, 1, Pin::Any}, {272, C::Romania, 1, Pin::Any}, {212, C::Croatia, 1, Pin::Any},
        {106, C::Croatia, 1, Pin::Any}, {48, C::Czech_Republic, 1, Pin::Any}, {131, C::Czech_Republic, 1, Pin::Any},
        {268, C::Poland, 1, Pin::Any}, {218, C::Poland, 1, Pin::Any},
    };
    return pins;
}

// A club's place before the club exists. An id of 0 means not given yet, and the slot's index is
// also the club's index until Build sorts by id.
struct Slot {
    int country;
    int tier;
    int group;      // index of its league, pool or league-less country
    int strength;   // 0 the strongest of the group
    int id = 0;
    Pin pin = Pin::Any;
};

// Stands for a league, for the pool below a country's leagues, or for a country without leagues.
// The pool is the case where both flags are false.
struct Group {
    int country;
    int tier;
    int teams;
    int promoted;
    int relegated;
    bool league;
    bool leagueless;
    std::vector<int> slots;   // slot indexes, strongest first
};

// Strength bands: the targets fall evenly from the top of the band to its bottom, and only
// the weakest club sits at the very bottom, so a bottom league has one clear weakest club.
void AssignBand(std::vector<SeedClub>& clubs, const std::vector<int>& members, int low, int high, bool eliteTop)
{
    // Members must come strongest first, because the place in the list alone decides the target.
    const int n = static_cast<int>(members.size());
    for (int k = 0; k < n; ++k) {
        SeedClub& club = clubs[members[k]];
        int target;
        // The ratingHigh of 85 given to these four is also what makes SquadBuilder plan stars. The
        // clubs after them keep the league's own upper value, which is 84 whenever Build asks for
        // an elite top, and so get none.
        if (eliteTop && k < 4) {
            const int elite[] = {85, 83, 82, 80};
            target = elite[k];
            club.ratingLow = 80;
            club.ratingHigh = 85;
        } else {
            const int first = eliteTop ? 4 : 0;
            const int top = eliteTop ? 79 : high;
            // The number of steps from the first banded club to the last. A single club leaves 0
            // and takes the top value, which avoids a division by zero.
            const int span = n - 1 - first;
            // Adding span / 2 rounds to the nearest step. With 20 clubs between 63 and 69, span is
            // 19 and the 19th club gets 69 - (18 * 6 + 9) / 19 = 63, so the next step lifts it to
            // 64 and leaves 63 to the last club.
            target = span <= 0 ? top : top - ((k - first) * (top - low) + span / 2) / span;
            if (k < n - 1 && target <= low && high > low)
                target = low + 1;
            club.ratingLow = low;
            club.ratingHigh = high;
        }
        club.targetRating = target;
    }
}

// A permutation 1..n close to the strength order: each place moves by a few positions.
std::vector<int> NoisyRanks(SeedRandom& random, int n, int spread)
{
    // Each key is ten times the place plus noise of up to ten times the spread either way, and
    // clubs change places when the noise outweighs the gap. With spread 1 a club moves by one
    // place at most, with spread 3 by at most five.
    std::vector<std::pair<int, int>> keyed;
    for (int k = 0; k < n; ++k)
        keyed.push_back({k * 10 + random.Range(-spread * 10, spread * 10 + 1), k});
    // Pairs compare their second member on equal keys, so ties go to the stronger club and the
    // order is fully determined.
    std::stable_sort(keyed.begin(), keyed.end());
    std::vector<int> ranks(n);
    // The sorted list gives a club for each rank, and this turns it round into a rank for each
    // club.
    for (int r = 0; r < n; ++r)
        ranks[keyed[r].second] = r + 1;
    return ranks;
}

// The rating band of each league's clubs: the part of a league the seed adds to the game's rows.
struct RatingBand {
    std::string_view compID;
    int low, high;
};

// Looked up by league id, so each league in the game's rows needs an entry here. The order of the
// entries does not matter.
const RatingBand kRatingBands[] = {
    {"A_1", 68, 80}, {"A_2", 63, 69}, {"B_1", 68, 80},
    {"B_2", 63, 69}, {"E_1", 70, 84}, {"E_2", 65, 71},
    {"E_3", 61, 66}, {"E_4", 58, 62}, {"E_5", 55, 59},
    {"E_6", 52, 57}, {"E_7", 52, 57}, {"F_1", 69, 83},
    {"F_2", 63, 69}, {"F_3", 57, 63}, {"G_1", 70, 84},
    {"G_2", 63, 69}, {"G_3", 57, 63}, {"I_1", 70, 84},
    {"I_2", 63, 69}, {"I_3", 57, 63}, {"M_1", 68, 76},
    {"M_2", 63, 69}, {"N_1", 68, 80}, {"N_2", 63, 69},
    {"P_1", 68, 80}, {"P_2", 63, 69}, {"R_1", 67, 77},
    {"R_2", 62, 67}, {"SC1", 62, 76}, {"SC2", 61, 65},
    {"SC3", 58, 63}, {"S_1", 70, 84}, {"S_2", 63, 69},
    {"S_3", 57, 63}, {"T_1", 68, 80}, {"T_2", 63, 69},
    {"U_1", 66, 74}, {"U_2", 63, 69},
};

const RatingBand& BandOf(std::string_view compID)
{
    for (const RatingBand& band : kRatingBands)
        if (band.compID == compID) return band;
    // A league without a band stops the run before any club is made, instead of giving its clubs
    // an invented strength.
    throw std::runtime_error("no rating band for league " + std::string(compID));
}

} // namespace

// Built on the first call and kept for the whole run, so the pointers that FindLeague returns into
// it stay valid.
const std::vector<LeagueSpec>& WorldPlan::Leagues()
{
    // The game's own league rows, each with the rating band the tool gives its clubs.
    static const std::vector<LeagueSpec> leagues = [] {
        std::vector<LeagueSpec> out;
        for (const BuiltInCompetitions::LeagueRow& row : BuiltInCompetitions::LeagueRows()) {
            const RatingBand& band = BandOf(row.id);
            out.push_back({row.id, static_cast<int>(row.country), row.tier, row.teamCount, row.automaticRelegation,
                           row.automaticPromotion, band.low, band.high});
        }
        return out;
    }();
    return leagues;
}

const std::vector<LeagueCountrySpec>& WorldPlan::LeagueCountries()
{
    // The leagueCount of a country must match its tiers in Leagues(), because Build files the
    // country's pool under leagueCount + 1. Too low a count would give the pool the same tier as a
    // league, and pins for that tier would then find the league first.
    static const std::vector<LeagueCountrySpec> countries = {
        {C::Argentina, 2, 4, 59, 62, 200000, 64, 69}, {C::Brazil, 2, 6, 59, 62, 100000, 64, 69},
        {C::England, 7, 8, 48, 51, 60000, 51, 56}, {C::France, 3, 8, 52, 56, 150000, 52, 60},
        {C::Germany, 3, 10, 52, 56, 150000, 52, 60}, {C::Italy, 3, 5, 52, 56, 150000, 52, 60},
        {C::Mexico, 2, 4, 59, 62, 100000, 64, 69}, {C::Netherlands, 2, 5, 59, 62, 200000, 64, 69},
        {C::Portugal, 2, 4, 59, 62, 75000, 64, 69}, {C::Russia, 2, 2, 57, 61, 150000, 60, 66},
        {C::Scotland, 3, 2, 54, 57, 60000, 60, 65}, {C::Spain, 3, 6, 52, 56, 150000, 52, 60},
        {C::Turkey, 2, 8, 59, 62, 150000, 64, 69}, {C::US, 2, 4, 59, 62, 400000, 64, 69},
    };
    return countries;
}

const std::vector<LeaguelessCountrySpec>& WorldPlan::LeaguelessCountries()
{
    // A country listed here must not be in LeagueCountries() as well: its clubs sit at tier 1,
    // where a league of the same country would be found before them. Its club count must also
    // leave room for the ids pinned to it.
    static const std::vector<LeaguelessCountrySpec> countries = {
        // Champions League fillers; EuropeEU has two champions for margin.
        {C::Wales, 3, 66, 70, 60, 65, 1}, {C::ROI, 3, 66, 70, 60, 65, 1}, {C::Greece, 3, 68, 73, 62, 68, 1},
        {C::EuropeEU, 4, 68, 73, 62, 68, 2}, {C::Serbia, 3, 67, 72, 61, 67, 1}, {C::Romania, 3, 67, 72, 61, 67, 1},
        {C::Denmark, 3, 67, 72, 61, 67, 1}, {C::Poland, 3, 67, 72, 61, 67, 1}, {C::Croatia, 3, 68, 73, 62, 68, 1},
        {C::Czech_Republic, 3, 67, 72, 61, 67, 1}, {C::Sweden, 3, 67, 72, 61, 67, 1},
        {C::Switzerland, 3, 67, 72, 61, 67, 1},
        // Direct group-stage places: the first club in file order is the strongest.
        {C::Belgium, 4, 72, 76, 64, 68, 1}, {C::Ukraine, 4, 72, 76, 64, 68, 1},
        {C::NorthernIreland, 2, 64, 67, 60, 63, 1},
        // Copa Libertadores countries without a league.
        {C::Colombia, 3, 68, 72, 64, 68, 1}, {C::Uruguay, 3, 68, 72, 64, 68, 1}, {C::Chile, 3, 68, 72, 64, 68, 1},
        {C::Bolivia, 2, 66, 70, 64, 67, 1}, {C::Ecuador, 2, 66, 70, 64, 67, 1}, {C::Paraguay, 2, 66, 70, 64, 67, 1},
        {C::Peru, 2, 66, 70, 64, 67, 1}, {C::Venezuela, 2, 66, 70, 64, 67, 1},
        // The youth pool club, in a country no competition draws from.
        {C::Norway, 1, 60, 62, 60, 62, 0},
    };
    return countries;
}

const std::vector<int>& WorldPlan::FriendlyGuests()
{
    // Each of these ids is also pinned to a country in PinnedIDs(), so the two lists have to
    // change together. An id named only here would land in whichever group the shuffle gave it.
    static const std::vector<int> guests = {48, 65, 77, 104, 106, 131, 161, 188, 212, 218, 224, 237, 247,
                                            252, 261, 264, 265, 267, 268, 272, 275, 276, 278, 285, 308, 338,
                                            349, 355, 517, 518, 666, 768, 771, 843, 844, 845, 846};
    return guests;
}

const LeagueCountrySpec* WorldPlan::FindLeagueCountry(int country)
{
    // Null is a normal answer: it marks a country without leagues, which Build stores as a
    // leagueCount of 0.
    for (const LeagueCountrySpec& spec : LeagueCountries())
        if (spec.country == country)
            return &spec;
    return nullptr;
}

const LeagueSpec* WorldPlan::FindLeague(int country, int tier)
{
    // The tier of a pool has no league, so callers have to allow for null.
    for (const LeagueSpec& spec : Leagues())
        if (spec.country == country && spec.tier == tier)
            return &spec;
    return nullptr;
}

std::vector<SeedClub> WorldPlan::Build(SeedRandom& random)
{
    // The order of the three blocks fixes the slot numbers, and with them the order in which
    // shuffled ids are handed out, so moving a block changes the world for the same seed.
    std::vector<Group> groups;
    for (const LeagueSpec& league : Leagues())
        groups.push_back({league.country, league.tier, league.teams, league.promoted, league.relegated, true, false, {}});
    for (const LeagueCountrySpec& country : LeagueCountries())
        groups.push_back({country.country, country.leagueCount + 1, country.poolSize, 0, 0, false, false, {}});
    for (const LeaguelessCountrySpec& country : LeaguelessCountries())
        groups.push_back({country.country, 1, country.clubs, 0, 0, false, true, {}});

    std::vector<Slot> slots;
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        for (int k = 0; k < groups[g].teams; ++k) {
            // Slots are numbered through all groups: if the first group has 20 clubs it takes 0 to
            // 19 and the next one starts at 20. The counter k doubles as the strength, which keeps
            // the group's list strongest first.
            groups[g].slots.push_back(static_cast<int>(slots.size()));
            slots.push_back({groups[g].country, groups[g].tier, g, k});
        }
    }

    auto findGroup = [&](int country, int tier) {
        // Country and tier identify a group: a league has its own tier, a pool the one after the
        // last league, and a country without leagues tier 1.
        for (int g = 0; g < static_cast<int>(groups.size()); ++g)
            if (groups[g].country == country && groups[g].tier == tier)
                return g;
        throw std::logic_error("no club group for a pinned id");
    };

    // Pinned ids first, each into a free slot of its group that suits it.
    std::set<int> usedIDs;
    for (const PinnedID& pin : PinnedIDs()) {
        const Group& group = groups[findGroup(pin.country, pin.tier)];
        // Collected anew for each pin in the order of the group's slots, so index 0 is the
        // strongest slot still open.
        std::vector<int> free;
        for (int s : group.slots)
            if (slots[s].id == 0)
                free.push_back(s);
        if (free.empty())
            throw std::logic_error("too many pinned ids for one group");
        int chosen;
        // The min keeps the draw inside the list when fewer slots are open than the pin would
        // choose from.
        if (pin.pin == Pin::Strong)
            chosen = free[random.Range(0, std::min<int>(2, static_cast<int>(free.size())))];
        else if (pin.pin == Pin::RankOne)
            chosen = free[random.Range(0, std::min<int>(3, static_cast<int>(free.size())))];
        else
            chosen = free[random.Range(0, static_cast<int>(free.size()))];
        slots[chosen].id = pin.id;
        slots[chosen].pin = pin.pin;
        usedIDs.insert(pin.id);
    }

    // The remaining ids 1..N, shuffled over the remaining slots.
    std::vector<int> freeIDs;
    for (int id = 1; id <= static_cast<int>(slots.size()); ++id)
        if (!usedIDs.count(id))
            freeIDs.push_back(id);
    // The set is ordered, so its last element is the highest pin. With distinct pins inside 1..N
    // there are as many free ids as open slots, and so the hand-out below uses up freeIDs exactly.
    if (*usedIDs.rbegin() > static_cast<int>(slots.size()))
        throw std::logic_error("a pinned id lies above the club count");
    random.Shuffle(freeIDs);
    size_t next = 0;
    for (Slot& slot : slots)
        if (slot.id == 0)
            slot.id = freeIDs[next++];

    std::vector<SeedClub> clubs(slots.size());
    // From here to the final sort, clubs[s] and slots[s] belong to the same club, so the indexes
    // in a group's list serve for both.
    for (size_t s = 0; s < slots.size(); ++s) {
        const Group& group = groups[slots[s].group];
        SeedClub& club = clubs[s];
        club.record->_clubID = static_cast<int16_t>(slots[s].id);
        club.SetCountry(slots[s].country);
        club.record->_tier = static_cast<int8_t>(slots[s].tier);
        club.record->_lastTier = club.record->_tier;
        const LeagueCountrySpec* leagueCountry = FindLeagueCountry(club.Country());
        // A leagueCount of 0 is how later steps such as squad size and nationality shares
        // recognise a club from a country without leagues.
        club.leagueCount = leagueCountry ? leagueCountry->leagueCount : 0;
        club.leagueTeams = group.teams;
        club.promoted = group.promoted;
        club.relegated = group.relegated;
        club.youthPool = club.record->_clubID == YouthPoolClubID;
    }

    for (Group& group : groups) {
        std::vector<int> members = group.slots;
        const int n = static_cast<int>(members.size());
        if (group.leagueless) {
            // "The first clubs of the country in the store's list" are picked by several draws:
            // the strongest comes first in file order, so strength follows the id.
            std::sort(members.begin(), members.end(), [&](int a, int b) { return slots[a].id < slots[b].id; });
            const LeaguelessCountrySpec* spec = nullptr;
            for (const LeaguelessCountrySpec& c : LeaguelessCountries())
                if (c.country == group.country)
                    spec = &c;
            for (int k = 0; k < n; ++k) {
                SeedClub& club = clubs[members[k]];
                club.strength = k;
                club.record->_expectedRank = k + 1;
                const bool champion = k < spec->rankOneClubs;
                // Champions share rank 1 and the others follow from 2: with four clubs and two
                // champions the ranks are 1, 1, 2, 3. The youth pool club gets 0 instead of a
                // rank.
                club.record->_lastSeasonRank = club.youthPool ? 0 : (champion ? 1 : k + 2 - spec->rankOneClubs);
                const int low = champion ? spec->championsRatingLow : spec->othersRatingLow;
                const int high = champion ? spec->championsRatingHigh : spec->othersRatingHigh;
                club.ratingLow = low;
                club.ratingHigh = high;
                // The place k counts from the top of the whole group even for the others. In a
                // group of three whose others range from 60 to 65, the second club gets 65 - 5 / 2
                // = 63 and the third gets 60. A club alone in its group takes its high value.
                club.targetRating = high - (n > 1 ? (k * (high - low)) / std::max(1, n - 1) : 0);
            }
            continue;
        }

        for (int k = 0; k < n; ++k)
            clubs[members[k]].strength = k;
        // A pool has no league, so its band comes from the country's entry. That entry exists
        // because the pools were made from the same list.
        const LeagueSpec* league = group.league ? FindLeague(group.country, group.tier) : nullptr;
        const LeagueCountrySpec* country = FindLeagueCountry(group.country);
        // The 84 is matched exactly, so changing a top league's upper band value in kRatingBands
        // also switches the four fixed elite targets, and with them the stars, on or off.
        const bool eliteTop = league && league->tier == 1 && league->ratingHigh == 84;
        AssignBand(clubs, members, league ? league->ratingLow : country->poolLow,
                   league ? league->ratingHigh : country->poolHigh, eliteTop);

        // Expected rank: the strength order with a little noise; last season's rank: more noise.
        const std::vector<int> expected = NoisyRanks(random, n, 1);
        std::vector<int> last = NoisyRanks(random, n, 3);
        for (int k = 0; k < n; ++k) {
            if (slots[members[k]].pin == Pin::RankOne) {
                // Swapping instead of assigning keeps the ranks a permutation: if the pinned club
                // had drawn 4, the club that held 1 now has 4.
                const int holder = static_cast<int>(std::find(last.begin(), last.end(), 1) - last.begin());
                std::swap(last[holder], last[k]);
            }
        }
        // Runs after the RankOne pins, which may have settled the matter already, as id 36 does
        // for id 26 in the same group. Otherwise rank 1 passes to the next club in strength order,
        // and from the last club to the first.
        for (int k = 0; k < n; ++k) {
            if (slots[members[k]].pin == Pin::NotRankOne && last[k] == 1)
                std::swap(last[k], last[(k + 1) % n]);
        }
        for (int k = 0; k < n; ++k) {
            clubs[members[k]].record->_expectedRank = expected[k];
            clubs[members[k]].record->_lastSeasonRank = last[k];
        }
    }

    // Slot indexes no longer match the clubs after this, so nothing that uses them may follow. The
    // clubs file is written in list order and therefore comes out by ascending id.
    std::sort(clubs.begin(), clubs.end(), [](const SeedClub& a, const SeedClub& b) { return a.record->_clubID < b.record->_clubID; });
    return clubs;
}

// The three pre-season friendlies of every league club, drawn from a fixed plan of pots.
#include "competitions/FixtureGenerator.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

// Whole leagues first, then guest clubs named by id.
struct Pot {
    std::vector<std::string> leagues;
    std::vector<int32_t> guests;
};

// Clubs of pot1 meet clubs of pot2 only, so leagues and guests placed in the same pot cannot draw
// each other in that round.
struct Pairing {
    Pot pot1;
    Pot pot2;
};

using FriendlyRound = std::array<Pairing, 4>;

// Indexed by round. Within a round each league and guest id stands in one pot only; an id entered
// twice would put its club into two matches of that round.
const std::array<FriendlyRound, 3>& Plan()
{
    static const std::array<FriendlyRound, 3> plan = {{
        {{
            {{{"E_1", "E_3", "E_5", "E_7", "SC2"}, {}},
             {{"E_2", "E_4", "E_6", "SC1", "SC3"}, {517, 518, 349, 771, 237, 276, 275, 265}}},
            {{{"G_1", "G_2", "F_3", "N_1", "P_1", "I_1", "I_2", "S_2"}, {267, 77, 264, 768, 843, 844, 845, 846}},
             {{"F_1", "F_2", "G_3", "N_2", "P_2", "I_3", "S_1", "S_3"}, {}}},
            {{{"U_2", "A_1", "M_1", "B_1"}, {666, 308, 188, 285}}, {{"M_2", "B_2", "A_2", "U_1"}, {247, 355}}},
            {{{"T_1", "R_1"}, {161, 224, 261, 104, 65, 252, 278}}, {{"T_2", "R_2"}, {272, 212, 106, 48, 131}}},
        }},
        {{
            {{{"E_1", "E_3", "E_5", "E_7", "SC2"}, {}},
             {{"E_2", "E_4", "E_6", "SC1", "SC3"}, {517, 518, 349, 771, 237, 276, 275, 265}}},
            {{{"G_1", "G_2", "F_3", "N_1", "P_1", "I_1", "I_2", "S_2"}, {267, 77, 264, 768, 843, 844, 845, 846}},
             {{"F_1", "F_2", "G_3", "N_2", "P_2", "I_3", "S_1", "S_3"}, {}}},
            {{{"U_2", "A_1", "M_1", "B_1"}, {666, 308, 355}}, {{"M_2", "B_2", "U_1", "A_2"}, {338}}},
            {{{"T_1", "R_1"}, {161, 224, 261, 104, 65, 252, 188, 285}}, {{"T_2", "R_2"}, {272, 212, 106, 48, 131, 278}}},
        }},
        {{
            {{{"E_1", "G_1", "S_1", "P_1", "SC1"}, {267, 77, 264, 265}}, {{"F_1", "I_1", "T_1", "R_1", "N_1"}, {}}},
            {{{"G_2", "S_2", "N_2", "I_2", "S_3", "G_3"}, {843, 844, 845, 846}},
             {{"F_2", "T_2", "I_3", "R_2", "F_3", "P_2"}, {261, 104, 161, 224, 188, 285, 65, 252, 268, 218}}},
            {{{"U_2", "A_1", "M_1", "B_1"}, {666, 308, 355}}, {{"M_2", "B_2", "A_2", "U_1"}, {247}}},
            {{{"E_6", "E_5", "E_3", "SC3"}, {517, 518}}, {{"E_7", "E_4", "E_2", "SC2"}, {349, 771}}},
        }},
    }};
    return plan;
}

// Every league keeps the friendlies' weekends free.
const std::vector<std::string>& FriendlyLeagues()
{
    // Covers the same 38 leagues as each round of the plan. A league added to the plan has to be
    // added here too, or its friendly date is not marked as occupied.
    static const std::vector<std::string> ids = {
        "E_1", "E_2", "E_3", "E_4", "E_5", "E_6", "E_7", "F_1", "F_2", "F_3", "G_1", "G_2", "G_3",
        "I_1", "I_2", "I_3", "N_1", "N_2", "R_1", "R_2", "S_1", "S_2", "S_3", "T_1", "T_2", "P_1",
        "P_2", "SC1", "SC2", "SC3", "A_1", "A_2", "B_1", "B_2", "M_1", "M_2", "U_1", "U_2"};
    return ids;
}

// Appends and does not clear, so the caller hands in an empty pot. An unknown league id is passed
// over in silence, while a missing guest is logged; either way the pot just ends up smaller.
void FillPot(const Pot& plan, std::vector<Club*>& pot)
{
    for (const std::string& id : plan.leagues) {
        if (const League* league = CompetitionManager::GetLeagueByID(id)) {
            const std::vector<Club*> clubs = league->GetLeagueTable();
            pot.insert(pot.end(), clubs.begin(), clubs.end());
        }
    }
    for (int32_t id : plan.guests) {
        if (Club* guest = World::ClubByID(id))
            pot.push_back(guest);
        else
            host::Log::Warning("Friendly guest club not found: " + std::to_string(id));
    }
}

} // namespace

// Needs at least as many "F" target dates as the plan has rounds, because the round number indexes
// both. The pairings of a round share one target date, and their matches are gathered in plan
// order.
FixtureGenerator::FixtureList FixtureGenerator::GenerateFriendlies()
{
    FixtureList fixtures;
    const std::vector<TargetDate> dates = GetTargetDates("F");
    std::vector<Club*> pot1;
    std::vector<Club*> pot2;
    for (size_t round = 0; round < Plan().size(); ++round) {
        // Set by each pairing's call and read once after the loop, so the date left by the round's
        // last pairing is the one marked as occupied.
        host::Date gameDate;
        for (const Pairing& pairing : Plan()[round]) {
            FillPot(pairing.pot1, pot1);
            FillPot(pairing.pot2, pot2);
            FixtureList part = GenerateFixturesForFriendlyPots(dates[round], pot1, pot2, gameDate);
            std::move(part.begin(), part.end(), std::back_inserter(fixtures));
            pot1.clear();
            pot2.clear();
        }
        AddOccupiedDate(gameDate, FriendlyLeagues());
    }
    return fixtures;
}

// Shuffles both pots in place and then pairs them by index, so the shuffle decides who meets and
// who is left over. With 24 and 20 clubs there are 20 matches, and the last four of the longer
// shuffled pot get none.
FixtureGenerator::FixtureList FixtureGenerator::GenerateFixturesForFriendlyPots(const TargetDate& date,
                                                                                std::vector<Club*>& pot1,
                                                                                std::vector<Club*>& pot2,
                                                                                host::Date& gameDate)
{
    gameDate = GetGameDateFromTargetDate(date);
    Utils::Shuffle(pot1);
    Utils::Shuffle(pot2);
    // The test also keeps the unsigned subtraction from wrapping: 24 clubs against 20 gives 4.
    if (pot2.size() < pot1.size())
        host::Log::Warning("Friendly pots do not match in round " + std::to_string(date.round) + ": " +
                           std::to_string(pot1.size() - pot2.size()) + " clubs get no friendly");
    const size_t pairs = std::min(pot1.size(), pot2.size());
    FixtureList fixtures;
    fixtures.reserve(pairs);
    for (size_t i = 0; i < pairs; ++i) {
        const bool pot1AtHome = host::Random::Range(0, 100) >= 51;
        Club* home = pot1AtHome ? pot1[i] : pot2[i];
        Club* away = pot1AtHome ? pot2[i] : pot1[i];
        // Friendlies without a top-tier club spread over Saturday to Tuesday.
        const bool topTier = home->GetTier(false) == 1 || away->GetTier(false) == 1;
        // The index counts top-tier pairs too. Pairs 0 to 3 fall on gameDate and the three days
        // after it, and pair 4 on gameDate again, while a top-tier pair stays on gameDate whatever
        // its index.
        const host::Date day = topTier ? gameDate : gameDate.AddDays(static_cast<int>(i % 4));
        fixtures.push_back(NewMatch(FixtureType::Friendly, "F", day, date.round, home, away));
    }
    return fixtures;
}

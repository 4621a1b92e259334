#pragma once

#include "tools/seedworld/NameGenerator.h"
#include "tools/seedworld/PlayerGenerator.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"
#include "tools/seedworld/SeedRandom.h"

#include <vector>

// Players of the seed world: a squad per club shaped by its manager's formation and calibrated
// to the club's rating target, nationalities within the league's foreign-player rules, then the
// free agents and the free records.
class SquadBuilder {
public:
    static constexpr int FreeAgent = Club::FREE_AGENT;
    static constexpr int FreeAgentCount = 1500;
    static constexpr int FreeRecordCount = 600;

    SquadBuilder(SeedRandom& random, NameGenerator& names)
        : m_random(random), m_names(names), m_generator(random) {}

    // A squad for the club; formation is its manager's preferred formation.
    std::vector<SeedPlayer> BuildSquad(SeedClub& club, int formation);
    std::vector<SeedPlayer> BuildFreeAgents(const std::vector<SeedClub>& clubs);
    std::vector<SeedPlayer> BuildFreeRecords(int count);

    // The positions the ten outfield slots of a formation stand for.
    static std::vector<int> SlotPositions(int formation);
    // Truncated mean overall of the best min(15, n) players.
    static int ClubRating(const std::vector<SeedPlayer>& squad);

private:
    struct Wanted {
        int position;
        int low, high;      // wanted rounded overall
        int ageLow, ageHigh;
        float minPotential;
    };

    SeedPlayer Generate(const Wanted& wanted);
    void Calibrate(SeedClub& club, std::vector<SeedPlayer>& squad, const std::vector<Wanted>& plan);
    void KeepYoungstersBeyondTheFirstTwoElevens(std::vector<SeedPlayer>& squad, const std::vector<Wanted>& plan);
    void AssignNationalities(const SeedClub& club, std::vector<SeedPlayer>& squad);
    void EnforceForeignPolicy(const SeedClub& club, std::vector<SeedPlayer>& squad);
    int ForeignCountry(int home);
    void SetCountry(SeedPlayer& player, int country);
    void SignForClub(SeedPlayer& player, const SeedClub& club);
    int SquadSize(const SeedClub& club);

    SeedRandom& m_random;
    NameGenerator& m_names;
    PlayerGenerator m_generator;
};

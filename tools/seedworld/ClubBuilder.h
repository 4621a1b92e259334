#pragma once

#include "tools/seedworld/NameGenerator.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedRandom.h"

#include <set>
#include <string>
#include <vector>

// Gives every planned club its identity and ground: name, ground, fanbase, stadium, facilities,
// board, play style, kit and colours.
class ClubBuilder {
public:
    ClubBuilder(SeedRandom& random, NameGenerator& names) : m_random(random), m_names(names) {}

    void Build(std::vector<SeedClub>& clubs);

    static int Capacity(int stadiumLevel);

private:
    void NameClub(SeedClub& club);
    int32_t Fanbase(const SeedClub& club);
    void Stadium(SeedClub& club);
    void Board(SeedClub& club);
    void Kit(SeedClub& club);

    SeedRandom& m_random;
    NameGenerator& m_names;
    std::set<std::string> m_clubNames;
};

#pragma once

#include "model/Staff.h"
#include "tools/seedworld/NameGenerator.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedRandom.h"

#include <vector>

// Staff of the seed world: a holder for each of posts 0-7 at every club, posts 8 and 9 where the
// plan gives them, then an unattached pool large enough for the game's per-role targets.
// Record 0 is a free record, and every id is the record's index.
class StaffBuilder {
public:
    static constexpr int RoleCount = static_cast<int>(StaffType::Max);
    static constexpr int FreeAgent = Club::FREE_AGENT;

    StaffBuilder(SeedRandom& random, NameGenerator& names) : m_random(random), m_names(names) {}

    // Staff for every club (in club order), then the pool.
    std::vector<Staff> Build(const std::vector<SeedClub>& clubs);
    // The game's per-role totals it recycles up to at a new season.
    static int RoleTarget(int role, int clubCount);

private:
    Staff MakeStaff(int role, int rating, int country);
    void SignForClub(Staff& staff, const SeedClub& club, const std::vector<SeedClub>& clubs);
    int ForeignCountry();

    SeedRandom& m_random;
    NameGenerator& m_names;
};

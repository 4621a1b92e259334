#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "competitions/Fixture.h"

// The store of every fixture of the current season. It owns the fixtures; queries hand out
// plain pointers into the store.
class FixtureManager {
public:
    static void HardReset();

    // Gives the fixture the next game id and appends it.
    static Fixture* AddFixture(std::unique_ptr<Fixture> fixture, bool duringSeason);

    // Fixtures whose competition id is exactly the id, in store order.
    static std::vector<Fixture*> GetAllFixturesForCompetition(std::string_view compID);

    static inline std::vector<std::unique_ptr<Fixture>> AllFixtures;
    static inline bool Initialised = false;
    static inline int32_t FixtureCount = 0;
};

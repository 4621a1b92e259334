#include "competitions/FixtureManager.h"

void FixtureManager::HardReset()
{
    AllFixtures.clear();
    Initialised = false;
    FixtureCount = 0;
}

Fixture* FixtureManager::AddFixture(std::unique_ptr<Fixture> fixture, bool /*duringSeason*/)
{
    fixture->_gameID = FixtureCount++;
    AllFixtures.push_back(std::move(fixture));
    return AllFixtures.back().get();
}

std::vector<Fixture*> FixtureManager::GetAllFixturesForCompetition(std::string_view compID)
{
    std::vector<Fixture*> result;
    for (const auto& fixture : AllFixtures) {
        if (fixture->_compID == compID)
            result.push_back(fixture.get());
    }
    return result;
}

#include "competitions/FixtureLink.h"

#include "competitions/ChampionsLeague.h"
#include "competitions/CompetitionManager.h"
#include "competitions/CopaLibertadores.h"
#include "competitions/FixtureManager.h"

void FixtureLink::Register()
{
    static FixtureLink link;
    CompetitionsLink::Set(&link);
}

void FixtureLink::FixtureManagerHardReset() { FixtureManager::HardReset(); }

void FixtureLink::FixtureManagerLoadFixtures(const std::string& path) { FixtureManager::LoadFixtures(path); }

void FixtureLink::FixtureManagerSaveFixtureListBinary(const std::string& path)
{
    FixtureManager::SaveFixtureListBinary(path, [](bool) {});
}

void FixtureLink::FixtureManagerGenerateFixtures(bool firstSeason) { FixtureManager::GenerateFixtures(firstSeason); }

void FixtureLink::CompetitionManagerHardReset() { CompetitionManager::HardReset(); }

void FixtureLink::CompetitionManagerInitialiseLoadedGame(bool newGame) { CompetitionManager::InitialiseLoadedGame(newGame); }

void FixtureLink::CompetitionManagerUpdateClubRanks() { CompetitionManager::UpdateClubRanks(); }

void FixtureLink::ContinentalCompetitionsInitialise()
{
    CompetitionManager::Copa->Initialise();
    CompetitionManager::ChampsLeague->Initialise();
}

std::vector<uint8_t> FixtureLink::CompetitionManagerSerialiseCompetitionNames()
{
    return CompetitionManager::SerialiseCompetitionNames();
}

void FixtureLink::CompetitionManagerSetCompetitionName(const std::string& id, const std::string& name)
{
    CompetitionManager::SetCompetitionName(id, name);
}

void FixtureLink::FixtureManagerLoadFixturesBytes(const std::vector<uint8_t>& fixtureData)
{
    FixtureManager::LoadFixtures(fixtureData);
}

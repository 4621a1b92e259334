#pragma once

#include "host/ServiceLink.h"

#include <cstdint>
#include <string>
#include <vector>

// What the game model and the season simulation call of the competitions and fixtures (subsystem 3). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class CompetitionsLink : public host::ServiceLink<CompetitionsLink> {
public:
    // FixtureManager::HardReset: empties the fixture store.
    virtual void FixtureManagerHardReset() {}
    // FixtureManager::LoadFixtures(path): reads the fixture file; a missing or damaged file throws.
    virtual void FixtureManagerLoadFixtures(const std::string& /*path*/) {}
    // FixtureManager::SaveFixtureListBinary(path, callback): writes every fixture as the whole file.
    virtual void FixtureManagerSaveFixtureListBinary(const std::string& /*path*/) {}
    // FixtureManager::GenerateFixtures(firstSeason): the season's fixtures.
    virtual void FixtureManagerGenerateFixtures(bool /*firstSeason*/) {}
    // CompetitionManager::HardReset: empties the lists of leagues and cups.
    virtual void CompetitionManagerHardReset() {}
    // CompetitionManager::InitialiseLoadedGame(newGame): builds the leagues and cups of a loaded game.
    virtual void CompetitionManagerInitialiseLoadedGame(bool /*newGame*/) {}
    // CompetitionManager::UpdateClubRanks: every league's table order into its clubs' ranks.
    virtual void CompetitionManagerUpdateClubRanks() {}
    // CopaLibertadores::Initialise on CompetitionManager::Copa and ChampionsLeague::Initialise on
    // CompetitionManager::ChampsLeague: the continental entrants of a new game.
    virtual void ContinentalCompetitionsInitialise() {}
    // CompetitionManager::SerialiseCompetitionNames: the competition entries of a name pack.
    virtual std::vector<uint8_t> CompetitionManagerSerialiseCompetitionNames() { return {}; }
    // CompetitionManager::SetCompetitionName(id, name): the user's name for a competition.
    virtual void CompetitionManagerSetCompetitionName(const std::string& /*id*/, const std::string& /*name*/) {}
};

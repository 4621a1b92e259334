#pragma once

#include "model/CompetitionsLink.h"

// The fixture store's and the competitions' answers to the data store's load, save and reset,
// forwarded to FixtureManager and CompetitionManager. The competitions' own link derives from
// this one, so a single registered link answers both.
class FixtureLink : public CompetitionsLink {
public:
    // Installs a plain instance (tests and runs without the rest of the competitions' link).
    static void Register();

    void FixtureManagerHardReset() override;
    void FixtureManagerLoadFixtures(const std::string& path) override;
    void FixtureManagerSaveFixtureListBinary(const std::string& path) override;
    void FixtureManagerGenerateFixtures(bool firstSeason) override;
    void CompetitionManagerHardReset() override;
    void CompetitionManagerInitialiseLoadedGame(bool newGame) override;
    void CompetitionManagerUpdateClubRanks() override;
    void ContinentalCompetitionsInitialise() override;
    std::vector<uint8_t> CompetitionManagerSerialiseCompetitionNames() override;
    void CompetitionManagerSetCompetitionName(const std::string& id, const std::string& name) override;
    void FixtureManagerLoadFixturesBytes(const std::vector<uint8_t>& fixtureData) override;
};

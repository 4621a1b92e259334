#pragma once

#include "model/CompetitionsLink.h"

// The competitions' answers to the game model, forwarded to FixtureManager and CompetitionManager.
// The competitions' own link derives from this one, so a single registered link answers both.
// Registering it also registers the competitions' saved parts.
class FixtureLink : public CompetitionsLink {
public:
    // Installs a plain instance (tests and runs without the rest of the competitions' link) and
    // the competitions' saved parts.
    static void Register();

    void CompetitionManagerUpdateClubRanks() override;
    std::vector<uint8_t> CompetitionManagerSerialiseCompetitionNames() override;
    void CompetitionManagerSetCompetitionName(const std::string& id, const std::string& name) override;
};

#pragma once

#include "tools/seedworld/NameGenerator.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"

#include <vector>

// Makes sure the favourites of the international tournaments can call up a squad: enough players
// rated 68 or more in every role. Foreign players at clubs whose league does not count their
// nationality take the nationality of a favourite that is short of them.
class NationalTeamBalancer {
public:
    static constexpr int CallUpRating = 68;

    explicit NationalTeamBalancer(NameGenerator& names) : m_names(names) {}

    void Balance(const std::vector<SeedClub>& clubs, std::vector<SeedPlayer>& players);

    // The favourites and how many players of each role (GK, D, M, F) a call-up needs.
    static const std::vector<int>& Favourites();
    static constexpr int Needed[4] = {3, 8, 8, 6};

private:
    NameGenerator& m_names;
};

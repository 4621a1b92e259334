#pragma once

#include "model/Staff.h"
#include "tools/seedworld/HistoryBuilder.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The whole seed world from one seed: clubs with finances, staff, players and the past winners.
class SeedWorld {
public:
    static constexpr uint64_t DefaultSeed = 20200607;

    uint64_t seed = DefaultSeed;
    std::vector<SeedClub> clubs;       // ascending id
    std::vector<Staff> staff;          // id = index
    std::vector<SeedPlayer> players;   // id = index
    std::vector<WinnersList> history;

    static SeedWorld Generate(uint64_t seed);

    // Writes "ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv" and the manifest.
    void WriteSeedFiles(const std::string& folder) const;
    // Builds the game's leagues from the clubs file; throws the league's error on a miscount.
    static void CheckLeaguesBuild(const std::vector<uint8_t>& clubsFile);
    // Players per position, and mean overall and potential per tier of their clubs (then the pool
    // of unattached players), one line each.
    std::string Summary() const;
    std::string Manifest(const std::vector<uint8_t>& clubsFile, const std::vector<uint8_t>& playersFile,
                         const std::vector<uint8_t>& staffFile) const;

private:
    void PlanScoutsAndUnder23Managers();
    void SettleMoney(class SeedRandom& random);
    // Each club's manager's preferred formation by club id (clubs without one are absent).
    std::map<int, int> ManagerFormations() const;
};

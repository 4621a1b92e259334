#pragma once

#include <array>

class Player;

// The user's youth academy: two year groups of eight scholars. Scholars belong to no squad; their
// club id marks the year (-20 first, -10 second) and the places are rebuilt from it after a load.
class YouthManager {
public:
    static constexpr int PlacesPerYear = 8;
    using Year = std::array<Player*, PlacesPerYear>;

    // Empty places hold nullptr.
    static Year firstYearScholars;
    static Year secondYearScholars;

    // Start-up: the academy's part of the data store's reset.
    static void Install();
    // Empties every place of both years.
    static void HardReset();
    // Rebuilds both years from the loaded players' markers.
    static void Load();
    // The target potential of a new scholar of the user's club.
    static int GetYouthPlayerPotential();
    // Fills every place of one year (1 or 2) with a new scholar.
    static void GenerateNewYouth(int scholarYear);
    // Both years released silently and generated anew.
    static void GenerateYouthAtNewClub();
    // The yearly intake: second years leave, first years move up, eight new first years.
    static void GenerateNewYouthAtStartOfSeason();
    // Releases every scholar of one year to the pool, with a mail each when informAcademyMgr.
    static void ReleaseAllYouth(int scholarYear, bool informAcademyMgr);
    // Empties the place that holds the player.
    static void RemoveYouth(Player& player);
    static int GetNumYouthPlayers();
};

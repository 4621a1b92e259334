#pragma once

#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

inline int CountryOf(const Club& club) { return static_cast<int>(club._countryID); }
inline int CountryOf(const Player& player) { return static_cast<int>(player._countryID); }

// The installed seed files read back with the game's own readers, loaded once for the suite.
struct LoadedSeed {
    std::vector<uint8_t> clubsFile, playersFile, staffFile;
    std::vector<std::unique_ptr<Club>> clubs;
    std::vector<std::unique_ptr<Player>> players;
    std::vector<std::unique_ptr<Staff>> staff;
    // Where each record ended in its file (index returned by its reader).
    std::vector<int> clubEnds, playerEnds, staffEnds;

    std::map<int, Club*> clubByID;
    std::map<int, std::vector<Player*>> squadOf;   // club id -> players, file order

    static const LoadedSeed& Installed();
    static std::vector<uint8_t> ReadFile(const std::string& path);
    static std::string AssetsFolder();

    // Reads the three files; throws what the readers throw.
    void Load(std::vector<uint8_t> clubsBytes, std::vector<uint8_t> playerBytes, std::vector<uint8_t> staffBytes);
    // Truncated mean overall of the best min(15, n) players of the club.
    int ClubRating(int clubID) const;
    Staff* Holder(int clubID, int role) const;
};

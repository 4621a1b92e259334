/*
 * Reads the three binary seed files into owned records and indexes them for the tests. Installed
 * builds one shared instance on its first call: it finds the folder, reads each file whole and
 * hands the bytes to Load, which decodes record after record. ClubRating and Holder then answer
 * from what Load filled. The maps hold plain pointers to records owned by the unique_ptr lists, so
 * they are valid only while those records live.
 */
#include "tools/LoadedSeed.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string LoadedSeed::AssetsFolder()
{
    const char* dir = std::getenv("TREVALLO_ASSETS");
    // An unset variable and one set to an empty text both give "assets", which is relative to the
    // working directory.
    return dir && *dir ? dir : "assets";
}

std::vector<uint8_t> LoadedSeed::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing seed file " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const LoadedSeed& LoadedSeed::Installed()
{
    static const LoadedSeed seed = [] {
        LoadedSeed s;
        const std::string dir = AssetsFolder() + "/";
        s.Load(ReadFile(dir + "ClubsBinary.trv"), ReadFile(dir + "PlayerBinary.trv"), ReadFile(dir + "StaffBinary.trv"));
        return s;
    }();
    return seed;
}

void LoadedSeed::Load(std::vector<uint8_t> clubsBytes, std::vector<uint8_t> playerBytes, std::vector<uint8_t> staffBytes)
{
    clubsFile = std::move(clubsBytes);
    playersFile = std::move(playerBytes);
    staffFile = std::move(staffBytes);
    // Each reader returns the index where the next record starts, so the loop ends once that index
    // reaches the file size.
    for (int index = 0; index < static_cast<int>(clubsFile.size());) {
        auto club = std::make_unique<Club>();
        index = club->Deserialize(clubsFile, index, 6);
        clubEnds.push_back(index);
        // The pointer is stored before the move below empties the unique_ptr. A repeated id leaves
        // the later club in the map.
        clubByID[club->_clubID] = club.get();
        clubs.push_back(std::move(club));
    }
    for (int index = 0; index < static_cast<int>(playersFile.size());) {
        auto player = std::make_unique<Player>();
        index = player->Deserialize(playersFile, index, 6);
        playerEnds.push_back(index);
        squadOf[player->_clubID].push_back(player.get());
        players.push_back(std::move(player));
    }
    for (int index = 0; index < static_cast<int>(staffFile.size());) {
        auto member = std::make_unique<Staff>();
        index = member->Deserialize(staffFile, index);
        staffEnds.push_back(index);
        staff.push_back(std::move(member));
    }
}

int LoadedSeed::ClubRating(int clubID) const
{
    auto it = squadOf.find(clubID);
    if (it == squadOf.end())
        return 0;
    std::vector<float> overall;
    for (const Player* p : it->second)
        overall.push_back(p->_overall);
    std::sort(overall.begin(), overall.end(), std::greater<float>());
    // Players rated 70, 65 and 61 give n = 3 and 196 / 3 = 65.33, returned as 65.
    const size_t n = std::min<size_t>(15, overall.size());
    float sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += overall[i];
    return n == 0 ? 0 : static_cast<int>(sum / n);
}

Staff* LoadedSeed::Holder(int clubID, int role) const
{
    // The first match in file order wins; a vacant role gives null.
    for (const auto& s : staff)
        if (s->_clubID == clubID && static_cast<int>(s->_position) == role)
            return s.get();
    return nullptr;
}

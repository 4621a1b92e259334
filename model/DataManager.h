#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Club.h"
#include "model/Player.h"
#include "model/PlayerRole.h"
#include "model/Staff.h"
#include "model/StaffType.h"

class TRVUser;

// The data store: owns every club, player and staff record and the current user for the whole run.
class DataManager {
public:
    static inline DataManager* Instance = nullptr;

    static constexpr int32_t SAVE_VERSION = 6;
    static constexpr int32_t SaveCount = 2;
    // Ids handed to new players stay below this while a lower id is free: the season step releases
    // new players above 28,000 and deletes those above 30,000.
    static constexpr int16_t MaxNewPlayerID = 27000;
    static constexpr int16_t MaxKeptPlayerID = 30000;

    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // ---- Records, ids and recycling

    int16_t GetNextFreePlayerID() const;
    // The next staff id no record has.
    int16_t GetNextFreeStaffID() const;
    // A record for the caller's generator to fill: a free record from the pool, else a new one.
    Player* GetEmptyPlayer(Club* forClub);
    void CreateNewPlayers(int32_t amount);
    void PlayerRetired(Player* player);
    // The employed and unattached staff of a role, in order.
    std::vector<::Staff*> GetStaffList(StaffType position) const;
    void StaffAndPlayerRecycling();
    // Groups the staff by role, in list order; logs ids that are duplicated.
    void BuildStaffOrdered();

    Player* FindPlayer(int32_t pID) const;
    ::Staff* FindStaff(int32_t staffID) const;
    Club* FindClub(int32_t clubID) const;

    // Player::GenerateAsNewPlayer(targetPotential, targetRole, club, age): the player generator,
    // set by the code that owns it; unset, a reused record keeps its old values.
    static inline std::function<void(Player&, float, PlayerRole, Club*, int)> PlayerGenerateAsNewPlayer;

    // ---- Name packs

    static constexpr int32_t numExportFiles = 5;
    // Longest name, ground or colour text a pack may carry, in UTF-8 bytes.
    static constexpr size_t MaxPackTextBytes = 64;
    static constexpr int8_t MaxKitStyle = 7;

    void ExportNames(const std::string& metaFileName, std::function<void()> successCallback,
                     std::function<void(const std::string&)> failedCallback);
    void OnExportUploadComplete(const std::string& filename);
    static void ExportDataIsValid(const std::vector<uint8_t>* data, const std::function<void(bool)>& callback);
    static bool ExportDataCheck(const std::vector<uint8_t>* data) { return data != nullptr; }
    void NameFileExists(const std::string& fileName, const std::function<void(bool)>& callback) const;
    // Applies a pack lying in the data folder. The whole pack is checked first: a bad pack is
    // rejected with the returned message and nothing is applied. Empty text on success.
    std::string ImportNames();

    // The five files of a pack built from the current world.
    std::vector<uint8_t> BuildPlayerNames() const;
    std::vector<uint8_t> BuildStaffNames() const;
    std::vector<uint8_t> BuildClubNames() const;

    int32_t editorFilesUploaded = 0;
    std::function<void()> EditorUploadCompleteCallback;

    // ---- Data

    std::shared_ptr<TRVUser> CurrentUser;
    std::vector<std::unique_ptr<Club>> Clubs;
    std::vector<std::unique_ptr<::Staff>> Staff;
    std::vector<std::unique_ptr<Player>> Players;
    std::vector<Player*> EmptyPlayers;
    std::map<StaffType, std::vector<::Staff*>> _staffOrdered;

    std::string GlobalFilePath;
    static inline std::string persistentDataPath;

private:
    // The file layer the store reads and writes through.
    static bool PathExists(const std::string& path);
    static std::vector<uint8_t> ReadBytes(const std::string& path);

    ::Staff* CreateStaffMember(StaffType role);
    void DrawNewPlayer(bool recycling);
};

// The data store walks the one table of saved parts: each walk in its own documented order, and a
// row without a part is skipped.
#include <gtest/gtest.h>

#include <map>

#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"

#include "support/HostFixture.h"

namespace {

// Takes the place of a real part under the same name and writes one journal line per call, so the
// order of a walk can be compared as plain text.
struct Recorder : SavedPart {
    Recorder(std::string_view name, std::vector<std::string>& journal) : SavedPart(std::string(name)), journal(journal) {}
    void HardReset() override { journal.push_back("reset " + Name()); }
    std::vector<uint8_t> SaveBytes() override
    {
        // The path is read at the moment of the call, so the line proves which folder the store
        // pointed at while this part was being saved.
        journal.push_back("save " + Name() + " " + DataManager::Instance->GlobalFilePath);
        return {};
    }
    std::vector<std::string>& journal;
};

// SetUp swaps every part but the store's own for a recorder, and TearDown puts back the parts it
// found.
class SavedPartsWalk : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        for (std::string_view name : SavedParts::AllNames()) {
            if (SavedParts::IsStorePart(name)) continue;
            // The part must be looked up before its name is unregistered. A name without a part
            // leaves nothing to restore.
            if (SavedPart* previous = SavedParts::Find(name)) m_previous[std::string(name)] = previous;
            SavedParts::Unregister(name);
            // Held by pointer, so the recorder handed to Register keeps its address when the
            // vector grows.
            m_recorders.push_back(std::make_unique<Recorder>(name, journal));
            SavedParts::Register(*m_recorders.back());
        }
        store = host::GameObject::Create("Data")->AddComponent<DataManager>();
    }
    void TearDown() override
    {
        // The recorders leave the table before the old parts return under the same names.
        for (const auto& r : m_recorders) SavedParts::Unregister(r->Name());
        for (const auto& [name, part] : m_previous) SavedParts::Register(*part);
        HostFixture::TearDown();
        DataManager::Instance = nullptr;
    }

    // The journal expected of a walk over the given order, leaving out the store's own rows.
    static std::vector<std::string> Expected(const std::vector<std::string_view>& order, const std::string& what,
                                             const std::string& suffix = "")
    {
        std::vector<std::string> lines;
        // With "save" and a suffix, a row named Rewards gives "save Rewards" plus the suffix, the
        // same shape Recorder writes.
        for (std::string_view name : order)
            if (!SavedParts::IsStorePart(name)) lines.push_back(what + " " + std::string(name) + suffix);
        return lines;
    }

    // Declared before m_recorders and so destroyed after the recorders that refer to it.
    std::vector<std::string> journal;
    DataManager* store = nullptr;

private:
    std::vector<std::unique_ptr<Recorder>> m_recorders;
    std::map<std::string, SavedPart*> m_previous;
};

TEST_F(SavedPartsWalk, ResetAndSaveWalkTheTableInTheirOrders)
{
    store->CurrentUser = std::make_unique<TRVUser>();
    auto club = std::make_unique<Club>();
    club->_clubID = 4;
    store->world.AddClub(std::move(club));
    store->SaveGame();
    const std::string slot = DataFolder() + "/1/";
    // Written beside the slot, which the whole save then replaces.
    EXPECT_EQ(journal, Expected(SavedParts::SaveOrder(), "save", " " + DataManager::StagingFolder(1)));
    // The store's own parts wrote their files into the same slot.
    for (const char* file : {DataManager::kUserFile, DataManager::kClubsFile, DataManager::kPlayersFile,
                             DataManager::kStaffFile})
        EXPECT_TRUE(host::Files::FileExists(slot + file)) << file;

    // Cleared so that only the reset lines are compared next.
    journal.clear();
    store->ResetData(false, false);
    EXPECT_EQ(journal, Expected(SavedParts::ResetOrder(), "reset"));
    EXPECT_EQ(store->CurrentUser, nullptr);
    EXPECT_TRUE(store->Clubs.empty());
    EXPECT_EQ(store->FindClub(4), nullptr);
}

TEST_F(SavedPartsWalk, APartThatFailsToSaveFailsTheWholeSave)
{
    store->CurrentUser = std::make_unique<TRVUser>();
    struct Failing : SavedPart {
        Failing() : SavedPart("Rewards") {}
        std::vector<uint8_t> SaveBytes() override { throw std::runtime_error("disk full"); }
    } failing;
    // SetUp has put a recorder under this name, which has to go before the failing part can take
    // its place.
    SavedParts::Unregister("Rewards");
    SavedParts::Register(failing);
    try {
        store->SaveGame();
        ADD_FAILURE() << "the save reported success";
    } catch (const std::runtime_error& e) {
        // The store keeps the part's own message and puts its prefix in front.
        EXPECT_STREQ(e.what(), "Game save failed due to: disk full");
    }
    // The failing part is a local, so the table must drop it before the test returns.
    SavedParts::Unregister("Rewards");
    EXPECT_EQ(PrefKeys::LastSave.Get(), 0);
}

} // namespace

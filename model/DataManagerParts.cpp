// The parts of a slot that the data store keeps itself: the user record, the three record lists
// and the game date.
#include "model/DataManager.h"

#include <stdexcept>
#include <type_traits>

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "model/BinaryWriter.h"
#include "model/DateManager.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"

namespace {

// The load's own failure: ends the load into recovery like a damaged file.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int Deserialize(Club& record, const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return record.Deserialize(data, index, saveVersion);
}
int Deserialize(Player& record, const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return record.Deserialize(data, index, saveVersion);
}
int Deserialize(Staff& record, const std::vector<uint8_t>& data, int index, int)
{
    return record.Deserialize(data, index);
}

class UserPart : public SavedPart {
public:
    explicit UserPart(DataManager& store) : SavedPart("User"), m_store(store) {}

    void HardReset() override { m_store.CurrentUser.reset(); }

    host::Task LoadLocal(PartLoad& load) override
    {
        const std::string path = load.folder + FileName();
        std::optional<std::vector<uint8_t>> bytes;
        if (host::Files::FileExists(path)) bytes = host::Files::ReadBytes(path);
        Read(bytes, load);
        co_return;
    }

    host::Task LoadCloud(PartLoad& load) override
    {
        std::optional<std::vector<uint8_t>> bytes;
        co_await DownloadSlotFile(FileName(), bytes);
        // There is no new game from the cloud.
        if (!bytes) {
            load.nothingFromCloud = true;
            co_return;
        }
        Read(bytes, load);
    }

    void Save(const std::string& folder) override
    {
        if (!m_store.CurrentUser) throw std::runtime_error("there is no user to save");
        host::Files::WriteBytes(folder + FileName(), m_store.CurrentUser->Serialize());
    }

private:
    void Read(const std::optional<std::vector<uint8_t>>& bytes, PartLoad& load)
    {
        // Only a user record read whole becomes the current user: recovery carries its values over.
        auto user = std::make_unique<TRVUser>();
        if (bytes)
            user->Deserialize(*bytes, load.saveVersion);
        else
            load.newGame = true;
        m_store.CurrentUser = std::move(user);
    }

    DataManager& m_store;
};

// One list file of records, read whole into the world.
template <typename Record>
class RecordListPart : public SavedPart {
public:
    RecordListPart(DataManager& store, const char* name) : SavedPart(name), m_store(store) {}

    void HardReset() override
    {
        World& world = m_store.world;
        if constexpr (std::is_same_v<Record, Player>) world.ClearPlayers();
        if constexpr (std::is_same_v<Record, Staff>) world.ClearStaff();
        if constexpr (std::is_same_v<Record, Club>) {
            world.ClearClubs();
            Club::HardReset();
        }
    }

    host::Task LoadLocal(PartLoad& load) override
    {
        // A missing record file raises here and sends the load into recovery.
        Read(host::Files::ReadBytes(load.folder + FileName()), load);
        co_return;
    }

    host::Task LoadCloud(PartLoad& load) override
    {
        std::optional<std::vector<uint8_t>> bytes;
        co_await DownloadSlotFile(FileName(), bytes);
        if constexpr (std::is_same_v<Record, Player>) {
            host::Log::Info("player download complete");
            if (!bytes) host::Log::Error("Player binary is null");
        }
        if (!bytes) {
            load.nothingFromCloud = true;
            co_return;
        }
        Read(*bytes, load);
        if constexpr (std::is_same_v<Record, Player>) host::Log::Info("Players Deserialized");
    }

    void Save(const std::string& folder) override
    {
        BinaryWriter w;
        for (const auto& record : List()) w.WriteBytes(record->Serialize());
        host::Files::WriteBytes(folder + FileName(), w.Take());
    }

private:
    const std::vector<std::unique_ptr<Record>>& List() const
    {
        if constexpr (std::is_same_v<Record, Player>) return m_store.world.PlayerRecords();
        else if constexpr (std::is_same_v<Record, Staff>) return m_store.world.StaffRecords();
        else return m_store.world.ClubRecords();
    }

    void Read(const std::vector<uint8_t>& data, const PartLoad& load)
    {
        // Read into a list of its own first: a damaged file adds nothing to the world.
        std::vector<std::unique_ptr<Record>> read;
        int index = 0;
        while (index < static_cast<int>(data.size())) {
            auto record = std::make_unique<Record>();
            const int next = Deserialize(*record, data, index, load.saveVersion);
            if (next <= index) throw LoadError("a record at byte " + std::to_string(index) + " reads no bytes");
            index = next;
            read.push_back(std::move(record));
        }
        World& world = m_store.world;
        if constexpr (std::is_same_v<Record, Player>) {
            world.AddPlayers(std::move(read));
            // The pool of free records comes from the local slot only.
            if (load.local)
                for (int16_t code : {0, -1, -2, -3, -4})
                    for (const auto& p : world.PlayerRecords())
                        if (p->_clubID == code) world.emptyPlayers.push_back(p.get());
            int older = 0;
            for (const auto& p : world.PlayerRecords())
                if (p->GetAge() > 21) ++older;
            host::Log::Info("Players older than 21: " + std::to_string(older));
        } else if constexpr (std::is_same_v<Record, Staff>) {
            world.AddStaff(std::move(read));
        } else {
            world.AddClubs(std::move(read));
        }
    }

    DataManager& m_store;
};

// The calendar: the user's saved date, or the first day of the game.
class GameDatePart : public SavedPart {
public:
    explicit GameDatePart(DataManager& store) : SavedPart("GameDate"), m_store(store) {}

    void HardReset() override { DateManager::HardReset(); }
    host::Task LoadLocal(PartLoad&) override
    {
        SetDate();
        co_return;
    }
    host::Task LoadCloud(PartLoad&) override
    {
        SetDate();
        co_return;
    }

private:
    void SetDate()
    {
        const TRVUser* user = m_store.CurrentUser.get();
        if (user && !user->_gameDate.empty())
            DateManager::SetDate(std::string_view(user->_gameDate));
        else
            DateManager::SetDate(DateManager::GetGameStartDate());
    }

    DataManager& m_store;
};

} // namespace

DataManager::DataManager()
{
    m_ownParts.push_back(std::make_unique<UserPart>(*this));
    m_ownParts.push_back(std::make_unique<RecordListPart<::Staff>>(*this, "Staff"));
    m_ownParts.push_back(std::make_unique<RecordListPart<Club>>(*this, "Clubs"));
    m_ownParts.push_back(std::make_unique<RecordListPart<Player>>(*this, "Players"));
    m_ownParts.push_back(std::make_unique<GameDatePart>(*this));
}

DataManager::~DataManager() = default;

SavedPart* DataManager::PartFor(std::string_view name) const
{
    if (!SavedParts::IsStorePart(name)) return SavedParts::Find(name);
    for (const auto& part : m_ownParts)
        if (part->Name() == name) return part.get();
    return nullptr;
}

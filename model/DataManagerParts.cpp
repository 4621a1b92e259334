// The parts of a slot that the data store keeps itself: the user record, the three record lists
// and the game date.
#include "model/DataManager.h"

#include <algorithm>
#include <stdexcept>

#include "host/core/Date.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Task.h"
#include "model/DateManager.h"
#include "model/SaveRun.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"

namespace {

// What a frame of a cloud load reads of a record file: a few milliseconds of work.
constexpr int kCloudSliceBytes = 64 * 1024;

// The load's own failure: ends the load into recovery like a damaged file.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UserPart : public SavedPart {
public:
    explicit UserPart(DataManager& store) : SavedPart("User"), m_store(store) {}

    void HardReset() override
    {
        m_store.CurrentUser.reset();
        m_store.currentUserRead = false;
    }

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
        co_await DownloadSlotFile(load, FileName(), bytes);
        // There is no new game from the cloud.
        if (!bytes) throw LoadError("the cloud save has no user record");
        Read(bytes, load);
    }

    std::vector<uint8_t> SaveBytes() override
    {
        if (!m_store.CurrentUser) throw std::runtime_error("there is no user to save");
        return m_store.CurrentUser->Serialize();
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
        m_store.currentUserRead = bytes.has_value();
    }

    DataManager& m_store;
};

bool ReadsAsDate(const std::string& text) { return host::Date::Parse(text).has_value(); }

// One list file of records, read whole into the world. Each list's part says how its records are
// read, where they live and what else its reset and load do.
template <typename Record>
class RecordListPart : public SavedPart {
public:
    using List = std::vector<std::unique_ptr<Record>>;

    RecordListPart(DataManager& store, const char* name) : SavedPart(name), m_store(store) {}

    host::Task LoadLocal(PartLoad& load) override
    {
        // A missing record file raises here and sends the load into recovery.
        Read(host::Files::ReadBytes(load.folder + FileName()), load);
        co_return;
    }

    host::Task LoadCloud(PartLoad& load) override
    {
        std::optional<std::vector<uint8_t>> bytes;
        co_await DownloadSlotFile(load, FileName(), bytes);
        Downloaded(bytes.has_value());
        if (!bytes) throw LoadError("the cloud save has no such file");
        // The load and save screen draws its frames meanwhile: the records are read a slice a frame.
        List read;
        int index = 0;
        int sliceEnd = kCloudSliceBytes;
        while (index < static_cast<int>(bytes->size())) {
            index = ReadRecord(*bytes, index, load, read);
            if (index >= sliceEnd) {
                sliceEnd = index + kCloudSliceBytes;
                co_await host::NextFrame();
            }
        }
        Take(std::move(read), load);
    }

    bool SaveSlice(PartSave& save) override { return SerializeSlice(Records(), save); }

protected:
    virtual int Deserialize(Record& record, const std::vector<uint8_t>& data, int index, int saveVersion) = 0;
    virtual const List& Records() const = 0;
    virtual int16_t IdOf(const Record& record) const = 0;
    // False for a record whose date of birth does not read as a date.
    virtual bool BirthDateReads(const Record& /*record*/) const { return true; }
    // Takes the records read whole into the world.
    virtual void Adopt(List read, const PartLoad& load) = 0;
    virtual void Downloaded(bool /*arrived*/) {}

    World& TheWorld() { return m_store.world; }
    const World& TheWorld() const { return m_store.world; }

private:
    void Read(const std::vector<uint8_t>& data, const PartLoad& load)
    {
        // Read into a list of its own first: a damaged file adds nothing to the world.
        List read;
        int index = 0;
        while (index < static_cast<int>(data.size())) index = ReadRecord(data, index, load, read);
        Take(std::move(read), load);
    }

    // Reads the record at `index` into `read`; where the next one starts.
    int ReadRecord(const std::vector<uint8_t>& data, int index, const PartLoad& load, List& read)
    {
        auto record = std::make_unique<Record>();
        const int next = Deserialize(*record, data, index, load.saveVersion);
        if (next <= index) throw LoadError("a record at byte " + std::to_string(index) + " reads no bytes");
        read.push_back(std::move(record));
        return next;
    }

    void Take(List read, const PartLoad& load)
    {
        ThrowOnLostPlace(read);
        Adopt(std::move(read), load);
    }

    // Two records of one id, or a date of birth that is no date, mean the reader lost its place
    // in the file: the file is damaged.
    void ThrowOnLostPlace(const List& read) const
    {
        std::vector<bool> seen(65536);
        for (const auto& record : read) {
            const auto slot = static_cast<uint16_t>(IdOf(*record));
            if (seen[slot]) throw LoadError("two records have the id " + std::to_string(IdOf(*record)));
            seen[slot] = true;
            if (!BirthDateReads(*record))
                throw LoadError("the record of id " + std::to_string(IdOf(*record)) + " has no date of birth");
        }
    }

    DataManager& m_store;
};

class StaffPart : public RecordListPart<Staff> {
public:
    explicit StaffPart(DataManager& store) : RecordListPart(store, "Staff") {}
    void HardReset() override { TheWorld().ClearStaff(); }

protected:
    int Deserialize(Staff& record, const std::vector<uint8_t>& data, int index, int saveVersion) override
    {
        return record.Deserialize(data, index, saveVersion);
    }
    const List& Records() const override { return TheWorld().StaffRecords(); }
    int16_t IdOf(const Staff& record) const override { return record._staffID; }
    bool BirthDateReads(const Staff& record) const override { return ReadsAsDate(record._dateOfBirth); }
    void Adopt(List read, const PartLoad&) override { TheWorld().AddStaff(std::move(read)); }
};

class ClubsPart : public RecordListPart<Club> {
public:
    explicit ClubsPart(DataManager& store) : RecordListPart(store, "Clubs") {}
    void HardReset() override
    {
        TheWorld().ClearClubs();
        Club::HardReset();
    }

protected:
    int Deserialize(Club& record, const std::vector<uint8_t>& data, int index, int saveVersion) override
    {
        return record.Deserialize(data, index, saveVersion);
    }
    const List& Records() const override { return TheWorld().ClubRecords(); }
    int16_t IdOf(const Club& record) const override { return record._clubID; }
    void Adopt(List read, const PartLoad&) override { TheWorld().AddClubs(std::move(read)); }
};

class PlayersPart : public RecordListPart<Player> {
public:
    explicit PlayersPart(DataManager& store) : RecordListPart(store, "Players") {}
    void HardReset() override { TheWorld().ClearPlayers(); }

protected:
    int Deserialize(Player& record, const std::vector<uint8_t>& data, int index, int saveVersion) override
    {
        return record.Deserialize(data, index, saveVersion);
    }
    const List& Records() const override { return TheWorld().PlayerRecords(); }
    int16_t IdOf(const Player& record) const override { return record._pID; }
    bool BirthDateReads(const Player& record) const override { return ReadsAsDate(record._dateOfBirth); }
    void Downloaded(bool arrived) override
    {
        host::Log::Info("player download complete");
        if (!arrived) host::Log::Error("Player binary is null");
    }
    void Adopt(List read, const PartLoad& load) override
    {
        World& world = TheWorld();
        world.AddPlayers(std::move(read));
        // The pool of free records comes from the local slot only.
        if (load.local)
            for (int16_t code : {0, -1, -2, -3, -4})
                for (const auto& p : world.PlayerRecords())
                    if (p->_clubID == code) world.emptyPlayers.push_back(p.get());
        int older = 0;
        for (const auto& p : world.PlayerRecords())
            if (p->GetAge() > 21) ++older;
        host::Log::Debug("Players older than 21: " + std::to_string(older));
        if (!load.local) host::Log::Info("Players Deserialized");
    }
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
    m_ownParts.push_back(std::make_unique<StaffPart>(*this));
    m_ownParts.push_back(std::make_unique<ClubsPart>(*this));
    m_ownParts.push_back(std::make_unique<PlayersPart>(*this));
    m_ownParts.push_back(std::make_unique<GameDatePart>(*this));
}

DataManager::~DataManager()
{
    // The kept runner of a store on no object must not resume a save of a store that is gone.
    if (host::Component* runner = m_saveRunner.Get()) runner->StopCoroutine(m_saveTask);
}

SavedPart* DataManager::PartFor(std::string_view name) const
{
    if (!SavedParts::IsStorePart(name)) return SavedParts::Find(name);
    for (const auto& part : m_ownParts)
        if (part->Name() == name) return part.get();
    return nullptr;
}

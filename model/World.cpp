/*
 * Keeps the game's clubs, players and staff in owning lists, with a table beside each list that
 * finds a record by id without a search. Adding, removing, clearing or changing an id updates list
 * and table together, because the tables hold raw pointers to records the lists own. The static
 * functions reach the store's world through DataManager::Instance and answer with null or an empty
 * list while there is none.
 */
#include "model/World.h"

#include <algorithm>

#include "model/Club.h"
#include "model/DataManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"

namespace {

constexpr size_t kIdCount = 65536;

// Negative ids need slots too: the cast maps -1 to 65535, while 5 stays 5.
size_t Slot(int16_t id) { return static_cast<uint16_t>(id); }

// Tested before the id is narrowed to 16 bits, where 65541 would turn into 5 and find another
// record.
bool InRange(int32_t id) { return id >= INT16_MIN && id <= INT16_MAX; }

int16_t IdOf(const Player& p) { return p._pID; }
int16_t IdOf(const Staff& s) { return s._staffID; }

} // namespace

template <typename Record>
Record* World::Index<Record>::Find(int32_t id) const
{
    if (table.empty() || !InRange(id)) return nullptr;
    return table[Slot(static_cast<int16_t>(id))];
}

template <typename Record>
void World::Index<Record>::Add(Record* record, int16_t id)
{
    // Clear leaves the table without entries, so the next record added allocates it again, all
    // null.
    if (table.empty()) table.assign(kIdCount, nullptr);
    // An earlier holder of the id keeps answering for it.
    Record*& slot = table[Slot(id)];
    if (!slot) slot = record;
}

// Must run after the record has taken its new id, since it compares the ids now in the list. If
// two players share id 5 and the first moves to 9, slot 5 passes to the second, and slot 9 goes to
// whichever holder of 9 comes first in the list.
template <typename Record>
template <typename List>
void World::Index<Record>::Moved(int16_t from, int16_t to, const List& list)
{
    if (table.empty()) table.assign(kIdCount, nullptr);
    for (int16_t id : {from, to}) {
        Record*& slot = table[Slot(id)];
        slot = nullptr;
        for (const auto& r : list)
            if (IdOf(*r) == id) {
                slot = r.get();
                break;
            }
    }
}

// Constructor and destructor are defined here because destroying the unique_ptr members needs the
// complete record types, which the header only declares.
World::World() = default;
World::~World() = default;

World* World::Current() { return DataManager::Instance ? &DataManager::Instance->world : nullptr; }

const World::ClubList& World::Clubs()
{
    // Returned by reference, so the empty list has to outlive the call.
    static const ClubList none;
    const World* w = Current();
    return w ? w->m_clubs : none;
}

const World::PlayerList& World::Players()
{
    static const PlayerList none;
    const World* w = Current();
    return w ? w->m_players : none;
}

const World::StaffVector& World::StaffList()
{
    static const StaffVector none;
    const World* w = Current();
    return w ? w->m_staff : none;
}

TRVUser* World::CurrentUser()
{
    const World* w = Current();
    return w ? w->currentUser.get() : nullptr;
}

Club* World::ClubByID(int32_t clubID)
{
    const World* w = Current();
    return w ? w->FindClub(clubID) : nullptr;
}

Player* World::PlayerByID(int32_t pID)
{
    const World* w = Current();
    return w ? w->FindPlayer(pID) : nullptr;
}

Staff* World::StaffByID(int32_t staffID)
{
    const World* w = Current();
    return w ? w->FindStaff(staffID) : nullptr;
}

Club* World::MyClub()
{
    const World* w = Current();
    return w ? w->myClub : nullptr;
}

void World::SetMyClub(Club* club)
{
    if (World* w = Current()) w->myClub = club;
}

Club* World::FindClub(int32_t clubID) const { return m_clubIndex.Find(clubID); }
Player* World::FindPlayer(int32_t pID) const { return m_playerIndex.Find(pID); }
Staff* World::FindStaff(int32_t staffID) const { return m_staffIndex.Find(staffID); }

Club* World::AddClub(std::unique_ptr<Club> club)
{
    // Taken before the move leaves club null. The record must exist and already carry its id, as
    // the index files it under that id.
    Club* raw = club.get();
    m_clubs.push_back(std::move(club));
    m_clubIndex.Add(raw, raw->_clubID);
    return raw;
}

Player* World::AddPlayer(std::unique_ptr<Player> player)
{
    Player* raw = player.get();
    m_players.push_back(std::move(player));
    m_playerIndex.Add(raw, raw->_pID);
    return raw;
}

Staff* World::AddStaff(std::unique_ptr<Staff> staff)
{
    Staff* raw = staff.get();
    m_staff.push_back(std::move(staff));
    m_staffIndex.Add(raw, raw->_staffID);
    return raw;
}

void World::AddClubs(ClubList clubs)
{
    // Growth moves only the owning pointers, so record addresses handed out earlier stay valid.
    m_clubs.reserve(m_clubs.size() + clubs.size());
    for (auto& c : clubs) AddClub(std::move(c));
}

void World::AddPlayers(PlayerList players)
{
    m_players.reserve(m_players.size() + players.size());
    for (auto& p : players) AddPlayer(std::move(p));
}

void World::AddStaff(StaffVector staff)
{
    m_staff.reserve(m_staff.size() + staff.size());
    for (auto& s : staff) AddStaff(std::move(s));
}

// A pool player is tested twice, once for each list. The test must answer the same both times, or
// the pool could keep a pointer to a deleted player.
void World::RemovePlayersIf(const std::function<bool(const Player&)>& test)
{
    // The pool points into the list: it lets go of the records first.
    std::erase_if(emptyPlayers, [&](const Player* p) { return test(*p); });
    const size_t before = m_players.size();
    std::erase_if(m_players, [&](const std::unique_ptr<Player>& p) { return test(*p); });
    if (m_players.size() == before) return;
    // Rebuilt in list order, so that a remaining player who shared a deleted one's id now answers
    // for it.
    m_playerIndex.Clear();
    for (const auto& p : m_players) m_playerIndex.Add(p.get(), p->_pID);
}

void World::ChangePlayerID(Player& player, int16_t pID)
{
    const int16_t old = player._pID;
    player._pID = pID;
    m_playerIndex.Moved(old, pID, m_players);
}

void World::ChangeStaffID(Staff& staff, int16_t staffID)
{
    const int16_t old = staff._staffID;
    staff._staffID = staffID;
    m_staffIndex.Moved(old, staffID, m_staff);
}

void World::ClearClubs()
{
    myClub = nullptr;
    m_clubs.clear();
    // Old entries would point to deleted clubs, and Add would not replace them, since it leaves a
    // filled slot alone.
    m_clubIndex.Clear();
}

void World::ClearPlayers()
{
    emptyPlayers.clear();
    m_players.clear();
    m_playerIndex.Clear();
}

// World holds no staff pointers besides the list and its index, so nothing else needs resetting.
void World::ClearStaff()
{
    m_staff.clear();
    m_staffIndex.Clear();
}

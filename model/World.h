#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Club;
class Player;
class Staff;
class TRVUser;

// The record lists of the game and their id indexes. The data store owns the one world and changes
// it through the members below, which keep the indexes current; everyone else reads the live
// store's world through the static accessors (empty while there is no store).
//
// Ids are 16-bit, so each index is a flat table with one entry per id. Where two records share an
// id, the first in list order answers, as a search of the list would.
class World {
public:
    using ClubList = std::vector<std::unique_ptr<Club>>;
    using PlayerList = std::vector<std::unique_ptr<Player>>;
    using StaffVector = std::vector<std::unique_ptr<Staff>>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- The live store's world.
    static World* Current();
    static const ClubList& Clubs();
    static const PlayerList& Players();
    static const StaffVector& StaffList();
    static TRVUser* CurrentUser();
    static Club* ClubByID(int32_t clubID);
    static Player* PlayerByID(int32_t pID);
    static Staff* StaffByID(int32_t staffID);
    // The user's club, set by the game controller; none while unemployed or without a store.
    static Club* MyClub();
    static void SetMyClub(Club* club);

    // ---- This world.
    const ClubList& ClubRecords() const { return m_clubs; }
    const PlayerList& PlayerRecords() const { return m_players; }
    const StaffVector& StaffRecords() const { return m_staff; }
    Club* FindClub(int32_t clubID) const;
    Player* FindPlayer(int32_t pID) const;
    Staff* FindStaff(int32_t staffID) const;

    Club* AddClub(std::unique_ptr<Club> club);
    Player* AddPlayer(std::unique_ptr<Player> player);
    Staff* AddStaff(std::unique_ptr<Staff> staff);
    void AddClubs(ClubList clubs);
    void AddPlayers(PlayerList players);
    void AddStaff(StaffVector staff);

    // Deletes the players the test picks, also from the pool.
    void RemovePlayersIf(const std::function<bool(const Player&)>& test);
    // A record that takes another id moves in the index.
    void ChangePlayerID(Player& player, int16_t pID);
    void ChangeStaffID(Staff& staff, int16_t staffID);

    // Emptying a list also empties the pool of free players (players) and forgets the user's club
    // (clubs): both point into the lists.
    void ClearClubs();
    void ClearPlayers();
    void ClearStaff();

    // The pool of reusable player records, taken from the front.
    std::vector<Player*> emptyPlayers;
    std::unique_ptr<TRVUser> currentUser;
    Club* myClub = nullptr;

private:
    template <typename Record>
    struct Index {
        std::vector<Record*> table;
        Record* Find(int32_t id) const;
        void Add(Record* record, int16_t id);
        // A record of the list went from one id to another: both slots answer with the first
        // record of the list that holds their id, or none.
        template <typename List>
        void Moved(int16_t from, int16_t to, const List& list);
        void Clear() { table.clear(); }
    };

    ClubList m_clubs;
    PlayerList m_players;
    StaffVector m_staff;
    Index<Club> m_clubIndex;
    Index<Player> m_playerIndex;
    Index<Staff> m_staffIndex;
};

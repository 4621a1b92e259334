// The record lists of the data store: ids, the pool of free player records and the season's
// recycling pass.
#include "model/DataManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Country.h"
#include "model/DateManager.h"
#include "model/Utils.h"

namespace {

// The recycling pass adds one to negative club ids, so staff that retire at -4 stand at -3, -2, -1
// and then 0 after four passes.
constexpr int16_t kRetiredThisSeason = -4;

bool IsFreeOrRetired(int16_t clubID) { return clubID >= -4 && clubID <= 0; }

template <typename T>
T* DrawFrom(const std::vector<std::unique_ptr<T>>& list)
{
    // An empty list has no index to draw, so callers get null and must check it unless they know
    // the list holds something.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(host::Random::Range(0, static_cast<int>(list.size())))].get();
}

// The staff each role should have at least, for a world of `clubs` clubs.
int RoleTarget(StaffType role, int clubs)
{
    // With 21 clubs this gives 51 managers, 10 each of overseas scouts and U23 managers (the half
    // rounds down) and 21 for each other role.
    switch (role) {
    case StaffType::Manager: return clubs + 30;
    case StaffType::OverseasScout:
    case StaffType::U23Manager: return clubs / 2;
    default: return clubs;
    }
}

const char* RoleName(StaffType role)
{
    // Indexed by the role's numeric value, so the order here has to follow StaffType.
    static const std::array<const char*, 10> names = {"Manager",        "AssistantManager", "Coach",
                                                      "Physiotherapist", "AcademyManager",  "Scout",
                                                      "CommercialManager", "SportsScientist", "OverseasScout",
                                                      "U23Manager"};
    const int i = static_cast<int>(role);
    return i >= 0 && i < 10 ? names[static_cast<size_t>(i)] : "Max";
}

} // namespace

int16_t DataManager::GetNextFreePlayerID() const
{
    // Starting at -1 makes the first id 0 and ignores negative ids. Gaps are left alone until the
    // top is reached: ids 0, 1 and 41 give 42.
    int highest = -1;
    for (const auto& p : Players) highest = std::max(highest, static_cast<int>(p->_pID));
    if (highest < MaxNewPlayerID) return static_cast<int16_t>(highest + 1);

    // The top of the range is taken: hand out the lowest id no record has.
    std::vector<bool> used(static_cast<size_t>(MaxNewPlayerID) + 1, false);
    // Ids outside the range are skipped because they would index past the bitmap.
    for (const auto& p : Players)
        if (p->_pID >= 0 && p->_pID <= MaxNewPlayerID) used[static_cast<size_t>(p->_pID)] = true;
    for (int id = 0; id <= MaxNewPlayerID; ++id)
        if (!used[static_cast<size_t>(id)]) return static_cast<int16_t>(id);
    host::Log::Error("No free player id below " + std::to_string(MaxNewPlayerID));
    // The cap keeps the cast inside 16 bits: 32768 would turn negative.
    return static_cast<int16_t>(std::min(highest + 1, 32767));
}

int16_t DataManager::GetNextFreeStaffID() const
{
    int highest = -1;
    for (const auto& s : Staff) highest = std::max(highest, static_cast<int>(s->_staffID));
    // The record count is a second lower bound: five records whose highest id is 2 give 5, not 3.
    const int next = std::max(highest + 1, static_cast<int>(Staff.size()));
    if (next <= INT16_MAX) return static_cast<int16_t>(next);

    // The top of the 16-bit range is taken: the lowest id no record has.
    std::vector<bool> used(static_cast<size_t>(INT16_MAX) + 1, false);
    for (const auto& s : Staff)
        if (s->_staffID >= 0) used[static_cast<size_t>(s->_staffID)] = true;
    for (int id = 0; id <= INT16_MAX; ++id)
        if (!used[static_cast<size_t>(id)]) return static_cast<int16_t>(id);
    throw std::runtime_error("No free staff id");
}

Player* DataManager::GetEmptyPlayer(Club* forClub)
{
    // The pool is a queue: PlayerRetired appends and this takes from the front. An entry that has
    // a club by now is dropped from the pool and the search goes on.
    while (!EmptyPlayers.empty()) {
        Player* player = EmptyPlayers.front();
        EmptyPlayers.erase(EmptyPlayers.begin());
        if (player->GetClub() == nullptr) return player;
        host::Log::Info("Empty Player has Club");
    }

    host::Log::Warning("Not enough empty players in pool");
    // The record joins the world only at the end, so the id search and the draws below see just
    // the players already there.
    auto player = std::make_unique<Player>();
    player->_pID = GetNextFreePlayerID();
    if (Players.empty()) {
        player->_playerName = "A.Finch";
        player->_countryID = Country::England;
        player->_nationality = "English";
    } else {
        player->_playerName = DrawFrom(Players)->_playerName;
        Club* userClub = world.myClub;
        // For the user's own club, draws 0 to 899 of 1000 give the club's country. The random
        // number is drawn only in that case, so reordering the condition would shift every later
        // draw of a seeded world.
        if (forClub && forClub == userClub && host::Random::Range(0, 1000) < 900)
            player->_countryID = forClub->_countryID;
        else
            player->_countryID = DrawFrom(Players)->_countryID;
        player->_nationality = Utils::GetNationality(player->_countryID);
    }
    return world.AddPlayer(std::move(player));
}

void DataManager::DrawNewPlayer(bool recycling)
{
    struct Band {
        int upTo, low, high, ageLow, ageHigh;
    };
    // Each upTo is an inclusive bound on a draw from 0 to 999, so rows must stay in ascending
    // order. The first row covers 88 draws in 1000 and the last, with its narrower ages, 30.
    static const Band bands[] = {{87, 45, 50, 17, 29},  {170, 51, 55, 17, 29}, {286, 56, 60, 17, 29},
                                 {449, 61, 65, 17, 29}, {699, 66, 70, 17, 29}, {849, 71, 75, 17, 29},
                                 {919, 76, 80, 17, 29}, {969, 81, 85, 17, 29}, {999, 86, 90, 17, 20}};
    // The limits are cumulative. A draw of 8 is a goalkeeper normally (8 < 9) but a defender when
    // recycling, and 82 is a forward normally but a midfielder when recycling.
    const int r = host::Random::Range(0, 100);
    const std::array<int, 3> limits = recycling ? std::array<int, 3>{8, 35, 85} : std::array<int, 3>{9, 40, 80};
    PlayerRole role = PlayerRole::Forward;
    if (r < limits[0]) role = PlayerRole::GoalKeeper;
    else if (r < limits[1]) role = PlayerRole::Defender;
    else if (r < limits[2]) role = PlayerRole::Midfielder;

    // A draw of 300 passes 286 and stops at the 449 row, so the value starts from the 61 to 65
    // band.
    const int b = host::Random::Range(0, 1000);
    const Band* band = &bands[0];
    for (const Band& candidate : bands) {
        band = &candidate;
        if (b <= candidate.upTo) break;
    }
    // Two statements: the order of the draws is part of the seeded world.
    const int bandValue = host::Random::Range(band->low, band->high);
    // The offset is negative, so the final value can fall below its band: 45 with -5 gives 40.
    const int value = bandValue + host::Random::Range(-5, -2);
    const int age = host::Random::Range(band->ageLow, band->ageHigh);
    Player* player = GetEmptyPlayer(nullptr);
    player->GenerateAsNewPlayer(static_cast<float>(value), role, false, age);
    if (NewPlayerDrawn) NewPlayerDrawn(*player, static_cast<float>(value), role, age);
}

void DataManager::CreateNewPlayers(int32_t amount)
{
    for (int32_t i = 0; i < amount; ++i) DrawNewPlayer(false);
}

void DataManager::PlayerRetired(Player* player)
{
    // A record queued twice could be handed out twice by GetEmptyPlayer, so a second retirement is
    // logged and ignored.
    if (std::find(EmptyPlayers.begin(), EmptyPlayers.end(), player) != EmptyPlayers.end()) {
        host::Log::Error("Retiring player who is already retired");
        return;
    }
    EmptyPlayers.push_back(player);
}

// Reads the role index, not Staff, so it sees only what BuildStaffOrdered and CreateStaffMember
// put there. Staff without a club are left out, and an unknown role gives an empty list.
std::vector<::Staff*> DataManager::GetStaffList(StaffType position) const
{
    std::vector<::Staff*> result;
    auto it = _staffOrdered.find(position);
    if (it == _staffOrdered.end()) return result;
    for (::Staff* s : it->second)
        if (s->_clubID > 0) result.push_back(s);
    return result;
}

void DataManager::BuildStaffOrdered()
{
    _staffOrdered.clear();
    // Gives each role an entry even when nobody holds it. The loop below files staff only under
    // existing entries, so a position outside the enum's range is left out.
    for (int role = 0; role < static_cast<int>(StaffType::Max); ++role) _staffOrdered[static_cast<StaffType>(role)];
    std::vector<bool> seen(32768, false);
    for (const auto& s : Staff) {
        // Negative ids cannot index the bitmap. Duplicates are only reported; both records stay in
        // the index.
        if (s->_staffID >= 0) {
            if (seen[static_cast<size_t>(s->_staffID)])
                host::Log::Warning("Staff id " + std::to_string(s->_staffID) + " is held by more than one record");
            seen[static_cast<size_t>(s->_staffID)] = true;
        }
        auto it = _staffOrdered.find(s->_position);
        if (it != _staffOrdered.end()) it->second.push_back(s.get());
    }
}

::Staff* DataManager::CreateStaffMember(StaffType role)
{
    Club* club = DrawFrom(Clubs);
    Player* namesake = DrawFrom(Players);
    if (!club || !namesake) return nullptr;
    auto staff = std::make_unique<::Staff>();
    staff->_staffID = GetNextFreeStaffID();
    // A new initial replaces the namesake's first letter: "A.Finch" with a draw of 2 becomes
    // "C.Finch". An empty name is left as the initial alone, since substr(1) would throw on it.
    std::string name(1, static_cast<char>('A' + host::Random::Range(0, 26)));
    if (!namesake->_playerName.empty()) name += namesake->_playerName.substr(1);
    staff->InitialiseAsNewStaffMember(name, club->GetClubRating(),
                                      Utils::GetNationality(club->_countryID), role);
    ::Staff* raw = world.AddStaff(std::move(staff));
    // The top-up loop in StaffAndPlayerRecycling measures this list, so without the append it
    // would never reach its target.
    _staffOrdered[role].push_back(raw);
    return raw;
}

// The order of steps matters: the pool is rebuilt after records are removed, and this season's
// retired are collected before the club ids are counted up, since afterwards they no longer stand
// at -4.
void DataManager::StaffAndPlayerRecycling()
{
    const auto badID = [](const Player& p) { return p._pID < 0 || p._pID > MaxKeptPlayerID; };
    host::Log::Debug("Players before clear: " + std::to_string(Players.size()));
    host::Log::Debug("Players with bad ID: " +
                     std::to_string(std::count_if(Players.begin(), Players.end(), [](const auto& p) { return p->_pID < 0; })));

    // Records in the pool point into Players: drop them before any record goes.
    EmptyPlayers.clear();
    // Only records without a club go; a bad id still at a club is kept and merely counted in the
    // log.
    world.RemovePlayersIf([&](const Player& p) { return badID(p) && IsFreeOrRetired(p._clubID); });
    host::Log::Debug("Players with bad ID still at clubs : " +
                     std::to_string(std::count_if(Players.begin(), Players.end(), [&](const auto& p) { return badID(*p); })));

    for (const auto& p : Players)
        if (IsFreeOrRetired(p->_clubID)) EmptyPlayers.push_back(p.get());

    std::vector<::Staff*> retiredStaff;
    for (const auto& s : Staff)
        if (s->_clubID == kRetiredThisSeason) retiredStaff.push_back(s.get());
    std::vector<Player*> retiredPlayers;
    for (Player* p : EmptyPlayers)
        if (p->_clubID == kRetiredThisSeason) retiredPlayers.push_back(p);
    // Highest potential first, as the swap below pairs from the front. The stable sort keeps ties
    // in pool order, so the result is repeatable.
    std::stable_sort(retiredPlayers.begin(), retiredPlayers.end(),
                     [](const Player* a, const Player* b) { return a->_potential > b->_potential; });

    host::Log::Debug("Year = " + std::to_string(DateManager::GetDate().Year()) + " Retired Players = " +
                     std::to_string(retiredPlayers.size()));
    // 399 retired players bring 200 new ones, 400 to 800 bring 300, and 801 or more bring 400.
    int newPlayers = 200;
    if (retiredPlayers.size() > 800) newPlayers = 400;
    else if (retiredPlayers.size() >= 400) newPlayers = 300;

    std::array<int, 10> bringBack{};
    for (const ::Staff* s : retiredStaff) {
        const int role = static_cast<int>(s->_position);
        if (role >= 0 && role < 10) ++bringBack[static_cast<size_t>(role)];
    }

    // The best newly retired players live on as the newly retired staff.
    for (size_t i = 0; i < retiredStaff.size() && i < retiredPlayers.size(); ++i) {
        ::Staff& staff = *retiredStaff[i];
        Player& player = *retiredPlayers[i];
        // Saved before being overwritten, because the player record takes them in exchange. It
        // keeps its own date of birth and avatar, which the staff record copies.
        std::string formerName = staff._name;
        std::string formerNationality = staff._nationality;
        staff._name = player._playerName;
        staff._dateOfBirth = player._dateOfBirth;
        staff._nationality = player._nationality;
        staff._avatarID = player._avatarID;
        player._playerName = std::move(formerName);
        player._nationality = std::move(formerNationality);
    }

    for (const auto& s : Staff)
        if (s->_clubID < 0) ++s->_clubID;
    for (Player* p : EmptyPlayers)
        if (p->_clubID >= -9 && p->_clubID <= -1) p->IncrementClubID();

    const int clubs = static_cast<int>(Clubs.size());
    for (int r = 0; r < 10; ++r) {
        const StaffType role = static_cast<StaffType>(r);
        const size_t wanted = static_cast<size_t>(bringBack[static_cast<size_t>(r)]);
        std::vector<::Staff*> candidates;
        // Longest free first: code 0, then down to -3, where this season's retired now stand. Each
        // code is swept whole, so wanting 3 with two at 0 and four at -1 collects six, and the cap
        // below uses the first three.
        for (int code = 0; code >= -3 && candidates.size() < wanted; --code)
            for (const auto& s : Staff)
                if (s->_position == role && s->_clubID == code) candidates.push_back(s.get());
        const size_t back = std::min(wanted, candidates.size());
        for (size_t i = 0; i < back; ++i) candidates[i]->SetClub(nullptr);

        const size_t target = static_cast<size_t>(RoleTarget(role, clubs));
        // Counts everyone indexed under the role, with or without a club. A null means there are
        // no clubs or players to draw from, so trying again would loop forever.
        while (_staffOrdered[role].size() < target)
            if (!CreateStaffMember(role)) break;
        if (candidates.size() < wanted) host::Log::Error(std::string("Need more empty staff for position: ") + RoleName(role));
    }

    // Runs last so that these draws take records from the pool rebuilt above before any new ones
    // are made.
    for (int i = 0; i < newPlayers; ++i) DrawNewPlayer(true);
}

/*
 * Gives the fallback answers used when no season simulation overrides them, reading the club's own
 * squad and staff lists directly.
 */
#include "model/CareerSimulation.h"

#include "model/Club.h"
#include "model/Player.h"

#include <algorithm>

int CareerSimulation::SquadGetAvailablePlayerCount(Club& club)
{
    const auto& players = club._squad._allPlayers;
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const Player* p) {
        return p && !p->IsInjured() && !p->IsSuspended() && !p->_onInternationalDuty;
    }));
}

Staff* CareerSimulation::StaffGetStaffMember(Club& club, StaffType type)
{
    const int post = static_cast<int>(type);
    // The staff list is indexed by post number; a post beyond its end gives null.
    return post >= 0 && post < static_cast<int>(club._allStaff.size()) ? club._allStaff[static_cast<size_t>(post)] : nullptr;
}

int32_t CareerSimulation::SquadGetClubRating(Club& club) { return club._squad.GetClubRating(); }

#include "model/CareerSimulation.h"

#include "model/Club.h"
#include "model/Player.h"

#include <algorithm>

int CareerSimulation::SquadGetAvailablePlayerCount(Club& club)
{
    const auto& players = club._squad._allPlayers;
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const Player* p) {
        return p && !p->IsInjured() && !p->IsSuspended();
    }));
}

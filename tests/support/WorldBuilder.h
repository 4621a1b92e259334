#pragma once

// Small pieces of real world state that tests build, one function each.

#include "model/Club.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <memory>

// A club set up in code takes its posts and its squad from the store's records as a load's set-up
// does: caretakers stand in the empty posts, and players given to it afterwards stay its own.
inline void BindControllers(Club& club)
{
    club._staffController->Initialise(club);
    club._squadController->Initialise(club);
}

// A running career at the user's club (none for an unemployed user): the game controller made as
// a loaded career makes it. Tests without the host fixture destroy it with the host's objects.
inline GameController& StartCareer(TRVUser& user, Club* club)
{
    user._club = club ? club->_clubID : TRVUser::Unemployed;
    GameController::Create();
    return *GameController::Instance;
}

// A squad the match engine can play: a keeper and seventeen outfield players of one skill, at the
// club and in the store.
inline void AddSquad(World& world, Club& club, float skill = 60.0f)
{
    constexpr int kSquadSize = 18;
    for (int i = 0; i < kSquadSize; ++i) {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(world.PlayerRecords().size() + 1);
        player->_position = i == 0 ? PlayingPosition::GK : PlayingPosition::CM;
        player->_goalkeeping = player->_defending = player->_midfielding = skill;
        player->_attacking = player->_finishing = skill;
        player->_overall = skill;
        player->_fitness = 100.0f;
        player->_dateOfBirth = "6/15/1996";
        player->_clubID = club._clubID;
        Player* held = world.AddPlayer(std::move(player));
        held->SetClub(&club);
        club._squad._allPlayers.push_back(held);
    }
}

#pragma once

#include "model/Player.h"

// A player of a position with the five skills given.
inline Player PlayerWithSkills(PlayingPosition position, float goalkeeping, float defending, float midfielding,
                               float attacking, float finishing)
{
    Player p;
    p._position = position;
    p._goalkeeping = goalkeeping;
    p._defending = defending;
    p._midfielding = midfielding;
    p._attacking = attacking;
    p._finishing = finishing;
    return p;
}

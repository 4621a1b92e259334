#pragma once

#include "model/Player.h"

// One player of the seed world: the game's own record, with the age in whole years at the start
// date that the generator plans squads by (not stored).
struct SeedPlayer : Player {
    int age = 0;

    int Country() const { return static_cast<int>(_countryID); }
    void SetCountry(int country) { _countryID = static_cast<::Country>(country); }
    int Position() const { return static_cast<int>(_position); }
    void SetPosition(int position) { _position = static_cast<PlayingPosition>(position); }
};

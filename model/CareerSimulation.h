#pragma once

#include "host/core/Role.h"

class Player;

// What the data store and the records ask of the season simulation around a career: setting the
// loaded world's clubs up, starting the career's calendar and keeping the academy's list. The
// season simulation registers it at start-up; the defaults do nothing, so a world runs headless.
class CareerSimulation : public host::Role<CareerSimulation> {
public:
    // Every club of the loaded world is initialised: the squad and staff rules take their clubs.
    virtual void ClubsLoaded(bool /*newGame*/) {}
    // A saved career is loaded: its calendar (the "Game Manager") starts.
    virtual void CareerLoaded() {}
    // The loaded players are in place: the academy finds its scholars again.
    virtual void FindYouthAgain() {}
    // A scholar leaves the academy for a club or the pool.
    virtual void YouthRemoved(Player& /*player*/) {}
};

#pragma once

#include "model/CareerSimulation.h"

class Club;

// What the season simulation does for the data store and the records: the clubs' squad and staff
// controllers, the career's calendar and the academy's list.
class SimulationService : public CareerSimulation {
public:
    // Registers the one service, unless another is registered already.
    static void Install();
    // Gives a club its squad and staff controllers, bound to it, unless it has them already.
    static void AttachControllers(Club& club);

    void ClubInitialising(Club& club) override;
    void NewGameClubInitialised(Club& club) override;
    void ClubsLoaded() override;
    void CareerLoaded() override;
    void FindYouthAgain() override;
    void YouthRemoved(Player& player) override;
};

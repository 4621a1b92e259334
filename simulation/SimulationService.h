#pragma once

#include "model/SimulationLink.h"

// What the season simulation offers the earlier folders: the controllers of a club, the game
// controller's state and the job vacancies' daily update.
class SimulationService : public SimulationLink {
public:
    // Registers the one service, unless another is registered already.
    static void Install();

    std::shared_ptr<StaffController> CreateStaffController() override;
    std::shared_ptr<SquadController> CreateSquadController() override;
    void StaffControllerInitialise(Club& club) override;
    void SquadControllerInitialise(Club& club) override;
    const std::vector<Player*>& SquadControllerGetAllPlayers(const Club& club) override;
    Staff* StaffControllerGetStaffMember(Club& club, StaffType type) override;
    bool GameControllerExists() override;
    Club* GameControllerGetMyClub() override;
    TRVUser* GameControllerGetCurrentUser() override;
    void YouthManagerRemoveYouth(Player& player) override;
    void GameControllerCreate() override;
};

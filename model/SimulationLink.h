#pragma once

#include "host/core/Role.h"
#include "model/StaffType.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Club;
class Player;
class Staff;
class StaffController;
class SquadController;
class TRVUser;

// What the game model and the season simulation call of the season simulation (subsystem 2), for the records of the model that call it. The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class SimulationLink : public host::Role<SimulationLink> {
public:
    // new StaffController(): the club's ten staff posts.
    virtual std::shared_ptr<StaffController> CreateStaffController() { return nullptr; }
    // new SquadController(): the club's players and match squad.
    virtual std::shared_ptr<SquadController> CreateSquadController() { return nullptr; }
    // StaffController::Initialise(club), on the club's own controller.
    virtual void StaffControllerInitialise(Club&) {}
    // SquadController::Initialise(club), on the club's own controller.
    virtual void SquadControllerInitialise(Club&) {}
    // StaffController::InitialiseWages() of the club.
    virtual void StaffControllerInitialiseWages(Club&) {}
    // SquadController::DetermineRetirees() of the club.
    virtual void SquadControllerDetermineRetirees(Club&) {}
    // SquadController::ReregisterLoans() of the club.
    virtual void SquadControllerReregisterLoans(Club&) {}
    // SquadController::allPlayers of the club.
    virtual const std::vector<Player*>& SquadControllerGetAllPlayers(const Club&)
    {
        static const std::vector<Player*> none;
        return none;
    }
    // StaffController::GetStaffMember(type) of the club; a caretaker fills a vacant post.
    virtual Staff* StaffControllerGetStaffMember(Club&, StaffType) { return nullptr; }
    // Whether GameController::Instance exists.
    virtual bool GameControllerExists() { return false; }
    // GameController::_myClub.
    virtual Club* GameControllerGetMyClub() { return nullptr; }
    // GameController::_currentUser.
    virtual TRVUser* GameControllerGetCurrentUser() { return nullptr; }
    // YouthManager::RemoveYouth(player).
    virtual void YouthManagerRemoveYouth(Player&) {}
    // SquadController::GetClubRating() of the club: its squad's strength.
    virtual int32_t SquadControllerGetClubRating(const Club&) { return 0; }
    // GameController::Create(): the "Game Manager" object of a loaded career.
    virtual void GameControllerCreate() {}
    // YouthManager::Load(): finds the academy scholars again among the loaded players.
    virtual void YouthManagerLoad() {}
    // SquadController::loanedOutPlayers of the club; none when the list does not exist.
    virtual const std::vector<Player*>* SquadControllerGetLoanedOutPlayers(const Club&) { return nullptr; }
    // TRVUser::LoanOutPlayer(player): registers a loaned-out player with the user record.
    virtual void TRVUserLoanOutPlayer(TRVUser&, Player&) {}
    // SquadController::GetLastMatchStarPlayer of the club: the best match-points value of its last
    // match (-1 when nobody) and that player.
    virtual std::pair<int32_t, Player*> SquadControllerGetLastMatchStarPlayer(Club&) { return {-1, nullptr}; }
};

#pragma once

#include "host/core/Role.h"
#include "model/ConstructionType.h"
#include "model/StaffType.h"

#include <cstdint>
#include <string>
#include <vector>

class Club;
class Player;
class Staff;

// What the data store and the records ask of the season simulation around a career: setting the
// loaded world's clubs up, starting the career's calendar and keeping the academy's list. The
// season simulation registers it at start-up; the defaults do nothing, so a world runs headless.
class CareerSimulation : public host::Role<CareerSimulation> {
public:
    // A club's own set-up begins: its staff and squad rules take the club, before its finances.
    virtual void ClubInitialising(Club& /*club*/) {}
    // A club of a game started from the seed files has its budgets and player wages: the staff wages
    // and the squad's retirees follow.
    virtual void NewGameClubInitialised(Club& /*club*/) {}
    // Every club of the loaded world is initialised: the lenders' side of the loans is registered.
    virtual void ClubsLoaded() {}
    // A saved career is loaded: its calendar (the "Game Manager") starts.
    virtual void CareerLoaded() {}
    // The loaded players are in place: the academy finds its scholars again.
    virtual void FindYouthAgain() {}
    // A scholar leaves the academy for a club or the pool.
    virtual void YouthRemoved(Player& /*player*/) {}

    // ---- What the club's own steps ask of the season simulation (GameController and the club's
    // squad, staff, works and markets rules).
    // GameController::Instance exists: a career is running (not while a save is loading).
    virtual bool GameControllerExists() { return false; }
    // The new season's preparation failed part way and waits for the next advance: the world is
    // between two seasons and only in memory.
    virtual bool SeasonPreparationPending() { return false; }
    // GameController::SetClub(none, false, false, false): the user loses his job.
    virtual void GameControllerSetNoClub() {}
    // StaffController::ProcessStaffActions(myClub).
    virtual void StaffProcessStaffActions(Club& /*club*/, bool /*myClub*/) {}
    // StaffController::StaffReview(reviewType): the board's review of the staff.
    virtual void StaffReview(Club& /*club*/, int /*reviewType*/) {}
    // StaffController::GetCoachingLevel(): what the club's coaching gives its players' growth.
    // Without the staff rules there is no coaching.
    virtual float StaffGetCoachingLevel(Club& /*club*/) { return 0.0f; }
    // StaffController::GetStaffMember(role): the post's holder, a caretaker standing in an empty
    // post 0 to 7. Without the staff rules, the post as it is.
    virtual Staff* StaffGetStaffMember(Club& club, StaffType type);
    // StaffController::ClearSearchRequests(removeFromMarket).
    virtual void StaffClearSearchRequests(Club& /*club*/, bool /*removeFromMarket*/) {}
    // StaffController::Fire(staff, severance, retiring, firedByBoard).
    virtual void StaffFire(Club& /*club*/, Staff& /*staff*/, bool /*severance*/, bool /*retiring*/, bool /*firedByBoard*/) {}
    // SquadController::ReleasePlayer(player, severance false, movingToClub none, feePaid 0).
    virtual void SquadReleasePlayer(Club& /*club*/, Player& /*player*/) {}
    virtual void SquadCheckLoanedPlayersForLongInjuries(Club& /*club*/) {}
    virtual void SquadRenegotiateContracts(Club& /*club*/) {}
    virtual void SquadForceReleaseSurplus(Club& /*club*/) {}
    virtual void SquadRetrieveLoans(Club& /*club*/, bool /*endOfSeason*/) {}
    // SquadController::RetirePlayers, ResolveContracts and DetermineRetirees, in that order.
    virtual void SquadStartOfSeasonContracts(Club& /*club*/) {}
    // SquadController::PromoteYouthPlayer(role None, emergencyCallUp false).
    virtual void SquadPromoteYouthPlayer(Club& /*club*/) {}
    // SquadController::UpdateSquadStatuses: the valuations read a status still None after it.
    virtual void SquadUpdateSquadStatuses(Club& /*club*/) {}
    // GameController::IsTransferWindowOpen.
    virtual bool IsTransferWindowOpen() { return false; }
    // MoraleManager::UpdateStaffMoraleAfterTrainingComplete.
    virtual void MoraleManagerUpdateStaffMoraleAfterTrainingComplete(Staff& /*staff*/) {}
    // SquadController::GetClubRating: the squad's rating, which may unlock an achievement at the
    // user's club. Without the squad rules, the best fifteen's mean alone.
    virtual int32_t SquadGetClubRating(Club& club);
    // SquadController::GetCaptain: none until the squad has one.
    virtual Player* SquadGetCaptain(Club& /*club*/) { return nullptr; }
    // SquadController::GetProspectPlayers.
    virtual std::vector<Player*> SquadGetProspectPlayers(Club& /*club*/) { return {}; }
    // ConstructionController::BeginNewConstructionJob(club, type, newLevel, cost, expedited, upgradeNumber);
    // false when the job was refused (the caller then pays nothing).
    virtual bool ConstructionBeginNewJob(Club& /*club*/, ConstructionType /*type*/, int /*newLevel*/, int32_t /*cost*/,
                                         bool /*expedited*/, int /*upgradeNumber*/)
    {
        return true;
    }
    // SquadController::GetAvailablePlayerCount: the squad's players fit to play.
    virtual int SquadGetAvailablePlayerCount(Club& club);
    // MoraleManager::IncreaseMoraleAfterInvestment(type): the dressing room hears of new money.
    virtual void MoraleManagerIncreaseMoraleAfterInvestment(int /*investmentType*/) {}
    // SponsorshipManager::GenerateRandomSponsor(club): a catalogue sponsor the club does not hold,
    // -1 for none.
    virtual int32_t SponsorshipGenerateRandomSponsor(const Club& /*club*/) { return -1; }
    // SponsorshipManager::GetSponsorName(sponsor): empty for none.
    virtual std::string SponsorshipGetSponsorName(int32_t /*sponsor*/) { return {}; }
    // MoraleManager: the squad's confidence after the user's club is promoted or wins a
    // competition (league set for a league title; the club's tier; the competition id).
    virtual void MoraleManagerUpdateConfidenceImmediatlyAfterPromotion() {}
    virtual void MoraleManagerUpdateConfidenceImmediatlyAfterWinningCompetition(bool /*league*/, int /*tier*/,
                                                                              const std::string& /*competitionID*/)
    {
    }
};

/*
 * Declares the service that carries out season work for callers that hold only a CareerSimulation.
 * Install registers it once; after that the set-up overrides run first and attach the controllers
 * on which the squad and staff overrides rely. Calls for a club without controllers do nothing or
 * return a neutral or base class answer, while construction, sponsorship and morale go straight to
 * static managers.
 */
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

    // Has to come before the other calls for a club, since it attaches the controllers.
    void ClubInitialising(Club& club) override;
    // For a new game only, and after ClubInitialising: it uses both controllers without testing
    // them.
    void NewGameClubInitialised(Club& club) override;
    // Needs every club's squad in place, because a loan involves two clubs.
    void ClubsLoaded() override;
    // Creates the game controller, on which the season queries below depend.
    void CareerLoaded() override;
    void FindYouthAgain() override;
    void YouthRemoved(Player& player) override;

    bool GameControllerExists() override;
    bool IsTransferWindowOpen() override;
    bool SeasonPreparationPending() override;
    void GameControllerSetNoClub() override;
    void StaffProcessStaffActions(Club& club, bool myClub) override;
    void StaffReview(Club& club, int reviewType) override;
    float StaffGetCoachingLevel(Club& club) override;
    Staff* StaffGetStaffMember(Club& club, StaffType type) override;
    void StaffClearSearchRequests(Club& club, bool removeFromMarket) override;
    void StaffFire(Club& club, Staff& staff, bool severance, bool retiring, bool firedByBoard) override;
    void SquadReleasePlayer(Club& club, Player& player) override;
    void SquadCheckLoanedPlayersForLongInjuries(Club& club) override;
    void SquadRenegotiateContracts(Club& club) override;
    void SquadForceReleaseSurplus(Club& club) override;
    void SquadRetrieveLoans(Club& club, bool endOfSeason) override;
    // Runs three steps in a fixed order: removals, contracts, then the choice of retirees.
    void SquadStartOfSeasonContracts(Club& club) override;
    void SquadPromoteYouthPlayer(Club& club) override;
    void SquadUpdateSquadStatuses(Club& club) override;
    // Null when the club has no squad controller.
    Player* SquadGetCaptain(Club& club) override;
    int32_t SquadGetClubRating(Club& club) override;
    int SquadGetAvailablePlayerCount(Club& club) override;
    std::vector<Player*> SquadGetProspectPlayers(Club& club) override;
    // A catalogue index, or -1 when no sponsor is free.
    int32_t SponsorshipGenerateRandomSponsor(const Club& club) override;
    std::string SponsorshipGetSponsorName(int32_t sponsor) override;
    // True when the job was accepted.
    bool ConstructionBeginNewJob(Club& club, ConstructionType type, int newLevel, int32_t cost, bool expedited,
                                 int upgradeNumber) override;
    void MoraleManagerUpdateStaffMoraleAfterTrainingComplete(Staff& staff) override;
    void MoraleManagerIncreaseMoraleAfterInvestment(int investmentType) override;
    void MoraleManagerUpdateConfidenceImmediatlyAfterPromotion() override;
    void MoraleManagerUpdateConfidenceImmediatlyAfterWinningCompetition(bool league, int tier,
                                                                      const std::string& competitionID) override;
};

#pragma once

#include "host/ServiceLink.h"

class Club;

// What the game model and the season simulation call of the season simulation (subsystem 2), for the records of the model that call it. The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class SimulationLink : public host::ServiceLink<SimulationLink> {
public:
    // GameController::_myClub: the user's club, or nullptr while he has none.
    virtual Club* GameControllerMyClub() { return nullptr; }
    // JobManager::UpdateJobs
    virtual void JobManagerUpdateJobs() {}
    // ConstructionController::UpdateConstruction
    virtual void ConstructionControllerUpdateConstruction() {}
    // TRVUser::UpdateRetraining of the current user.
    virtual void TRVUserUpdateRetraining() {}
    // TRVUser::AdvanceLoanOffers of the current user.
    virtual void TRVUserAdvanceLoanOffers(int /*days*/) {}
    // SquadController::CheckForAndWarnAboutEndingContracts of the club's squad.
    virtual void SquadControllerCheckForAndWarnAboutEndingContracts(Club* /*club*/) {}
    // StaffController::CheckForAndWarnAboutEndingContracts of the club's staff.
    virtual void StaffControllerCheckForAndWarnAboutEndingContracts(Club* /*club*/) {}
    // FinanceController::CheckSponsorshipRenewals of the club.
    virtual void FinanceControllerCheckSponsorshipRenewals(Club* /*club*/) {}
    // FinanceController::UpdateStadiumAdvertoserEmails of the club.
    virtual void FinanceControllerUpdateStadiumAdvertoserEmails(Club* /*club*/) {}
};

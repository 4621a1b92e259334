/*
 * Connects the CareerSimulation interface, through which the data store and the records ask for
 * season work, to the controllers and managers that do it. Install is the entry point: it
 * registers the service and hooks the day's steps into the calendar. The set-up calls then give
 * clubs their controllers and create the game controller, while the later ones are passed on to a
 * club's own squad or staff controller or to a static manager. The service keeps no data itself;
 * the state lives in the clubs, in GameController::Instance and in the managers.
 */
#include "simulation/SimulationService.h"

#include "model/Club.h"
#include "model/Staff.h"
#include "model/DateManager.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "simulation/SponsorshipManager.h"
#include "simulation/DaySteps.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/YouthManager.h"

void SimulationService::Install()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // pointer handed to CareerSimulation stays valid for the whole run.
    static SimulationService service;
    // A service set earlier is kept. The registrations below still run in that case, because they
    // do not depend on which service answers.
    if (!CareerSimulation::IsSet()) CareerSimulation::Set(&service);
    // Static for the same reason as the service: the parts must outlive this call. Each one ties a
    // name to the HardReset of its manager.
    static ResetOnlyPart jobs("Jobs", &JobManager::HardReset);
    static ResetOnlyPart youth("Youth", &YouthManager::HardReset);
    SavedParts::Register(jobs);
    SavedParts::Register(youth);
    // Once per program: the bodies stay registered across careers.
    if (!DaySteps::HasBody("AdvanceDate")) GameController::RegisterDaySteps();
    // The hook captures nothing and reads the controller and the date each time it runs, so a
    // career created after Install is picked up without hooking again. The controller is null
    // while no career exists, and the day steps receive it that way.
    DateManager::DailyUpdates = [] {
        DayState state;
        state.controller = GameController::Instance;
        state.date = DateManager::gameDate;
        DaySteps::RunCalendar(state);
    };
}

// The two controllers are tested separately, so a club that has only one of them gets the other,
// and a second call changes nothing.
void SimulationService::AttachControllers(Club& club)
{
    if (!club._staffController) {
        // The pointer is stored in the club before Initialise runs, so code reached from there
        // already finds the controller through the club.
        club._staffController = std::make_shared<StaffController>();
        club._staffController->Initialise(club);
    }
    if (!club._squadController) {
        club._squadController = std::make_shared<SquadController>();
        club._squadController->Initialise(club);
    }
}

// A loaded club takes its players from the store as its squad controller is bound; a club set up in
// code was bound before it was given players and keeps them.
void SimulationService::ClubInitialising(Club& club) { AttachControllers(club); }

void SimulationService::NewGameClubInitialised(Club& club)
{
    // Both pointers are used without a test, so ClubInitialising must have run for this club
    // first. Nobody is released here; DetermineRetirees only marks players and, at the user's
    // club, posts mail about them.
    club._staffController->InitialiseWages();
    club._squadController->DetermineRetirees();
}

// Each club's own set-up has run; the lenders' side of the loans needs every club's squad.
void SimulationService::ClubsLoaded()
{
    for (const auto& club : World::Clubs())
        if (club->_squadController) club->_squadController->ReregisterLoans();
}

void SimulationService::CareerLoaded() { GameController::Create(); }

void SimulationService::FindYouthAgain() { YouthManager::Load(); }

void SimulationService::YouthRemoved(Player& player) { YouthManager::RemoveYouth(player); }

// ---- The club steps' calls into the season simulation; a club without controllers (not yet set
// up) skips them.

bool SimulationService::GameControllerExists() { return GameController::Instance != nullptr; }

bool SimulationService::IsTransferWindowOpen() { return GameController::IsTransferWindowOpen(); }

bool SimulationService::SeasonPreparationPending()
{
    // Without a game controller there is no season to prepare, so the answer is false.
    return GameController::Instance && GameController::Instance->NewSeasonPending();
}

void SimulationService::GameControllerSetNoClub()
{
    // Passing a null club detaches the controller from its club; the controller itself stays in
    // place.
    if (GameController::Instance) GameController::Instance->SetClub(nullptr, false, false, false);
}

void SimulationService::JobManagerRegenerateVacancies()
{
    JobManager::ClearJobs();
    JobManager::GenerateVacancies();
}

void SimulationService::StaffProcessStaffActions(Club& club, bool myClub)
{
    if (club._staffController) club._staffController->ProcessStaffActions(myClub);
}

void SimulationService::StaffReview(Club& club, int reviewType)
{
    if (club._staffController) club._staffController->StaffReview(reviewType);
}

float SimulationService::StaffGetCoachingLevel(Club& club)
{
    // A club without a staff controller counts as having a coaching level of 0.
    return club._staffController ? club._staffController->GetCoachingLevel() : 0.0f;
}

Staff* SimulationService::StaffGetStaffMember(Club& club, StaffType type)
{
    // The fallback names the base class, which calls its version directly. An unqualified call
    // would come back to this override and never end.
    return club._staffController ? club._staffController->GetStaffMember(type) : CareerSimulation::StaffGetStaffMember(club, type);
}

void SimulationService::StaffClearSearchRequests(Club& club, bool removeFromMarket)
{
    if (club._staffController) club._staffController->ClearSearchRequests(removeFromMarket);
}

void SimulationService::StaffFire(Club& club, Staff& staff, bool severance, bool retiring, bool firedByBoard)
{
    if (club._staffController) club._staffController->Fire(&staff, severance, retiring, firedByBoard);
}

void SimulationService::SquadReleasePlayer(Club& club, Player& player)
{
    // These are the same arguments the contract code uses when an expired player leaves: neither a
    // receiving club nor an amount is passed.
    if (club._squadController) club._squadController->ReleasePlayer(&player, false, nullptr, 0);
}

void SimulationService::SquadCheckLoanedPlayersForLongInjuries(Club& club)
{
    if (club._squadController) club._squadController->CheckLoanedPlayersForLongInjuries();
}

void SimulationService::SquadRenegotiateContracts(Club& club)
{
    if (club._squadController) club._squadController->RenegotiateContracts();
}

void SimulationService::SquadForceReleaseSurplus(Club& club)
{
    if (club._squadController) club._squadController->ForceReleaseSurplus();
}

void SimulationService::SquadRetrieveLoans(Club& club, bool endOfSeason)
{
    if (club._squadController) club._squadController->RetrieveLoans(endOfSeason);
}

void SimulationService::SquadStartOfSeasonContracts(Club& club)
{
    if (!club._squadController) return;
    // The order matters. Players outside the world's id range go first, then expired contracts are
    // renewed or ended, and only those who remain are considered for retirement. A player marked
    // in the last step is therefore not released by this run; the mark stops computer clubs from
    // renewing him later.
    club._squadController->RetirePlayers();
    club._squadController->ResolveContracts();
    club._squadController->DetermineRetirees();
}

void SimulationService::SquadPromoteYouthPlayer(Club& club)
{
    if (club._squadController) club._squadController->PromoteYouthPlayer(PlayerRole::None, false);
}

void SimulationService::SquadUpdateSquadStatuses(Club& club)
{
    if (club._squadController) club._squadController->UpdateSquadStatuses();
}

Player* SimulationService::SquadGetCaptain(Club& club)
{
    // Null stands for no captain, so callers must test the result.
    return club._squadController ? club._squadController->GetCaptain() : nullptr;
}

int32_t SimulationService::SquadGetClubRating(Club& club)
{
    // Without a controller the base class supplies the rating, again by a direct call.
    return club._squadController ? club._squadController->GetClubRating() : CareerSimulation::SquadGetClubRating(club);
}

int SimulationService::SquadGetAvailablePlayerCount(Club& club)
{
    return club._squadController ? club._squadController->GetAvailablePlayerCount()
                                 : CareerSimulation::SquadGetAvailablePlayerCount(club);
}

std::vector<Player*> SimulationService::SquadGetProspectPlayers(Club& club)
{
    // There is no base class fallback here: a club without a controller simply has no prospects.
    return club._squadController ? club._squadController->GetProspectPlayers() : std::vector<Player*>();
}

bool SimulationService::ConstructionBeginNewJob(Club& club, ConstructionType type, int newLevel, int32_t cost,
                                                bool expedited, int upgradeNumber)
{
    // The construction controller returns an optional job; callers of the service learn only
    // whether there is one. No squad or staff controller is needed for this.
    return ConstructionController::BeginNewConstructionJob(club, type, newLevel, cost, expedited, upgradeNumber)
        .has_value();
}

int32_t SimulationService::SponsorshipGenerateRandomSponsor(const Club& club)
{
    // Gives -1 when the club already holds every sponsor of the catalogue, so the result must be
    // checked before it is stored as a real sponsor.
    return SponsorshipManager::GenerateRandomSponsor(club);
}

std::string SimulationService::SponsorshipGetSponsorName(int32_t sponsor) { return SponsorshipManager::GetSponsorName(sponsor); }

// ---- The dressing room's and the board's reactions, reached from the records and the competitions.

void SimulationService::MoraleManagerUpdateStaffMoraleAfterTrainingComplete(Staff& staff)
{
    MoraleManager::UpdateStaffMoraleAfterTrainingComplete(staff);
}

void SimulationService::MoraleManagerIncreaseMoraleAfterInvestment(int investmentType)
{
    // The investment type is passed on unchanged, and no club goes with it.
    MoraleManager::IncreaseMoraleAfterInvestment(investmentType);
}

void SimulationService::MoraleManagerUpdateConfidenceImmediatlyAfterPromotion()
{
    MoraleManager::UpdateConfidenceImmediatlyAfterPromotion();
}

void SimulationService::MoraleManagerUpdateConfidenceImmediatlyAfterWinningCompetition(bool league, int tier,
                                                                                     const std::string& competitionID)
{
    MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition(league, tier, competitionID);
}

#pragma once

#include "host/core/ServiceLink.h"

#include <utility>

class Club;
class Player;
class Staff;
class TRVUser;

// The season simulation's calls into the records' own periodic work. Each entry point names the member it stands for; the defaults answer until that member
// exists, and then the body calls it, so the day loop never changes. Tests register a recorder.
class ModelSteps : public host::ServiceLink<ModelSteps> {
public:
    // Club::StartOfSeasonContractsUpdate
    virtual void ClubStartOfSeasonContractsUpdate(Club&) {}
    // Club::MonthlyUpdate
    virtual void ClubMonthlyUpdate(Club&) {}
    // Club::WeeklyUpdate
    virtual void ClubWeeklyUpdate(Club&) {}
    // Club::DailyUpdate(dayOfWeek), 0 Sunday to 6 Saturday.
    virtual void ClubDailyUpdate(Club&, int /*dayOfWeek*/) {}
    // Club::FinalWeeklyUpdate
    virtual void ClubFinalWeeklyUpdate(Club&) {}
    // Club::EndOfYearUpdate
    virtual void ClubEndOfYearUpdate(Club&) {}
    // Club::AwardFinalTvMoney
    virtual void ClubAwardFinalTvMoney(Club&) {}
    // Club::ResetSeasonStats
    virtual void ClubResetSeasonStats(Club&) {}
    // Club::SendTVMoneyEmail
    virtual void ClubSendTVMoneyEmail(Club&) {}
    // Club::StartOfSeasonUpdate
    virtual void ClubStartOfSeasonUpdate(Club&) {}
    // Club::FindLoanTargetsForProspects
    virtual void ClubFindLoanTargetsForProspects(Club&) {}
    // Club::IsCustomClub: a club the user founded.
    virtual bool ClubIsCustomClub(const Club&) { return false; }
    // Club::GetGoalsScoredAndConceededThisSeason: (scored, conceded).
    virtual std::pair<int, int> ClubGetGoalsScoredAndConceededThisSeason(const Club&) { return {0, 0}; }
    // Club::GetExpectedFinishLowerBound
    virtual int ClubGetExpectedFinishLowerBound(const Club&) { return 0; }

    // Player::ApplyGrowth
    virtual void PlayerApplyGrowth(Player&) {}
    // Player::UpdateRecovery
    virtual void PlayerUpdateRecovery(Player&) {}
    // Player::FreeAgentRetirementCheck(overPopulated)
    virtual void PlayerFreeAgentRetirementCheck(Player&, bool /*overPopulated*/) {}
    // Player::NewSeason
    virtual void PlayerNewSeason(Player&) {}
    // Player::IsOnLoan
    virtual bool PlayerIsOnLoan(const Player&) { return false; }
    // Player::GetRemainingContractMonths
    virtual int PlayerGetRemainingContractMonths(const Player&) { return 12; }

    // Staff::RetirementRoll
    virtual bool StaffRetirementRoll(Staff&) { return false; }
    // Staff::GetRemainingContractMonths
    virtual int StaffGetRemainingContractMonths(const Staff&) { return 12; }

    // FinanceController::FinaliseSeasonTicketSales of the club.
    virtual void FinanceControllerFinaliseSeasonTicketSales(Club&) {}
    // FinanceController::CalculateBudgets of the club.
    virtual void FinanceControllerCalculateBudgets(Club&) {}
    // FinanceController::StartSeasonSponsorship of the club.
    virtual void FinanceControllerStartSeasonSponsorship(Club&) {}

    // TRVUser::GetTimeInCurrentJob, in days.
    virtual int TRVUserGetTimeInCurrentJob(const TRVUser&) { return 0; }
    // TRVUser::CanApplyForJob(club)
    virtual bool TRVUserCanApplyForJob(const TRVUser&, const Club&) { return true; }
    // TRVUser::HasManangedClubInTheLastYear(club)
    virtual bool TRVUserHasManangedClubInTheLastYear(const TRVUser&, const Club&) { return false; }
    // TargetsController::SetupSeasonTargets of the user's targets.
    virtual void TargetsControllerSetupSeasonTargets(TRVUser&) {}
    // FanbaseCampaignController::MonthlyUpdate(club) of the user's campaigns.
    virtual void FanbaseCampaignControllerMonthlyUpdate(TRVUser&, Club* /*club*/) {}
    // FanbaseCampaignController::DailyUpdate(club)
    virtual void FanbaseCampaignControllerDailyUpdate(TRVUser&, Club* /*club*/) {}
    // FanbaseCampaignController::EndOfSeason(club)
    virtual void FanbaseCampaignControllerEndOfSeason(TRVUser&, Club* /*club*/) {}
    // Utils::UpdateAllAgentsConfidenceInYou
    virtual void UtilsUpdateAllAgentsConfidenceInYou() {}
    // Utils::ResetAllAgentsConfidenceInYou
    virtual void UtilsResetAllAgentsConfidenceInYou() {}
};

#pragma once

#include "host/core/Component.h"
#include "host/core/Date.h"
#include "model/DayMonthType.h"
#include "model/StaffType.h"

#include <algorithm>
#include <cstdint>
#include <string>

class Club;
class Fixture;
class Player;
class Staff;

// The morale manager's tuning values, with the defaults the object is made with.
struct MoraleTuning {
    float inTeamMoraleChange = 3.0f;
    float onBenchMoraleChange = -1.0f;
    float notInSquadMoraleChange = -3.0f;
    float winMoraleChange = 4.0f;
    float loseMoraleChange = -4.0f;
    float drawMoraleChange = 1.0f;
    float cleanSheetMoraleChange = 0.5f;
    float yellowCardMoraleChange = -0.5f;
    float redCardMoraleChange = -3.0f;
    float managersMoraleEffectMultiplier = 5.0f;
    float managersRatingEffectPerPoint = 0.5f;
    float assManagersRatingEffectPerPoint = 0.5f;
    float coachesRatingEffectPerPoint = 0.5f;
    float matchManagersPlayingStyle = 1.0f;
    float doesntMatchManagersPlayingStyle = -1.0f;
    float matchCoachesPlayingStyle = 0.5f;
    float doesntMatchCoachesPlayingStyle = -0.5f;
    float matchAssManagersPlayingStyle = 0.5f;
    float doesntMatchAssManagersPlayingStyle = -0.5f;
    float injuredMoraleChange = -2.0f;
    float trainingGroundFacilitiesAdequateChange = 1.0f;
    float trainingGroundFacilitiesInSdequateChange = -1.0f;
    float youthFacilitiesAdequateChange = 1.0f;
    float youthFacilitiesInAdequateChange = -1.0f;
    float commercialFacilitiesAdequateChange = 1.0f;
    float commercialFacilitiesInAdequateChange = -1.0f;
    float financialHealthAboveEffect = 1.0f;
    float financialHealthBelowEffect = -1.0f;
    float inLineWExpectationsEffect = 1.0f;
    float notInLineWExpectationsEffect = -1.0f;
    float lossMultiplierWhenNotInSquad = 0.5f;
    float maxPlayerMoraleRelativeToManager = 15.0f;
    float staffRatingMultiplier = 0.2f;
    float underWageBudgetEffect = 1.0f;
    float overWageBudgetEffect = -1.0f;
    float higherThanSquadRatingExp = 0.25f;
    float lowerThanSquadRatingExp = -0.25f;
    float fansAndBoardMoraleBoostAfterSeasonFinish = 30.0f;
    // Windows of the fortnightly check; a zero day or month means always.
    DayMonthType startAddingBiWeeklyMorale;
    DayMonthType stopAddingBiWeeklyMorale;
    DayMonthType startAddingExpectationMorale;
    DayMonthType stopAddingExpectationMorale;
    // Board confidence in the manager at which the board warns first and second, by board style 1-5.
    float emailLevels[5][2] = {{20, 17}, {23, 19}, {26, 22}, {35, 29}, {47, 40}};
    // Carried with the object; nothing reads them.
    int32_t leagueDifferenceForExceptionalResult = 12;
    int32_t leagueDifferenceForPoorResult = 12;
    float exceptionalResultMoraleChange = 3.0f;
    float poorResultMoraleChange = -2.0f;

};

// The one place where the user club's staff and player morale, the five confidence values of the
// career and the board's morale change. Every change is damped outside the band 25-75 and staff and
// player gains are held near the manager's own morale. Lives on a persistent object tagged
// "DestroyOnRestart"; the static operations fall back to a default-tuned manager without one.
class MoraleManager : public host::Component, public MoraleTuning {
public:
    static inline MoraleManager* Instance = nullptr;

    static constexpr float lowerBound = 25.0f;
    static constexpr float upperBound = 75.0f;
    static constexpr float scaleAppliedToLowHighMorale = 3.5f;

    // Makes the persistent "Morale Manager" object when there is none, with the default windows.
    static void Create();
    void Initialise();
    // The active manager's tuning; a default-tuned one when no object exists (headless checks).
    static const MoraleTuning& Tuning();

    // ---- Damping and single updates.
    static float GetAdjustedMoraleChange(float currentMorale, float moraleChange);
    // A value (morale or confidence) when the user takes a club: moved by the gap between his
    // rating and the club's, kept within 45-85.
    static float StartAtNewClub(float value, float ratingGap) { return std::clamp(value + ratingGap, 45.0f, 85.0f); }
    static void UpdateStaffMorale(Staff* staffMember, Staff* manager, float moraleChange);
    static void UpdatePlayersMorale(Player* player, Staff* manager, float moraleChange);
    static void AdjustSTaffMorale(Staff* staffMember, float moraleChange);
    static float GetNewMoraleAfterMoraleChange(Staff* staffMember, float moraleChange);

    // ---- Confidence values of the user's career.
    static void UpdateFansConfidenceInYou(float confidenceChange);
    static void UpdateBoardConfidenceInFinances(float confidenceChange);
    static void UpdateBoardMorale(float moraleChange);
    static void UpdateFansConfidenceInManager(float confidenceChange);
    static void UpdateBoardConfidenceInManager(float confidenceChange);
    static void UpdateBoardConfidenceInYou(float confidenceChange);

    // After a match of the user's club (from the match engine).
    static void UpdateMoralePostMatch(Fixture* _activeFixture);

    // ---- Reactions to single events (the user's club; one person's change is capped by his own
    // club's manager).
    static void UpdateMoraleAfterLosingStaff(Staff& lostStaff, bool firedByBoard);
    static void UpdateMoraleAfterHiringStaff(Staff& gainedStaff);
    static void UpdateMoraleAfterLosingPlayer(Player& lostPlayer);
    static void UpdateMoraleAfterHiringPlayer(Player& hiredPlayer);
    static void UpdateMoraleAfterHiringManager();
    static void UpdateMoraleAfterSackingManager(bool firedByBoard, float oldManagerRating, bool severance);
    static void UpdateConfidenceImmediatlyAfterPromotion();
    static void UpdateConfidenceImmediatlyAfterWinningCompetition(bool isLeague, int tier, const std::string& compID);
    static void IncreaseMoraleAfterInvestment(int type);
    static void UpdateMoraleAfterBonusRequest(float moraleAdjustment);
    static void UpdateStaffMoraleAfterRefusedTransferOrContract(Staff& staff);
    static void UpdateStaffMoraleAfterGettingNewContract(Staff& staff);
    static void UpdatePlayerMoraleAfterRefusedTransferOrContract(Player& player);
    static void UpdatePlayerMoraleAfterGettingNewContract(Player& player);
    static void UpdateStaffMoraleAfterTrainingComplete(Staff& staff);
    static void AdjustMoraleAfterForcingPlayStyle(Staff& staff);
    static void AdjustMoraleAfterForcingTactics(Staff& staff);
    static void OnAcceptPlayerFine(Player& player, int defaultMoraleLoss);
    static void OnRejectPlayerFine(Player& player, int defaultMoraleLoss);
    static void OnPlayerManagerBustUp(Player& player, int defaultMoraleLoss);

    // ---- Percentage adjusters.
    static void AdjustStaffMoraleByPercentage(Club* club, StaffType staffType, float percentage);
    static void AdjustAllStaffMoraleByPercentage(Club* club, float percentage);
    static void AdjustAllPlayersMoraleByPrecentage(Club* club, float percentage);
    static void AdjustPlayersMorale(Player* player, float amount);
    static void ResetAllPlayersMorale(Club* club);

    // ---- Periodic checks.
    static void UpdateMoraleBiWeekly();
    static bool IsDateValidForBiWeeklyChecks(host::Date checkDate, DayMonthType start, DayMonthType stop);
    static void UpdateMoraleBoardReview();
    static void UpdateMoraleAfterSeasonFinish();
    static void PostMoraleUpdateChecks();
    static void CheckAverageSquadMorale(Club* myClub);
    static void CheckManagerMorale(Club* myClub);
    static void SeasonPlayerMoraleChecks();
    static void SendManagerAway();
    static std::string GetManagerMoraleStringAfterSendManagerAway();
    static void SendStaffAndPlayersOnMoraleCamp();
    // A log-only aid nothing calls.
    static void DebugCheckMorale();

protected:
    void OnDestroy() override;

private:
    static void BoardMaySackManager(Club& club);
    // A change for one staff member only, capped by his own club's manager.
    static void ChangeOneStaffMember(Staff& staff, float change);
};

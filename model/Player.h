#pragma once

#include "host/core/Color.h"
#include "host/core/Date.h"
#include "host/core/Event.h"
#include "model/Country.h"
#include "model/IListData.h"
#include "model/PitchCoord.h"
#include "model/PlayerMatchStats.h"
#include "model/PlayerRole.h"
#include "model/PlayerSeasonStats.h"
#include "model/PlayingPosition.h"
#include "model/SelectionPreference.h"
#include "model/SquadStatus.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Club;
class MatchSquad;
class RecordStream;

// One footballer of the world: a club's player, a member of the pool of unattached players (club
// id 5000), one of the user's youth scholars (-20, -10) or a recycled record (-4 to 0). The data
// store owns every player; the save files refer to _pID.
class Player : public IListData {
public:
    // Effects of these match events on the running match rating are set by the match rules.
    enum class MatchRatingEvent : int32_t {
        SuccessfulPass = 0,
        FailedPass = 1,
        Assist = 2,
        Goal = 3,
        Conceded = 4,
        OnTargetShot = 5,
        MissedShot = 6,
        Tackle = 7,
        Save = 8,
        RedCard = 9,
    };

    // Bytes of the record after the contract end text.
    static constexpr int FixedTailSize = 123;
    // Where an unreadable birth date is reset to.
    static constexpr const char* FallbackDateOfBirth = "1993-03-30";

    Player() = default;

    std::vector<uint8_t> Serialize() const;
    // The save version does not change the layout.
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);
    void Serialise(RecordStream& s);

    // The wage; every value written is rounded to its significant figure.
    int32_t _wage() const { return _wages; }
    void _wage(int32_t value);

    Club* GetClub() const { return _currentClub; }
    // Moves the player to a club or, with none, releases him to the pool.
    void SetClub(Club* club);
    PlayerSeasonStats& GetSeasonStats() { return _seasonStats; }
    const PlayerSeasonStats& GetSeasonStats() const { return _seasonStats; }
    int GetRoundedOverallRating() const;
    bool IsInjured() const { return _injuryIndex >= 0; }
    // Marks the player as refusing any renewal of his contract.
    void SetWontRenewContract() { _wontRenew = true; }
    // The injury's heal rate times the club's healing modifier (1 without a club).
    float GetDailyFitnessIncrease() const;
    // 0 when fit or at 60 fitness and above; else the days to reach 60, halves to even.
    int GetEstimatedDaysLeftUntilRecovery() const;
    // Fitness drops to 10; a good medical centre halves a long recovery at once.
    void InjurePlayer(int injury);
    // Transfer states 3 and 4 are the two loan states.
    bool IsOnLoan() const { return _transferState == 3 || _transferState == 4; }

    // ---- Periodic work of the day loop; bodies are filled with the player rules.
    // Month end: growth of the attributes towards the potential, decline from the age of 30.
    void ApplyGrowth();
    // A day of recovery from an injury.
    void UpdateRecovery();
    // A free agent may retire, more readily when the world is crowded.
    void FreeAgentRetirementCheck(bool beAggressive);
    // The new season: statistics cleared, fitness 40.
    void NewSeason();
    void ResetSeasonStats() { _seasonStats = PlayerSeasonStats(); }
    // Whole 30-day months left on the contract; none for the pool.
    int GetRemainingContractMonths() const;
    // A finished retraining: the player plays in the new position, his skills shifted toward it.
    void SwitchPosition(PlayingPosition newPos);
    bool IsSuspended() const { return _banDuration > 0; }
    bool IsRetiring() const { return _retiring; }
    // The daily recovery of fitness, and whether a long injury ends the career.
    void UpdateFitnessLevel();
    bool CheckForInjuryRetirement();
    void SetRetiring(bool retiring) { _retiring = retiring; }
    int32_t GetListedValue() const { return _listedValue; }
    void PotentialScouted() { _potentialScouted = true; }
    bool CanSeePotential() const { return _potentialScouted; }
    void SetSquadStatus(SquadStatus status) { _squadStatus = status; }
    static PlayerRole GetRole(PlayingPosition position);
    PlayerRole GetRole() const { return GetRole(_position); }
    static bool IsWidePlayer(PlayingPosition position)
    {
        return position == PlayingPosition::FB || position == PlayingPosition::WM || position == PlayingPosition::WF;
    }
    bool IsWidePlayer() const { return IsWidePlayer(_position); }
    // Raises the club id of a retired record (-4 to -1) by one on each recycling pass.
    void IncrementClubID();
    // Club id -20 for a first-year scholar, -10 otherwise.
    void SetAsUserYouth(int scholarYear);
    int GetLastActiveIndex() const { return _lastActiveIndex; }
    PitchCoord GetLastActivePosition() const { return _lastActivePos; }

    // ---- Ratings, selection, match multipliers, generation and growth.
    // Skill weights of a pitch row (rows below 7 count as 7, above 21 as 21); each row's sum to 100.
    static int GetDefenseWeighting(int row);
    static int GetMidfieldWeighting(int row);
    static int GetAttackWeighting(int row);
    // The weights of the row of his last line-up slot.
    int GetDefenseWeighting() const { return GetDefenseWeighting(_lastActivePos.y); }
    int GetMidfieldWeighting() const { return GetMidfieldWeighting(_lastActivePos.y); }
    int GetAttackWeighting() const { return GetAttackWeighting(_lastActivePos.y); }
    // The row-weighted skills over 97, not 100: the base of every rating at a spot.
    float GetBaseRating(int row) const;

    float GetRatingForLocation(PitchCoord coord, bool withMods) const;
    float GetRatingForLocation(PitchCoord coord) const { return GetRatingForLocation(coord, false); }
    // At the position's model spot; 0 for None or a value outside the positions.
    float GetRatingForPosition(PlayingPosition pos, bool withMods) const;
    float GetRatingForPosition(PlayingPosition pos) const { return GetRatingForPosition(pos, false); }
    float GetPositionalEffectiveness(PlayingPosition pos) const;
    // The match line-up slot he takes and its rating.
    void SetActivePosition(int index, PitchCoord coord);
    void UpdateActiveRating(PitchCoord coord);
    float GetActiveRating();
    // What a selection rating reads of a spot, worked out once for a whole pool of players.
    struct SelectionSpot {
        explicit SelectionSpot(PitchCoord coord);
        float defending;
        float midfielding;
        float attacking;
        bool central;
        PlayingPosition position;
        bool operator==(const SelectionSpot&) const = default;
    };
    int GetSelectionRating(const SelectionSpot& spot, SelectionPreference preference) const;
    int GetSelectionRating(PitchCoord coord, SelectionPreference preference) const
    {
        return GetSelectionRating(SelectionSpot(coord), preference);
    }

    float GetWorkRate() const;
    float GetWorkRateModifier() const { return GetWorkRate() / 100.0f; }
    float Condition() const { return (3.0f * _fitness + static_cast<float>(_matchSharpness)) / 4.0f; }
    // Before a match: fitness brought up to date and the multiplier of his skills set.
    void UpdateMatchModifiers();
    // Inline: the match engine weighs twenty receivers a pass.
    float GetReceiverValue(int /*zone*/, float matchMod) const { return _activeRating * _statModifier * matchMod; }

    // The skills; with modifiers scaled for the match and, for the user's own players, by his
    // training focus.
    float GetGoalkeeping(bool withMods) const { return GetGoalkeeping(withMods, 1.0f); }
    float GetGoalkeeping(bool withMods, float matchMod) const;
    float GetDefense(bool withMods) const { return GetDefense(withMods, 1.0f); }
    float GetDefense(bool withMods, float matchMod) const;
    float GetPossession(bool withMods) const { return GetPossession(withMods, 1.0f); }
    float GetPossession(bool withMods, float matchMod) const;
    float GetAttacking(bool withMods) const { return GetAttacking(withMods, 1.0f); }
    float GetAttacking(bool withMods, float matchMod) const;
    float GetFinishing(bool withMods) const { return GetFinishing(withMods, 1.0f); }
    float GetFinishing(bool withMods, float matchMod) const;
    float GetTrainingFocusMultiplier() const;

    // Fills the record as a new unattached player; the caller sets club, contract and status.
    // myClub does not change the result.
    void GenerateAsNewPlayer(float targetPotential, PlayerRole targetRole, bool myClub, int age);
    // Months of age counted from the birth month, the birth month itself being month 1.
    int GetGrowthMonth();
    static float GetGrowthPercent(int growthMonth);
    // One month of the catch-up growth of a newly generated player.
    void ApplyGrowth(int month);

    // The two retraining suggestions: the best position of the other side (option 1) and of his
    // own side (option 2), each None with rating 0 when there is none worth making.
    struct PotentialPositions {
        PlayingPosition option1 = PlayingPosition::None;
        int option1Rating = 0;
        PlayingPosition option2 = PlayingPosition::None;
        int option2Rating = 0;
    };
    PotentialPositions GetPotentialPositions() const;

    // Whole years at the game date.
    int GetAge();
    // The parsed birth date; an unreadable text is reported and reset first.
    const host::Date& GetDateOfBirth();
    // Parses the contract texts; a text that is no date leaves its date at the zero value.
    void InitialiseContract();

    // ---- Value, wages, contract, transfer state and attraction.
    // Transfer states, as saved in _transferState.
    static constexpr int8_t kUnlisted = 0, kListed = 1, kNotForSale = 2, kOnLoan = 3, kOnLoanNotForSale = 4;

    // Below 1 (a birth date in the future) counts as 1 for every rule.
    int GetAgeForRules() { return std::max(GetAge(), 1); }
    bool IsUnattached() const;
    // Club id -10 or below.
    bool IsUserYouth() const { return _clubID <= -10; }
    // The wage before the loan while out on loan, else the wage.
    int32_t GetCurrentWage() const { return IsOnLoan() ? _listedValue : _wages; }

    bool IsStarPlayer();
    // The star rule for a rounded overall rating at his club.
    static bool IsStarRating(int rounded, Club& club);
    int32_t GetGenericPlayerValuation();
    int32_t GetMinTransferFee(bool listed);
    int32_t GetMinFeeThatTheClubWillAccept();
    int32_t GetBaseValueToClub(Club* club);
    // The same from what it reads of him: for one player valued for many clubs on one day.
    static int32_t BaseValueToClub(double overall, double potential, int ageForRules, bool star, Club& club);
    void UpdateValue();
    void ClearValue() { _listedValue = 0; }
    double GetMinimumWage();
    // Draws from the host source: the wage this player would be paid at the club.
    int32_t GetWageEstimateForClub(Club* club) const;
    void GetNewMinimumAndAgentDemands(Club* biddingClub, int32_t& agentDemands, int32_t& minWage);
    void SetPlayerMinWageFromModifier(Club* biddingClub, float ratingModifier, float minWageMod, bool renewing,
                                      double basePlayerOrStaffMinMin, int32_t& agentDemands, int32_t& minWage);
    int32_t GetDisgruntledWageDemand(Club* interestedClub);
    // The nearest multiple of 50, a half to the even one; roundBy does not enter.
    static int32_t RoundWage(double wage, int roundBy = 50);

    void SetContract(const host::Date& startDate, const host::Date& endDate);
    void ExtendContract(int years, int32_t withAlternateSigningOnFee);
    int GetRemainingContractDays() const;
    int GetRemainingContractWeeks() const { return GetRemainingContractDays() / 7; }
    // Days before the end of the contract inside which he no longer renews.
    int GetDaysToContractDeadline();
    const host::Date& GetContractExpiry() const { return _contractEndDate; }
    int GetContractExpiryYear() const { return _contractEndDate.Year(); }
    std::string GetContractExpiryYearString() const;
    const host::Date& ContractStartDate() const { return _contractStartDate; }
    int GetTimeInJob() const;
    bool GetWontRenewContract() const { return _wontRenew || _retiring; }

    void TransferListPlayer(int32_t askingPrice);
    void Unlist();
    void BlockTransfers();
    void ClearTransferState() { _transferState = kUnlisted; }
    void ResetPlayerTransferState();
    void LoanOut();
    void RemoveFromLoan();
    bool IsTransferListed() const { return _transferState == kListed; }
    bool IsTransferLocked() const
    {
        return _transferState == kNotForSale || _transferState == kOnLoanNotForSale || _retiring;
    }
    bool IsPoachable() const { return _transferState == kUnlisted && !_retiring; }
    host::Date GetLoanExpiryDate() const;

    int GetAttractiveness(Club* club);
    bool IsPlayerAttractedToClub(Club* club);
    bool CanPlayerBePersuadedToJoinClub(Club* club);
    bool IsPlayerAttractedToNewContract();
    bool IsPlayerLoanable();
    bool IsPlayerLoanableByClub(Club* club, bool includeUnlistedProspects);
    host::Color GetAttractedColour(Club* club);

    // Term keys.
    std::string GetContractStatusString();
    std::string GetSquadStatusString() const;
    std::string GetRoleString() const { return GetRoleString(_position); }
    static std::string GetRoleString(PlayingPosition position);
    static std::string GetExactRoleString(PlayingPosition position);
    std::string GetPersonaliyString() const;
    std::string GetBehaviourString() const;
    std::string GetAgressionString() const;
    std::string GetWorkRateString() const;
    int GetKitStyle() const;
    host::Color GetKitColor(int index) const;

    // ---- Fitness, injuries, bans and retirement.
    // Raised for every player injured and every player retired (the headless runner counts them).
    static inline host::Event<const Player&> Injured;
    static inline host::Event<const Player&> Retired;
    // In a match: fitness moves within 0 to 100 and the match multiplier follows it. Inline: the
    // match engine moves every player's fitness on every tick.
    void ApplyFitnessChange(float change)
    {
        _fitness = std::clamp(_fitness + change, 0.0f, 100.0f);
        _statModifier = MatchMultiplierWithoutWorkRate();
    }
    // Running costs more without the ball, and more the closer he is to it.
    void ApplyFitnessChange(float distanceFromBall, bool inPoss)
    {
        const float effort = std::max(50.0f - distanceFromBall, 1.0f) * _fitnessDecrement;
        ApplyFitnessChange(effort / (inPoss ? 700.0f : 340.0f));
    }
    void DecrementFitness();
    void DecrementFitness(int matchEvents);
    void DropFitnessAfterBadBehaviour();
    void AdjustMatchSharpness(int amount);
    int GetMatchSharpness() const { return _matchSharpness; }
    // Term texts: within a week, in weeks, or beyond 90 days in months.
    std::string GetEstimatedDaysLeftUntilRecoveryString() const;
    // "M/d/yyyy" of the game date plus the estimated days.
    std::string GetReturnDate() const;
    // Fitness half way to 60 at once (a rehabilitation); the manager's rehab request is dropped.
    void HalfDaysToRecovery();
    bool WillReturnToTrainingThisWeek() const;
    // Adds to the ban; the board writes to the user about his own players' longer bans.
    void SuspendPlayer(int matchCount, bool includesCurrentMatch, bool dueToNumYellowCards);
    // One match of the ban served.
    void DecrementSuspension();
    int GetBanDuration() const { return _banDuration; }
    // Leaves the game: his mails, scout reports and loan offers go, the record waits for reuse.
    void Retire();

    // ---- Match ratings, season statistics and morale.
    // A new match: the last two ratings move back, the current one starts at 6.50.
    void NewMatchRating();
    void AdjustMatchRating(MatchRatingEvent source);
    // Sets the current rating (times 100).
    void ForceSetMatchRating(int16_t amount) { _matchRating[0] = amount; }
    // The mean of the last three ratings on the 0 to 10 scale.
    float GetAverageMatchRating() const;
    std::string GetAverageMatchRatingString() const;
    host::Color GetAverageMatchRatingColor() const { return GetAverageMatchRatingColor(GetAverageMatchRating()); }
    // Red to green for a rating on the 0 to 10 scale.
    static host::Color GetAverageMatchRatingColor(float rating);
    void ClearLastMatchStats() { _lastMatchStats = PlayerMatchStats(); }
    // The last match added to the season; the flags and the duration do not count here.
    void UpdateSeasonStats(bool wasLeague, bool wasStarPlayer, int matchDuration);
    void UpdateAvailabilityStat();
    void IncrementStarPlayerStat() { ++_seasonStats._starPlayer; }
    // What breaks a tie of match ratings: 2 x goals + assists of his last match.
    int GetExtraMatchPoints() const { return 2 * _lastMatchStats._goals + _lastMatchStats._assists; }
    // A player the user's club has loaned out: his match goes to the user's loan records.
    void UpdateLoanPlayerStats(bool wasStarPlayer, int matchDuration);
    bool IsCaptain() const;
    // Between matches: morale within 0 to 100, and what a very low or a rising morale does to
    // his wish to renew.
    void AdjustMorale(float moraleChange);
    // In a match: morale within 0 to 100 and the match multiplier follows it.
    void ApplyMoraleChange(float change);
    // The match multiplier from morale and condition, without the work rate.
    float MatchMultiplierWithoutWorkRate() const
    {
        return (_morale * 0.00125f + 0.9f) * (Condition() * 0.00075f + 0.925f);
    }
    // The fitness update for an age already worked out (at least 1): selection reads it once.
    void UpdateFitnessLevelAtAge(int age);

    // Saved fields, in record order.
    int16_t _pID = 0;
    std::string _playerName;
    std::string _dateOfBirth;
    Country _countryID = Country::SouthAmerica;
    std::string _nationality;
    int16_t _clubID = 0;
    std::string _contractStart;
    std::string _contractEnd;
    PlayingPosition _position = PlayingPosition::GK;
    int8_t _preferredPlaystyle = 0;
    float _morale = 0.0f;
    float _moraleChange = 0.0f;
    bool _potentialScouted = false;
    float _aggression = 0.0f;
    float _potential = 0.0f;
    float _fitness = 0.0f;
    int8_t _matchSharpness = 85;
    float _goalkeeping = 0.0f;
    float _defending = 0.0f;
    float _midfielding = 0.0f;
    float _attacking = 0.0f;
    float _finishing = 0.0f;
    float _cumulativeGrowth = 0.0f;
    int32_t _avatarID = 0;
    // Asking price while listed, the last valuation otherwise; while on loan, the wage before it.
    int32_t _listedValue = 0;
    int8_t _transferState = 0;
    float _overall = 0.0f;
    int32_t _lastClubID = 0;
    SquadStatus _squadStatus = SquadStatus::None;
    int8_t _banDuration = 0;
    bool _retiring = false;
    bool _wontRenew = false;
    int32_t _lastFitnessUpdate = 0;
    // -1 not injured, else the index of the injury.
    int8_t _injuryIndex = -1;
    PlayerSeasonStats _seasonStats;
    // The last three match ratings times 100, the newest first.
    std::array<int16_t, 3> _matchRating = {650, 650, 650};
    float _personality = 0.0f;
    float _behaviour = 0.0f;
    float _workRate = 0.0f;
    bool _canRecallFromLoan = false;
    bool _optionToBuy = false;
    // 0 for the end of the season.
    int8_t _loanExpiryMonth = 0;
    bool _onInternationalDuty = false;
    int32_t _totalMatchesPlayedForClub = 0;

    // Not saved.
    float _activeRating = 0.0f;
    PlayerMatchStats _lastMatchStats;
    int8_t _lastActiveIndex = -1;
    PitchCoord _lastActivePos;
    PlayerRole _lastActiveRole = PlayerRole::GoalKeeper;
    MatchSquad* _squadRef = nullptr;
    float _statModifier = 1.0f;
    float _fitnessDecrement = 0.0f;
    host::Date _dob;
    bool _dobInitialised = false;
    // His age on `_ageOn`: read thousands of times a day, it changes once a year.
    host::Date _ageOn;
    int _age = 0;
    bool _ageKnown = false;
    Club* _currentClub = nullptr;
    host::Date _contractStartDate;
    host::Date _contractEndDate;
    float baseRatingModifier = 1.3f;
    host::Color notInterested = host::Color(0.09803922f, 0.02745098f, 0.5647059f, 1.0f);
    host::Color veryInterested = host::Color(0.08235294f, 0.5647059f, 0.02745098f, 1.0f);
    int32_t intesrestedRange = 2;

private:
    int32_t _wages = 0;

public:
    // The player entry of a name pack: id, name, face.
    static std::vector<uint8_t> SerializeEditorExportData(const Player& SerialisePlayer);
    static int DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& playerID,
                                           std::string& name, int32_t& avatarID);
};

#pragma once

#include "host/core/Date.h"
#include "model/FormationID.h"
#include "model/IListData.h"
#include "model/SaveVersions.h"
#include "model/StaffType.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Club;
class RecordStream;

// One staff member of the world: the holder of a club post, a member of the pool of unattached
// staff (club id 5000), a retired record waiting for reuse, a caretaker (id -1) or the user as
// manager (id -2). The data store owns every staff member; the save files refer to _staffID.
class Staff : public IListData {
public:
    static constexpr int CoachingLevels = 6;
    // Ratings that bound the coaching levels.
    static constexpr std::array<int, CoachingLevels> coachingLevelLimits = {46, 56, 66, 76, 86, 100};
    // Where an unreadable birth date is reset to.
    static constexpr const char* FallbackDateOfBirth = "1975-04-30";

    Staff() = default;

    std::vector<uint8_t> Serialize() const;
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
    void Serialise(RecordStream& s);

    // Weekly wage; every value written is rounded to its significant figure.
    int32_t _wage() const { return wage; }
    void _wage(int32_t value);

    // The effective play style: the user's own while he forces it on his manager or coach.
    int8_t _preferredPlaystyle() const { return GetPreferredPlaystyle(false); }
    void _preferredPlaystyle(int8_t value) { preferredPlayStyle = value; }
    // The stored style with withoutIntervention, else the effective one.
    int8_t GetPreferredPlaystyle(bool withoutIntervention) const;

    // Makes a recycled record a new member of the pool.
    void InitialiseAsNewStaffMember(const std::string& name, int rating, const std::string& nationality,
                                    StaffType position);
    // Re-rolls the character of a reused record.
    void ResetRecycledStaffMember();
    // Moves the staff member to a club or, with none, to the pool.
    void SetClub(Club* club);
    // For the user's own manager record: only the club id and the club reference change.
    void SetClubForYouAsManager(Club* club);
    Club* GetClub() const;
    void IncrementClubID();
    void Retire();
    // Whether a free staff member retires this summer: from 60, ten in a hundred more each year.
    bool RetirementRoll();
    // Whole 30-day months left on the contract; none for the pool.
    int GetRemainingContractMonths() const;
    // Days left on the contract; none for the pool.
    int GetRemainingContractDays() const;

    // ---- Contract, wages, qualifications and attraction.
    // Load time: the dates from the saved texts.
    void InitialiseContract();
    void SetContract(const host::Date& startDate, const host::Date& endDate);
    void ExtendContract(int years, int32_t withAlternateSigningOnFee);
    const host::Date& GetContractExpiry() const { return _contractEndDate; }
    const host::Date& ContractStartDate() const { return _contractStartDate; }
    int GetContractExpiryYear() const { return _contractEndDate.Year(); }
    int GetTimeInJob() const;
    // Whole weeks left on the contract.
    int GetRemainingContract() const { return GetRemainingContractDays() / 7; }
    // Remaining days below which he no longer wants to renew.
    int GetDaysToContractDeadline() { return _rating + std::max(GetAge(), 1) - 20; }
    void SetWontRenewContract() { _wontRenew = true; }
    bool GetWontRenewContract() const { return _wontRenew; }
    void SetRetiring(bool retiring) { _retiring = retiring; }
    bool IsRetiring() const { return _retiring; }

    std::string GetContractExpiryYearString() const;
    std::string GetContractExpiryDateString() const;
    std::string GetContractExpiryMonthYearString() const;
    std::string GetContractStartDateString();
    // A term key.
    std::string GetContractStatusString();

    double GetMinimumWage() const;
    static float GetWageModifier(StaffType position);
    void GetNewMinimumAndAgentDemands(Club* biddingClub, int32_t& agentDemands, int32_t& minWage);
    void SetPlayerMinWageFromModifier(Club* biddingClub, float ratingModifier, float minWageMod, bool renewing,
                                      double basePlayerOrStaffMinMin, int32_t& agentDemands, int32_t& minWage);
    // The nearest multiple of 50, a half to the even one; roundBy does not enter.
    static int32_t RoundWage(double wage, int roundBy = 50);
    int32_t GetCompensationValue(Club* biddingClub) const;
    int32_t GetDefaultSeverence() const;

    // 0 below 46 up to 5 from 86.
    static int GetCoachingLevelFromRating(int rating);
    static std::string GetCoachingQualification(int rating);
    static std::string GetPhysioQualification(int rating);
    // Level 1 to 6; none otherwise.
    static std::string GetCoachingStringForLevel(int level);
    static std::string GetNextCoachingQualification(int rating);
    static std::string GetNextPhysioQualification(int rating);
    static std::string GetNextQualification(const Staff& staff);
    void IncreaseStaffRatingAfterTraining();

    bool IsStaffMemberAtractedToNewContract();
    float GetAtrractivenessWithMorale();
    bool IsStaffMemberAtractedToClub(Club* interestedClub) const;
    bool CanPlayerBePersuadedToJoinClub(Club* interestedClub) const;
    bool AreFacilitiesGoodEnoughForStaff(const Club* interestedClub) const;
    void AdjustMorale(float moraleChange);
    // Whole years at the game date.
    int GetAge();

    // Saved fields, in record order.
    int16_t _staffID = 0;
    std::string _name;
    std::string _dateOfBirth;
    StaffType _position = StaffType::Manager;
    int16_t _clubID = 0;
    std::string _nationality;
    int8_t _personality = 0;
    FormationID _preferredFormation = FormationID::_352;
    int8_t _mentality = 0;
    int8_t _tactic = 0;
    int8_t _rating = 0;
    int32_t _avatarID = 0;
    float _morale = 0.0f;
    std::string _contractStart;
    uint16_t _contractEnd = 0;
    int32_t _lastClub = 0;
    bool _wontRenew = false;
    bool _retiring = false;

    // Not saved.
    float _moraleChange = 0.0f;
    Club* _currentClub = nullptr;
    host::Date _contractStartDate;
    host::Date _contractEndDate;
    float baseRatingModifier = 1.35f;

private:
    int32_t wage = 0;
    int8_t preferredPlayStyle = 0;
};

#pragma once

#include "host/core/Date.h"
#include "model/FormationID.h"
#include "model/SaveVersions.h"
#include "model/StaffType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Club;
class RecordStream;

// One staff member of the world: the holder of a club post, a member of the pool of unattached
// staff (club id 5000), a retired record waiting for reuse, a caretaker (id -1) or the user as
// manager (id -2). The data store owns every staff member; the save files refer to _staffID.
class Staff {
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
    // Whether a free staff member retires this summer.
    bool RetirementRoll() { return false; }
    // Whole 30-day months left on the contract; none for the pool.
    int GetRemainingContractMonths() const;
    // Days left on the contract; none for the pool.
    int GetRemainingContractDays() const;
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

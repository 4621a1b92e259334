/*
 * Keeps one staff record consistent while it is saved, rolled anew, moved between clubs and
 * retired. Serialise serves both saving and loading; the club reference and the contract dates are
 * not in the record and must be set again after a load. _clubID and _currentClub belong together,
 * so the methods that move him change both. SetClub also maintains _lastClub, which later rules
 * out a club that wants him.
 */
#include "model/Staff.h"

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "model/AgeInYears.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/PlayStyle.h"
#include "model/RecordStream.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"

#include <algorithm>

std::vector<uint8_t> Staff::Serialize() const { return WriteRecord(*this); }

int Staff::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

// The order and width of the fields are the save format, for reading and writing alike; moving or
// resizing one shifts everything after it.
void Staff::Serialise(RecordStream& s)
{
    s.Int16(_staffID);
    s.String(_name);
    s.String(_dateOfBirth);
    s.As<uint8_t>(_position);
    // The role indexes the store's per-role lists: a byte naming no role is damage.
    if (s.Reading() && (static_cast<int>(_position) < 0 || _position >= StaffType::Max))
        throw RecordError("Staff " + std::to_string(_staffID) + " has no valid role (" +
                          std::to_string(static_cast<int>(_position)) + ")");
    s.Int16(_clubID);
    // The wage goes through a local so that a value read passes the rounding setter.
    int32_t stored = wage;
    s.Int32(stored);
    if (s.Reading()) _wage(stored);
    s.String(_nationality);
    s.SByte(_personality);
    s.As<uint8_t>(_preferredFormation);
    // The member's own style: writing the effective one would save the user's forced style as his.
    s.SByte(preferredPlayStyle);
    for (int8_t* field : {&_mentality, &_tactic, &_rating}) s.SByte(*field);
    s.Int32(_avatarID);
    s.Float(_morale);
    s.String(_contractStart);
    s.UInt16(_contractEnd);
    s.Int32(_lastClub);
    s.Bool(_wontRenew);
    s.Bool(_retiring);
}

void Staff::_wage(int32_t value) { wage = host::Mathf::ClampToInt<int32_t>(Utils::RoundToSignificantFigure(value)); }

int8_t Staff::GetPreferredPlaystyle(bool withoutIntervention) const
{
    if (withoutIntervention) return preferredPlayStyle;
    if (_position != StaffType::Manager && _position != StaffType::Coach) return preferredPlayStyle;
    const Club* myClub = World::MyClub();
    const TRVUser* user = World::CurrentUser();
    // The user's choice reaches only staff of his own club; elsewhere and in the pool the stored
    // style stands.
    if (myClub == nullptr || user == nullptr || myClub->_clubID != _clubID) return preferredPlayStyle;
    const int32_t forced =
        _position == StaffType::Manager ? user->ForceManagerToMatchYourPlayStyle : user->ForceCoachToMatchYourPlayStyle;
    return forced == 1 ? static_cast<int8_t>(user->PreferredPlaystyle) : preferredPlayStyle;
}

void Staff::InitialiseAsNewStaffMember(const std::string& name, int rating, const std::string& nationality,
                                       StaffType position)
{
    _name = name;
    preferredPlayStyle = static_cast<int8_t>(host::Random::Range(1, 5));
    const int ageYears = host::Random::Range(30, 61);
    // A year counts as 365 days here: an age of 40 goes back 14,600 days, about ten short of forty
    // calendar years.
    _dateOfBirth = DateManager::gameDate.AddDays(-ageYears * 365).ToString();
    _preferredFormation = static_cast<FormationID>(host::Random::Range(0, 16));
    _mentality = static_cast<int8_t>(host::Random::Range(0, 3));
    _tactic = static_cast<int8_t>(host::Random::Range(0, 3));
    _personality = static_cast<int8_t>(host::Random::Range(1, 6));
    _nationality = nationality;
    _morale = host::Random::Range(50.0f, 75.0f);
    _rating = static_cast<int8_t>(rating);
    _position = position;
    _retiring = false;
    // Must come before _clubID is overwritten; a record already in the pool keeps its earlier last
    // club.
    if (_clubID != Club::FREE_AGENT) _lastClub = _clubID;
    _clubID = Club::FREE_AGENT;
    _wage(0);
    _currentClub = nullptr;
    _avatarID = Avatar::GetRandomSeed(0, 3);
}

void Staff::ResetRecycledStaffMember()
{
    preferredPlayStyle = static_cast<int8_t>(host::Random::Range(1, 5));
    _preferredFormation = static_cast<FormationID>(host::Random::Range(0, 16));
    _mentality = static_cast<int8_t>(host::Random::Range(0, 3));
    _tactic = static_cast<int8_t>(host::Random::Range(0, 3));
    _personality = static_cast<int8_t>(host::Random::Range(1, 6));
    _morale = host::Random::Range(50.0f, 75.0f);
    _wage(0);
    _retiring = false;
}

void Staff::SetClub(Club* club)
{
    if (_clubID != Club::FREE_AGENT) {
        // Setting the same club again only refreshes the reference. Going on would record his
        // present club as _lastClub, and ClubPull would then refuse it.
        if (club != nullptr && _clubID == club->_clubID) {
            _currentClub = club;
            return;
        }
        // After a move from club 12 to 30 this holds 12; released afterwards, he has 30 here, the
        // pool's id and a wage of 0.
        _lastClub = _clubID;
    }
    if (club != nullptr) {
        _clubID = club->_clubID;
    } else {
        _clubID = Club::FREE_AGENT;
        _wage(0);
    }
    _currentClub = club;
}

void Staff::SetClubForYouAsManager(Club* club)
{
    _clubID = club != nullptr ? club->_clubID : Club::FREE_AGENT;
    _currentClub = club;
}

Club* Staff::GetClub() const
{
    if (_currentClub == nullptr && _clubID > 0 && _clubID != Club::FREE_AGENT)
        host::Log::Info("Staff member has null club but club id is: " + std::to_string(_clubID));
    return _currentClub;
}

void Staff::IncrementClubID()
{
    if (_clubID < 0) ++_clubID;
}

void Staff::Retire()
{
    _currentClub = nullptr;
    _retiring = false;
    // IncrementClubID counts this up by one per call, from -4 to 0 in four calls, and stops there.
    // Unlike SetClub, this leaves _lastClub and the wage alone.
    _clubID = -4;
}

void Staff::AdjustMorale(float moraleChange)
{
    _morale = host::Mathf::Clamp(_morale + moraleChange, 0.0f, 100.0f);
    // Keeps the change asked for, not the one applied: at 95, a change of 10 gives a morale of 100
    // but stores 10.
    _moraleChange = moraleChange;
}

int Staff::GetAge()
{
    std::optional<host::Date> birth = host::Date::Parse(_dateOfBirth);
    if (!birth) {
        // The replacement goes into the saved text, so the next save carries it. This is why
        // GetAge is not const.
        _dateOfBirth = FallbackDateOfBirth;
        birth = host::Date::Parse(_dateOfBirth);
    }
    return AgeInYears(birth.value_or(host::Date()), DateManager::gameDate);
}

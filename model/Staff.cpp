#include "model/Staff.h"

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "model/AgeInYears.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/OnlineServices.h"
#include "model/PlayStyle.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>

std::vector<uint8_t> Staff::Serialize() const
{
    BinaryWriter writer;
    writer.WriteInt16(_staffID);
    writer.WriteString(_name);
    writer.WriteString(_dateOfBirth);
    writer.WriteByte(static_cast<uint8_t>(_position));
    writer.WriteInt16(_clubID);
    writer.WriteInt32(wage);
    writer.WriteString(_nationality);
    writer.WriteByte(static_cast<uint8_t>(_personality));
    writer.WriteByte(static_cast<uint8_t>(_preferredFormation));
    // The member's own style: writing the effective one would save the user's forced style as his.
    writer.WriteByte(static_cast<uint8_t>(preferredPlayStyle));
    writer.WriteByte(static_cast<uint8_t>(_mentality));
    writer.WriteByte(static_cast<uint8_t>(_tactic));
    writer.WriteByte(static_cast<uint8_t>(_rating));
    writer.WriteInt32(_avatarID);
    writer.WriteFloat(_morale);
    writer.WriteString(_contractStart);
    writer.WriteInt16(static_cast<int16_t>(_contractEnd));
    writer.WriteInt32(_lastClub);
    writer.WriteBool(_wontRenew);
    writer.WriteBool(_retiring);
    return writer.Take();
}

int Staff::Deserialize(const std::vector<uint8_t>& data, int index)
{
    BinaryReader reader(data, index);
    _staffID = reader.ReadInt16();
    _name = reader.ReadString();
    _dateOfBirth = reader.ReadString();
    const uint8_t role = reader.ReadByte();
    // The role indexes the store's per-role lists: a byte naming no role is damage.
    if (role >= static_cast<uint8_t>(StaffType::Max))
        throw RecordError("Staff " + std::to_string(_staffID) + " has no valid role (" + std::to_string(role) + ")");
    _position = static_cast<StaffType>(role);
    _clubID = reader.ReadInt16();
    _wage(reader.ReadInt32());
    _nationality = reader.ReadString();
    _personality = reader.ReadSByte();
    _preferredFormation = static_cast<FormationID>(reader.ReadByte());
    preferredPlayStyle = reader.ReadSByte();
    // A record without a style (0) gets Counter. The stored style is what is tested: no game runs
    // while files are read, and a forced style must not hide a missing one.
    if (preferredPlayStyle == 0) preferredPlayStyle = static_cast<int8_t>(PlayStyle::Counter);
    _mentality = reader.ReadSByte();
    _tactic = reader.ReadSByte();
    _rating = reader.ReadSByte();
    _avatarID = reader.ReadInt32();
    _morale = reader.ReadFloat();
    _contractStart = reader.ReadString();
    _contractEnd = reader.ReadUInt16();
    _lastClub = reader.ReadInt32();
    _wontRenew = reader.ReadBool();
    _retiring = reader.ReadBool();
    return reader.Position();
}

void Staff::_wage(int32_t value) { wage = static_cast<int32_t>(Utils::RoundToSignificantFigure(value)); }

int8_t Staff::GetPreferredPlaystyle(bool withoutIntervention) const
{
    if (withoutIntervention) return preferredPlayStyle;
    if (_position != StaffType::Manager && _position != StaffType::Coach) return preferredPlayStyle;
    const Club* myClub = World::MyClub();
    const TRVUser* user = World::CurrentUser();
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
    if (_clubID != Club::FREE_AGENT) _lastClub = _clubID;
    _clubID = Club::FREE_AGENT;
    _wage(0);
    _currentClub = nullptr;
    _avatarID = OnlineServices::Get().AvatarGetRandomSeed(0, 3);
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
        if (club != nullptr && _clubID == club->_clubID) {
            _currentClub = club;
            return;
        }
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
    _clubID = -4;
}

void Staff::AdjustMorale(float moraleChange)
{
    _morale = host::Mathf::Clamp(_morale + moraleChange, 0.0f, 100.0f);
    _moraleChange = moraleChange;
}

int Staff::GetAge()
{
    std::optional<host::Date> birth = host::Date::Parse(_dateOfBirth);
    if (!birth) {
        _dateOfBirth = FallbackDateOfBirth;
        birth = host::Date::Parse(_dateOfBirth);
    }
    return AgeInYears(birth.value_or(host::Date()), DateManager::gameDate);
}

int Staff::GetRemainingContractMonths() const { return GetRemainingContractDays() / 30; }

int Staff::GetRemainingContractDays() const
{
    if (_clubID == Club::FREE_AGENT) return 0;
    return std::max(host::Date::DaysBetween(DateManager::gameDate, _contractEndDate), 0);
}

#include "model/Player.h"

#include <cmath>

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "model/AgeInYears.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/CareerSimulation.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/PersonNameEntry.h"
#include "model/Utils.h"

#include <algorithm>

std::vector<uint8_t> Player::Serialize() const
{
    BinaryWriter writer;
    writer.WriteInt16(_pID);
    writer.WriteString(_playerName);
    writer.WriteString(_dateOfBirth);
    writer.WriteInt16(static_cast<int16_t>(_countryID));
    writer.WriteString(_nationality);
    writer.WriteInt16(_clubID);
    writer.WriteInt32(_wages);
    writer.WriteString(_contractStart);
    writer.WriteString(_contractEnd);
    writer.WriteByte(static_cast<uint8_t>(_position));
    writer.WriteByte(static_cast<uint8_t>(_preferredPlaystyle));
    writer.WriteFloat(_morale);
    writer.WriteFloat(_moraleChange);
    writer.WriteBool(_potentialScouted);
    writer.WriteFloat(_aggression);
    writer.WriteFloat(_potential);
    writer.WriteFloat(_fitness);
    writer.WriteByte(static_cast<uint8_t>(_matchSharpness));
    writer.WriteFloat(_goalkeeping);
    writer.WriteFloat(_defending);
    writer.WriteFloat(_midfielding);
    writer.WriteFloat(_attacking);
    writer.WriteFloat(_finishing);
    writer.WriteFloat(_cumulativeGrowth);
    writer.WriteInt32(_avatarID);
    writer.WriteInt32(_listedValue);
    writer.WriteByte(static_cast<uint8_t>(_transferState));
    writer.WriteFloat(_overall);
    writer.WriteInt32(_lastClubID);
    writer.WriteByte(static_cast<uint8_t>(_squadStatus));
    writer.WriteByte(static_cast<uint8_t>(_banDuration));
    writer.WriteBool(_retiring);
    writer.WriteBool(_wontRenew);
    writer.WriteInt32(_lastFitnessUpdate);
    writer.WriteByte(static_cast<uint8_t>(_injuryIndex));
    _seasonStats.WriteTo(writer);
    for (int16_t rating : _matchRating) writer.WriteInt16(rating);
    writer.WriteFloat(_personality);
    writer.WriteFloat(_behaviour);
    writer.WriteFloat(_workRate);
    writer.WriteBool(_canRecallFromLoan);
    writer.WriteBool(_optionToBuy);
    writer.WriteByte(static_cast<uint8_t>(_loanExpiryMonth));
    writer.WriteBool(_onInternationalDuty);
    writer.WriteInt32(_totalMatchesPlayedForClub);
    return writer.Take();
}

int Player::Deserialize(const std::vector<uint8_t>& data, int index, int /*saveVersion*/)
{
    BinaryReader reader(data, index);
    _pID = reader.ReadInt16();
    _playerName = reader.ReadString();
    _dateOfBirth = reader.ReadString();
    _dobInitialised = false;
    _countryID = static_cast<Country>(reader.ReadInt16());
    _nationality = reader.ReadString();
    _clubID = reader.ReadInt16();
    _wage(reader.ReadInt32());
    _contractStart = reader.ReadString();
    _contractEnd = reader.ReadString();
    _position = static_cast<PlayingPosition>(reader.ReadByte());
    _preferredPlaystyle = reader.ReadSByte();
    if (_preferredPlaystyle == 0) _preferredPlaystyle = static_cast<int8_t>(host::Random::Range(1, 5));
    _morale = reader.ReadFloat();
    _moraleChange = reader.ReadFloat();
    _potentialScouted = reader.ReadBool();
    _aggression = reader.ReadFloat();
    _potential = reader.ReadFloat();
    _fitness = reader.ReadFloat();
    _matchSharpness = reader.ReadSByte();
    _goalkeeping = reader.ReadFloat();
    _defending = reader.ReadFloat();
    _midfielding = reader.ReadFloat();
    _attacking = reader.ReadFloat();
    _finishing = reader.ReadFloat();
    _cumulativeGrowth = reader.ReadFloat();
    _avatarID = reader.ReadInt32();
    _listedValue = reader.ReadInt32();
    _transferState = reader.ReadSByte();
    _overall = reader.ReadFloat();
    _lastClubID = reader.ReadInt32();
    _squadStatus = static_cast<SquadStatus>(reader.ReadByte());
    _banDuration = reader.ReadSByte();
    _retiring = reader.ReadBool();
    _wontRenew = reader.ReadBool();
    _lastFitnessUpdate = reader.ReadInt32();
    _injuryIndex = reader.ReadSByte();
    ResetSeasonStats();
    _seasonStats.ReadFrom(reader);
    for (int16_t& rating : _matchRating) rating = reader.ReadInt16();
    _personality = reader.ReadFloat();
    if (_personality <= 0.0f) _personality = host::Random::Range(20.0f, 95.0f);
    _behaviour = reader.ReadFloat();
    if (_behaviour <= 0.0f) _behaviour = host::Random::Range(20.0f, _personality + 5.0f);
    if (_aggression <= 0.0f) _aggression = host::Random::Range(20.0f, std::min(_behaviour + 10.0f, 100.0f));
    _workRate = reader.ReadFloat();
    _canRecallFromLoan = reader.ReadBool();
    _optionToBuy = reader.ReadBool();
    _loanExpiryMonth = reader.ReadSByte();
    _onInternationalDuty = reader.ReadBool();
    _totalMatchesPlayedForClub = reader.ReadInt32();
    return reader.Position();
}

void Player::_wage(int32_t value) { _wages = static_cast<int32_t>(Utils::RoundToSignificantFigure(value)); }

void Player::NewSeason()
{
    ResetSeasonStats();
    _fitness = 40.0f;
}

void Player::SetClub(Club* club)
{
    if (_clubID < -9) CareerSimulation::Get().YouthRemoved(*this);
    if (club != nullptr) {
        if (_clubID != Club::FREE_AGENT && _clubID != club->_clubID) _lastClubID = _clubID;
        _clubID = club->_clubID;
    } else {
        _lastClubID = _clubID;
        _clubID = Club::FREE_AGENT;
        _morale = static_cast<float>(host::Random::Range(40, 61));
        _wage(0);
    }
    _currentClub = club;
}

int Player::GetRoundedOverallRating() const { return host::Mathf::FloorToInt(_overall); }

int Player::GetEstimatedDaysLeftUntilRecovery() const
{
    if (!IsInjured() || _fitness >= 60.0f) return 0;
    return static_cast<int>(std::nearbyint((60.0f - _fitness) / GetDailyFitnessIncrease()));
}

PlayerRole Player::GetRole(PlayingPosition position)
{
    switch (position) {
    case PlayingPosition::GK:
        return PlayerRole::GoalKeeper;
    case PlayingPosition::CB:
    case PlayingPosition::FB:
        return PlayerRole::Defender;
    case PlayingPosition::CDM:
    case PlayingPosition::CM:
    case PlayingPosition::WM:
    case PlayingPosition::CAM:
        return PlayerRole::Midfielder;
    default:
        return PlayerRole::Forward;
    }
}

// Within the same side the strongest skill gives way to the next line's; across sides every line
// loses a little. Finishing and the overall rating stay as they are.
void Player::SwitchPosition(PlayingPosition newPos)
{
    const float defending = _defending;
    const float midfielding = _midfielding;
    const float attacking = (_attacking + _finishing) / 2.0f;
    if (IsWidePlayer(_position) == IsWidePlayer(newPos)) {
        if (defending > midfielding && defending > attacking) {
            _defending -= 5.0f;
            _midfielding += 3.0f;
        } else if (midfielding > defending && midfielding > attacking) {
            _defending += 3.0f;
            _midfielding -= 5.0f;
            _attacking += 6.0f;
        } else if (attacking > midfielding && attacking > defending) {
            _midfielding += 3.0f;
            _attacking -= 10.0f;
        }
    } else {
        _defending -= 2.0f;
        _midfielding -= 2.0f;
        _attacking -= 2.0f;
    }
    _position = newPos;
}

bool Player::IsWidePlayer(PlayingPosition position)
{
    return position == PlayingPosition::FB || position == PlayingPosition::WM || position == PlayingPosition::WF;
}

void Player::IncrementClubID()
{
    if (_clubID >= -4 && _clubID <= -1) ++_clubID;
}

void Player::SetAsUserYouth(int scholarYear) { _clubID = scholarYear == 1 ? -20 : -10; }

int32_t Player::GetWageEstimateForClub(const Club* /*club*/) const { return _wages; }

int Player::GetAge() { return AgeInYears(GetDateOfBirth(), DateManager::gameDate); }

const host::Date& Player::GetDateOfBirth()
{
    if (_dobInitialised) return _dob;
    std::optional<host::Date> parsed = host::Date::Parse(_dateOfBirth);
    if (!parsed) {
        host::Log::Error("Player " + _playerName + " has invalid birth date of: " + _dateOfBirth);
        _dateOfBirth = FallbackDateOfBirth;
        parsed = host::Date::Parse(_dateOfBirth);
    }
    _dob = parsed.value_or(host::Date());
    _dobInitialised = true;
    return _dob;
}

void Player::InitialiseContract()
{
    _contractStartDate = host::Date::Parse(_contractStart).value_or(host::Date());
    _contractEndDate = host::Date::Parse(_contractEnd).value_or(host::Date());
}

std::vector<uint8_t> Player::SerializeEditorExportData(const Player& SerialisePlayer)
{
    return PersonNameEntry::Serialize(SerialisePlayer._pID, SerialisePlayer._playerName, SerialisePlayer._avatarID);
}

int Player::DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& playerID,
                                        std::string& name, int32_t& avatarID)
{
    return PersonNameEntry::Deserialize(data, index, playerID, name, avatarID);
}

int Player::GetRemainingContractMonths() const
{
    if (_clubID == Club::FREE_AGENT) return 0;
    return std::max(host::Date::DaysBetween(DateManager::gameDate, _contractEndDate), 0) / 30;
}

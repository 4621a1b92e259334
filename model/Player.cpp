/*
 * Reads and writes a player's record, and answers basic questions about his age, role, position
 * and club id. One field list, Serialise, serves both saving and loading through the record
 * stream, so the two directions share one layout. Loading replaces the birth date text and marks
 * the parsed date as stale. The date is then parsed again on the next request, which in turn
 * discards the cached age.
 */
#include "model/Player.h"

#include <cmath>

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "model/AgeInYears.h"
#include "model/RecordStream.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/PersonNameEntry.h"
#include "model/Utils.h"

#include <algorithm>

std::vector<uint8_t> Player::Serialize() const { return WriteRecord(*this); }

int Player::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

// The order and width of these calls are the saved layout, so moving, adding or resizing one
// changes how existing records are read. The fields from _position on are the ones FixedTailSize
// counts.
void Player::Serialise(RecordStream& s)
{
    s.Int16(_pID);
    s.String(_playerName);
    s.String(_dateOfBirth);
    // The text has just been replaced, so a date parsed from the old one must not be reused.
    if (s.Reading()) _dobInitialised = false;
    s.As<int16_t>(_countryID);
    s.String(_nationality);
    s.Int16(_clubID);
    // The wage goes through a local so that a loaded value passes the rounding setter, while
    // saving leaves _wages untouched.
    int32_t wages = _wages;
    s.Int32(wages);
    if (s.Reading()) _wage(wages);
    s.String(_contractStart);
    s.String(_contractEnd);
    s.As<uint8_t>(_position);
    s.SByte(_preferredPlaystyle);
    s.Float(_morale);
    s.Float(_moraleChange);
    s.Bool(_potentialScouted);
    for (float* field : {&_aggression, &_potential, &_fitness}) s.Float(*field);
    s.SByte(_matchSharpness);
    for (float* field : {&_goalkeeping, &_defending, &_midfielding, &_attacking, &_finishing, &_cumulativeGrowth})
        s.Float(*field);
    s.Int32(_avatarID);
    s.Int32(_listedValue);
    s.SByte(_transferState);
    s.Float(_overall);
    s.Int32(_lastClubID);
    s.As<uint8_t>(_squadStatus);
    s.SByte(_banDuration);
    s.Bool(_retiring);
    s.Bool(_wontRenew);
    s.Int32(_lastFitnessUpdate);
    s.SByte(_injuryIndex);
    s.Record(_seasonStats);
    s.Each(_matchRating, [](RecordStream& e, int16_t& rating) { e.Int16(rating); });
    for (float* field : {&_personality, &_behaviour, &_workRate}) s.Float(*field);
    s.Bool(_canRecallFromLoan);
    s.Bool(_optionToBuy);
    s.SByte(_loanExpiryMonth);
    s.Bool(_onInternationalDuty);
    s.Int32(_totalMatchesPlayedForClub);
}

void Player::_wage(int32_t value) { _wages = host::Mathf::ClampToInt<int32_t>(Utils::RoundToSignificantFigure(value)); }

// Rounds down: 79.9 gives 79.
int Player::GetRoundedOverallRating() const { return host::Mathf::FloorToInt(_overall); }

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
    // Any position not named above, None included, counts as a forward.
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
    // Compares with the old position, so _position may only be overwritten at the end.
    if (IsWidePlayer(_position) == IsWidePlayer(newPos)) {
        // The comparisons are strict, so a tie for the strongest skill changes nothing. With
        // defending 70, midfielding 60 and attacking 50, the result is defending 65 and
        // midfielding 63.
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

void Player::IncrementClubID()
{
    // A record at -4 reaches 0 after four passes and stays there; real clubs and the youth ids -10
    // and -20 are left alone.
    if (_clubID >= -4 && _clubID <= -1) ++_clubID;
}

void Player::SetAsUserYouth(int scholarYear) { _clubID = scholarYear == 1 ? -20 : -10; }

int Player::GetAge()
{
    // Must come before the cache test, because parsing the date clears _ageKnown.
    const host::Date& birth = GetDateOfBirth();
    if (!_ageKnown || _ageOn != DateManager::gameDate) {
        _age = AgeInYears(birth, DateManager::gameDate);
        _ageOn = DateManager::gameDate;
        _ageKnown = true;
    }
    return _age;
}

const host::Date& Player::GetDateOfBirth()
{
    if (_dobInitialised) return _dob;
    std::optional<host::Date> parsed = host::Date::Parse(_dateOfBirth);
    if (!parsed) {
        host::Log::Error("Player " + _playerName + " has invalid birth date of: " + _dateOfBirth);
        // The fallback replaces the text itself, so the next save stores it and the error is not
        // reported again for this record.
        _dateOfBirth = FallbackDateOfBirth;
        parsed = host::Date::Parse(_dateOfBirth);
    }
    _dob = parsed.value_or(host::Date());
    _dobInitialised = true;
    _ageKnown = false;
    return _dob;
}

std::vector<uint8_t> Player::SerializeEditorExportData(const Player& SerialisePlayer)
{
    return PersonNameEntry::Serialize(SerialisePlayer._pID, SerialisePlayer._playerName, SerialisePlayer._avatarID);
}

// Fills only the caller's variables; no player is changed here.
int Player::DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& playerID,
                                        std::string& name, int32_t& avatarID)
{
    return PersonNameEntry::Deserialize(data, index, playerID, name, avatarID);
}

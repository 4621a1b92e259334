/*
 * Keeps a club's saved record, its league row and the figures derived from its squad and fixtures.
 * Serialise describes the record once for both reading and writing; after a load, Initialise sets
 * up the staff, squad and finance controllers, in that order. League results then update the table
 * row and notify listeners shared by all clubs, while the club rating is worked out on demand and
 * kept.
 */
#include "model/Club.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Player.h"
#include "model/RecordStream.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <array>

host::Event<> Club::LeagueInfoUpdated;
host::Event<int32_t> Club::ContractDecided;

namespace {

// Smallest goals entry: an empty competition id (2 bytes) and the goals (2 bytes).
constexpr int MinGoalsEntryBytes = 4;

const char* const BoardStyleTerms[] = {"Loyal", "Supportive", "Expectant", "Impatient", "Erratic"};
const char* const BoardTypeTerms[] = {"Supporters Owned", "Privately Owned", "Public Company", "Wealthy Owners",
                                      "Billionaire Owners"};

std::string TermForLevel(const char* const (&terms)[5], int value)
{
    if (value < 1 || value > 5) return std::string();
    return terms[value - 1];
}

void CheckGoalsListedOnce(const std::vector<std::pair<std::string, int32_t>>& entries, int16_t clubID)
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (std::any_of(entries.begin(), it, [&](const auto& e) { return e.first == it->first; }))
            throw RecordError("Club " + std::to_string(clubID) + " lists the goals of " + it->first + " twice");
}

} // namespace

// The controllers know their club from the start, so the club's own rules may ask them before the
// load's set-up fills them (a club built in code, the seed world's generator).
Club::Club()
    : _financeController(std::make_unique<FinanceController>()),
      _staffController(std::make_shared<StaffController>(*this)),
      _squadController(std::make_shared<SquadController>(*this))
{
}

std::vector<uint8_t> Club::Serialize() const { return WriteRecord(*this); }

int Club::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

// The order of these calls is the record's layout. Reading and writing both run through them, so a
// field moved, added or given another width shifts everything after it, and existing saves no
// longer line up.
void Club::Serialise(RecordStream& s)
{
    s.Int16(_clubID);
    s.String(_clubName);
    s.As<int16_t>(_countryID);
    for (int8_t* field : {&_tier, &_lastTier}) s.SByte(*field);
    s.String(_ground);
    for (int8_t* field : {&_boardStyle, &_boardType, &_playingStyle, &_stadiumLevel, &_facilitiesLevel, &_trainingLevel,
                          &_youthLevel, &_fitnessLevel, &_medicalLevel, &_kitStyle})
        s.SByte(*field);
    s.String(_color1);
    s.String(_color2);
    s.Int32(_fanbase);
    for (int8_t* field : {&_expectedRank, &_oldRank, &_lastSeasonRank, &_seasonStats.played, &_seasonStats.won,
                          &_seasonStats.drawn, &_seasonStats.lost})
        s.SByte(*field);
    s.Int32(_seasonStats.highestAttendance);
    s.Int32(_seasonStats.lowestAttendance);
    auto& goals = _seasonStats.goalsScored;
    const int entries = s.Count8(goals.size(), MinGoalsEntryBytes, "goals scored per competition");
    s.Elements(goals, entries, [](RecordStream& e, std::pair<std::string, int32_t>& entry) {
        e.String(entry.first);
        e.As<int16_t>(entry.second);
    });
    // Checked on reading alone, once all entries are in; the club id, read first, names the club
    // in the error.
    if (s.Reading()) CheckGoalsListedOnce(goals, _clubID);
    s.Record(*_financeController);
}

void Club::Initialise(bool newGame)
{
    if (_initialised) {
        host::Log::Warning("Squad already initialised");
        return;
    }
    // The posts and the squad are filled from the store's records of the club, before its finances.
    _staffController->Initialise(*this);
    _squadController->Initialise(*this);
    _financeController->Initialise(this);
    // Only a new game has its budgets and wages worked out here; with newGame false, this block
    // leaves the existing wages and last tier untouched. Setting the last tier to the present one
    // starts the career with no change of tier on record.
    if (newGame) {
        _financeController->CalculateBudgets();
        _lastTier = _tier;
        for (Player* player : _squad._allPlayers) player->_wage(player->GetWageEstimateForClub(this));
        _staffController->InitialiseWages();
        _squadController->DetermineRetirees();
    }
    _initialised = true;
    if (_stadiumLevel > maxStadiumLevel) _stadiumLevel = maxStadiumLevel;
}

int Club::GetTier(bool applyLowerLimit) const
{
    return applyLowerLimit ? std::min<int>(_tier, 6) : _tier;
}

void Club::AddLeagueResult(int32_t goalsFor, int32_t goalsAgainst)
{
    LeagueInfo& row = _leagueInfo;
    ++row.played;
    row.goalsFor += goalsFor;
    row.goalsAgainst += goalsAgainst;
    if (goalsFor > goalsAgainst) {
        ++row.won;
        row.points += 3;
    } else if (goalsFor == goalsAgainst) {
        ++row.drawn;
        row.points += 1;
    } else {
        ++row.lost;
    }
    // Recomputed from the totals rather than adjusted, so it stays in step with them. From an
    // empty row, a 3-1 win and a 0-1 loss give 3 for, 2 against, a difference of 1 and 3 points.
    // The row is complete before listeners are told.
    row.goalDiff = row.goalsFor - row.goalsAgainst;
    LeagueInfoUpdated.Invoke();
    CheckManagerTargetsAtHalfway();
}

void Club::ClearLeagueInfo()
{
    _leagueInfo = LeagueInfo();
}

int32_t Club::GetClubRating()
{
    // A negative rating counts as not yet worked out. Once one is stored, this getter returns it
    // without looking at the squad again, so UpdateClubRating must run for squad changes to show.
    if (_clubRating < 0) UpdateClubRating();
    return _clubRating;
}

void Club::UpdateClubRating()
{
    _clubRating = _squadController->GetClubRating();
    caclulatedJobDifficulty = -1;
}

float Club::Squad::GetBestFifteenMean() const
{
    constexpr size_t kRated = 15;
    // The best fifteen, kept best first in place: the rating is read every day and asks for no buffer.
    std::array<float, kRated> best{};
    size_t count = 0;
    for (const Player* player : _allPlayers) {
        const float overall = player->_overall;
        if (count == kRated && !(overall > best[kRated - 1])) continue;
        size_t at = count < kRated ? count++ : kRated - 1;
        // Slides lower ratings down one slot to open a gap. With 80, 75 and 70 held, a 77 moves 70
        // and 75 down and lands in slot 1; when all fifteen slots are full, the lowest rating
        // drops out.
        for (; at > 0 && best[at - 1] < overall; --at) best[at] = best[at - 1];
        best[at] = overall;
    }
    if (count == 0) return 0;
    float sum = 0.0f;
    for (size_t i = 0; i < count; ++i) sum += best[i];
    // Divides by the number held, so a squad of three at 80, 70 and 60 gives 70 rather than a
    // fifteenth of the sum.
    return sum / static_cast<float>(count);
}

int Club::Squad::GetNumU21Players() const
{
    return static_cast<int>(
        std::count_if(_allPlayers.begin(), _allPlayers.end(), [](Player* player) { return player->GetAge() <= 20; }));
}

// Starters are considered before substitutes, and a later player replaces the star only with more
// points, or with equal points and more extra match points; on a full tie the earlier one stays.
// The best starts at -1 so that a player on 0 points can be chosen. With nobody to consider, the
// result is -1 and null.
std::pair<int32_t, Player*> Club::Squad::GetLastMatchStarPlayer() const
{
    int32_t best = -1;
    int extra = 0;
    Player* star = nullptr;
    auto consider = [&](Player* player) {
        const int32_t points = player->_matchRating[0];
        const int own = player->GetExtraMatchPoints();
        if (points > best || (points == best && own > extra)) {
            best = points;
            extra = own;
            star = player;
        }
    };
    for (Player* player : _lastStartingEleven)
        if (player) consider(player);
    for (Player* player : _lastStartingSubs)
        if (player && player->_lastMatchStats._startTime >= 0) consider(player);
    return {best, star};
}

void Club::SetCurrentLeague(League* league)
{
    _currentLeague = league;
    caclulatedJobDifficulty = -1;
}

Staff* Club::GetStaffMember(StaffType type) { return _staffController->GetStaffMember(type); }

std::string Club::GetBoardStyleString() const { return TermForLevel(BoardStyleTerms, _boardStyle); }

std::string Club::GetBoardTypeString() const { return TermForLevel(BoardTypeTerms, _boardType); }

void Club::HardReset() { LeagueInfoUpdated.Clear(); }

namespace {

// The editor's export entry of a club: id, name, ground, kit style and colours.
void EditorEntry(RecordStream& s, int16_t& clubID, std::string& name, std::string& groundName, int8_t& kitStyle,
                 std::string& colour1, std::string& colour2)
{
    s.Int16(clubID);
    s.String(name);
    s.String(groundName);
    s.SByte(kitStyle);
    s.String(colour1);
    s.String(colour2);
}

} // namespace

std::vector<uint8_t> Club::SerializeEditorExportData(const Club& club)
{
    BinaryWriter w;
    RecordStream s(w, SaveVersion::kCurrent);
    // EditorEntry takes mutable references so that one field list serves import and export; the
    // stream here is built on a writer, so the club is the source and not the target.
    Club& entry = const_cast<Club&>(club);
    EditorEntry(s, entry._clubID, entry._clubName, entry._ground, entry._kitStyle, entry._color1, entry._color2);
    return w.Take();
}

int Club::DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& clubID, std::string& name,
                                      std::string& groundName, int8_t& kitStyle, std::string& colour1,
                                      std::string& colour2)
{
    BinaryReader r(data, index);
    RecordStream s(r, SaveVersion::kCurrent);
    EditorEntry(s, clubID, name, groundName, kitStyle, colour1, colour2);
    return r.Position();
}

std::pair<int, int> Club::GetGoalsScoredAndConceededThisSeason() const
{
    int scored = 0;
    int conceded = 0;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClub(_clubID)) {
        if (fixture->_homeTeamID == _clubID) {
            scored += fixture->_homeScore;
            conceded += fixture->_awayScore;
        } else {
            // The club is taken to be the away side when it is not the home side: an away match
            // ending 1-3 adds 3 scored and 1 conceded.
            scored += fixture->_awayScore;
            conceded += fixture->_homeScore;
        }
    }
    return {scored, conceded};
}

ExpectedFinish Club::GetExpectedFinish(int expectedRank, int tier, Country country)
{
    using enum ExpectedFinish;
    if (CompetitionManager::GetLeagueCountForCountry(country) < tier) return UpperMid;
    auto meets = [&](ExpectedFinish band) { return GetExpectedFinishLowerBound(band, tier, country) >= expectedRank; };
    const int first = static_cast<int>(tier == 1 ? Win : Promotion);
    // The first band whose bound reaches the expected rank wins. The loop relies on three
    // consecutive enumerator values from Win in tier 1, or from Promotion below it, so renumbering
    // ExpectedFinish would change the outcome.
    for (int band = first; band <= first + 2; ++band)
        if (meets(static_cast<ExpectedFinish>(band))) return static_cast<ExpectedFinish>(band);
    if (meets(MidTable)) return MidTable;
    if (meets(LowerMid)) return LowerMid;
    return AvoidRelegation;
}

int Club::GetExpectedFinishLowerBound(ExpectedFinish expectedFinish, int tier, Country country)
{
    using enum ExpectedFinish;
    if (CompetitionManager::GetLeagueCountForCountry(country) < tier) return 9;
    const std::optional<BuiltInCompetitions::LeagueRow> league = CompetitionManager::GetLeagueRow(country, tier);
    // Without a league row each band ends at rank 1, so GetExpectedFinish gives AvoidRelegation
    // for any rank past 1.
    if (!league) return 1;
    const int teams = league->teamCount;
    // The last rank clear of automatic relegation, also returned for bands that do not belong to
    // this tier. With 20 teams and 3 relegated it is 17; MidTable then ends at 12 and LowerMid at
    // 16, so rank 14 in the top tier falls in LowerMid.
    const int safe = teams - league->automaticRelegation;
    const bool top = tier == 1;
    switch (expectedFinish) {
    case Win:
        return top ? 1 : safe;
    case TopFour:
        return top ? 4 : safe;
    case QualifyEuropa:
        return top ? 6 : safe;
    case MidTable:
        return teams / 2 + 2;
    case LowerMid:
        return safe - 1;
    case AvoidRelegation:
        return safe;
    case Promotion:
        return top ? safe : league->automaticPromotion;
    case Playoffs:
        return top ? safe : league->automaticPromotion + 4;
    case UpperMid:
        return top ? safe : teams / 2 - 2;
    }
    return safe;
}

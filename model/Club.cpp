#include "model/Club.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/CareerSimulation.h"
#include "model/CompetitionsRegistry.h"
#include "model/Player.h"

#include <algorithm>
#include <functional>

host::Event<> Club::LeagueInfoUpdated;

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

} // namespace

Club::Club()
    : _financeController(std::make_unique<FinanceController>())
{
}

std::vector<uint8_t> Club::Serialize() const
{
    BinaryWriter writer;
    writer.WriteInt16(_clubID);
    writer.WriteString(_clubName);
    writer.WriteInt16(static_cast<int16_t>(_countryID));
    writer.WriteByte(static_cast<uint8_t>(_tier));
    writer.WriteByte(static_cast<uint8_t>(_lastTier));
    writer.WriteString(_ground);
    writer.WriteByte(static_cast<uint8_t>(_boardStyle));
    writer.WriteByte(static_cast<uint8_t>(_boardType));
    writer.WriteByte(static_cast<uint8_t>(_playingStyle));
    writer.WriteByte(static_cast<uint8_t>(_stadiumLevel));
    writer.WriteByte(static_cast<uint8_t>(_facilitiesLevel));
    writer.WriteByte(static_cast<uint8_t>(_trainingLevel));
    writer.WriteByte(static_cast<uint8_t>(_youthLevel));
    writer.WriteByte(static_cast<uint8_t>(_fitnessLevel));
    writer.WriteByte(static_cast<uint8_t>(_medicalLevel));
    writer.WriteByte(static_cast<uint8_t>(_kitStyle));
    writer.WriteString(_color1);
    writer.WriteString(_color2);
    writer.WriteInt32(_fanbase);
    writer.WriteByte(static_cast<uint8_t>(_expectedRank));
    writer.WriteByte(static_cast<uint8_t>(_oldRank));
    writer.WriteByte(static_cast<uint8_t>(_lastSeasonRank));
    writer.WriteByte(static_cast<uint8_t>(_seasonStats.played));
    writer.WriteByte(static_cast<uint8_t>(_seasonStats.won));
    writer.WriteByte(static_cast<uint8_t>(_seasonStats.drawn));
    writer.WriteByte(static_cast<uint8_t>(_seasonStats.lost));
    writer.WriteInt32(_seasonStats.highestAttendance);
    writer.WriteInt32(_seasonStats.lowestAttendance);
    writer.WriteCount8(_seasonStats.goalsScored.size(), "goals scored per competition");
    for (const auto& [compID, goals] : _seasonStats.goalsScored) {
        writer.WriteString(compID);
        writer.WriteInt16(static_cast<int16_t>(goals));
    }
    writer.WriteBytes(_financeController->Serialize());
    return writer.Take();
}

int Club::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    BinaryReader reader(data, index);
    _clubID = reader.ReadInt16();
    _clubName = reader.ReadString();
    _countryID = static_cast<Country>(reader.ReadInt16());
    _tier = reader.ReadSByte();
    _lastTier = reader.ReadSByte();
    _ground = reader.ReadString();
    _boardStyle = reader.ReadSByte();
    _boardType = reader.ReadSByte();
    if (_boardType <= 0) _boardType = static_cast<int8_t>(host::Random::Range(1, 6));
    _playingStyle = reader.ReadSByte();
    _stadiumLevel = reader.ReadSByte();
    _facilitiesLevel = reader.ReadSByte();
    _trainingLevel = reader.ReadSByte();
    _youthLevel = reader.ReadSByte();
    _fitnessLevel = reader.ReadSByte();
    _medicalLevel = reader.ReadSByte();
    _kitStyle = reader.ReadSByte();
    _color1 = reader.ReadString();
    _color2 = reader.ReadString();
    _fanbase = reader.ReadInt32();
    _expectedRank = reader.ReadSByte();
    _oldRank = reader.ReadSByte();
    _lastSeasonRank = reader.ReadSByte();

    _seasonStats = SeasonStats();
    _seasonStats.played = reader.ReadSByte();
    _seasonStats.won = reader.ReadSByte();
    _seasonStats.drawn = reader.ReadSByte();
    _seasonStats.lost = reader.ReadSByte();
    _seasonStats.highestAttendance = reader.ReadInt32();
    _seasonStats.lowestAttendance = reader.ReadInt32();
    const int goalsEntries = reader.ReadByte();
    reader.CheckCount(goalsEntries, MinGoalsEntryBytes, "goals scored per competition");
    _seasonStats.goalsScored.reserve(static_cast<size_t>(goalsEntries));
    for (int i = 0; i < goalsEntries; ++i) {
        std::string compID = reader.ReadString();
        const int16_t goals = reader.ReadInt16();
        const auto& entries = _seasonStats.goalsScored;
        if (std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == compID; }))
            throw RecordError("Club " + std::to_string(_clubID) + " lists the goals of " + compID + " twice");
        _seasonStats.goalsScored.emplace_back(std::move(compID), goals);
    }
    return _financeController->Deserialize(data, reader.Position(), saveVersion);
}

void Club::Initialise(bool newGame)
{
    if (_initialised) {
        host::Log::Warning("Squad already initialised");
        return;
    }
    CareerSimulation& career = CareerSimulation::Get();
    career.ClubInitialising(*this);
    _financeController->Initialise(this);
    if (newGame) {
        _financeController->CalculateBudgets();
        _lastTier = _tier;
        for (Player* player : _squad._allPlayers) player->_wage(player->GetWageEstimateForClub(this));
        career.NewGameClubInitialised(*this);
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
    if (_clubRating < 0) UpdateClubRating();
    return _clubRating;
}

void Club::UpdateClubRating()
{
    _clubRating = _squad.GetClubRating();
    caclulatedJobDifficulty = -1;
}

int32_t Club::Squad::GetClubRating() const
{
    constexpr size_t kRated = 15;
    if (_allPlayers.empty()) return 0;
    std::vector<float> overall;
    overall.reserve(_allPlayers.size());
    for (const Player* player : _allPlayers) overall.push_back(player->_overall);
    const size_t count = std::min(kRated, overall.size());
    std::partial_sort(overall.begin(), overall.begin() + static_cast<std::ptrdiff_t>(count), overall.end(),
                      std::greater<>());
    float sum = 0.0f;
    for (size_t i = 0; i < count; ++i) sum += overall[i];
    return static_cast<int32_t>(sum / static_cast<float>(count));
}

std::pair<int32_t, Player*> Club::Squad::GetLastMatchStarPlayer() const
{
    int32_t best = -1;
    int extra = 0;
    Player* star = nullptr;
    auto consider = [&](Player* player) {
        const int32_t points = player->_matchRating[0];
        const int own = player->_lastMatchStats._goals + player->_lastMatchStats._assists;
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

Staff* Club::GetStaffMember(StaffType type)
{
    const int post = static_cast<int>(type);
    return post >= 0 && post < static_cast<int>(_allStaff.size()) ? _allStaff[static_cast<size_t>(post)] : nullptr;
}

std::string Club::GetBoardStyleString() const { return TermForLevel(BoardStyleTerms, _boardStyle); }

std::string Club::GetBoardTypeString() const { return TermForLevel(BoardTypeTerms, _boardType); }

void Club::HardReset() { LeagueInfoUpdated.Clear(); }

std::vector<uint8_t> Club::SerializeEditorExportData(const Club& club)
{
    BinaryWriter w;
    w.WriteInt16(club._clubID);
    w.WriteString(club._clubName);
    w.WriteString(club._ground);
    w.WriteByte(static_cast<uint8_t>(club._kitStyle));
    w.WriteString(club._color1);
    w.WriteString(club._color2);
    return w.Take();
}

int Club::DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& clubID, std::string& name,
                                      std::string& groundName, int8_t& kitStyle, std::string& colour1,
                                      std::string& colour2)
{
    BinaryReader r(data, index);
    clubID = r.ReadInt16();
    name = r.ReadString();
    groundName = r.ReadString();
    kitStyle = r.ReadSByte();
    colour1 = r.ReadString();
    colour2 = r.ReadString();
    return r.Position();
}

std::pair<int, int> Club::GetGoalsScoredAndConceededThisSeason() const
{
    int scored = 0;
    int conceded = 0;
    for (const FixtureScore& fixture : CompetitionsRegistry::Get().FixtureManagerGetAllFixturesForClub(_clubID)) {
        if (fixture.homeTeamID == _clubID) {
            scored += fixture.homeScore;
            conceded += fixture.awayScore;
        } else {
            scored += fixture.awayScore;
            conceded += fixture.homeScore;
        }
    }
    return {scored, conceded};
}

ExpectedFinish Club::GetExpectedFinish(int expectedRank, int tier, Country country)
{
    using enum ExpectedFinish;
    if (CompetitionsRegistry::Get().GetLeagueCountForCountry(country) < tier) return UpperMid;
    auto meets = [&](ExpectedFinish band) { return GetExpectedFinishLowerBound(band, tier, country) >= expectedRank; };
    const int first = static_cast<int>(tier == 1 ? Win : Promotion);
    for (int band = first; band <= first + 2; ++band)
        if (meets(static_cast<ExpectedFinish>(band))) return static_cast<ExpectedFinish>(band);
    if (meets(MidTable)) return MidTable;
    if (meets(LowerMid)) return LowerMid;
    return AvoidRelegation;
}

int Club::GetExpectedFinishLowerBound(ExpectedFinish expectedFinish, int tier, Country country)
{
    using enum ExpectedFinish;
    CompetitionsRegistry& competitions = CompetitionsRegistry::Get();
    if (competitions.GetLeagueCountForCountry(country) < tier) return 9;
    const std::optional<LeagueShape> league = competitions.CompetitionManagerGetLeagueShape(country, tier);
    if (!league) return 1;
    const int teams = league->teams;
    const int safe = teams - league->relegation;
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
        return top ? safe : league->promotion;
    case Playoffs:
        return top ? safe : league->promotion + 4;
    case UpperMid:
        return top ? safe : teams / 2 - 2;
    }
    return safe;
}

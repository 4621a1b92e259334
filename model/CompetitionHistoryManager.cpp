#include "model/CompetitionHistoryManager.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "host/core/Log.h"
#include "model/CountryTable.h"
#include "model/RecordStream.h"

#include <algorithm>

namespace {

// Continental cups come first in the cup index: "UEFA_1" 0, "UEFA_2" 1, "COPA_1" 2.
constexpr const char* kContinentalCups[] = {"UEFA_1", "UEFA_2", "COPA_1"};
constexpr int kContinentalCupCount = 3;

// Smallest stored size of one list: its count, plus its flag byte.
constexpr int kMinBytesPerList = 4 + 1;

// The lookups read the built-in world, so the user record's history works before the leagues are built.
using CountFn = int32_t (*)(Country);

int CountFor(Country country, CountFn count) { return std::max(0, count(country)); }

int SumOverCountries(CountFn count)
{
    int sum = 0;
    for (Country c : CountryTable::Values())
        if (c != Country::Max) sum += CountFor(c, count);
    return sum;
}

// The index of a country's competition of that tier: the counts of the countries before it, in
// ascending order, plus tier - 1; -1 when the country is never reached or has no such tier.
int IndexInWalk(Country country, int tier, CountFn count)
{
    int index = 0;
    for (Country c : CountryTable::Values()) {
        if (c == Country::Max) continue;
        const int here = CountFor(c, count);
        if (c == country) return (tier >= 1 && tier <= here) ? index + tier - 1 : -1;
        index += here;
    }
    return -1;
}

void Initialise(std::optional<std::vector<CompetitionHistoryManager::WinnerList>>& lists, std::vector<bool>& flags, int count)
{
    lists.emplace(static_cast<size_t>(std::max(0, count)));
    flags.assign(static_cast<size_t>(std::max(0, count)), false);
}

void AddWinner(std::optional<std::vector<CompetitionHistoryManager::WinnerList>>& lists, std::vector<bool>& flags,
               int index, int32_t clubID, bool currentSeason, const std::string& id)
{
    if (index < 0) return;
    if (!lists || index >= static_cast<int>(lists->size())) {
        host::Log::Warning("No winners list for competition " + id + "; winner " + std::to_string(clubID) + " not kept");
        return;
    }
    // The JSON user file can bring lists without their flags: keep one flag per list.
    if (flags.size() < lists->size()) flags.resize(lists->size(), false);
    (*lists)[index].push_back(clubID);
    if (currentSeason) flags[index] = true;
}

bool WonThisSeason(const std::optional<std::vector<CompetitionHistoryManager::WinnerList>>& lists,
                   const std::vector<bool>& flags, int index)
{
    return index >= 0 && lists && index < static_cast<int>(lists->size()) && index < static_cast<int>(flags.size()) &&
           flags[index];
}

void SerialiseLists(RecordStream& s, std::optional<std::vector<CompetitionHistoryManager::WinnerList>>& lists,
                    std::vector<bool>& flags, int count, const char* what)
{
    if (s.Reading()) {
        s.CheckCount(count, kMinBytesPerList, what);
        // The stored count decides how many lists follow, whatever the arrays held before.
        if (!lists || static_cast<int>(lists->size()) != count) Initialise(lists, flags, count);
        flags.resize(static_cast<size_t>(count), false);
    }
    if (!lists) return;
    for (auto& list : *lists) {
        const int n = s.Count32(list.size(), 4, what);
        s.Elements(list, n, [](RecordStream& e, int32_t& club) { e.Int32(club); });
    }
    for (int i = 0; i < count; ++i) {
        bool won = i < static_cast<int>(flags.size()) && flags[i];
        s.Bool(won);
        if (s.Reading()) flags[i] = won;
    }
}

} // namespace

int CompetitionHistoryManager::GetNumManageableLeagues() const
{
    return SumOverCountries(&CompetitionManager::GetLeagueCountForCountry);
}

int CompetitionHistoryManager::GetNumManageableCups() const
{
    return kContinentalCupCount + SumOverCountries(&CompetitionManager::GetCupCountForCountry);
}

void CompetitionHistoryManager::InitialiseLeagueWinners(int manageableLeagues)
{
    Initialise(leagueWinners, leagueWonThisSeason, manageableLeagues);
}

void CompetitionHistoryManager::InitialiseCupWinners(int manageableCups)
{
    Initialise(cupWinners, cupWonThisSeason, manageableCups);
}

int CompetitionHistoryManager::GetLeagueIdx(const std::string& leagueID) const
{
    // A league's own id only: its play-off id keeps no history.
    const BuiltInCompetitions::LeagueRow* league = BuiltInCompetitions::FindLeague(leagueID);
    if (!league || league->id != leagueID) return -1;
    return IndexInWalk(league->country, league->tier, &CompetitionManager::GetLeagueCountForCountry);
}

int CompetitionHistoryManager::GetCupIdx(const std::string& cupID) const
{
    for (int i = 0; i < kContinentalCupCount; ++i)
        if (cupID == kContinentalCups[i]) return i;
    // Throws for an id that names no competition; friendlies and winners' cups keep no history.
    const FixtureType type = CompetitionManager::GetCompetitionType(cupID);
    int index = -1;
    if (type == FixtureType::DomCup) {
        const BuiltInCompetitions::CupRow* cup = BuiltInCompetitions::FindCup(cupID);
        index = IndexInWalk(cup->country, cup->tier, &CompetitionManager::GetCupCountForCountry);
    } else if (type == FixtureType::League || type == FixtureType::Playoffs) {
        const BuiltInCompetitions::LeagueRow* league = BuiltInCompetitions::FindLeague(cupID);
        index = IndexInWalk(league->country, league->tier, &CompetitionManager::GetCupCountForCountry);
    }
    return index < 0 ? -1 : kContinentalCupCount + index;
}

void CompetitionHistoryManager::AddLeagueWinner(const std::string& leagueID, int32_t clubID, bool currentSeason)
{
    AddWinner(leagueWinners, leagueWonThisSeason, GetLeagueIdx(leagueID), clubID, currentSeason, leagueID);
}

void CompetitionHistoryManager::AddCupWinner(const std::string& cupID, int32_t clubID, bool currentSeason)
{
    AddWinner(cupWinners, cupWonThisSeason, GetCupIdx(cupID), clubID, currentSeason, cupID);
}

void CompetitionHistoryManager::AddLeagueWinner(Country country, int tier, int32_t clubID, bool currentSeason)
{
    AddLeagueWinner(CompetitionManager::GetLeagueID(country, tier), clubID, currentSeason);
}

void CompetitionHistoryManager::AddCupWinner(Country country, int tier, int32_t clubID, bool currentSeason)
{
    AddCupWinner(CompetitionManager::GetCupID(country, tier), clubID, currentSeason);
}

CompetitionHistoryManager::WinnerList* CompetitionHistoryManager::GetLeagueWinners(const std::string& leagueID)
{
    const int index = GetLeagueIdx(leagueID);
    if (index < 0 || !leagueWinners || index >= static_cast<int>(leagueWinners->size())) return nullptr;
    return &(*leagueWinners)[index];
}

CompetitionHistoryManager::WinnerList* CompetitionHistoryManager::GetCupWinners(const std::string& cupID)
{
    const int index = GetCupIdx(cupID);
    if (index < 0 || !cupWinners || index >= static_cast<int>(cupWinners->size())) return nullptr;
    return &(*cupWinners)[index];
}

bool CompetitionHistoryManager::LeagueWonThisSeason(const std::string& leagueID) const
{
    return WonThisSeason(leagueWinners, leagueWonThisSeason, GetLeagueIdx(leagueID));
}

bool CompetitionHistoryManager::CupWonThisSeason(const std::string& cupID) const
{
    return WonThisSeason(cupWinners, cupWonThisSeason, GetCupIdx(cupID));
}

void CompetitionHistoryManager::StartNewSeason()
{
    std::fill(leagueWonThisSeason.begin(), leagueWonThisSeason.end(), false);
    std::fill(cupWonThisSeason.begin(), cupWonThisSeason.end(), false);
}

std::vector<uint8_t> CompetitionHistoryManager::Serialize() { return WriteRecord(*this); }

int CompetitionHistoryManager::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void CompetitionHistoryManager::Serialise(RecordStream& s)
{
    // Lists never set up are written as the empty lists of every manageable competition, also when
    // the user record writes this one inside itself.
    if (!s.Reading()) {
        if (!leagueWinners) InitialiseLeagueWinners(GetNumManageableLeagues());
        if (!cupWinners) InitialiseCupWinners(GetNumManageableCups());
    }
    // The counts written are those of the lists that follow, so the record always reads back.
    int32_t leagues = leagueWinners ? static_cast<int32_t>(leagueWinners->size()) : 0;
    int32_t cups = cupWinners ? static_cast<int32_t>(cupWinners->size()) : 0;
    s.Int32(leagues);
    s.Int32(cups);
    SerialiseLists(s, leagueWinners, leagueWonThisSeason, leagues, "league winner lists");
    SerialiseLists(s, cupWinners, cupWonThisSeason, cups, "cup winner lists");
}

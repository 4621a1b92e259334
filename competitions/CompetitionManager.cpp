/*
 * Builds the leagues and domestic cups from the built-in tables and resolves competition ids to
 * objects, types, names, round counts and winners. Some lookups read the built Leagues and Cups
 * and find nothing until those are initialised; others read the built-in rows and work before
 * that. Continental, friendly and winners' cup ids are recognised by their text, ahead of any
 * table. Names chosen by the user live in the user's record by position, so GetCompetitionIndex
 * and SerialiseCompetitionNames have to count the competitions in the same order.
 */
#include "competitions/CompetitionManager.h"

#include <array>
#include <stdexcept>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/Friendly.h"
#include "competitions/WinnersCup.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Utf8.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/Club.h"
#include "model/CountryTable.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/DaySteps.h"

namespace {

struct WinnersCupName {
    std::string_view id;
    std::string_view displayName;
};

constexpr std::array<WinnersCupName, 11> WinnersCups = {{
    {"AS", "Supercopa Argentina"},
    {"BS", "Supercopa do Brasil"},
    {"ES", "Community Shield"},
    {"FS", "Trophée des Championes"},
    {"GS", "DFL Supercup"},
    {"IS", "Supercoppa Italiana"},
    {"NS", "Dutch Super Cup"},
    {"PS", "Portuguese Super Cup"},
    {"RS", "Russian Supercup"},
    {"SS", "Supercope de Espana"},
    {"TS", "Turkish Super Cup"},
}};

// The pointer leads into the constant table and stays valid for the whole program; null means the
// id is no winners' cup.
const WinnersCupName* FindWinnersCup(std::string_view id)
{
    for (const WinnersCupName& cup : WinnersCups) {
        if (cup.id == id)
            return &cup;
    }
    return nullptr;
}

bool IsContinental(std::string_view id)
{
    return id == "UEFA_1" || id == "UEFA_2" || id == "COPA_1";
}

bool IsFriendlyID(std::string_view id)
{
    return id == "F" || id == "U23";
}

// Every date of the round carries the round's full number of ties.
std::vector<FixtureGenerator::TargetDate> TargetDates(const BuiltInCompetitions::RoundRow& row)
{
    std::vector<FixtureGenerator::TargetDate> dates;
    for (const auto& date : row.dates)
        dates.emplace_back(date.week, date.day, row.ties, 0);
    return dates;
}

// The built-in entry names only tier, count and ranking preference; the country comes from the
// cup, so all entrants of a round share it.
std::vector<CupData::Participants> Participants(const BuiltInCompetitions::RoundRow& row, Country country)
{
    std::vector<CupData::Participants> entrants;
    for (const auto& entry : row.entrants)
        entrants.emplace_back(entry.tier, country, entry.count, entry.rankPref);
    return entrants;
}

} // namespace

// Leagues and cups are dropped and have to be built again, while the three continental
// competitions are constant pointers and are emptied in place. InitialiseLeagues and
// InitialiseCups only append, so running them again without this would list every competition
// twice.
void CompetitionManager::HardReset()
{
    Leagues.clear();
    Cups.clear();
    Copa->Reset();
    ChampsLeague->Reset();
    EuroLeague->Reset();
}

void CompetitionManager::InitialiseLoadedGame(bool newGame)
{
    InitialiseLeagues();
    InitialiseCups();
    // A new game needs only the competitions themselves; loading continental state and replaying
    // results is for a saved career.
    if (newGame)
        return;
    Copa->Load();
    ChampsLeague->Load();
    EuroLeague->Load();

    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (!fixture->_played || fixture->_compID.size() != 3)
            continue;
        // Each side gets the score from its own view: a 2-1 home win is added as 2, 1 for the home
        // club and 1, 2 for the away club. A missing club is skipped without losing the other's
        // result.
        if (fixture->_homeTeam)
            fixture->_homeTeam->AddLeagueResult(fixture->_homeScore, fixture->_awayScore);
        if (fixture->_awayTeam)
            fixture->_awayTeam->AddLeagueResult(fixture->_awayScore, fixture->_homeScore);
    }
    // Ranks are set last, when every counted result has been added to its club.
    UpdateClubRanks();
}

void CompetitionManager::InitialiseLeagues()
{
    for (const auto& row : BuiltInCompetitions::LeagueRows()) {
        Leagues.push_back(std::make_shared<League>(
            std::string(row.id), std::string(row.displayName), std::string(row.displayNameShort), row.country,
            row.tier, row.teamCount, row.automaticRelegation, row.automaticPromotion, std::string(row.playoffID),
            row.playoffs, row.bottomLeague, row.splitLeague));
    }
}

void CompetitionManager::InitialiseCups()
{
    for (const auto& cupRow : BuiltInCompetitions::CupRows()) {
        auto cup = std::make_shared<CupData>(std::string(cupRow.id), std::string(cupRow.displayName),
                                             std::string(cupRow.displayNameShort), cupRow.country, cupRow.tier);
        // The rounds of all cups share one table, so each cup scans it whole and takes its own
        // rows in table order.
        for (const auto& row : BuiltInCompetitions::RoundRows()) {
            if (row.cupID != cupRow.id)
                continue;
            cup->AddRound(row.roundIndex, std::string(row.roundName), row.roundType,
                          std::vector<std::string>(row.participatingLeagues.begin(), row.participatingLeagues.end()),
                          TargetDates(row), Participants(row, cupRow.country));
        }
        // Runs once all rounds of the cup have been added, before the cup joins the registry.
        cup->CheckRounds();
        Cups.push_back(std::move(cup));
    }
}

void CompetitionManager::UpdateClubRanks()
{
    for (const auto& league : Leagues)
        league->SetClubRanks();
}

void CompetitionManager::RegisterDaySteps()
{
    // A second call leaves the registered step alone.
    if (DaySteps::HasBody("CheckInternationalSchedule")) return;
    DaySteps::Register("CheckInternationalSchedule", [](DayState& s) { CheckInternationalSchedule(s.date); });
}

void CompetitionManager::ResetCups()
{
    for (const auto& cup : Cups)
        cup->Reset();
}

// Matches a league's own id or its play-off id, so a play-off fixture leads to the league it
// belongs to. GetLeagueByID accepts the league's own id only.
std::shared_ptr<League> CompetitionManager::FindLeague(std::string_view id)
{
    // An empty id names no competition, not even a league without play-offs.
    if (id.empty())
        return nullptr;
    for (const auto& league : Leagues) {
        if (league->_compID == id || league->_playoffID == id)
            return league;
    }
    return nullptr;
}

std::shared_ptr<CupData> CompetitionManager::FindCup(std::string_view id)
{
    if (id.empty())
        return nullptr;
    for (const auto& cup : Cups) {
        if (cup->_compID == id)
            return cup;
    }
    return nullptr;
}

// League and cup ids are looked up among the built objects, so they throw until InitialiseLeagues
// and InitialiseCups have run. GetCompetitionType answers the same ids from the built-in tables.
std::shared_ptr<Competition> CompetitionManager::GetCompetition(std::string_view id)
{
    if (id == "UEFA_1")
        return ChampsLeague;
    if (id == "UEFA_2")
        return EuroLeague;
    if (id == "COPA_1")
        return Copa;
    if (IsFriendlyID(id))
        return std::make_shared<Friendly>();
    if (IsWinnersCup(id))
        return std::make_shared<WinnersCup>();
    if (auto league = FindLeague(id))
        return league;
    if (auto cup = FindCup(id))
        return cup;
    throw std::runtime_error("Competition not found for id: " + std::string(id));
}

FixtureType CompetitionManager::GetCompetitionType(std::string_view id)
{
    if (id == "UEFA_1")
        return FixtureType::Champs;
    if (id == "UEFA_2")
        return FixtureType::Euro;
    if (id == "COPA_1")
        return FixtureType::Copa;
    if (IsFriendlyID(id))
        return FixtureType::Friendly;
    if (IsWinnersCup(id))
        return FixtureType::WinnersCup;
    // The row found may carry a different id of its own; the id asked for is then taken as that
    // league's play-off id.
    if (const auto* row = BuiltInCompetitions::FindLeague(id))
        return row->id == id ? FixtureType::League : FixtureType::Playoffs;
    if (BuiltInCompetitions::FindCup(id))
        return FixtureType::DomCup;
    throw std::runtime_error("Competition not found for id: " + std::string(id));
}

bool CompetitionManager::IsWinnersCup(std::string_view id)
{
    return FindWinnersCup(id) != nullptr;
}

// The league stays owned by the registry, so the pointer should not be kept across a HardReset.
// Null means the country has no built league of that tier.
League* CompetitionManager::GetLeague(Country country, int32_t tier)
{
    for (const auto& league : Leagues) {
        if (league->_country == country && league->_tier == tier)
            return league.get();
    }
    return nullptr;
}

std::optional<BuiltInCompetitions::LeagueRow> CompetitionManager::GetLeagueRow(Country country, int32_t tier)
{
    // A built league comes first, so its current figures win over the built-in row.
    if (const League* league = GetLeague(country, tier)) {
        return BuiltInCompetitions::LeagueRow{
            league->_compID, league->_displayName, league->_displayNameShort, country, tier, league->_teamCount,
            league->_automaticRelegation, league->_automaticPromotion, league->_playoffID, league->_playoffs,
            league->_bottomLeague, league->_splitLeague};
    }
    if (const BuiltInCompetitions::LeagueRow* row = BuiltInCompetitions::FindLeague(country, tier))
        return *row;
    return std::nullopt;
}

League* CompetitionManager::GetLeagueByID(std::string_view id)
{
    if (id.empty())
        return nullptr;
    for (const auto& league : Leagues) {
        if (league->_compID == id)
            return league.get();
    }
    return nullptr;
}

// A missing league is an error that is logged and thrown, unlike GetCupID, which answers a missing
// cup with an empty id.
std::string CompetitionManager::GetLeagueID(Country country, int32_t tier)
{
    if (const auto* row = BuiltInCompetitions::FindLeague(country, tier))
        return std::string(row->id);
    const std::string what = GetCountryEnumName(country) + " and tier " + std::to_string(tier);
    host::Log::Error("No league exists for " + what);
    throw std::runtime_error("Invalid league/tier combination requested " + what);
}

std::string CompetitionManager::GetCupID(Country country, int32_t cupTier)
{
    if (const auto* row = BuiltInCompetitions::FindCup(country, cupTier))
        return std::string(row->id);
    return {};
}

int32_t CompetitionManager::GetLeagueCountForCountry(Country country)
{
    return BuiltInCompetitions::LeagueCount(country);
}

int32_t CompetitionManager::GetCupCountForCountry(Country country)
{
    return BuiltInCompetitions::CupCount(country);
}

bool CompetitionManager::IsInBottomTier(const Club* club)
{
    // No club, or a club without a league, counts as bottom tier; the tests run in this order so
    // that no null pointer is followed.
    return club == nullptr || club->_currentLeague == nullptr || club->_currentLeague->_bottomLeague;
}

int32_t CompetitionManager::GetRoundCount(std::string_view id)
{
    // The count is also the number of the last round. In the Champions League round 4 is the round
    // of 16 and round 5 the quarter-finals, which makes the final round 7.
    if (id == "UEFA_1")
        return 7;
    if (id == "UEFA_2")
        return 6;
    if (id == "COPA_1")
        return 5;
    if (id == "F")
        return 3;
    if (id == "U23" || IsWinnersCup(id))
        return 1;
    if (const auto cup = FindCup(id))
        return cup->GetRoundCount();
    // League ids end up here too: they have no rounds, so they log an error and give 0.
    host::Log::Error("Trying to get round count for none cup");
    return 0;
}

// An unknown cup and an unknown round both give 0, so the result does not tell them apart.
int32_t CompetitionManager::GetMatchCount(std::string_view id, int32_t round)
{
    const auto cup = FindCup(id);
    if (cup == nullptr)
        return 0;
    const CupData::Round* cupRound = cup->GetRound(round);
    return cupRound ? cupRound->_matchCount : 0;
}

// The first fixture found in the last round decides. Null stands both for a final not yet played
// and for one with no fixture yet.
Club* CompetitionManager::GetCompetitionWinner(std::string_view id)
{
    const int32_t finalRound = GetRoundCount(id);
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (fixture->_compID == id && fixture->_round == finalRound)
            return fixture->_played ? fixture->GetWinner() : nullptr;
    }
    return nullptr;
}

const std::vector<CupEntry>& CompetitionManager::GetChampionsLeagueGroup(int group)
{
    return ChampsLeague->GetGroup(group);
}

const std::vector<CupEntry>& CompetitionManager::GetEuropaLeagueGroup(int group)
{
    return EuroLeague->GetGroup(group);
}

const std::vector<CupEntry>& CompetitionManager::GetCopaGroup(int group)
{
    return Copa->GetGroup(group);
}

// Null when the country has no club in the world.
Club* CompetitionManager::GetTopRatedClubFromCountry(Country country)
{
    Club* best = nullptr;
    for (const auto& club : World::Clubs()) {
        // Strictly greater keeps the first of equal ratings, as a stable sort would.
        if (club->GetCountry() == country && (best == nullptr || club->GetClubRating() > best->GetClubRating()))
            best = club.get();
    }
    return best;
}

// ---- Names ----

std::string* CompetitionManager::UserCompetitionNameSlot(int32_t index)
{
    TRVUser* user = CurrentUser();
    // One null covers three cases: no current user, the -1 that GetCompetitionIndex gives for an
    // id without a slot, and a position past the end of the user's list. The negative test has to
    // come before the cast to size_t.
    if (user == nullptr || index < 0 || index >= static_cast<int32_t>(user->competitionNames.size()))
        return nullptr;
    return &user->competitionNames[static_cast<size_t>(index)];
}

// No value means there is no slot for the id; an empty string means a slot without a chosen name.
// GetCompetitionName falls back to the default for both.
std::optional<std::string> CompetitionManager::GetUserSetCompetitionName(std::string_view id)
{
    const std::string* slot = UserCompetitionNameSlot(GetCompetitionIndex(id));
    if (slot == nullptr)
        return std::nullopt;
    return *slot;
}

void CompetitionManager::SetCompetitionName(std::string_view id, std::string_view newName)
{
    // Capped like an imported name: an overlong name would make every later save fail.
    if (newName.size() > static_cast<size_t>(MaxImportedNameBytes)) {
        // A cut at exactly 64 bytes could split a UTF-8 character. With a two-byte character at
        // offsets 63 and 64 the name has to end at 63.
        newName = newName.substr(0, host::Utf8::CharacterStart(newName, MaxImportedNameBytes));
    }
    // Without a slot the new name is dropped silently, which is why friendlies and winners' cups
    // cannot be renamed. An empty name clears the slot and brings the default back.
    if (std::string* slot = UserCompetitionNameSlot(GetCompetitionIndex(id)))
        *slot = std::string(newName);
}

// The user's name wins, then the localised terms for continental cups and friendlies, then the
// names in the tables. An unknown id gives an empty string, where GetCompetition would throw.
std::string CompetitionManager::GetCompetitionName(std::string_view id)
{
    const std::optional<std::string> userName = GetUserSetCompetitionName(id);
    if (userName && !userName->empty())
        return *userName;
    if (id == "UEFA_1")
        return Term("ChampionsLeague");
    if (id == "UEFA_2")
        return Term("EuropaLeague");
    if (id == "COPA_1")
        return Term("CopaLibatores");
    if (IsFriendlyID(id))
        return Term("Friendly");
    if (const WinnersCupName* cup = FindWinnersCup(id))
        return std::string(cup->displayName);
    if (const auto* row = BuiltInCompetitions::FindLeague(id))
        return std::string(row->displayName);
    if (const auto* row = BuiltInCompetitions::FindCup(id))
        return std::string(row->displayName);
    return {};
}

// A name chosen by the user has no effect here; the short form always comes from the fixed codes,
// the localisation or the tables.
std::string CompetitionManager::GetShortCompetitionName(std::string_view id)
{
    if (id == "UEFA_1")
        return "LCha";
    if (id == "UEFA_2")
        return "Euro";
    if (id == "COPA_1")
        return "LCop";
    if (IsFriendlyID(id))
        return Term("FriendlyShort");
    if (IsWinnersCup(id))
        return "SCup";
    if (const auto* row = BuiltInCompetitions::FindLeague(id))
        return std::string(row->displayNameShort);
    if (const auto* row = BuiltInCompetitions::FindCup(id))
        return std::string(row->displayNameShort);
    return {};
}

int32_t CompetitionManager::GetCompetitionIndex(std::string_view id)
{
    if (IsFriendlyID(id) || IsWinnersCup(id))
        return -1;
    if (id == "UEFA_1")
        return 0;
    if (id == "UEFA_2")
        return 1;
    if (id == "COPA_1")
        return 2;
    const auto* league = BuiltInCompetitions::FindLeague(id);
    // At most one of the two pointers is set, so each loop below can match only its own kind. A
    // play-off id finds its league's row and shares that league's position.
    const auto* cup = league ? nullptr : BuiltInCompetitions::FindCup(id);
    if (league == nullptr && cup == nullptr)
        return -1;

    // Positions 0 to 2 belong to the continental cups; then each country lists its leagues by
    // tier, followed by its cups. If the first country has two leagues and one cup, they take 3, 4
    // and 5 and the next country starts at 6. Adding a competition or reordering the countries
    // moves the later ones to other slots.
    int32_t index = 3;
    for (Country country : BuiltInCompetitions::Countries()) {
        const int32_t leagueCount = GetLeagueCountForCountry(country);
        for (int32_t tier = 1; tier <= leagueCount; ++tier, ++index) {
            if (league && league->country == country && league->tier == tier)
                return index;
        }
        const int32_t cupCount = GetCupCountForCountry(country);
        for (int32_t tier = 1; tier <= cupCount; ++tier, ++index) {
            if (cup && cup->country == country && cup->tier == tier)
                return index;
        }
    }
    return -1;
}

std::string CompetitionManager::GetRoundName(std::string_view id, int32_t round)
{
    if (IsContinental(id))
        return {};
    if (const auto cup = FindCup(id))
        return cup->GetRoundName(round);
    return {};
}

// The caller must pass the position that belongs to the id, as the two are not compared. Without a
// slot an empty name is written, so a record always holds two texts.
std::vector<uint8_t> CompetitionManager::SerialiseCompetitionName(std::string_view id, int32_t index)
{
    BinaryWriter writer;
    writer.WriteString(id);
    const std::string* slot = UserCompetitionNameSlot(index);
    writer.WriteString(slot ? std::string_view(*slot) : std::string_view());
    return writer.Take();
}

std::vector<uint8_t> CompetitionManager::SerialiseCompetitionNames()
{
    BinaryWriter writer;
    // This counter must follow the order of GetCompetitionIndex exactly, or a name would be stored
    // under another competition's id. Tiers have to run from 1 without gaps, since GetLeagueID
    // throws on a missing one.
    int32_t index = 0;
    for (std::string_view id : {"UEFA_1", "UEFA_2", "COPA_1"})
        writer.WriteBytes(SerialiseCompetitionName(id, index++));
    for (Country country : BuiltInCompetitions::Countries()) {
        for (int32_t tier = 1; tier <= GetLeagueCountForCountry(country); ++tier)
            writer.WriteBytes(SerialiseCompetitionName(GetLeagueID(country, tier), index++));
        for (int32_t tier = 1; tier <= GetCupCountForCountry(country); ++tier)
            writer.WriteBytes(SerialiseCompetitionName(GetCupID(country, tier), index++));
    }
    return writer.Take();
}

int32_t CompetitionManager::DeserializeCompetitionName(const std::vector<uint8_t>& bytes, int32_t index)
{
    BinaryReader reader(bytes, index);
    // Both texts are read before anything is applied, so a record cut short changes no name. The
    // id decides where the name goes, not the record's place in the block, and an id without a
    // slot is read past without effect.
    const std::string id = reader.ReadString();
    const std::string name = reader.ReadString();
    SetCompetitionName(id, name);
    return reader.Position();
}

std::string CompetitionManager::Term(std::string_view key)
{
    return host::Localisation::Get(std::string(key));
}

// A value without a name in the table is shown as its number, so messages never have a blank
// country.
std::string CompetitionManager::GetCountryEnumName(Country country)
{
    const std::string_view name = CountryTable::Name(country);
    return name.empty() ? std::to_string(static_cast<int32_t>(country)) : std::string(name);
}

std::string CompetitionManager::GetCountryName(Country country)
{
    // The United States has a localisation key that differs from its enumeration name, so it is
    // handled before the general rule. Other countries are translated only if they have a league;
    // the rest keep the enumeration name.
    if (country == Country::US)
        return Term("USA");
    if (GetLeagueCountForCountry(country) > 0)
        return Term(GetCountryEnumName(country));
    return GetCountryEnumName(country);
}

Country CompetitionManager::GetRandomCountry()
{
    // Every name of the enumeration but the region markers, the countries sharing their numbers and Max.
    static const std::vector<Country> countries = [] {
        std::vector<Country> list;
        for (const CountryTable::Entry& entry : CountryTable::Entries()) {
            const int32_t value = static_cast<int32_t>(entry.value);
            // Multiples of 100 are left out, so a value of 300 is dropped while 301 stays.
            if (value % 100 != 0 && value != 910)
                list.push_back(entry.value);
        }
        return list;
    }();
    return countries[static_cast<size_t>(host::Random::Range(0, static_cast<int>(countries.size())))];
}

// Covers the domestic cups only, as the continental ones are not in Cups. A cup without a winner
// is logged and leaves the user's record as it was; without a user the loop still logs but stores
// nothing.
void CompetitionManager::StoreCupWinners()
{
    TRVUser* user = CurrentUser();
    for (const auto& cup : Cups) {
        const Club* winner = cup->GetCupWinner();
        if (winner == nullptr)
            host::Log::Info("No winner found for " + cup->_compID + ", " + GetCompetitionName(cup->_compID));
        else if (user)
            user->SetDomCupWinner(cup->_compID, winner->_clubID);
    }
}

TRVUser* CompetitionManager::CurrentUser()
{
    return World::CurrentUser();
}

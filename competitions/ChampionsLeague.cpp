// The Champions League's state, qualifying rounds, tie rule and reload.
#include "competitions/ChampionsLeague.h"

#include <algorithm>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalDraw.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

constexpr int32_t Round1Clubs = 8;
constexpr int32_t Round2Clubs = 12;
constexpr int32_t GroupRound = 3;

template <size_t N>
bool InList(const std::array<Country, N>& countries, Country country)
{
    return std::find(countries.begin(), countries.end(), country) != countries.end();
}

// Champions of the leagueless countries, shuffled: they complete a qualifying round.
template <size_t N>
std::vector<Club*> Fillers(const std::array<Country, N>& countries, const ContinentalLists::Holders& holders,
                           const std::vector<Club*>& excluded)
{
    std::vector<Club*> fillers;
    for (const auto& club : World::Clubs()) {
        Club* c = club.get();
        if (InList(countries, c->_countryID) && c->_lastSeasonRank == 1 && !holders.Holds(c) &&
            !ContinentalLists::Contains(excluded, c))
            fillers.push_back(c);
    }
    Utils::Shuffle(fillers);
    return fillers;
}

// The qualifiers completed with fillers to `size` clubs, in random order.
std::vector<Club*> QualifyingField(std::vector<Club*> clubs, const std::vector<Club*>& fillers, size_t size)
{
    if (clubs.size() + fillers.size() < size)
        throw std::runtime_error("Not enough valid clubs for Champions League Qualifying Round 1");
    for (size_t i = 0; clubs.size() < size; ++i) clubs.push_back(fillers[i]);
    Utils::Shuffle(clubs);
    return clubs;
}

} // namespace

ChampionsLeague::ChampionsLeague()
{
    _compID = "UEFA_1";
}

void ChampionsLeague::HardReset()
{
    ClearGroups();
    _matchesRemaining = 0;
    _currentRound = 0;
    _displayName.clear();
    _displayNameShort.clear();
}

void ChampionsLeague::ClearGroups()
{
    for (auto& group : _groups) group.clear();
}

void ChampionsLeague::SetNames()
{
    _displayName = host::Localisation::Get("ChampionsLeague");
    _displayNameShort = CompetitionManager::GetShortCompetitionName(_compID);
}

const std::vector<CupEntry>& ChampionsLeague::GetGroup(int group) const
{
    static const std::vector<CupEntry> none;
    if (group < 0 || group >= GroupCount) return none;
    return _groups[static_cast<size_t>(group)];
}

std::string ChampionsLeague::GetRoundName(int32_t /*round*/) const { return {}; }

std::vector<Fixture*> ChampionsLeague::RoundFixtures(int32_t round) const
{
    return ContinentalDraw::RoundFixtures(_compID, round);
}

void ChampionsLeague::Initialise()
{
    // A season made without the competition (a reduced world) has nothing to draw.
    if (FixtureManager::GetAllFixturesForCompetition(_compID).empty()) {
        host::Log::Info("No Champions League fixtures this season");
        HardReset();
        SetNames();
        return;
    }
    const ContinentalLists::Holders holders = ContinentalLists::FindHolders();
    std::vector<Club*> field = QualifyingField(ContinentalLists::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues(),
                                               Fillers(Round1FillerCountries, holders, {}), Round1Clubs);
    const std::vector<Fixture*> fixtures = RoundFixtures(1);
    if (fixtures.size() != static_cast<size_t>(Round1Clubs))
        throw std::runtime_error("Incorrect number of Fixtures found for Champions League Qualifying Round 1");

    ClearGroups();
    ContinentalDraw::LayTies(fixtures, field);
    _matchesRemaining = Round1Clubs / 2;
    _currentRound = 1;
    SetNames();
}

void ChampionsLeague::ReportMatchResult(Fixture& fixture)
{
    const int32_t round = fixture._round;
    if (round < 1 || round > FinalRound) return;
    if (round == GroupRound) {
        GroupMatchPlayed(fixture);
        return;
    }
    if (round == FinalRound) {
        FinalPlayed(fixture);
        return;
    }
    if (fixture._replay < 0) return;
    // The last second leg completes the round; a completion that fails leaves the count as it was.
    if (_matchesRemaining > 1) {
        --_matchesRemaining;
        return;
    }
    if (round == 1)
        QualifyingRound1Complete();
    else if (round == 2)
        QualifyingRound2Complete();
    else
        KnockoutRoundComplete(round);
}

void ChampionsLeague::QualifyingRound1Complete()
{
    const std::vector<Tie> ties = CompletedTies(1);
    const ContinentalLists::Holders holders = ContinentalLists::FindHolders();
    std::vector<Club*> round1Clubs;
    std::vector<Club*> winners;
    for (const Tie& tie : ties) {
        round1Clubs.insert(round1Clubs.end(), {tie.winner, tie.loser});
        winners.push_back(tie.winner);
    }
    for (Club* club : ContinentalLists::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues())
        winners.push_back(club);
    std::vector<Club*> field = QualifyingField(std::move(winners), Fillers(Round2FillerCountries, holders, round1Clubs),
                                               Round2Clubs);
    const std::vector<Fixture*> fixtures = RoundFixtures(2);
    if (fixtures.size() != static_cast<size_t>(Round2Clubs)) FailRound("Incorrect number of Fixtures found in ", 2);

    for (Club* club : round1Clubs) club->GetFinanceController().GrantAwardMoney(QualifyingRound1Prize);
    ContinentalDraw::LayTies(fixtures, field);
    _matchesRemaining = Round2Clubs / 2;
    _currentRound = 2;
}

bool ChampionsLeague::GoToExtraTime(const Fixture& fixture)
{
    if (fixture._round == GroupRound) return false;
    if (fixture._replay < 0) return fixture._round == FinalRound && fixture._homeScore == fixture._awayScore;
    const Fixture* first = ContinentalDraw::FirstLegOf(FixtureManager::GetAllFixturesForCompetition(_compID), fixture);
    return first && ContinentalDraw::TieLevel(*first, fixture);
}

std::vector<ChampionsLeague::Tie> ChampionsLeague::CompletedTies(int32_t round) const
{
    std::vector<Fixture*> played;
    for (Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(_compID))
        if (fixture->_round == round && fixture->_played) played.push_back(fixture);
    std::vector<const Fixture*> secondLegs;
    for (const Fixture* fixture : played)
        if (fixture->_replay >= 0) secondLegs.push_back(fixture);
    if (secondLegs.size() != played.size() / 2) FailRound("Leg count does not match up in ", round);

    std::vector<Tie> ties;
    for (const Fixture* second : secondLegs) {
        const Fixture* first = ContinentalDraw::FirstLegOf(played, *second);
        if (!first) FailRound("Corresponding first leg doesn't exist in ", round);
        const Tie tie = ContinentalDraw::TieWinner(*first, *second);
        if (!tie.winner || !tie.loser) FailRound("A tie without both clubs in ", round);
        ties.push_back(tie);
    }
    return ties;
}

void ChampionsLeague::FailRound(const std::string& what, int32_t round) const
{
    throw std::runtime_error(what + (_displayName.empty() ? std::string("Champions League") : _displayName) +
                             " round " + std::to_string(round));
}

CupEntry* ChampionsLeague::FindEntry(int32_t clubID, int* group)
{
    for (size_t g = 0; g < _groups.size(); ++g) {
        for (CupEntry& entry : _groups[g]) {
            if (!entry._club || entry._club->_clubID != clubID) continue;
            if (group) *group = static_cast<int>(g);
            return &entry;
        }
    }
    return nullptr;
}

Club* ChampionsLeague::ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const
{
    const auto free = [&](const Club* club) {
        if (!club) return false;
        for (const Fixture* fixture : compFixtures)
            if (fixture->InvolvesClub(club->_clubID)) return false;
        // A stand-in already placed plays no fixture either: it must not be taken twice.
        for (const auto& group : _groups)
            for (const CupEntry& entry : group)
                if (entry._club == club) return false;
        return true;
    };
    std::vector<Club*> topFlight;
    if (const League* league = CompetitionManager::GetLeague(duplicate.GetCountry(), 1))
        topFlight = league->GetLeagueTable();
    std::stable_sort(topFlight.begin(), topFlight.end(),
                     [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
    for (Club* club : topFlight)
        if (free(club)) return club;
    for (const auto& club : World::Clubs())
        if (club->GetCountry() == duplicate.GetCountry() && free(club.get())) return club.get();
    for (const auto& club : World::Clubs())
        if (free(club.get())) return club.get();
    return nullptr;
}

void ChampionsLeague::Load()
{
    HardReset();
    SetNames();
    const std::vector<Fixture*> fixtures = ContinentalDraw::ByDate(FixtureManager::GetAllFixturesForCompetition(_compID));
    if (fixtures.empty()) return;
    const auto open = std::find_if(fixtures.begin(), fixtures.end(), [](const Fixture* f) { return !f->_played; });
    _currentRound = open != fixtures.end() ? (*open)->_round : fixtures.back()->_round;
    _matchesRemaining = ContinentalDraw::OpenMatches(fixtures, _currentRound);
    if (_currentRound < GroupRound) return;
    RebuildGroups(ContinentalDraw::ByDateThenID(RoundFixtures(GroupRound)), fixtures);
}

void ChampionsLeague::RebuildGroups(const std::vector<Fixture*>& groupFixtures, const std::vector<Fixture*>& compFixtures)
{
    if (groupFixtures.size() < static_cast<size_t>(GroupCount * 2))
        throw std::runtime_error("Champions League group fixtures missing: " + std::to_string(groupFixtures.size()));
    for (int g = 0; g < GroupCount; ++g) {
        std::vector<CupEntry>& group = _groups[static_cast<size_t>(g)];
        group.reserve(GroupSize);
        for (const Fixture* fixture : {groupFixtures[static_cast<size_t>(2 * g)], groupFixtures[static_cast<size_t>(2 * g + 1)]}) {
            for (Club* club : {fixture->_homeTeam, fixture->_awayTeam}) {
                if (!club) throw std::runtime_error("Champions League group fixture without a club: " + std::to_string(fixture->_gameID));
                if (!FindEntry(club->_clubID)) {
                    group.emplace_back(club);
                    continue;
                }
                host::Log::Info("Replacing " + club->_clubName + " ... ");
                Club* stand = ReplaceDuplicateClub(compFixtures, *club);
                if (!stand) throw std::runtime_error("No club to replace " + club->_clubName + " in the Champions League");
                group.emplace_back(stand);
                host::Log::Info("... with " + stand->_clubName);
            }
        }
    }
    for (const Fixture* fixture : groupFixtures) {
        if (!fixture->_played) break;
        CupEntry* home = FindEntry(fixture->_homeTeamID);
        CupEntry* away = FindEntry(fixture->_awayTeamID);
        if (home && away) ContinentalDraw::AddGroupResult(home->_info, away->_info, *fixture);
    }
    for (auto& group : _groups) ContinentalDraw::SortGroup(group);
}

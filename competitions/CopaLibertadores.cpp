#include "competitions/CopaLibertadores.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalCup.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/RewardType.h"
#include "model/TRVUser.h"
#include "model/Utils.h"

using namespace continental;

namespace {

constexpr size_t GroupFixtures = 96;
constexpr size_t LastSixteenTies = 8;

constexpr int32_t EntryPrize = 3000000;
constexpr int32_t HomeMatchPrize = 1000000;
constexpr int32_t LastSixteenPrize = 1050000;
constexpr int32_t SemiFinalWinnerPrize = 1200000;
constexpr int32_t SemiFinalRound = 4;

} // namespace

CopaLibertadores::CopaLibertadores()
{
    _compID = "COPA_1";
}

void CopaLibertadores::SetNames()
{
    _displayName = host::Localisation::Get("CopaLibatores");
    _displayNameShort = CompetitionManager::GetShortCompetitionName(_compID);
}

void CopaLibertadores::Reset()
{
    for (auto& group : _groups) group.clear();
    _matchesRemaining = 0;
    _currentRound = 0;
    _displayName.clear();
    _displayNameShort.clear();
}

void CopaLibertadores::Initialise()
{
    const std::vector<Fixture*> fixtures = ContinentalDraw::ByDateThenID(ContinentalDraw::RoundFixtures(_compID, 1));
    // A season generated without the competition, or a world without the Americas, has nothing
    // to draw; a world short of some country's clubs fails below, naming it.
    if (fixtures.empty() || !WorldHasEntrants()) {
        host::Log::Info("No Copa Libertadores this season: no fixtures or no clubs of its countries");
        return;
    }
    std::array<std::vector<Club*>, 4> pots = QualifyIntoPots();
    if (fixtures.size() != GroupFixtures)
        throw std::runtime_error("Incorrect number of fixtures found for Copa Libertadores round 1: " +
                                 std::to_string(fixtures.size()));
    for (auto& pot : pots) Utils::Shuffle(pot);
    const std::vector<Group> drawn = ContinentalDraw::DrawGroups(pots, GroupCount, "Two teams from same country in same COPA group");
    ContinentalDraw::LayMatchdays(fixtures, drawn);
    for (size_t g = 0; g < drawn.size(); ++g) {
        _groups[g] = drawn[g];
        for (const CupEntry& entry : drawn[g]) {
            Pay(entry._club, EntryPrize);
        }
    }
    _matchesRemaining = static_cast<int32_t>(GroupFixtures);
    _currentRound = 1;
    SetNames();
}

void CopaLibertadores::ReportMatchResult(Fixture& fixture)
{
    if (fixture._round == 1)
        GroupMatch(fixture);
    else if (fixture._round > 1 && fixture._round < FinalRound)
        KnockOutMatch(fixture);
    else if (fixture._round == FinalRound)
        Final(fixture);
}

void CopaLibertadores::GroupMatch(const Fixture& fixture)
{
    std::vector<Group*> groups;
    for (auto& group : _groups) groups.push_back(&group);
    --_matchesRemaining;
    size_t homeGroup = 0;
    CupEntry* home = FindEntry(groups, fixture._homeTeam, &homeGroup);
    CupEntry* away = FindEntry(groups, fixture._awayTeam);
    if (home && away) {
        ContinentalDraw::AddGroupResult(home->_info, away->_info, fixture);
        ContinentalDraw::SortGroup(*groups[homeGroup]);
    }
    Pay(fixture._homeTeam, HomeMatchPrize);
    if (_matchesRemaining != 0) return;
    PostGroupFinish(groups);
    DrawLastSixteen();
}

void CopaLibertadores::DrawLastSixteen()
{
    std::vector<Club*> winners;
    std::vector<Club*> runnersUp;
    for (const auto& group : _groups) {
        if (group.size() < 2) throw std::runtime_error("Incomplete group at the end of " + _displayName + " round 1");
        winners.push_back(group[0]._club);
        runnersUp.push_back(group[1]._club);
    }
    const std::vector<Fixture*> fixtures = ContinentalDraw::RoundFixtures(_compID, 2);
    if (fixtures.size() != 2 * LastSixteenTies)
        throw std::runtime_error("Incorrect number of fixtures found for " + _displayName + " round 2");
    DrawSeededTies(winners, runnersUp, fixtures, LastSixteenPrize);
    _matchesRemaining = static_cast<int32_t>(LastSixteenTies);
    _currentRound = 2;
}

void CopaLibertadores::KnockOutMatch(const Fixture& fixture)
{
    if (fixture._replay < 0) return;
    if (_matchesRemaining > 1) {
        --_matchesRemaining;
        return;
    }
    const KnockOutDraw draw = CompleteKnockOutRound(_compID, _displayName, fixture._round);
    if (fixture._round == SemiFinalRound)
        for (Club* winner : draw.winners) Pay(winner, SemiFinalWinnerPrize);
    _matchesRemaining = draw.matchesRemaining;
    _currentRound = fixture._round + 1;
}

void CopaLibertadores::Final(const Fixture& fixture)
{
    TRVUser* user = CompetitionManager::CurrentUser();
    int32_t noUser = -1;
    const FinalHonours honours{12000000, 6000000, static_cast<int32_t>(RewardType::WinChampionsLeague),
                               static_cast<int32_t>(Achievement::WinChampionsLeague)};
    _matchesRemaining = 0;
    CrownWinner(fixture, _displayName, user ? user->copaWinner : noUser, honours);
}

bool CopaLibertadores::GoToExtraTime(const Fixture& fixture)
{
    return fixture._round != 1 && continental::GoToExtraTime(fixture, FinalRound);
}

void CopaLibertadores::Load()
{
    Reset();
    SetNames();
    std::vector<Fixture*> all = FixtureManager::GetAllFixturesForCompetition(_compID);
    std::stable_sort(all.begin(), all.end(),
                     [](const Fixture* a, const Fixture* b) { return a->_matchDate < b->_matchDate; });
    DeriveCounters(all, _currentRound, _matchesRemaining);
    const std::vector<Fixture*> groupFixtures = ContinentalDraw::ByDateThenID(ContinentalDraw::RoundFixtures(_compID, 1));
    if (groupFixtures.empty()) return;
    if (!groupFixtures.front()->_homeTeam) {
        Initialise();
        return;
    }
    std::vector<Group> groups = RebuildGroups(groupFixtures, GroupCount, all);
    for (size_t g = 0; g < groups.size(); ++g) _groups[g] = std::move(groups[g]);
}

Club* CopaLibertadores::ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const
{
    return continental::ReplaceDuplicateClub(compFixtures, duplicate);
}

const std::vector<CupEntry>& CopaLibertadores::GetGroup(int group) const
{
    if (group < 0 || group >= GroupCount) return m_noGroup;
    return _groups[static_cast<size_t>(group)];
}

/*
 * Holds what the continental competitions share: a group stage followed by knock-out rounds.
 * DrawIntoGroups fills the groups and sets the round and the count of matches left, GroupResult
 * counts down and keeps each table sorted, and GroupFinishers reads the top two from it.
 * KnockOutLeg then carries the count from round to round until CrownFinal ends the competition.
 * LoadFromFixtures rebuilds the same state from the fixtures alone.
 */
#include "competitions/ContinentalCompetition.h"

#include <algorithm>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalDraw.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "model/TRVUser.h"
#include "model/Utils.h"

using namespace continental;

// The number of groups is fixed here; Reset empties the groups but keeps their number, which the
// draw and the rebuild both use.
ContinentalCompetition::ContinentalCompetition(std::string compID, std::string nameTerm, size_t groupCount,
                                               int32_t finalRound, int32_t groupRound)
    : _groups(groupCount), m_nameTerm(std::move(nameTerm)), m_finalRound(finalRound), m_groupRound(groupRound)
{
    _compID = std::move(compID);
}

const std::vector<CupEntry>& ContinentalCompetition::GetGroup(int group) const
{
    // Returning a member keeps the reference valid for an index out of range.
    if (group < 0 || static_cast<size_t>(group) >= _groups.size()) return m_noGroup;
    return _groups[static_cast<size_t>(group)];
}

void ContinentalCompetition::Reset()
{
    for (auto& group : _groups) group.clear();
    _matchesRemaining = 0;
    _currentRound = 0;
    _displayName.clear();
    _displayNameShort.clear();
}

bool ContinentalCompetition::GoToExtraTime(const Fixture& fixture)
{
    return continental::GoToExtraTime(fixture, m_finalRound);
}

void ContinentalCompetition::SetNames()
{
    _displayName = host::Localisation::Get(m_nameTerm);
    _displayNameShort = CompetitionManager::GetShortCompetitionName(_compID);
}

std::vector<Fixture*> ContinentalCompetition::GroupFixtures(size_t expected) const
{
    std::vector<Fixture*> fixtures = ContinentalDraw::ByDateThenID(ContinentalDraw::RoundFixtures(_compID, m_groupRound));
    // The draw lays its matchdays over these fixtures, so a wrong number stops it before any group
    // is filled.
    if (fixtures.size() != expected)
        throw std::runtime_error("Incorrect number of fixtures found for " + host::Localisation::Get(m_nameTerm) +
                                 " round " + std::to_string(m_groupRound) + ": " + std::to_string(fixtures.size()));
    return fixtures;
}

void ContinentalCompetition::DrawIntoGroups(std::array<std::vector<Club*>, 4>& pots, const std::string& clashLog,
                                            const std::vector<Fixture*>& fixtures, int32_t prize)
{
    // Shuffles the caller's own pots, which stay reordered afterwards.
    for (auto& pot : pots) Utils::Shuffle(pot);
    const std::vector<Group> drawn = ContinentalDraw::DrawGroups(pots, _groups.size(), clashLog);
    ContinentalDraw::LayMatchdays(fixtures, drawn);
    for (size_t g = 0; g < drawn.size(); ++g) {
        _groups[g] = drawn[g];
        // The group prize is paid at the draw, once per club, whatever the later results.
        for (const CupEntry& entry : drawn[g]) Pay(entry._club, prize);
    }
    _matchesRemaining = static_cast<int32_t>(fixtures.size());
    _currentRound = m_groupRound;
    SetNames();
}

std::vector<Group*> ContinentalCompetition::Groups()
{
    std::vector<Group*> groups;
    for (auto& group : _groups) groups.push_back(&group);
    return groups;
}

std::optional<int> ContinentalCompetition::GroupResult(const Fixture& fixture)
{
    std::vector<Group*> groups = Groups();
    // Counted before the clubs are looked up, so a result whose clubs are in no group still brings
    // the stage nearer its end.
    --_matchesRemaining;
    size_t homeGroup = 0;
    CupEntry* home = FindEntry(groups, fixture._homeTeam, &homeGroup);
    CupEntry* away = FindEntry(groups, fixture._awayTeam);
    if (!home || !away) return std::nullopt;
    const int outcome = ContinentalDraw::AddGroupResult(home->_info, away->_info, fixture);
    // Sorting the home club's group is enough, as both clubs of a group match share it.
    ContinentalDraw::SortGroup(*groups[homeGroup]);
    return outcome;
}

void ContinentalCompetition::GroupFinishers(std::vector<Club*>& winners, std::vector<Club*>& runnersUp) const
{
    for (const auto& group : _groups) {
        // Places 0 and 1 are winner and runner-up only because GroupResult sorts after each match.
        if (group.size() < 2) throw std::runtime_error("Incomplete group at the end of " + _displayName + " round " +
                                                     std::to_string(m_groupRound));
        winners.push_back(group[0]._club);
        runnersUp.push_back(group[1]._club);
    }
}

void ContinentalCompetition::KnockOutLeg(const Fixture& fixture, int32_t winnerPrize)
{
    // Fixtures with a negative _replay leave the count alone; only the others use it up.
    if (fixture._replay < 0) return;
    // With 8 matches left, seven reports bring the count to 1 and the eighth completes the round,
    // pays its winners and takes the next round's count from the draw.
    if (_matchesRemaining > 1) {
        --_matchesRemaining;
        return;
    }
    const KnockOutDraw draw = CompleteKnockOutRound(_compID, _displayName, fixture._round);
    for (Club* winner : draw.winners) Pay(winner, winnerPrize);
    _matchesRemaining = draw.matchesRemaining;
    _currentRound = fixture._round + 1;
}

void ContinentalCompetition::CrownFinal(const Fixture& fixture, int32_t TRVUser::*holder, const FinalHonours& honours)
{
    TRVUser* user = CompetitionManager::CurrentUser();
    // Takes the place of the user's field when there is no current user, so the final can still be
    // crowned.
    int32_t noUser = -1;
    _matchesRemaining = 0;
    CrownWinner(fixture, _displayName, user ? user->*holder : noUser, honours);
}

bool ContinentalCompetition::LoadFromFixtures()
{
    Reset();
    SetNames();
    const std::vector<Fixture*> groupFixtures =
        ContinentalDraw::ByDateThenID(ContinentalDraw::RoundFixtures(_compID, m_groupRound));
    // No fixtures, or a first one without a home club, means the groups are not drawn yet. The
    // state then stays reset, with only the names set.
    if (groupFixtures.empty() || !groupFixtures.front()->_homeTeam) return false;
    const std::vector<Fixture*> all = ContinentalDraw::ByDate(FixtureManager::GetAllFixturesForCompetition(_compID));
    // Fills in the round and the matches left from all fixtures in date order, as neither is read
    // from anywhere else here.
    DeriveCounters(all, _currentRound, _matchesRemaining);
    std::vector<Group> groups = RebuildGroups(groupFixtures, _groups.size(), all);
    for (size_t g = 0; g < groups.size(); ++g) _groups[g] = std::move(groups[g]);
    return true;
}

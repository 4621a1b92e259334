#include "competitions/ContinentalDraw.h"

#include <algorithm>
#include <stdexcept>

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "model/Club.h"

namespace {

// Draw positions of each matchday's two matches, the home club first.
struct Pairing {
    size_t home;
    size_t away;
};
constexpr std::array<std::array<Pairing, 2>, ContinentalDraw::MatchdayCount> Matchdays = {{
    {{{0, 1}, {2, 3}}},
    {{{0, 2}, {1, 3}}},
    {{{0, 3}, {1, 2}}},
    {{{1, 0}, {3, 2}}},
    {{{2, 0}, {3, 1}}},
    {{{3, 0}, {2, 1}}},
}};

bool CountryInGroup(const ContinentalDraw::Group& group, const Club* club)
{
    return std::any_of(group.begin(), group.end(),
                       [&](const CupEntry& entry) { return entry._club && entry._club->_countryID == club->_countryID; });
}

} // namespace

ContinentalDraw::Tie ContinentalDraw::TieWinner(const Fixture& firstLeg, const Fixture& secondLeg)
{
    Club* first = firstLeg._homeTeam;
    Club* second = firstLeg._awayTeam;
    const int firstTotal = firstLeg._homeScore + secondLeg._awayScore;
    const int secondTotal = firstLeg._awayScore + secondLeg._homeScore;
    bool secondThrough = secondTotal > firstTotal;
    // Level: the first leg's away club goes through only on more away goals.
    if (firstTotal == secondTotal) secondThrough = secondLeg._awayScore < firstLeg._awayScore;
    return secondThrough ? Tie{second, first} : Tie{first, second};
}

bool ContinentalDraw::TieLevel(const Fixture& firstLeg, const Fixture& secondLeg)
{
    return firstLeg._homeScore + secondLeg._awayScore == firstLeg._awayScore + secondLeg._homeScore &&
           secondLeg._awayScore == firstLeg._awayScore;
}

const Fixture* ContinentalDraw::FirstLegOf(const std::vector<Fixture*>& fixtures, const Fixture& secondLeg)
{
    for (const Fixture* fixture : fixtures)
        if (fixture->_gameID == secondLeg._replay) return fixture;
    return nullptr;
}

std::vector<Fixture*> ContinentalDraw::ByDate(std::vector<Fixture*> fixtures)
{
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const Fixture* a, const Fixture* b) { return a->_matchDate < b->_matchDate; });
    return fixtures;
}

std::vector<Fixture*> ContinentalDraw::ByDateThenID(std::vector<Fixture*> fixtures)
{
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const Fixture* a, const Fixture* b) {
        if (a->_matchDate != b->_matchDate) return a->_matchDate < b->_matchDate;
        return a->_gameID < b->_gameID;
    });
    return fixtures;
}

std::vector<Fixture*> ContinentalDraw::RoundFixtures(std::string_view compID, int32_t round)
{
    std::vector<Fixture*> fixtures;
    for (Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(compID))
        if (fixture->_round == round) fixtures.push_back(fixture);
    return ByDate(std::move(fixtures));
}

int32_t ContinentalDraw::OpenMatches(const std::vector<Fixture*>& fixtures, int32_t round)
{
    bool twoLegged = false;
    int32_t open = 0;
    int32_t openSecondLegs = 0;
    for (const Fixture* fixture : fixtures) {
        if (fixture->_round != round) continue;
        const bool secondLeg = fixture->_replay >= 0;
        twoLegged = twoLegged || secondLeg;
        if (fixture->_played) continue;
        ++open;
        if (secondLeg) ++openSecondLegs;
    }
    return twoLegged ? openSecondLegs : open;
}

void ContinentalDraw::SetClubs(Fixture& fixture, Club* home, Club* away, int32_t replay)
{
    fixture._homeTeam = home;
    fixture._awayTeam = away;
    fixture._homeTeamID = home ? home->_clubID : -1;
    fixture._awayTeamID = away ? away->_clubID : -1;
    fixture._replay = replay;
    FixtureManager::ClubsNamed();
}

void ContinentalDraw::LayTie(const std::vector<Fixture*>& fixtures, size_t tie, Club* home, Club* away)
{
    const size_t ties = fixtures.size() / 2;
    Fixture& first = *fixtures[tie];
    SetClubs(first, home, away, -1);
    SetClubs(*fixtures[tie + ties], away, home, first._gameID);
}

void ContinentalDraw::LayTies(const std::vector<Fixture*>& fixtures, const std::vector<Club*>& clubs)
{
    const size_t ties = fixtures.size() / 2;
    for (size_t i = 0; i < ties; ++i) LayTie(fixtures, i, clubs[i], clubs[i + ties]);
}

void ContinentalDraw::SortGroup(Group& group)
{
    std::stable_sort(group.begin(), group.end(), [](const CupEntry& a, const CupEntry& b) {
        if (a._info.points != b._info.points) return a._info.points > b._info.points;
        if (a._info.goalDiff != b._info.goalDiff) return a._info.goalDiff > b._info.goalDiff;
        return a._info.goalsFor > b._info.goalsFor;
    });
}

int ContinentalDraw::AddGroupResult(LeagueInfo& home, LeagueInfo& away, const Fixture& fixture)
{
    ++home.played;
    ++away.played;
    home.goalsFor += fixture._homeScore;
    home.goalsAgainst += fixture._awayScore;
    away.goalsFor += fixture._awayScore;
    away.goalsAgainst += fixture._homeScore;
    int outcome = 0;
    if (fixture._homeScore > fixture._awayScore) {
        ++home.won;
        home.points += 3;
        ++away.lost;
        outcome = 1;
    } else if (fixture._homeScore < fixture._awayScore) {
        ++home.lost;
        ++away.won;
        away.points += 3;
        outcome = -1;
    } else {
        ++home.drawn;
        ++away.drawn;
        ++home.points;
        ++away.points;
    }
    home.goalDiff = home.goalsFor - home.goalsAgainst;
    away.goalDiff = away.goalsFor - away.goalsAgainst;
    return outcome;
}

namespace {

// A search for a draw in which no group holds two clubs of one country. Positions are filled in
// the draw's own order (group by group, pot by pot), each with the first club of its pot that the
// group has no country of; a position left without one goes back to the last choice that has
// another. So when the plain draw meets no clash, this finds that same draw.
class ClashFreeDraw {
public:
    ClashFreeDraw(const std::array<std::vector<Club*>, 4>& pots, size_t groupCount)
        : m_pots(pots), m_groups(groupCount)
    {
        for (size_t p = 0; p < pots.size(); ++p) m_taken[p].assign(pots[p].size(), false);
    }

    // False when no such draw exists, or none was found within the search's budget.
    bool Run() { return Fill(0); }
    const std::vector<ContinentalDraw::Group>& Groups() const { return m_groups; }
    bool Taken(size_t pot, size_t index) const { return m_taken[pot][index]; }

private:
    // Enough for any pots the game builds; a search beyond it gives up and the plain draw is made.
    static constexpr int kBudget = 200000;

    bool Fill(size_t position)
    {
        if (position == m_groups.size() * m_pots.size()) return true;
        if (--m_budget < 0) return false;
        ContinentalDraw::Group& group = m_groups[position / m_pots.size()];
        const size_t p = position % m_pots.size();
        bool potEmpty = true;
        for (size_t i = 0; i < m_pots[p].size(); ++i) {
            if (m_taken[p][i]) continue;
            potEmpty = false;
            Club* club = m_pots[p][i];
            // The first pot seeds the group: its first club, as in the plain draw.
            if (p > 0 && CountryInGroup(group, club)) continue;
            m_taken[p][i] = true;
            group.emplace_back(club);
            if (Fill(position + 1)) return true;
            group.pop_back();
            m_taken[p][i] = false;
            if (p == 0 || m_budget < 0) return false;
        }
        // An empty pot leaves the position empty.
        return potEmpty && Fill(position + 1);
    }

    const std::array<std::vector<Club*>, 4>& m_pots;
    std::array<std::vector<bool>, 4> m_taken;
    std::vector<ContinentalDraw::Group> m_groups;
    int m_budget = kBudget;
};

} // namespace

std::vector<ContinentalDraw::Group> ContinentalDraw::DrawGroups(std::array<std::vector<Club*>, 4>& pots,
                                                                size_t groupCount, const std::string& clashLog)
{
    // Country protection holds wherever the pots allow it: the plain draw below would meet a clash
    // in a late group that an other choice in an earlier one avoids.
    ClashFreeDraw search(pots, groupCount);
    if (search.Run()) {
        for (size_t p = 0; p < pots.size(); ++p) {
            std::vector<Club*> left;
            for (size_t i = 0; i < pots[p].size(); ++i)
                if (!search.Taken(p, i)) left.push_back(pots[p][i]);
            pots[p] = std::move(left);
        }
        return search.Groups();
    }
    // No draw keeps every country apart: the plain draw, which the rules accept, said once.
    bool clashed = false;
    std::vector<Group> groups(groupCount);
    for (Group& group : groups) {
        group.reserve(pots.size());
        for (size_t p = 0; p < pots.size(); ++p) {
            std::vector<Club*>& pot = pots[p];
            if (pot.empty()) continue;
            auto pick = pot.begin();
            if (p > 0) {
                pick = std::find_if(pot.begin(), pot.end(), [&](const Club* club) { return !CountryInGroup(group, club); });
                if (pick == pot.end()) {
                    pick = pot.end() - 1;
                    clashed = true;
                }
            }
            group.emplace_back(*pick);
            pot.erase(pick);
        }
    }
    if (clashed) host::Log::Warning(clashLog);
    return groups;
}

void ContinentalDraw::LayMatchdays(const std::vector<Fixture*>& fixtures, const std::vector<Group>& groups)
{
    size_t next = 0;
    for (const auto& matchday : Matchdays) {
        for (const Group& group : groups) {
            for (const Pairing& pair : matchday)
                SetClubs(*fixtures[next++], group[pair.home]._club, group[pair.away]._club, -1);
        }
    }
}

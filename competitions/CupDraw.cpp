// A cup round's draw: the clubs through from the finished round and the round's entrants,
// shuffled into the fixtures the calendar made for it.
#include <algorithm>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/CupData.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

bool Contains(const std::vector<Club*>& clubs, const Club* club)
{
    return std::find(clubs.begin(), clubs.end(), club) != clubs.end();
}

// Sets pointers and ids together so the two never disagree. Both clubs must be non-null, since
// their ids are read here.
void SetClubs(Fixture& fixture, Club* home, Club* away)
{
    fixture._homeTeam = home;
    fixture._awayTeam = away;
    fixture._homeTeamID = home->_clubID;
    fixture._awayTeamID = away->_clubID;
    // Called once all four fields are set, so the store is told of a complete pairing.
    FixtureManager::ClubsNamed();
}

// Collects a round's fixtures in store order: the played ones to find who is through, or all of
// them to be filled by a draw. The pointers stay owned by the store.
std::vector<Fixture*> RoundFixtures(const std::string& cupID, int32_t roundIndex, bool playedOnly)
{
    std::vector<Fixture*> fixtures;
    for (const auto& fixture : FixtureManager::AllFixtures)
        if (fixture->_compID == cupID && fixture->_round == roundIndex && (!playedOnly || fixture->_played))
            fixtures.push_back(fixture.get());
    return fixtures;
}

} // namespace

// Returns one winner for each settled tie. Any gap in the round ends in FailDraw, which does not
// return, so no null club reaches the draw.
std::vector<Club*> CupData::Qualifiers(const Round& round) const
{
    const int32_t index = round._roundIndex;
    const std::vector<Fixture*> played = RoundFixtures(_compID, index, true);
    std::vector<Club*> qualifiers;
    if (round._roundType == RoundType::TwoLeg) {
        std::vector<const Fixture*> secondLegs;
        for (const Fixture* fixture : played)
            if (fixture->_replay >= 0) secondLegs.push_back(fixture);
        // Half of the played matches must be second legs: 16 played need 8. Otherwise some tie
        // lacks a leg.
        if (secondLegs.size() != played.size() / 2) FailDraw("Leg count does not match up in ", index);
        for (const Fixture* second : secondLegs) {
            // The search covers played matches only, so a first leg that exists but was not played
            // also fails the draw.
            const auto first = std::find_if(played.begin(), played.end(),
                                            [&](const Fixture* f) { return f->_gameID == second->_replay; });
            if (first == played.end()) FailDraw("Corresponding first leg doesn't exist in ", index);
            Club* winner = TwoLegTie(**first, *second).winner;
            if (!winner) FailDraw("Winner not decided in a leg of ", index);
            qualifiers.push_back(winner);
        }
        return qualifiers;
    }
    for (const Fixture* fixture : played) {
        // A drawn first match of a replay round is settled by its replay.
        const bool replayed = round._roundType == RoundType::ReplayOnDraw && fixture->_replay < 0 &&
                              fixture->_homeScore == fixture->_awayScore;
        if (replayed) continue;
        // After the skip above each tie gives one club: a 1-1 first match is passed over, and its
        // replay, carrying a _replay of zero or more, supplies the winner.
        Club* winner = fixture->GetWinner();
        if (!winner) FailDraw("A match did not have a winner where a winner was required in ", index);
        qualifiers.push_back(winner);
    }
    return qualifiers;
}

std::vector<Club*> CupData::DrawEntrants(const Round& round, const std::vector<Club*>& participants) const
{
    std::vector<Club*> entrants;
    // Entries are filled in order, and each sees the clubs chosen by those before it, so two
    // entries for the same country and tier take different clubs.
    for (const Participants& entry : round._addParticipants) {
        std::vector<Club*> candidates;
        for (const auto& club : World::Clubs()) {
            if (club->_countryID == entry._country && club->GetTier(false) == entry._tier &&
                !Contains(participants, club.get()) && !Contains(entrants, club.get()))
                candidates.push_back(club.get());
        }
        // Also guards the copy at the end of the loop, which would run past the candidates if
        // there were fewer than the entry asks for.
        if (static_cast<int32_t>(candidates.size()) < entry._count)
            throw std::runtime_error("Not enough clubs to fill out tournament: " + RoundText(round._roundIndex) +
                                     " from " + CompetitionManager::GetCountryEnumName(entry._country) + " tier " +
                                     std::to_string(entry._tier));
        // From ranks 1 to 20 with a count of 3, Top takes 1, 2 and 3, while Bottom takes 20, 19
        // and 18. The sorts are stable, so clubs of equal rank stay in store order.
        switch (entry._rankPref) {
        case RankPref::Top:
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Club* a, const Club* b) { return a->_lastSeasonRank < b->_lastSeasonRank; });
            break;
        case RankPref::Bottom:
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Club* a, const Club* b) { return a->_lastSeasonRank > b->_lastSeasonRank; });
            break;
        case RankPref::Random: Utils::Shuffle(candidates); break;
        }
        entrants.insert(entrants.end(), candidates.begin(), candidates.begin() + entry._count);
    }
    return entrants;
}

void CupData::RoundComplete(Round* round, bool skipChecks)
{
    // Rounds are numbered from 1, so an index equal to the round count is the final and there is
    // nothing left to draw.
    if (round && round->_roundIndex == GetRoundCount()) {
        CupFinalDecided();
        return;
    }
    // A null round starts the cup at round 1; after round 2 the next index is 3.
    const int32_t nextIndex = round ? round->_roundIndex + 1 : 1;
    Round* next = GetRound(nextIndex);
    if (!next)
        throw std::runtime_error("Round of tournament wanted but does not exist: " + _displayName +
                                 std::to_string(nextIndex));

    // Every check comes before the first fixture changes, so a failed draw leaves the round as it was.
    std::vector<Club*> participants = round ? Qualifiers(*round) : std::vector<Club*>{};
    // The clubs already through are passed in, so an entry cannot add a club that is still in the
    // cup.
    const std::vector<Club*> entrants = DrawEntrants(*next, participants);
    participants.insert(participants.end(), entrants.begin(), entrants.end());
    // Clamped before the cast, because a negative count would become a huge unsigned number.
    const size_t ties = static_cast<size_t>(std::max(next->_matchCount, 0));
    // A first round has only its entrants: too few of them is a table the world cannot fill. Later
    // rounds report a count that does not fit their fixtures below.
    if (!round && participants.size() < 2 * ties)
        throw std::runtime_error("Not enough clubs to fill out tournament: " + RoundText(nextIndex) + ", " +
                                 std::to_string(participants.size()) + " clubs for " + std::to_string(ties) + " ties");
    // Shuffled after joining, so clubs that came through and new entrants can meet each other.
    Utils::Shuffle(participants);
    std::vector<Fixture*> fixtures = RoundFixtures(_compID, nextIndex, false);
    std::vector<Fixture*> drawn;
    if (next->_roundType == RoundType::TwoLeg) {
        // Each tie needs two fixtures and two clubs, so both counts must equal twice the ties
        // before any pairing is written.
        if (fixtures.size() != 2 * ties || participants.size() != fixtures.size())
            FailDraw("Incorrect number of participants for ", nextIndex);
        // Puts the earlier half, the first legs, in front; the pairing below relies on this split.
        // Fixtures of the same date keep their store order.
        std::stable_sort(fixtures.begin(), fixtures.end(),
                         [](const Fixture* a, const Fixture* b) { return a->_matchDate < b->_matchDate; });
        for (size_t i = 0; i < ties; ++i) {
            Fixture& first = *fixtures[i];
            // With 8 ties, tie 0 uses fixtures 0 and 8 and participants 0 and 8, and tie 7 uses 7
            // and 15 of both.
            Fixture& second = *fixtures[i + ties];
            // The negative value marks a first leg for CountOpenFixtures and Qualifiers, and
            // clears any link the fixture held before.
            first._replay = -1;
            SetClubs(first, participants[i], participants[i + ties]);
            // The link by which Qualifiers later finds the first leg and adds up the tie.
            second._replay = first._gameID;
            // Reads the clubs back from the first leg with home and away swapped, so the first leg
            // has to be set before this.
            SetClubs(second, first._awayTeam, first._homeTeam);
            drawn.push_back(&first);
            drawn.push_back(&second);
        }
    } else {
        // Too many clubs fail here as well, in a first round too, where the earlier check only
        // catches too few.
        if (participants.size() != 2 * fixtures.size() || fixtures.size() != ties)
            throw std::runtime_error("Incorrect number of participants for " + RoundText(nextIndex) + " " +
                                     std::to_string(participants.size()) + " found");
        // Neighbours in the shuffled list meet: fixture 3 takes participants 6 and 7, the first of
        // them at home.
        for (size_t i = 0; i < fixtures.size(); ++i) SetClubs(*fixtures[i], participants[2 * i], participants[2 * i + 1]);
        drawn = std::move(fixtures);
    }
    // Counts ties, so a two-legged round of 8 starts at 8, not 16.
    next->_matchesRemaining = next->_matchCount;
    // Leaves out only the draw messages; the checks on clubs and fixtures above have run either
    // way.
    if (skipChecks) return;
    // Runs after all pairings are written, so no message is raised while the round is half drawn.
    // In a two-legged round both legs are passed, the first before the second.
    for (const Fixture* fixture : drawn) CompetitionManager::CheckForClubCupDrawMessages(*fixture);
}

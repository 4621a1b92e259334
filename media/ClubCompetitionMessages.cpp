/*
 * Picks the newspaper headline that follows a club's cup match. Two competitions are judged here
 * by how many matches their round has, with two-legged ties settled on aggregate; the others are
 * handed to CompetitionManager.
 */
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "model/Club.h"
#include "model/NewsPaperHeadline.h"
#include "model/World.h"

namespace {

using Headline = NewsPaperHeadline;

void CupHeadline(Headline kind, int32_t intparam1, const std::string& compID)
{
    Newspaper::SetPendingNewspaper(kind, intparam1, compID, -1, -1, 1);
}

const Fixture* OtherLeg(const Fixture& fixture)
{
    // _replay holds the game ID of the paired leg, and a negative one means there is none.
    if (fixture._replay < 0) return nullptr;
    for (const Fixture* f : FixtureManager::GetAllFixturesForCompetition(fixture._compID))
        if (f->_gameID == fixture._replay) return f;
    return nullptr;
}

// The side out over both legs, the other leg's home side being this fixture's away side; none
// when the goals and the away goals are level.
const Club* TieLoser(const Fixture& fixture, const Fixture& otherLeg)
{
    // If this match ends 1-0 and the other leg ended 2-1 to its home side, both total 2. This home
    // side scored 1 away against 0, so the away side is out.
    const int home = fixture._homeScore + otherLeg._awayScore;
    const int away = fixture._awayScore + otherLeg._homeScore;
    if (home != away) return home < away ? fixture._homeTeam : fixture._awayTeam;
    const int homeAwayGoals = otherLeg._awayScore;
    const int awayAwayGoals = fixture._awayScore;
    if (homeAwayGoals == awayAwayGoals) return nullptr;
    return homeAwayGoals < awayAwayGoals ? fixture._homeTeam : fixture._awayTeam;
}

} // namespace

void Club::CheckForCompetitionMessages(int result, Fixture* fixture, int ourRank, Club* opponent, int opponentRank)
{
    if (!fixture || !opponent) return;
    // Counted before the competition is looked at, so matches handed on below count too.
    ++MessageCounts::competitionChecks;
    const std::string& compID = fixture->_compID;
    if (compID != "UEFA_1" && compID != "COPA_1") {
        CompetitionManager::CheckForCompetitionMessages(result, *fixture, ourRank, opponent, opponentRank);
        return;
    }
    const int32_t matches = CompetitionManager::GetMatchCount(compID, fixture->_round);
    if (matches == 1) {
        // Both headlines carry the winner's club ID; a drawn result posts neither.
        if (result < 0)
            CupHeadline(Headline::CupFinalLoss, opponent->_clubID, compID);
        else if (result > 0)
            CupHeadline(Headline::TeamWinsCups, _clubID, compID);
        return;
    }
    const Fixture* otherLeg = OtherLeg(*fixture);
    if (!otherLeg) return;
    const Club* loser = TieLoser(*fixture, *otherLeg);
    if (!loser || loser != World::MyClub()) return;
    // Otherwise the winner must rank more than ten places lower: 5th losing to 16th qualifies, to
    // 15th does not.
    if (matches == 2)
        CupHeadline(Headline::TeamLosesInSemiFinalOfAnyCup, -1, compID);
    else if (ourRank < opponentRank - 10)
        CupHeadline(Headline::TeamLosesCupGameToLowRankedTeam, -1, compID);
}

/*
 * Writes one match into four texts: the club names through SetNames, then either blank goals for a
 * match to come or the score. Both entry points write all four texts, so a reused row keeps
 * nothing of its former match.
 */
#include "screens/matchday/FixtureResultEntry.h"

#include "competitions/Fixture.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "ui/hub/FixtureScores.h"

using FixtureScores::Set;

void FixtureResultEntry::SetNames(const Club* home, const Club* away)
{
    // A missing club shows as question marks, so the pairing still reads as a match.
    Set(homeTeamName, home ? home->_clubName : "???");
    Set(awayTeamName, away ? away->_clubName : "???");
}

void FixtureResultEntry::SetFixture(const Club* home, const Club* away)
{
    SetNames(home, away);
    Set(homeGoalsText, "");
    Set(awayGoalsText, "");
}

void FixtureResultEntry::SetResult(const Fixture& fixture)
{
    SetNames(fixture._homeTeam, fixture._awayTeam);
    const int home = fixture._homeScore;
    const int away = fixture._awayScore;
    // The plain score is enough here; only a shoot-out needs the stored numbers split.
    if (!fixture.WentToPenalties()) {
        Set(homeGoalsText, std::to_string(home));
        Set(awayGoalsText, std::to_string(away));
        return;
    }
    // The stored scores include the shoot-out goals.
    const int homePens = fixture._homePenalties;
    const int awayPens = fixture._awayPenalties;
    // A stored 5 with 4 shoot-out goals gives "1 (4)P"; the away side mirrors it, so a stored 4
    // with 3 gives "P(3) 1".
    Set(homeGoalsText, Utils::StringFormat("{0} ({1})P", home - homePens, homePens));
    Set(awayGoalsText, Utils::StringFormat("P({0}) {1}", awayPens, away - awayPens));
}

// Clones start with the template's text pointers; mapping each one makes the copy write to its own
// texts.
void FixtureResultEntry::RemapReferences(const host::ReferenceMap& map)
{
    homeTeamName = map.Map(homeTeamName);
    awayTeamName = map.Map(awayTeamName);
    homeGoalsText = map.Map(homeGoalsText);
    awayGoalsText = map.Map(awayGoalsText);
}

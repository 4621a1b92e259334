/*
 * Fills one small fixture box from the point of view of the user's club, or empties it. SetFixture
 * works out which side the club plays on and takes the other as the opponent, while FixtureScores
 * writes the result. Parts that are not configured are skipped by the Set and Show helpers or by a
 * test.
 */
#include "ui/hub/FixtureEntryShort.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "ui/hub/FixtureScores.h"
#include "simulation/GameController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/hub/ClubBadge.h"

using FixtureScores::Set;

namespace {

void Show(host::Component* part, bool shown)
{
    if (part) part->gameObject()->SetActive(shown);
}

} // namespace

void FixtureEntryShort::SetFixture(const Fixture* fixture)
{
    // A null fixture leaves the box as it was; emptying it is Clear's work.
    if (!fixture) return;
    Show(compBadge, true);
    if (compBadge) compBadge->SetCompetition(fixture->_compID);
    Set(compName, CompetitionManager::GetShortCompetitionName(fixture->_compID));
    const Club* mine = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    const bool atHome = mine && fixture->_homeTeamID == mine->_clubID;
    const bool away = mine && fixture->_awayTeamID == mine->_clubID;
    if (atHome || away) {
        const Club* opponent = atHome ? fixture->_awayTeam : fixture->_homeTeam;
        Set(homeAway, host::Localisation::Get(atHome ? "HomeShort" : "AwayShort"));
        Set(oppName, opponent ? opponent->_clubName : "???");
        Show(oppBadge, opponent != nullptr);
        if (oppBadge && opponent) oppBadge->SetBadge(opponent);
    }
    FixtureScores::Write(*fixture, homeScore, awayScore);
    // Day in two digits, month without padding: 5 March reads "05/3".
    Set(date, fixture->_matchDate.ToString("dd/M"));
}

void FixtureEntryShort::Clear()
{
    for (host::Text* text : {compName, oppName, homeAway, homeScore, awayScore, date}) Set(text, "");
    Show(compBadge, false);
    Show(oppBadge, false);
}

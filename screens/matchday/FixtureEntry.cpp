/*
 * Fills one recycled row with either a match or a round heading. UpdateData passes a Fixture
 * record on to SetFixture, which tells the two kinds apart by the record's id and switches the two
 * holders to suit. The texts and badges are then written through the configured pointers, which
 * RemapReferences redirects when the row is a clone.
 */
#include "screens/matchday/FixtureEntry.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "screens/matchday/FixtureList.h"
#include "ui/hub/FixtureScores.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/hub/ClubBadge.h"

using FixtureScores::Set;

void FixtureEntry::UpdateData(IListData* data)
{
    // A record of another type gives null here and leaves the row as it was.
    if (auto* fixture = dynamic_cast<Fixture*>(data)) SetFixture(fixture);
}

void FixtureEntry::Destroy() { host::Object::Destroy(gameObject()); }

void FixtureEntry::SetAsDivider(const std::string& roundName)
{
    // Without a heading holder the match part stays visible, since there is nothing to show in its
    // place.
    if (!_dividerHolder) return;
    if (_fixtureHolder) _fixtureHolder->SetActive(false);
    _dividerHolder->SetActive(true);
    Set(_dividerText, roundName);
}

void FixtureEntry::ShowClub(const Club* club, host::Text* name, ClubBadge* badge)
{
    Set(name, club ? club->_clubName : "???");
    if (!badge) return;
    // Written both ways, because a recycled row may have hidden its badge for an earlier match
    // without a club.
    badge->gameObject()->SetActive(club != nullptr);
    if (club) badge->SetBadge(club);
}

void FixtureEntry::SetFixture(const Fixture* fixture)
{
    if (!fixture) return;
    // Heading records carry just an id, a round and a competition, so they are turned away before
    // clubs and scores are read.
    if (fixture->_gameID == FixtureList::HeadingID) {
        SetAsDivider(CompetitionManager::GetRoundName(fixture->_compID, fixture->_round));
        return;
    }
    if (_fixtureHolder) _fixtureHolder->SetActive(true);
    if (_dividerHolder) _dividerHolder->SetActive(false);
    _fixture = fixture;
    ShowClub(fixture->_homeTeam, _homeTeam, _homeBadge);
    ShowClub(fixture->_awayTeam, _awayTeam, _awayBadge);
    if (_compBadge) _compBadge->SetCompetition(fixture->_compID);
    Set(_date, fixture->_dateString);
    Set(_competitionName, CompetitionManager::GetShortCompetitionName(fixture->_compID));
    // Leagues, play-offs and friendlies have no rounds to name.
    const size_t idLength = fixture->_compID.size();
    // "UEFA_1" has six characters and gets its round's name; an id of one or five characters gets
    // an empty text, which also wipes the name a recycled row showed before.
    Set(_roundName, idLength < 4 || idLength == 5 ? "" : CompetitionManager::GetRoundName(fixture->_compID, fixture->_round));
    FixtureScores::Write(*fixture, _homeScore, _awayScore);
}

// A pointer field added to the row must be added here too, or clones keep writing to the
// template's part.
void FixtureEntry::RemapReferences(const host::ReferenceMap& map)
{
    _homeTeam = map.Map(_homeTeam);
    _awayTeam = map.Map(_awayTeam);
    _date = map.Map(_date);
    _homeScore = map.Map(_homeScore);
    _awayScore = map.Map(_awayScore);
    _competitionName = map.Map(_competitionName);
    _roundName = map.Map(_roundName);
    _dividerText = map.Map(_dividerText);
    _rect = map.Map(_rect);
    _homeBadge = map.Map(_homeBadge);
    _awayBadge = map.Map(_awayBadge);
    _compBadge = map.Map(_compBadge);
    _fixtureHolder = map.Map(_fixtureHolder);
    _dividerHolder = map.Map(_dividerHolder);
}

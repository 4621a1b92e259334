/*
 * Shows one league's next matches as rows cloned from a template. SetCountry and SetTier both go
 * through ClampTier, which brings the tier into the country's range and then rebuilds. Rebuild
 * looks for the first day with matches, takes rows from RowAt and hides those left over, so rows
 * are created once and then reused.
 */
#include "screens/matchday/FixturesResultsDisplay.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/RectTransform.h"
#include "model/DateManager.h"
#include "screens/matchday/FixtureResultEntry.h"

#include <algorithm>

void FixturesResultsDisplay::SetCountry(Country value)
{
    country = value;
    ClampTier();
}

void FixturesResultsDisplay::SetTier(int value)
{
    tier = value;
    ClampTier();
}

void FixturesResultsDisplay::ClampTier()
{
    // With four leagues, tier 5 falls back to 1 and not to 4. This matters when the country
    // changes and the old tier has no league there.
    if (tier > CompetitionManager::GetLeagueCountForCountry(country)) tier = 1;
    Rebuild();
}

int FixturesResultsDisplay::ShownRows() const
{
    return static_cast<int>(std::count_if(fixtureResultObjects.begin(), fixtureResultObjects.end(),
                                          [](const FixtureResultEntry* row) { return row->gameObject()->activeSelf(); }));
}

FixtureResultEntry* FixturesResultsDisplay::RowAt(size_t index)
{
    // Rows are added at the end, so indexes must be asked for in order from 0; Rebuild's loop does
    // so.
    if (index < fixtureResultObjects.size()) return fixtureResultObjects[index];
    if (!_rowTemplate) return nullptr;
    host::GameObject* parent = fixturesResultsParent ? fixturesResultsParent->gameObject() : gameObject();
    host::GameObject* copy = host::ObjectCloner::Instantiate(*_rowTemplate->gameObject(), parent);
    auto* row = copy->GetComponent<FixtureResultEntry>();
    // Each row hangs one gap below the last: from y = 0 with a gap of 60, index 2 lands at -120.
    if (auto* rect = host::RectTransform::Of(copy))
        rect->SetAnchoredPosition({fixturesResultsPosition.x,
                                   fixturesResultsPosition.y - fixturesResultsGap * static_cast<float>(index)});
    fixtureResultObjects.push_back(row);
    return row;
}

void FixturesResultsDisplay::Rebuild()
{
    std::vector<Fixture*> matchday;
    // A country without leagues skips the search, and the empty matchday then hides all rows.
    if (CompetitionManager::GetLeagueCountForCountry(country) > 0) {
        const std::string leagueID = CompetitionManager::GetLeagueID(country, tier);
        const host::Date today = DateManager::GetDate();
        // Stops at the first day that has matches, so days are never mixed: with none today and
        // some tomorrow, the day after isn't asked for.
        for (int day = 0; day < 3 && matchday.empty(); ++day)
            matchday = FixtureManager::GetFixturesForCompetitionForDate(leagueID, today.AddDays(day));
    }
    for (size_t i = 0; i < matchday.size(); ++i) {
        FixtureResultEntry* row = RowAt(i);
        // Null means there is no template to clone, so later rows would fail as well.
        if (!row) break;
        row->gameObject()->SetActive(true);
        if (matchday[i]->_played)
            row->SetResult(*matchday[i]);
        else
            row->SetFixture(matchday[i]->_homeTeam, matchday[i]->_awayTeam);
    }
    // A shorter matchday leaves rows over; they are hidden and kept, and the loop above shows them
    // again when needed.
    for (size_t i = matchday.size(); i < fixtureResultObjects.size(); ++i)
        fixtureResultObjects[i]->gameObject()->SetActive(false);
}

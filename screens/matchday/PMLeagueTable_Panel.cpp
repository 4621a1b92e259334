/*
 * Shows league tables in turn, each for viewLeagueDuration seconds. PMLeagueTableBringIn starts at
 * the user's own league, and Step adds up frame time until GetNextLeague is due. The tour covers
 * the rest of the home country's tiers first and then goes country by country from tier 1.
 */
#include "screens/matchday/PMLeagueTable_Panel.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/World.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "ui/avatars/CompetitionBadge.h"

namespace {

constexpr int32_t kCountryEnd = static_cast<int32_t>(Country::Max);

int32_t LeaguesOf(int32_t country) { return CompetitionManager::GetLeagueCountForCountry(static_cast<Country>(country)); }

} // namespace

void PMLeagueTable_Panel::PMLeagueTableBringIn()
{
    const Club* club = World::MyClub();
    // Without a club the tour starts at country 0, tier 1.
    startCountry = currentCountry = club ? static_cast<int32_t>(club->_countryID) : 0;
    startTier = currentTier = club ? club->GetTier(false) : 1;
    seenAllOurLeaguesOnce = false;
    timeOnLeague = 0.0f;
    tableSetUp = true;
    SetUpLeagueTable();
}

void PMLeagueTable_Panel::SetUpLeagueTable()
{
    const Country country = static_cast<Country>(currentCountry);
    const std::string leagueID = CompetitionManager::GetLeagueID(country, currentTier);
    if (_leagueName) _leagueName->SetText(CompetitionManager::GetCompetitionName(leagueID));
    if (_badge) _badge->SetCompetition(leagueID);
    if (_leagueTable) {
        _leagueTable->SetCountry(country);
        _leagueTable->SetTier(currentTier);
    }
}

void PMLeagueTable_Panel::GetNextLeague()
{
    ++currentTier;
    // The first pass at home wraps round to where it began: from tier 2 of 4 it shows 3, 4 and 1,
    // and on reaching 2 again moves abroad. Later visits home run from tier 1 to the last, like
    // any other country.
    if (!seenAllOurLeaguesOnce && currentCountry == startCountry) {
        if (currentTier > LeaguesOf(currentCountry)) currentTier = 1;
        if (currentTier == startTier) {
            seenAllOurLeaguesOnce = true;
            currentTier = 1;
            SetNextCountry();
        }
    } else if (currentTier > LeaguesOf(currentCountry)) {
        currentTier = 1;
        SetNextCountry();
    }
    SetUpLeagueTable();
}

void PMLeagueTable_Panel::SetNextCountry()
{
    // At most once round every country number; with no league anywhere the country stays.
    int32_t country = currentCountry;
    // The last step lands on the current country again, so a lone country with leagues is found
    // too.
    for (int32_t step = 0; step < kCountryEnd; ++step) {
        country = country + 1 == kCountryEnd ? 0 : country + 1;
        if (LeaguesOf(country) > 0) {
            currentCountry = country;
            return;
        }
    }
}

void PMLeagueTable_Panel::Update() { Step(host::Time::deltaTime); }

void PMLeagueTable_Panel::Step(float frameSeconds)
{
    // Time does not count until the first bring-in has chosen a league.
    if (!tableSetUp) return;
    timeOnLeague += frameSeconds;
    if (timeOnLeague < viewLeagueDuration) return;
    GetNextLeague();
    // Starts from zero and drops any overshoot, so one long frame moves on by a single league.
    timeOnLeague = 0.0f;
}

/*
 * Fills a fixed block of rows from a league's table. The plain refresh passes Country::Max, which
 * the other overload replaces with the user's league or, without a club, the first tier of the
 * preferred country, England if there is no user. Each row is then either shown or cleared, so
 * none keeps a club of the league shown before.
 */
#include "ui/hub/LeagueSnapshotPanel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Country.h"
#include "model/TRVUser.h"
#include "simulation/GameController.h"
#include "ui/hub/ClubBadge.h"

namespace {

// The part lists may differ in length; a missing part comes back as null and is skipped.
template <typename T>
T* At(const std::vector<T*>& parts, size_t i)
{
    return i < parts.size() ? parts[i] : nullptr;
}

void Set(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void LeagueSnapshotPanel::RefreshPanel() { RefreshPanel(Country::Max, 0); }

void LeagueSnapshotPanel::RefreshPanel(Country country, int tier)
{
    // Either value unset replaces both: a real country with tier 0 still ends at the user's
    // league.
    if (country == Country::Max || tier <= 0) {
        const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
        const TRVUser* user = CompetitionManager::CurrentUser();
        if (club) {
            country = club->GetCountry();
            tier = club->GetTier(false);
        } else {
            country = user ? user->_prefCountry : Country::England;
            tier = 1;
        }
    }
    const int leagues = CompetitionManager::GetLeagueCountForCountry(country);
    if (leagues <= 0) return;
    // Tier 3 in a country with two leagues shows its first.
    if (tier > leagues) tier = 1;
    const League* league = CompetitionManager::GetLeague(country, tier);
    if (!league) return;
    const std::vector<Club*> table = league->GetLeagueTable();
    // A league shorter than the block leaves its last rows empty rather than reading past its end.
    for (size_t row = 0; row < teamNames.size(); ++row) {
        if (row < table.size() && table[row])
            ShowRow(row, table[row]);
        else
            ClearRow(row);
    }
}

void LeagueSnapshotPanel::ShowRow(size_t row, const Club* club)
{
    if (ClubBadge* badge = At(teamBadges, row)) {
        // An earlier ClearRow may have switched the badge off.
        badge->gameObject()->SetActive(true);
        badge->SetBadge(club);
    }
    Set(At(teamNames, row), club->_clubName);
    Set(At(teamGamesPlayed, row), host::Localisation::Get("P") + std::to_string(club->GetLeagueInfo().played));
    Set(At(teamPoints, row), std::to_string(club->GetLeagueInfo().points) + host::Localisation::Get("Pts"));
}

void LeagueSnapshotPanel::ClearRow(size_t row)
{
    if (ClubBadge* badge = At(teamBadges, row)) badge->gameObject()->SetActive(false);
    Set(At(teamNames, row), "");
    Set(At(teamGamesPlayed, row), "");
    Set(At(teamPoints, row), "");
}

/*
 * Fills one row of a competition's list of past winners with a badge, a club name and a season.
 */
#include "screens/matchday/CompetitionHistoryListItem.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "ui/hub/ClubBadge.h"

#include <string>

void CompetitionHistoryListItem::SetHistory(const Club* club, int32_t yearWon)
{
    if (badge) {
        badge->gameObject()->SetActive(club != nullptr);
        if (club) badge->SetBadge(club);
    }
    if (clubName) clubName->SetText(club ? club->_clubName : "");
    // The season is named by the year it ended: 2024 gives "2023/2024".
    if (year) year->SetText(std::to_string(yearWon - 1) + "/" + std::to_string(yearWon));
}

void CompetitionHistoryListItem::RemapReferences(const host::ReferenceMap& map)
{
    // Clone copies these pointers unchanged, so a copy's own are replaced through the map.
    badge = map.Map(badge);
    clubName = map.Map(clubName);
    year = map.Map(year);
}

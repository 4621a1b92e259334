/*
 * Fills one drop-down row from the competition id held in its id text. An id without a competition
 * name counts as "all competitions", which keeps the raw text and hides the badge.
 */
#include "ui/avatars/CompetitionDropDown.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "ui/avatars/CompetitionBadge.h"

void CompetitionDropDown::RemapReferences(const host::ReferenceMap& map)
{
    id = map.Map(id);
    label = map.Map(label);
    badge = map.Map(badge);
}

void CompetitionDropDown::Awake()
{
    // Read before the label is written.
    const std::string option = id ? id->text() : std::string();
    if (id) allCompetitions = false;
    if (label) {
        const std::string name = CompetitionManager::GetCompetitionName(option);
        label->SetText(name.empty() ? option : name);
        if (name.empty()) allCompetitions = true;
    }
    if (!badge) return;
    badge->gameObject()->SetActive(!allCompetitions);
    if (!allCompetitions) badge->SetCompetition(option);
}

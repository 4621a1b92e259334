#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <cstdint>

class Club;
class ClubBadge;
namespace host {
class Text;
}

// One past winner of a competition: the club and the season it won.
class CompetitionHistoryListItem : public host::Component, public host::IReferenceRemap {
public:
    // Configured.
    ClubBadge* badge = nullptr;
    host::Text* clubName = nullptr;
    host::Text* year = nullptr;

    // No club (a season without a winner, or one gone since): no badge, no name.
    void SetHistory(const Club* club, int32_t yearWon);

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CompetitionHistoryListItem>(*this); }
};

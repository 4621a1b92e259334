#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

namespace host {
class Text;
}
class CompetitionBadge;

// On a drop-down's item template whose option texts are competition ids: each row shows the
// competition's name and badge; an option that names no competition (a country, a stage, all
// competitions) shows its own text and no badge.
class CompetitionDropDown : public host::Component, public host::IReferenceRemap {
public:
    host::Text* id = nullptr;
    host::Text* label = nullptr;
    CompetitionBadge* badge = nullptr;
    bool allCompetitions = false;

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CompetitionDropDown>(*this); }

protected:
    void Awake() override;
};

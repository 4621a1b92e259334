#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include "ui/framework/ScreenLayout.h"

#include <string>

namespace host {
class Dropdown;
class Text;
}
namespace ui {
class BuiltLayout;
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

    // The item template "<dropdown> Item" of a drop-down part, and its joining to the drop-down.
    static ui::Part ItemPart(const std::string& dropdown);
    static void Attach(const ui::BuiltLayout& built, const std::string& dropdown, host::Dropdown& into);

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CompetitionDropDown>(*this); }

protected:
    void Awake() override;
};

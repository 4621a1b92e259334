/*
 * Declares the row component that a fixture list clones from one template and refills as it
 * recycles rows. The list hands a record to UpdateData, which leads to SetFixture and from there
 * to a match or a heading.
 */
#pragma once

#include "ui/framework/ManagedScrollItem.h"

#include "host/core/ObjectCloner.h"

#include <memory>
#include <string>

class Club;
class ClubBadge;
class CompetitionBadge;
class Fixture;
namespace host {
class Text;
}

// One row of a fixture list: a match (clubs, badges, date, competition, round, score) or a round
// heading. Every part is optional.
class FixtureEntry : public ManagedScrollItem, public host::IReferenceRemap {
public:
    // Configured.
    host::Text* _homeTeam = nullptr;
    host::Text* _awayTeam = nullptr;
    host::Text* _date = nullptr;
    host::Text* _homeScore = nullptr;
    host::Text* _awayScore = nullptr;
    host::Text* _competitionName = nullptr;
    host::Text* _roundName = nullptr;
    host::Text* _dividerText = nullptr;
    host::RectTransform* _rect = nullptr;
    ClubBadge* _homeBadge = nullptr;
    ClubBadge* _awayBadge = nullptr;
    CompetitionBadge* _compBadge = nullptr;
    // Both holders lie in the same row; SetFixture shows the one that suits the record and hides
    // the other.
    host::GameObject* _fixtureHolder = nullptr;
    host::GameObject* _dividerHolder = nullptr;

    void SetFixture(const Fixture* fixture);
    void SetAsDivider(const std::string& roundName);
    void OutputFixtureLog() {}
    const Fixture* ShownFixture() const { return _fixture; }

    host::RectTransform* GetRect() override { return _rect; }
    void UpdateData(IListData* data) override;
    void Destroy() override;
    void RemapReferences(const host::ReferenceMap& map) override;
    // The copy constructor copies raw pointers, so a clone refers to the template's parts until
    // RemapReferences has run.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FixtureEntry>(*this); }

private:
    void ShowClub(const Club* club, host::Text* name, ClubBadge* badge);

    // Points at a record owned elsewhere, so it is valid just as long as that record; null until a
    // match has been shown.
    const Fixture* _fixture = nullptr;
};

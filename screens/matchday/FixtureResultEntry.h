#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <memory>

class Club;
class Fixture;
namespace host {
class Text;
}

// One match of a matchday list: both clubs, and the goals once it is played.
class FixtureResultEntry : public host::Component, public host::IReferenceRemap {
public:
    // Configured; every text is optional.
    host::Text* homeTeamName = nullptr;
    host::Text* awayTeamName = nullptr;
    host::Text* homeGoalsText = nullptr;
    host::Text* awayGoalsText = nullptr;

    void SetFixture(const Club* home, const Club* away);
    // After a shoot-out the goals read "1 (4)P" and "P(3) 1".
    void SetResult(const Fixture& fixture);

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FixtureResultEntry>(*this); }

private:
    void SetNames(const Club* home, const Club* away);
};

#pragma once

#include "host/core/Component.h"
#include "host/core/Vector2.h"
#include "model/Country.h"

#include <vector>

class FixtureResultEntry;
namespace host {
class RectTransform;
}

// One league's next matchday (today, tomorrow or the day after, the first with matches): results
// of the played matches, pairings of the others. Rows are kept for reuse.
class FixturesResultsDisplay : public host::Component {
public:
    // Configured.
    FixtureResultEntry* _rowTemplate = nullptr;
    host::RectTransform* fixturesResultsParent = nullptr;
    // Where the first row sits, and how far below it each next one.
    host::Vector2 fixturesResultsPosition;
    float fixturesResultsGap = 60.0f;

    void SetCountry(Country country);
    void SetTier(int tier);
    int GetTier() const { return tier; }
    // The rows shown now.
    int ShownRows() const;
    const std::vector<FixtureResultEntry*>& Rows() const { return fixtureResultObjects; }

private:
    void ClampTier();
    void Rebuild();
    FixtureResultEntry* RowAt(size_t index);

    std::vector<FixtureResultEntry*> fixtureResultObjects;
    Country country = Country::England;
    int tier = 1;
};

#pragma once

#include "ui/hub/SnapshotPanel.h"

#include <cstdint>
#include <vector>

class FixtureEntryShort;
enum class Country : int32_t;

// The hub's fixtures block: the user's club's latest results and next fixtures in a row of boxes.
class FixturesSnapshotPanel : public SnapshotPanel {
public:
    // Configured: seven on the hub.
    std::vector<FixtureEntryShort*> fixtures;

    void RefreshPanel() override;
    // Both arguments are ignored: the block always shows the user's club.
    void RefreshPanel(Country country, int tier);
};

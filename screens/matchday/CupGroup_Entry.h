#pragma once

#include "host/core/Component.h"

#include <array>
#include <vector>

class CupEntry;
class LeagueEntry;

// The four-row table of one continental group; the top two go through.
class CupGroup_Entry : public host::Component {
public:
    // Configured: the group's four rows.
    std::array<LeagueEntry*, 4> _entries{};

    // A group not drawn yet (missing, not four clubs, or no first club) shows four empty rows.
    void SetGroup(const std::vector<CupEntry>* group);
};

#pragma once

#include "ui/hub/SnapshotPanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <vector>

class RatingColour;
namespace host {
class Text;
}
namespace ui {
class BuiltLayout;
}

// The hub's squad and staff block: the staff, squad and academy ratings, the staff's morale and
// the dressing room's mood.
class StaffSquadSnapshotPanel : public SnapshotPanel {
public:
    RatingColour* staffRatingCol = nullptr;
    RatingColour* squadRatingCol = nullptr;
    RatingColour* academyRatingCol = nullptr;
    host::Text* StaffMorale = nullptr;
    host::Text* DressingRoomRating = nullptr;

    void RefreshPanel() override;
    // The user club's staff rating, 0 without a club.
    static int32_t GetStaffRating();
    static int32_t GetSquadRating();

    // The block's rows below its title, and the block found in a built hub.
    static std::vector<ui::Part> Rows();
    static StaffSquadSnapshotPanel* Attach(const ui::BuiltLayout& built);
};

#pragma once

#include "model/StaffType.h"

#include "host/core/Component.h"

class Club;
namespace host {
class Text;
}

// A name-and-role line of one role of a club's staff.
class StaffOverview : public host::Component {
public:
    StaffType staffType = StaffType::Manager;
    host::Text* staffName = nullptr;
    host::Text* staffPosition = nullptr;

    // For the user's club.
    void UpdateDisplayData();
    void UpdateDisplayData(const Club* club);

protected:
    void OnEnable() override { UpdateDisplayData(); }
};

#pragma once

#include "ui/framework/LayoutBuilder.h"

#include "host/core/Component.h"

#include <cstdint>
#include <vector>

class BasePanel;

// The staff market's way in until the staff screen is built, as rows of buttons on the hub's
// "Staff Main" placeholder, filled each time the screen shows: the user's staff ("Terminate Staff
// N", N the role) and the other clubs' staff he may approach ("Approach Staff N", N the place in
// that list). His players' terminations are rows of the transfers placeholder.
class StaffMarketRows : public host::Component {
public:
    static constexpr int ApproachRows = 10;

    // The hub's placeholder with its rows.
    static BasePanel* MakeStaffScreen(host::GameObject* parent, bool landscape);

    void Fill();

protected:
    void OnEnable() override { Fill(); }

private:
    void Terminate(int role) const;
    void Approach(int index) const;

    ui::BuiltLayout m_layout;
    // By id, looked up again on a press: the list may change while the screen is away.
    std::vector<int32_t> m_approachable;
};

#pragma once

#include "ui/framework/LayoutBuilder.h"

#include "host/core/Component.h"

#include <cstdint>
#include <vector>

class BasePanel;

// The staff market's way in until its list is built: rows of buttons on a "Staff Market"
// placeholder that the staff screen opens, filled each time the screen shows with the other
// clubs' staff the user may approach ("Approach Staff N", N the place in that list).
class StaffMarketRows : public host::Component {
public:
    static constexpr int ApproachRows = 10;

    // The placeholder with its rows.
    static BasePanel* MakeMarketScreen(host::GameObject* parent, bool landscape);

    void Fill();

protected:
    void OnEnable() override { Fill(); }

private:
    void Approach(int index) const;

    ui::BuiltLayout m_layout;
    // By id, looked up again on a press: the list may change while the screen is away.
    std::vector<int32_t> m_approachable;
};

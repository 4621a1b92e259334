#pragma once

#include "ui/framework/LayoutBuilder.h"

#include "host/core/Component.h"

#include <cstdint>
#include <vector>

class BasePanel;

// The staff market's ways in until the staff and transfer screens are built, as rows of buttons
// on the hub's placeholders, filled each time the screen shows. On "Staff Main": the user's staff
// ("Terminate Staff N", N the role) and the other clubs' staff he may approach ("Approach Staff N",
// N the place in that list). On "Transfers": his players ("Terminate Player N", N the place in
// his squad).
class StaffMarketRows : public host::Component {
public:
    static constexpr int ApproachRows = 10;
    static constexpr int PlayerRows = 30;

    // The hub's placeholders with their rows.
    static BasePanel* MakeStaffScreen(host::GameObject* parent, bool landscape);
    static BasePanel* MakeTransfersScreen(host::GameObject* parent, bool landscape);

    void Fill();

protected:
    void OnEnable() override { Fill(); }

private:
    enum class Rows { Staff, Players };
    static StaffMarketRows* Attach(BasePanel* panel, Rows rows, bool landscape);
    void FillStaff();
    void FillPlayers();
    void Terminate(int role) const;
    void Approach(int index) const;
    void TerminatePlayer(int index) const;

    Rows m_rows = Rows::Staff;
    ui::BuiltLayout m_layout;
    // By id, looked up again on a press: the lists may change while the screen is away.
    std::vector<int32_t> m_approachable;
    std::vector<int32_t> m_players;
};

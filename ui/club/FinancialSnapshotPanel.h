#pragma once

#include "ui/framework/ScreenLayout.h"
#include "ui/hub/SnapshotPanel.h"

#include <vector>

class ProfitLossTextColour;
namespace ui {
class BuiltLayout;
}

// The hub's finance block: the season's net result, the balance, the budgets left and the
// financial health of the user's club.
class FinancialSnapshotPanel : public SnapshotPanel {
public:
    // Configured.
    ProfitLossTextColour* _netTextCol = nullptr;
    ProfitLossTextColour* _balanceTextCol = nullptr;
    ProfitLossTextColour* _wageBudgetTextCol = nullptr;
    ProfitLossTextColour* _transferBudgetTextCol = nullptr;
    host::Text* _financialHealthText = nullptr;

    void RefreshPanel() override;

    // The block's rows under its title, and the block made on the hub's "Snapshot Finance".
    static std::vector<ui::Part> Rows();
    static FinancialSnapshotPanel* Attach(const ui::BuiltLayout& built);
};

/*
 * Supplies the rows of the hub's finance block and writes the club's figures into them. Rows turns
 * kRows into layout parts, and once the hub is built Attach finds the parts by the same names and
 * connects the component to them. RefreshPanel then writes through those pointers without checking
 * them, so Attach has to come first.
 */
#include "ui/club/FinancialSnapshotPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "simulation/GameController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/FinanceFigures.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ProfitLossTextColour.h"

#include <array>

namespace {

struct SnapshotRow {
    const char* term;
    const char* part;
};
// The order matters twice: it is the order on screen from the top, and Attach picks entries by
// index (0 net, 1 balance, 2 wages, 3 funds, 4 health). Moving an entry without changing Attach
// would put figures beside the wrong labels.
const std::array<SnapshotRow, 5> kRows = {{{"FinNet", "Snapshot Finance Net"},
                                           {"FinBalance", "Snapshot Finance Balance"},
                                           {"FinWageBudgetLeft", "Snapshot Finance Wages"},
                                           {"FinFundsLeft", "Snapshot Finance Funds"},
                                           {"Financial Health", "Snapshot Finance Health"}}};

// Adds the colouring component to the object that already holds the text and points it at that
// same text, so one part name serves both.
ProfitLossTextColour* Amount(const ui::BuiltLayout& built, const char* part)
{
    auto* colour = built.Find(part)->AddComponent<ProfitLossTextColour>();
    colour->amountText = built.Get<host::Text>(part);
    return colour;
}

} // namespace

std::vector<ui::Part> FinancialSnapshotPanel::Rows()
{
    std::vector<ui::Part> rows;
    // Five rows share a height of 0.68, so each gets 0.136. The first runs from 0.7 down to 0.564
    // and the last ends at 0.02, leaving the space above 0.7 free for the title.
    const float step = 0.68f / static_cast<float>(kRows.size());
    for (size_t i = 0; i < kRows.size(); ++i) {
        ui::Part row = ClubScreenParts::Row(std::string(kRows[i].part) + " Row", kRows[i].term, {kRows[i].part});
        const float top = 0.7f - step * static_cast<float>(i);
        row.place = ui::Between({0.02f, top - step}, {0.98f, top});
        rows.push_back(std::move(row));
    }
    return rows;
}

FinancialSnapshotPanel* FinancialSnapshotPanel::Attach(const ui::BuiltLayout& built)
{
    auto* block = built.Find("Snapshot Finance")->AddComponent<FinancialSnapshotPanel>();
    block->_netTextCol = Amount(built, kRows[0].part);
    block->_balanceTextCol = Amount(built, kRows[1].part);
    block->_wageBudgetTextCol = Amount(built, kRows[2].part);
    block->_transferBudgetTextCol = Amount(built, kRows[3].part);
    block->_financialHealthText = built.Get<host::Text>(kRows[4].part);
    return block;
}

void FinancialSnapshotPanel::RefreshPanel()
{
    SnapshotPanel::RefreshPanel();
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (!club) {
        const std::string none = host::Localisation::Get("NotApplicable");
        // Without a club there is no number to pass to SetAmount, so the amounts take the
        // localised words as plain text.
        for (ProfitLossTextColour* amount : {_netTextCol, _balanceTextCol, _wageBudgetTextCol, _transferBudgetTextCol}) amount->SetText(none);
        _financialHealthText->SetText(none);
        return;
    }
    const FinanceController& books = club->GetFinanceController();
    _netTextCol->SetAmount(books.GetAnnualNet());
    _balanceTextCol->SetAmount(books._balance);
    _wageBudgetTextCol->SetAmount(books.GetRemainingWageBudget(true));
    _transferBudgetTextCol->SetAmount(books.GetRemainingTransferBudget(true));
    _financialHealthText->SetText(FinanceFigures::HealthText(books));
    // The wording and the colour are set by separate calls, so a change to the health levels has
    // to reach both.
    _financialHealthText->SetColor(FinanceController::GetFinancialHealthStringColour(books._financialHealth));
}

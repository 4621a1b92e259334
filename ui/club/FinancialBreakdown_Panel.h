/*
 * Declares the breakdown screen's panel: a weekly and a seasonal Text pointer for each line of the
 * books, two more for the balances, and a badge. The pointers are public because the line tables
 * in the .cpp file refer to them from outside the class, first to set them and later to write the
 * figures. Create returns a panel with its texts set, and BringIn refreshes them when the manager
 * calls it. A panel made any other way still has null texts, which Fill doesn't check for.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

class ClubBadge;
namespace host {
class GameObject;
class Text;
}

// The user's club's books line by line: the last completed week beside the season so far, and the
// balance before and after that week.
class FinancialBreakdown_Panel : public BasePanel {
public:
    // Configured: the weekly column, then the season's, then the balances.
    host::Text* _twGateIncomeText = nullptr;
    // The _tw texts show the books' _lw figures, that is, the last completed week and not the one
    // in progress.
    host::Text* _twMerchIncomeText = nullptr;
    host::Text* _twSponsorshipIncomeText = nullptr;
    host::Text* _twTVIncomeText = nullptr;
    host::Text* _twCommercialIncomeText = nullptr;
    host::Text* _twCompetitionIncomeText = nullptr;
    host::Text* _twTransferIncomeText = nullptr;
    host::Text* _twOtherIncomeText = nullptr;
    host::Text* _twTotalIncomeText = nullptr;
    host::Text* _twDevelopmentCostsText = nullptr;
    host::Text* _twTransferFeeCostsText = nullptr;
    host::Text* _twAgentCostsText = nullptr;
    host::Text* _twPlayerWageCostsText = nullptr;
    host::Text* _twOtherWageCostsText = nullptr;
    host::Text* _twOperatingCostsText = nullptr;
    host::Text* _twStadiumCostsText = nullptr;
    host::Text* _twCommercialCostsText = nullptr;
    host::Text* _twTrainingGroundCostsText = nullptr;
    host::Text* _twAcademyCostsText = nullptr;
    host::Text* _twTotalCostsText = nullptr;
    // The weekly half of the net line and the partner of _annNetText, despite its different
    // prefix.
    host::Text* _lwNetText = nullptr;
    // The season column. Single lines come from the books' _net fields, such as _netGateIncome for
    // this one, while the totals and the net come from the GetAnnual methods.
    host::Text* _annGateIncomeText = nullptr;
    host::Text* _annMerchIncomeText = nullptr;
    host::Text* _annSponsorshipIncomeText = nullptr;
    host::Text* _annTVIncomeText = nullptr;
    host::Text* _annCommercialIncomeText = nullptr;
    host::Text* _annCompetitionIncomeText = nullptr;
    host::Text* _annTransferIncomeText = nullptr;
    host::Text* _annOtherIncomeText = nullptr;
    host::Text* _annTotalIncomeText = nullptr;
    host::Text* _annDevelopmentCostsText = nullptr;
    host::Text* _annTransferFeeCostsText = nullptr;
    host::Text* _annAgentCostsText = nullptr;
    host::Text* _annPlayerWageCostsText = nullptr;
    host::Text* _annOtherWageCostsText = nullptr;
    host::Text* _annOperatingCostsText = nullptr;
    host::Text* _annStadiumCostsText = nullptr;
    host::Text* _annCommercialCostsText = nullptr;
    host::Text* _annTrainingGroundCostsText = nullptr;
    host::Text* _annAcademyCostsText = nullptr;
    host::Text* _annTotalCostsText = nullptr;
    host::Text* _annNetText = nullptr;
    // Not stored in the books: worked out as the current balance minus last week's net.
    host::Text* _openingBalanceText = nullptr;
    host::Text* _closingBalanceText = nullptr;
    // May be absent.
    ClubBadge* _badge = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::FinanceBreakdownPanel; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static FinancialBreakdown_Panel* Create(host::GameObject* parent, bool landscape);

private:
    void Fill();
};

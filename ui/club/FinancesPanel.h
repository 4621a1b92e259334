/*
 * Declares a club money screen on top of BasePanel. Layout describes the screen for one
 * orientation, Create returns the panel under a given parent, and BringIn is overridden so that
 * the panel can act when it is shown. Amounts go through ProfitLossTextColour components, while
 * the other figures and labels are plain Text pointers. The pointers all start null, so they must
 * be set before anything writes through them.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

class ClubBadge;
class ProfitLossTextColour;
class RatingColour;
namespace host {
class GameObject;
class Text;
}

// The user's club's money: the season's result, balance and budgets left, and each revenue
// stream against last season's; buttons to the breakdown, the budgets and the investors.
class FinancesPanel : public BasePanel {
public:
    // Configured.
    ProfitLossTextColour* netTextCol = nullptr;
    ProfitLossTextColour* balanceTextCol = nullptr;
    ProfitLossTextColour* revenueTextCol = nullptr;
    ProfitLossTextColour* wageBudgetTextCol = nullptr;
    ProfitLossTextColour* transferBudgetTextCol = nullptr;
    host::Text* financialHealthText = nullptr;
    host::Text* annualSponsorshipRevenue = nullptr;
    host::Text* annualSponsorshipRevenueLastYear = nullptr;
    host::Text* annualTVRevenue = nullptr;
    host::Text* annualTVRevenueLastYear = nullptr;
    host::Text* gateReciptsThisYear = nullptr;
    host::Text* gateReciptsLastYear = nullptr;
    host::Text* gateReciptsDiff = nullptr;
    host::Text* MerchandiseThisYear = nullptr;
    host::Text* MerchandiseLastYear = nullptr;
    host::Text* MerchandiseDiff = nullptr;
    host::Text* CommercialSalesThisYear = nullptr;
    host::Text* CommercialSalesLastYear = nullptr;
    host::Text* CommercialSalesDiff = nullptr;
    host::Text* CompetitionIncomeThisYear = nullptr;
    host::Text* CompetitionIncomeLastYear = nullptr;
    host::Text* CompetitionIncomeDiff = nullptr;
    // Each may be absent.
    ClubBadge* _badge = nullptr;
    host::Text* boardConfidence = nullptr;
    // The rating's text and its colour are separate pointers, so a check on one says nothing about
    // the other.
    RatingColour* boardConfidenceCol = nullptr;
    host::Text* financialFairPlay = nullptr;
    host::Text* transferDealings = nullptr;
    host::Text* ticketPrices = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::FinancesPanel; }

    using BasePanel::BringIn;
    // An override hides base functions of the same name; the using-declaration above keeps the
    // base's other BringIn forms callable on this type.
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static FinancesPanel* Create(host::GameObject* parent, bool landscape);

private:
    void Fill();
};

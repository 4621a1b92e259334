#include "ui/club/ClubScreens.h"

#include "ui/club/BudgetsPanel.h"
#include "ui/club/FinancesPanel.h"
#include "ui/club/FinancialBreakdown_Panel.h"
#include "ui/club/InvestmentPanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/hub/GameHubScene.h"

void ClubScreens::Register()
{
    FinancesPanel::Register();
    FinancialBreakdown_Panel::Register();
    BudgetsPanel::Register();
    InvestmentPanel::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::FinancesPanel, [](host::GameObject* parent, bool landscape) {
        return FinancesPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::FinanceBreakdownPanel, [](host::GameObject* parent, bool landscape) {
        return FinancialBreakdown_Panel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::BudgetsPanel, [](host::GameObject* parent, bool landscape) {
        return BudgetsPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::InvestmentPanel, [](host::GameObject* parent, bool landscape) {
        return InvestmentPanel::Create(parent, landscape);
    });
    ui::DeclaredScreens::RegisterScreenButton("Finance Breakdown", "Finances", "Finances Breakdown Button");
    ui::DeclaredScreens::RegisterScreenButton("Budgets", "Finances", "Finances Budgets Button");
    ui::DeclaredScreens::RegisterScreenButton("Investments", "Finances", "Finances Investments Button");
}

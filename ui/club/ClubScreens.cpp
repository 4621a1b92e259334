/*
 * Registers the club's screens in two steps per area: finances, squad, academy and club overview.
 * First each screen class runs its own Register, then the hub receives factories that build a
 * screen under a given parent for a given orientation. Finally, the screens reached from a button
 * on another screen have that button declared by name. The single entry point is
 * ClubScreens::Register, which calls the two local helpers for the squad and the academy.
 */
#include "ui/club/ClubScreens.h"

#include "ui/club/AcademyManager_Panel.h"
#include "ui/club/BudgetsPanel.h"
#include "ui/club/ClubOverviewPanel.h"
#include "ui/club/FinancesPanel.h"
#include "ui/club/FinancialBreakdown_Panel.h"
#include "ui/club/InvestmentPanel.h"
#include "ui/club/PlayerStatsDisplay.h"
#include "ui/club/PlayerStatsPanel.h"
#include "ui/club/SquadDisplay_Panel.h"
#include "ui/club/SquadInfoPanel.h"
#include "ui/club/SquadList_Panel.h"
#include "ui/club/TargetsExpectationsPanel.h"
#include "ui/club/TrainingGroundYouth_Panel.h"
#include "ui/club/YouthAcademyPanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/hub/GameHubScene.h"

namespace {

// Two of these classes are declared further down, next to the statistics factory.
// PlayerStatsDisplay gets its layouts declared here but no hub factory in this function.
void RegisterSquadScreens()
{
    SquadList_Panel::Register();
    SquadDisplay_Panel::Register();
    SquadInfoPanel::Register();
    // The factories capture nothing: the parent and the orientation come from the caller, so one
    // factory serves both landscape and portrait.
    GameHubScene::RegisterScreen(ui::ScreenKind::SquadListPanel, [](host::GameObject* parent, bool landscape) {
        return SquadList_Panel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::SquadDisplayPanel, [](host::GameObject* parent, bool landscape) {
        return SquadDisplay_Panel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("SquadInfoPopUp", ui::ScreenKind::SquadInfoPanel, [](host::GameObject* parent, bool landscape) {
        return SquadInfoPanel::Create(parent, landscape);
    });
    PlayerStatsPanel::Register();
    PlayerStatsDisplay::Register();
    // Registered under a name without a screen kind, unlike the two registrations above that pass
    // both.
    GameHubScene::RegisterScreen("MainNav", [](host::GameObject* parent, bool landscape) { return PlayerStatsPanel::Create(parent, landscape); });
    // The first name is that of the target's root part, as "Player Stats" is in PlayerStatsPanel's
    // layout. These are plain strings, so the compiler does not notice when a part is renamed on
    // one side alone.
    ui::DeclaredScreens::RegisterScreenButton("Squad Display", "Team Main", "Squad Cards Button");
    ui::DeclaredScreens::RegisterScreenButton("Player Stats", "Team Main", "Squad Stats Button");
    ui::DeclaredScreens::RegisterScreenButton("Squad Info", "Team Main", "Squad Club Info Button");
}

// Follows the squad's pattern. Just YouthAcademyPanel is registered by kind; the other two go in
// by name and have buttons on "Youth Academy" declared for them below.
void RegisterAcademyScreens()
{
    YouthAcademyPanel::Register();
    AcademyManager_Panel::Register();
    TrainingGroundYouth_Panel::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::YouthAcademyPanel, [](host::GameObject* parent, bool landscape) {
        return YouthAcademyPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", [](host::GameObject* parent, bool landscape) { return AcademyManager_Panel::Create(parent, landscape); });
    GameHubScene::RegisterScreen("MainNav", [](host::GameObject* parent, bool landscape) {
        return TrainingGroundYouth_Panel::Create(parent, landscape);
    });
    ui::DeclaredScreens::RegisterScreenButton("Academy Manager", "Youth Academy", "Youth Manager Button");
    ui::DeclaredScreens::RegisterScreenButton("Training And Academy", "Youth Academy", "Youth Training Button");
}

} // namespace

// A new club screen needs its class's Register call here or in a helper, a factory if the hub is
// to create it, and a button entry if it is opened from another screen.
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
    RegisterSquadScreens();
    RegisterAcademyScreens();
    // Both classes declare themselves here, but just the overview is given a hub factory in this
    // function.
    ClubOverviewPanel::Register();
    TargetsExpectationsPanel::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::ClubOverviewPanel, [](host::GameObject* parent, bool landscape) {
        return ClubOverviewPanel::Create(parent, landscape);
    });
    // The three screens opened from "Finances"; each has its factory registered above.
    ui::DeclaredScreens::RegisterScreenButton("Finance Breakdown", "Finances", "Finances Breakdown Button");
    ui::DeclaredScreens::RegisterScreenButton("Budgets", "Finances", "Finances Budgets Button");
    ui::DeclaredScreens::RegisterScreenButton("Investments", "Finances", "Finances Investments Button");
}

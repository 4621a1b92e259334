#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class Avatar;
class ClubBadge;
namespace host {
class Button;
class GameObject;
class Text;
}

// The board's budgets for the user's club: the board's mood, the wage budget with its cap, the
// available funds, what is committed and projected; money moves between wages and funds in steps
// of 5 % of the weekly wage budget.
class BudgetsPanel : public BasePanel {
public:
    // Seconds the arrows of a move stay up.
    static constexpr float ArrowSeconds = 2.0f;

    // Configured.
    ClubBadge* clubBadge = nullptr;
    host::Text* clubName = nullptr;
    host::Text* stadiumName = nullptr;
    Avatar* boardAvatar = nullptr;
    std::vector<host::GameObject*> staffMoraleStates;
    host::Text* moodText = nullptr;
    host::GameObject* moodUpImg = nullptr;
    host::GameObject* moodDownImg = nullptr;
    host::GameObject* moodLevelImg = nullptr;
    host::Text* financialHealth = nullptr;
    host::Text* rating = nullptr;
    host::Text* initialWageBudget = nullptr;
    host::Text* wageBudgetCapStr = nullptr;
    host::Text* weeklyWageBudget = nullptr;
    host::Text* maxWageBudget = nullptr;
    host::Text* annualWageBudget = nullptr;
    host::Text* totalAvailableFundsBudget = nullptr;
    host::Text* totalAnnualBudget = nullptr;
    host::Text* remainingWage = nullptr;
    host::Text* remainingAF = nullptr;
    host::Text* playerWages = nullptr;
    host::Text* staffWages = nullptr;
    host::Text* totalWeeklyWages = nullptr;
    host::Text* commitedAnnualBonusTitle = nullptr;
    host::Text* commitedAnnualBonus = nullptr;
    host::Text* projectedAnnualWage = nullptr;
    host::Text* fundsSpent = nullptr;
    host::Text* projectedAnnualSpend = nullptr;
    host::Text* projectedSurplusDeficit = nullptr;
    host::Text* transferFeeText = nullptr;
    // Each may be absent.
    Avatar* finanaceAvatar = nullptr;
    host::GameObject* financeSilhouetteAvatar = nullptr;
    std::vector<host::GameObject*> showOnWageIncrease;
    std::vector<host::GameObject*> showOnFundsIncrease;
    host::Button* raiseFinancesBtn = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::BudgetsPanel; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void UpdateFinanceData();
    void OnMoveToWageBudget();
    void OnMoveToAvailableFunds();
    void OnMeetTheBoard();

    float TimeToRemoveArrows() const { return timeToRemoveArrows; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static BudgetsPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    void ShowArrows(bool wageIncrease);
    void HideArrows();
    void SetRaiseFinancesButton();
    void SetBoardMood();

    float timeToRemoveArrows = 0.0f;
};

#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class Avatar;
class Club;
class ClubBadge;
class ProfitLossTextColour;
class RatingColour;
class TargetsExpectationsPanel;
namespace host {
class GameObject;
class Text;
} // namespace host

// The board screen: the club, the board's style, ownership, mood and face, the season's target and
// where the club stands, the budgets, the finances and the board's confidence, with the board's
// targets; buttons to meet the board, open the manager and ask for more money.
class BoardOfDirectorsPanel : public BasePanel {
public:
    static constexpr const char* ScreenName = "The Board - Main";

    // Configured; those marked may be absent.
    ClubBadge* clubBadge = nullptr;
    host::Text* clubName = nullptr;
    host::Text* style = nullptr;
    host::Text* moodText = nullptr;
    host::Text* ownershipType = nullptr; // may be absent
    host::GameObject* moodUpImg = nullptr;
    host::GameObject* moodDownImg = nullptr;
    host::GameObject* moodLevelImg = nullptr;
    host::Text* playingStyle = nullptr;
    Avatar* boardAvatar = nullptr; // may be absent
    std::vector<host::GameObject*> staffMoraleStates;
    host::Text* seasonTargetText1 = nullptr;
    host::Text* seasonTargetText2 = nullptr;
    host::GameObject* FormImgUp = nullptr;
    host::GameObject* FormImgDown = nullptr;
    host::GameObject* FormImgLevel = nullptr;
    ProfitLossTextColour* wageBudgetCol = nullptr;
    ProfitLossTextColour* currentWageCol = nullptr;
    ProfitLossTextColour* transferBudgetCol = nullptr;
    ProfitLossTextColour* transferSpentCol = nullptr;
    host::Text* profitLoss = nullptr;
    host::Text* bankBalance = nullptr;
    host::Text* revenue = nullptr;
    host::Text* financialHealth = nullptr;
    host::Text* transferFeeText = nullptr;
    RatingColour* confidenceYouCol = nullptr;
    RatingColour* confidenceManagerCol = nullptr;
    RatingColour* confidenceFinanceCol = nullptr;
    RatingColour* reputationCol = nullptr; // may be absent
    TargetsExpectationsPanel* targetsExpectations = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::BoardOfDirectorsPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void MeetTheBoard();
    void OnClickManager();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static BoardOfDirectorsPanel* Create(host::GameObject* parent, bool landscape);

private:
    void Fill(Club& club);
    void ShowBudgets(const Club& club);
    void ShowFinances(Club& club);
};

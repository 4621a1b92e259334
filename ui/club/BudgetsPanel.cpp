/*
 * Shows the club's wage and transfer budgets and lets the user move money between them. The card
 * functions declare named parts, and Create looks those names up to fill the panel's fields.
 * BringIn refreshes the figures when the panel manager opens the screen. The two move handlers
 * test a step against the limits, ask the FinanceController to make it, refresh the figures and,
 * on success, show arrows that Update hides again after a while.
 */
#include "ui/club/BudgetsPanel.h"

#include "host/core/Color.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/StaffController.h"
#include "ui/club/BoardMood.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/FinanceFigures.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <array>

namespace {

using BoardMood::Mark;
using BoardMood::WithMarks;
using ClubScreenParts::Row;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Null before the game controller exists or while the user has no club; every caller returns early
// then.
Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

Part BoardCard(host::Vector2 min, host::Vector2 max, bool landscape)
{
    // The faces and names at the top, the mood and the board's figures below.
    const float facesBottom = landscape ? 0.55f : 0.45f;
    // What lies under the faces is placed from facesBottom. In landscape, 0.55 puts the mood row
    // at 0.42 to 0.53 and ends the figures at 0.41; in portrait, 0.45 gives 0.32 to 0.43 and 0.31.
    // The silhouette lies inside the finance face, where Create also puts the avatar, so only one
    // of them may show at a time.
    return MakePart(PartKind::Image, "Budgets Board", Between(min, max)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, "Budgets Club Name", Between({0.02f, 0.88f}, {0.98f, 0.98f})).Style("Body"),
        MakePart(PartKind::Text, "Budgets Stadium Name", Between({0.02f, 0.78f}, {0.98f, 0.88f})).Style("Body"),
        MakePart(PartKind::Rect, "Budgets Board Face", Between({0.05f, facesBottom}, {0.45f, 0.77f})),
        MakePart(PartKind::Rect, "Budgets Finance Face", Between({0.55f, facesBottom}, {0.95f, 0.77f})).Children({
            MakePart(PartKind::Image, "Budgets Finance Silhouette", Between({0.3f, 0.1f}, {0.7f, 0.9f})).Sprite("RoundedPanel").Style("Scrim"),
        }),
        BoardMood::Row("Budgets", Between({0.02f, facesBottom - 0.13f}, {0.98f, facesBottom - 0.02f})),
        ClubScreenParts::Card("Budgets Board Figures", {0.02f, 0.02f}, {0.98f, facesBottom - 0.14f},
                              {Row("Budgets Health Row", "Financial Health", {"Budgets Health"}),
                               Row("Budgets Rating Row", "FinBoardFinanceConfidence", {"Budgets Rating"})}),
    });
}

// The bonus row has an empty label because UpdateFinanceData writes a title with the percentage in
// it. Create finds that title as "Budgets Bonus Row Label", so renaming the row breaks the
// look-up.
Part WagesCard(host::Vector2 min, host::Vector2 max)
{
    return ClubScreenParts::Card(
        "Budgets Wages", min, max,
        {Row("Budgets Initial Wage Row", "FinInitialWageBudget", {"Budgets Initial Wage"}),
         Row("Budgets Cap Row", "FinWageCap", {"Budgets Cap"}),
         WithMarks(Row("Budgets Weekly Wage Row", "FinWeeklyWageBudget", {"Budgets Weekly Wage"}),
                   {Mark("Budgets Wage Up", "\u25B2"), Mark("Budgets Wage Down", "\u25BC")}),
         Row("Budgets Max Wage Row", "FinMaxWageBudget", {"Budgets Max Wage"}),
         Row("Budgets Annual Wage Row", "FinAnnualWageBudget", {"Budgets Annual Wage"}),
         Row("Budgets Remaining Wage Row", "FinWageBudgetLeft", {"Budgets Remaining Wage"}),
         Row("Budgets Player Wages Row", "FinPlayerWages", {"Budgets Player Wages"}),
         Row("Budgets Staff Wages Row", "FinStaffWages", {"Budgets Staff Wages"}),
         Row("Budgets Weekly Wages Row", "FinTotalWeeklyWages", {"Budgets Weekly Wages"}),
         Row("Budgets Bonus Row", "", {"Budgets Bonus"}),
         Row("Budgets Projected Wage Row", "FinProjectedAnnualWage", {"Budgets Projected Wage"})});
}

// The transfer fee line is a plain text across the card, not a label with a value, as its
// percentage is part of the sentence.
Part FundsCard(host::Vector2 min, host::Vector2 max)
{
    return ClubScreenParts::Card(
        "Budgets Funds", min, max,
        {WithMarks(Row("Budgets Available Funds Row", "FinAvailableFunds", {"Budgets Available Funds"}),
                   {Mark("Budgets Funds Up", "\u25B2"), Mark("Budgets Funds Down", "\u25BC")}),
         Row("Budgets Annual Budget Row", "FinTotalAnnualBudget", {"Budgets Annual Budget"}),
         Row("Budgets Remaining Funds Row", "FinFundsLeft", {"Budgets Remaining Funds"}),
         Row("Budgets Funds Spent Row", "FinFundsSpent", {"Budgets Funds Spent"}),
         Row("Budgets Projected Spend Row", "FinProjectedAnnualSpend", {"Budgets Projected Spend"}),
         Row("Budgets Surplus Row", "FinProjectedSurplus", {"Budgets Surplus"}),
         MakePart(PartKind::Text, "Budgets Transfer Fee", Between({0, 0}, {1, 1})).Style("Body")});
}

// Landscape sets the three cards side by side above a button row that ends at 0.12. Portrait
// stacks them, with funds from 0.1, wages from 0.33 and the board from 0.66, above buttons that
// end at 0.085.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    std::vector<Part> children{ClubScreenParts::TopBar("Budgets", "Budgets", landscape)};
    if (landscape) {
        children.push_back(BoardCard({0.02f, 0.14f}, {0.32f, top}, landscape));
        children.push_back(WagesCard({0.34f, 0.14f}, {0.66f, top}));
        children.push_back(FundsCard({0.68f, 0.14f}, {0.98f, top}));
    } else {
        children.push_back(BoardCard({0.02f, 0.66f}, {0.98f, top}, landscape));
        children.push_back(WagesCard({0.02f, 0.33f}, {0.98f, 0.65f}));
        children.push_back(FundsCard({0.02f, 0.1f}, {0.98f, 0.32f}));
    }
    for (Part& button : ClubScreenParts::ButtonRow({{"Budget To Wages", "BudgetToWages"},
                                                    {"Budget To Funds", "BudgetToFunds"},
                                                    {"Meet The Board", "MeetTheBoard"},
                                                    {"Raise Finances", "RaiseFinances"}},
                                                   {0.02f, 0.02f}, {0.98f, landscape ? 0.12f : 0.085f}))
        children.push_back(std::move(button));
    ui::ScreenLayout layout;
    layout.name = landscape ? "Budgets" : "BudgetsPort";
    layout.root = MakePart(PartKind::Image, "Budgets", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // These are the five names that Create binds; a button added here needs a handler there.
    layout.handlers = {"Budgets Back", "Budget To Wages", "Budget To Funds", "Meet The Board", "Raise Finances"};
    return layout;
}

void SetMoney(host::Text* text, int64_t amount) { text->SetText(Utils::GetFormattedCurrency(amount)); }

// Null entries are skipped, so a list may name a part that was not found.
void SetShown(const std::vector<host::GameObject*>& objects, bool shown)
{
    for (host::GameObject* object : objects)
        if (object) object->SetActive(shown);
}

} // namespace

// Each layout is made on the first call and then kept, so the returned reference stays valid for
// the rest of the run.
const ui::ScreenLayout& BudgetsPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void BudgetsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

BudgetsPanel* BudgetsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until every field and handler is set, so that Update cannot run on a
    // half-filled panel.
    root->SetActive(false);
    auto* panel = root->AddComponent<BudgetsPanel>();
    // Holds a reference to the local built, so it must not be kept beyond this function. The
    // button handlers below capture only the panel.
    auto text = [&built](const char* part) { return built.Get<host::Text>(part); };
    panel->clubBadge = built.Find("Budgets Badge")->AddComponent<ClubBadge>();
    panel->clubName = text("Budgets Club Name");
    panel->stadiumName = text("Budgets Stadium Name");
    panel->boardAvatar = Avatar::Create(built.Find("Budgets Board Face"), 110.0f);
    panel->finanaceAvatar = Avatar::Create(built.Find("Budgets Finance Face"), 110.0f);
    panel->financeSilhouetteAvatar = built.Find("Budgets Finance Silhouette");
    panel->staffMoraleStates = BoardMood::StateMarks(built, "Budgets");
    panel->moodText = text("Budgets Mood Text");
    panel->moodUpImg = built.Find("Budgets Mood Up");
    panel->moodDownImg = built.Find("Budgets Mood Down");
    panel->moodLevelImg = built.Find("Budgets Mood Level");
    panel->financialHealth = text("Budgets Health");
    panel->rating = text("Budgets Rating");
    panel->initialWageBudget = text("Budgets Initial Wage");
    panel->wageBudgetCapStr = text("Budgets Cap");
    panel->weeklyWageBudget = text("Budgets Weekly Wage");
    panel->maxWageBudget = text("Budgets Max Wage");
    panel->annualWageBudget = text("Budgets Annual Wage");
    panel->totalAvailableFundsBudget = text("Budgets Available Funds");
    panel->totalAnnualBudget = text("Budgets Annual Budget");
    panel->remainingWage = text("Budgets Remaining Wage");
    panel->remainingAF = text("Budgets Remaining Funds");
    panel->playerWages = text("Budgets Player Wages");
    panel->staffWages = text("Budgets Staff Wages");
    panel->totalWeeklyWages = text("Budgets Weekly Wages");
    panel->commitedAnnualBonusTitle = text("Budgets Bonus Row Label");
    panel->commitedAnnualBonus = text("Budgets Bonus");
    panel->projectedAnnualWage = text("Budgets Projected Wage");
    panel->fundsSpent = text("Budgets Funds Spent");
    panel->projectedAnnualSpend = text("Budgets Projected Spend");
    panel->projectedSurplusDeficit = text("Budgets Surplus");
    panel->transferFeeText = text("Budgets Transfer Fee");
    // A gain for one budget is a loss for the other, so each list pairs the up mark of one card
    // with the down mark of the other.
    panel->showOnWageIncrease = {built.Find("Budgets Wage Up"), built.Find("Budgets Funds Down")};
    panel->showOnFundsIncrease = {built.Find("Budgets Funds Up"), built.Find("Budgets Wage Down")};
    panel->raiseFinancesBtn = built.Get<host::Button>("Raise Finances");

    built.Bind("Budgets Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Budget To Wages", [panel] { panel->OnMoveToWageBudget(); });
    built.Bind("Budget To Funds", [panel] { panel->OnMoveToAvailableFunds(); });
    built.Bind("Meet The Board", [panel] { panel->OnMeetTheBoard(); });
    built.Bind("Raise Finances", [] { ClubScreenParts::Open("Investments"); });
    FitTexts(root);
    // Needs the two lists above, and runs before the root is activated so that no arrow shows at
    // first.
    panel->HideArrows();
    root->SetActive(true);
    return panel;
}

// Only a call from the manager refreshes the screen. Hiding the arrows drops any left from an
// earlier visit, and the button is set again because the game date may have moved on.
void BudgetsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    UpdateFinanceData();
    HideArrows();
    SetRaiseFinancesButton();
}

// Reads every figure afresh from the books, so it serves both for opening the screen and for
// showing the result of a move. Without a club the old texts stay.
void BudgetsPanel::UpdateFinanceData()
{
    Club* club = MyClub();
    if (!club) return;
    const FinanceController& books = club->GetFinanceController();
    clubBadge->SetBadge(club);
    clubName->SetText(club->_clubName);
    stadiumName->SetText(club->GetGroundName());
    boardAvatar->SetFromSeed(Avatar::GetSeedForBoard(club));
    // A club without a staff controller is treated as one without a commercial manager: the
    // silhouette takes the place of the face.
    Staff* commercial = club->_staffController ? club->_staffController->GetStaffMember(StaffType::CommercialManager) : nullptr;
    if (finanaceAvatar) {
        finanaceAvatar->gameObject()->SetActive(commercial != nullptr);
        if (commercial) finanaceAvatar->SetFromSeed(commercial->_avatarID);
    }
    if (financeSilhouetteAvatar) financeSilhouetteAvatar->SetActive(commercial == nullptr);
    SetBoardMood();
    financialHealth->SetText(FinanceFigures::HealthText(books));
    financialHealth->SetColor(FinanceController::GetFinancialHealthStringColour(books._financialHealth));
    rating->SetText(std::to_string(books.GetFinancialConfidence()));
    const int32_t initialWeekly = books.GetInitialWeeklyWageBudget();
    SetMoney(initialWageBudget, initialWeekly);
    wageBudgetCapStr->SetText(books.GetWageCapMultiplierText());
    SetMoney(weeklyWageBudget, books.GetWeeklyWageBudget());
    // The highest weekly wage budget the cap allows, the same product that OnMoveToWageBudget
    // tests against. A multiplier of 1.5 on 100,000 gives 150,000.
    SetMoney(maxWageBudget, FinanceFigures::WholeUnits(static_cast<double>(books.GetWageCapMultiplier()) * initialWeekly));
    SetMoney(annualWageBudget, books.GetTotalWageBudget());
    SetMoney(totalAvailableFundsBudget, books._transferBudget);
    // The cast comes before the sum, so the addition is done in 64 bits. The surplus below starts
    // from the same total.
    const int64_t annualBudget = static_cast<int64_t>(books.GetTotalWageBudget()) + books._transferBudget;
    SetMoney(totalAnnualBudget, annualBudget);
    // Goes below zero when the weekly bill is higher than the weekly budget.
    SetMoney(remainingWage, static_cast<int64_t>(books.GetWeeklyWageBudget()) - books.GetTotalWageBill(true));
    SetMoney(remainingAF, books.GetRemainingTransferBudget(true));
    SetMoney(playerWages, books.GetTotalPlayerWageBill(true));
    SetMoney(staffWages, club->_staffController ? club->_staffController->GetTotalStaffWage() : 0);
    SetMoney(totalWeeklyWages, books.GetTotalWageBill(true));
    const TRVUser* user = World::CurrentUser();
    // Turns a fraction into a percentage, so 0.25 reads as 25. Without a user it is 0.
    const double bonus = user ? static_cast<double>(user->hittingTargetBonus) * 100.0 : 0.0;
    commitedAnnualBonusTitle->SetText(Utils::StringFormat(host::Localisation::Get("ComittededBonusPercentage"), FinanceFigures::WholeUnits(bonus)));
    SetMoney(commitedAnnualBonus, books.GetEndOfSeasoRewardBonus());
    SetMoney(projectedAnnualWage, books.GetProjectedAnnualWage());
    // Worked out from what is left: a budget of 500,000 with 320,000 remaining means 180,000
    // spent.
    SetMoney(fundsSpent, static_cast<int64_t>(books._transferBudget) - books.GetRemainingTransferBudget(true));
    SetMoney(projectedAnnualSpend, books.GetProjectedAnnualSpend());
    const int64_t surplus = annualBudget - books.GetProjectedAnnualSpend();
    SetMoney(projectedSurplusDeficit, surplus);
    // Set on each refresh in both cases, or the red of an earlier deficit would stay after the
    // figure recovers. A surplus of exactly 0 is black.
    projectedSurplusDeficit->SetColor(surplus < 0 ? host::Color::FromBytes(0xCD, 0x04, 0x00) : host::Color::Black());
    const double reinvest = static_cast<double>(FinanceController::GetFinancialHealthModifier(FinanceController::FinancialHealthMod::TransferReinvest, club)) * 100.0;
    transferFeeText->SetText(Utils::StringFormat(host::Localisation::Get("BoardAllowPerOfTransferFee"), FinanceFigures::WholeUnits(reinvest)));
}

// Without a user the mood row keeps what it last showed.
void BudgetsPanel::SetBoardMood()
{
    const TRVUser* user = World::CurrentUser();
    if (!user) return;
    BoardMood::Show(user->userMoraleData, moodText, staffMoraleStates, moodUpImg, moodDownImg, moodLevelImg);
}

// Raises the weekly wage budget by 5% of the initial one and pays for a full year of it from the
// transfer budget. With an initial 100,000 the step is 5,000 a week and the amount moved is 5,000
// * 52 = 260,000. The step comes from the initial budget and not the current one, so repeated
// presses do not compound.
void BudgetsPanel::OnMoveToWageBudget()
{
    Club* club = MyClub();
    if (!club) return;
    FinanceController& books = club->GetFinanceController();
    const double initialWeekly = books.GetInitialWeeklyWageBudget();
    const double step = 0.05 * initialWeekly;
    const auto amount = static_cast<int32_t>(FinanceFigures::WholeUnits(step * 52));
    // Both limits may be met exactly. The first compares yearly sums and the second weekly ones:
    // with a cap of 1.5 on 100,000, a budget of 145,000 may still rise to 150,000, but 146,000 may
    // not rise to 151,000.
    const bool allowed = books.GetRemainingTransferBudget(true) - step * 52 >= 0 &&
                         books.GetWeeklyWageBudget() + step <= books.GetWageCapMultiplier() * initialWeekly;
    // The books have the last word: a refusal there is no move either.
    const bool moved = allowed && books.TransferToWageBudget(amount, false);
    // Runs after a refusal too, so the screen shows what the books hold either way; only the
    // arrows depend on the move.
    UpdateFinanceData();
    if (moved) ShowArrows(true);
    club->CheckBudgets(false);
}

// The reverse of OnMoveToWageBudget, with the same step and the same 52 weeks. With a weekly
// budget of 100,000 and a step of 5,000, a wage bill of 95,000 still allows the move and one of
// 96,000 blocks it.
void BudgetsPanel::OnMoveToAvailableFunds()
{
    Club* club = MyClub();
    if (!club) return;
    FinanceController& books = club->GetFinanceController();
    const double step = 0.05 * books.GetInitialWeeklyWageBudget();
    const auto amount = static_cast<int32_t>(FinanceFigures::WholeUnits(step * 52));
    // The wage budget may not drop below what the club already pays.
    const bool allowed = books.GetWeeklyWageBudget() - step >= books.GetTotalWageBill(true);
    // The books are asked only when the check above passes, and they can still refuse, in which
    // case no arrows appear.
    const bool moved = allowed && books.WageToTransferBudget(amount);
    UpdateFinanceData();
    if (moved) ShowArrows(false);
    club->CheckBudgets(false);
}

// Does nothing without a club or a panel manager. It changes no budget itself, so no refresh
// follows.
void BudgetsPanel::OnMeetTheBoard()
{
    Club* club = MyClub();
    if (!club || !PanelManager::Instance) return;
    PanelManager::Instance->ShowTickerTapeMessage(club, static_cast<int32_t>(TickerTapePanelType::TalkToBoardIntro), "", "ButtonOkay", -1,
                                                  -1, -1, -1, true);
}

// Sets both lists each time, so a move the other way while arrows are showing turns them round
// instead of showing all four. The countdown starts again from the full time.
void BudgetsPanel::ShowArrows(bool wageIncrease)
{
    SetShown(showOnWageIncrease, wageIncrease);
    SetShown(showOnFundsIncrease, !wageIncrease);
    timeToRemoveArrows = ArrowSeconds;
}

// Clearing the timer also stops the countdown in Update.
void BudgetsPanel::HideArrows()
{
    SetShown(showOnWageIncrease, false);
    SetShown(showOnFundsIncrease, false);
    timeToRemoveArrows = 0.0f;
}

// Depends on the game date. While investments are closed, landscape removes the button and
// portrait keeps it in place but not pressable.
void BudgetsPanel::SetRaiseFinancesButton()
{
    if (!raiseFinancesBtn) return;
    const bool open = !FinanceFigures::InvestmentsClosed(DateManager::gameDate);
    if (DataManager::Landscape) raiseFinancesBtn->gameObject()->SetActive(open);
    else raiseFinancesBtn->SetInteractable(open);
}

void BudgetsPanel::Update()
{
    BasePanel::Update();
    // Zero means that no arrows are waiting to be hidden, so most of the work is skipped in
    // ordinary frames.
    if (timeToRemoveArrows <= 0) return;
    timeToRemoveArrows -= host::Time::deltaTime;
    // The frame that uses up the remaining time hides the arrows, and HideArrows sets a timer that
    // fell below zero back to 0.
    if (timeToRemoveArrows <= 0) HideArrows();
}

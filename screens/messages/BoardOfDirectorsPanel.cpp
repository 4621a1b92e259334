/*
 * Builds the board screen out of named parts and fills it from the user's club. The wide and the
 * tall layout use the same cards and differ mainly in their frames. Create builds one of them,
 * finds its parts by name and keeps the pointers on the panel, so a part renamed in a card must be
 * renamed in Create as well. When the manager brings the screen in, Fill writes the club's
 * details, the mood and the form marks, then hands over to the budget and the finance steps.
 */
#include "screens/messages/BoardOfDirectorsPanel.h"

#include "screens/career/Staff_Panel.h"
#include "ui/club/BoardMood.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/FinanceFigures.h"
#include "ui/club/TargetsExpectationsPanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ProfitLossTextColour.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"

#include <string>

namespace {

using BoardMood::Mark;
using BoardMood::WithMarks;
using ClubScreenParts::RatedRow;
using ClubScreenParts::Row;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Lower left and upper right corners as fractions, with y growing upwards. FramesFor fills them by
// position, so the order of these members must match the order of its two lists.
struct Frames {
    host::Vector2 boardMin, boardMax, seasonMin, seasonMax, financeMin, financeMax;
    host::Vector2 confidenceMin, confidenceMax, targetsMin, targetsMax, buttonsMin, buttonsMax;
};

// Three columns in the wide layout (the board; the season and the money; confidence and the
// targets), one over another in the tall one.
Frames FramesFor(bool landscape)
{
    // The cards hang a small gap below the top bar, whose lower edge depends on the orientation.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    // The middle and right columns are split by distances from the top: the season card is 0.2
    // high and the finances end at top - 0.21, which leaves a gap of 0.01. The confidence card is
    // 0.3 high and the targets end at top - 0.31 in the same way. The buttons end at 0.12, below
    // the columns that start at 0.14.
    if (landscape)
        return {{0.02f, 0.14f}, {0.32f, top}, {0.34f, top - 0.2f}, {0.66f, top}, {0.34f, 0.14f}, {0.66f, top - 0.21f},
                {0.68f, top - 0.3f}, {0.98f, top}, {0.68f, 0.14f}, {0.98f, top - 0.31f}, {0.02f, 0.02f}, {0.98f, 0.12f}};
    // Only the board card stretches with the bar here; the other frames are fixed and fill 0.02 to
    // 0.745. The card starts at 0.75, so the bar's lower edge has to stay above 0.765 or the card
    // has no height left.
    return {{0.02f, 0.75f}, {0.98f, top}, {0.02f, 0.67f}, {0.98f, 0.745f}, {0.02f, 0.42f}, {0.98f, 0.665f},
            {0.02f, 0.3f}, {0.98f, 0.415f}, {0.02f, 0.095f}, {0.98f, 0.295f}, {0.02f, 0.02f}, {0.98f, 0.085f}};
}

// The inner places are fractions of the card, not of the screen. The face is an empty holder in
// which Create puts the avatar, and the names in braces belong to the value texts that Create
// looks up.
Part BoardCard(const Frames& f)
{
    return MakePart(PartKind::Image, "Board Card", Between(f.boardMin, f.boardMax)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, "Board Club Name", Between({0.02f, 0.88f}, {0.98f, 0.98f})).Style("Body"),
        MakePart(PartKind::Rect, "Board Face", Between({0.3f, 0.5f}, {0.7f, 0.87f})),
        BoardMood::Row("Board", Between({0.02f, 0.38f}, {0.98f, 0.49f})),
        ClubScreenParts::Card("Board Figures", {0.02f, 0.02f}, {0.98f, 0.37f},
                              {Row("Board Style Row", "BoardScreenStyle", {"Board Style"}),
                               Row("Board Ownership Row", "BoardScreenOwnership", {"Board Ownership"}),
                               Row("Board Playing Style Row", "PlayingStyle", {"Board Playing Style"})}),
    });
}

// The position row carries three marks, a triangle up, a triangle down and a square. Fill leaves
// one of them shown, according to the difference between the real and the expected rank.
Part SeasonCard(const Frames& f)
{
    return ClubScreenParts::Card("Board Season", f.seasonMin, f.seasonMax,
                                 {Row("Board Target Row", "BoardScreenTarget", {"Board Target"}),
                                  WithMarks(Row("Board Position Row", "BoardScreenPosition", {"Board Position"}),
                                            {Mark("Board Form Up", "\u25B2"), Mark("Board Form Down", "\u25BC"),
                                             Mark("Board Form Level", "\u25A0")})});
}

// The last entry is a plain text without a term, because ShowFinances writes the whole sentence
// with the percentage in it.
Part FinanceCard(const Frames& f)
{
    return ClubScreenParts::Card("Board Finances", f.financeMin, f.financeMax,
                                 {Row("Board Wage Budget Row", "FinWageBudgetLeft", {"Board Wage Budget"}),
                                  Row("Board Wages Row", "FinTotalWeeklyWages", {"Board Wages"}),
                                  Row("Board Funds Row", "FinFundsLeft", {"Board Funds"}),
                                  Row("Board Funds Spent Row", "FinFundsSpent", {"Board Funds Spent"}),
                                  Row("Board Net Row", "FinNet", {"Board Net"}),
                                  Row("Board Balance Row", "FinBalance", {"Board Balance"}),
                                  Row("Board Revenue Row", "FinRevenue", {"Board Revenue"}),
                                  Row("Board Health Row", "Financial Health", {"Board Health"}),
                                  MakePart(PartKind::Text, "Board Transfer Fee", Between({0, 0}, {1, 1})).Style("Body")});
}

// These rows hold ratings, not plain texts: Create fetches each by its last name through
// RatedCell, and ShowFinances sets the numbers.
Part ConfidenceCard(const Frames& f)
{
    return ClubScreenParts::Card("Board Confidence", f.confidenceMin, f.confidenceMax,
                                 {RatedRow("Board You Row", "BoardConfidenceInYou", "Board You"),
                                  RatedRow("Board Manager Row", "BoardConfidenceInManager", "Board Manager"),
                                  RatedRow("Board Finance Row", "FinBoardFinanceConfidence", "Board Finance"),
                                  RatedRow("Board Reputation Row", "Reputation", "Board Reputation")});
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const Frames f = FramesFor(landscape);
    std::vector<Part> children{ClubScreenParts::TopBar("Board", "The Board - Main", landscape), BoardCard(f), SeasonCard(f),
                               FinanceCard(f), ConfidenceCard(f),
                               MakePart(PartKind::Rect, "Board Targets", Between(f.targetsMin, f.targetsMax))};
    // The loop takes the buttons by reference so that they can be moved, not copied, into the
    // children. The row returned by the call lives until the loop ends.
    for (Part& button : ClubScreenParts::ButtonRow(
             {{"Board Meet", "MeetTheBoard"}, {"Board Manager Button", "Manager"}, {"Board Budget Button", "BoardScreenAskForFunds"}},
             f.buttonsMin, f.buttonsMax))
        children.push_back(std::move(button));
    ui::ScreenLayout layout;
    // Both layouts get registered, so each carries a name of its own, while the root part has the
    // same screen name in both.
    layout.name = landscape ? "BoardOfDirectors" : "BoardOfDirectorsPort";
    layout.root = MakePart(PartKind::Image, BoardOfDirectorsPanel::ScreenName, ui::Fill()).Style("Backdrop").Children(std::move(children));
    // The short card of the tall layout keeps the face beside the mood, not over it.
    if (!landscape)
        layout.portrait = {{"Board Face", Between({0.02f, 0.4f}, {0.3f, 0.87f})}, {"Board Mood", Between({0.32f, 0.5f}, {0.98f, 0.75f})}};
    // These are the four names that Create binds to actions; a new button needs an entry here and
    // a Bind there.
    layout.handlers = {"Board Back", "Board Meet", "Board Manager Button", "Board Budget Button"};
    return layout;
}

// Puts the colouring component on the object that already holds the text and points it at that
// text, so that ShowBudgets can later set number and colour through one SetAmount call. The part
// must exist in the layout, as the result of Find is used unchecked.
ProfitLossTextColour* Amount(const ui::BuiltLayout& built, const char* part)
{
    auto* colour = built.Find(part)->AddComponent<ProfitLossTextColour>();
    colour->amountText = built.Get<host::Text>(part);
    return colour;
}

// Turns a model value into the 32-bit whole number a rating takes: first to whole units, then
// clamped, so that a huge value cannot overflow in the conversion.
int32_t Whole(double value) { return FinanceFigures::Clamp32(FinanceFigures::WholeUnits(value)); }

} // namespace

// Both layouts are made on the first call, whichever is asked for, and live until the program
// ends, so the returned reference can be kept.
const ui::ScreenLayout& BoardOfDirectorsPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void BoardOfDirectorsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

BoardOfDirectorsPanel* BoardOfDirectorsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while components are added and pointers set, so that nothing wakes
    // on a half-wired panel; it is switched on at the end.
    root->SetActive(false);
    auto* panel = root->AddComponent<BoardOfDirectorsPanel>();
    // This helper refers to the local build result and is used only inside Create. The button
    // actions below outlive Create and therefore capture the panel pointer by value.
    auto text = [&built](const char* part) { return built.Get<host::Text>(part); };
    panel->clubBadge = built.Find("Board Badge")->AddComponent<ClubBadge>();
    panel->clubName = text("Board Club Name");
    panel->style = text("Board Style");
    panel->ownershipType = text("Board Ownership");
    panel->boardAvatar = Avatar::Create(built.Find("Board Face"), 110.0f);
    panel->staffMoraleStates = BoardMood::StateMarks(built, "Board");
    panel->moodText = text("Board Mood Text");
    panel->moodUpImg = built.Find("Board Mood Up");
    panel->moodDownImg = built.Find("Board Mood Down");
    panel->moodLevelImg = built.Find("Board Mood Level");
    panel->playingStyle = text("Board Playing Style");
    panel->seasonTargetText1 = text("Board Target");
    panel->seasonTargetText2 = text("Board Position");
    panel->FormImgUp = built.Find("Board Form Up");
    panel->FormImgDown = built.Find("Board Form Down");
    panel->FormImgLevel = built.Find("Board Form Level");
    panel->wageBudgetCol = Amount(built, "Board Wage Budget");
    panel->currentWageCol = Amount(built, "Board Wages");
    panel->transferBudgetCol = Amount(built, "Board Funds");
    panel->transferSpentCol = Amount(built, "Board Funds Spent");
    panel->profitLoss = text("Board Net");
    panel->bankBalance = text("Board Balance");
    panel->revenue = text("Board Revenue");
    panel->financialHealth = text("Board Health");
    panel->transferFeeText = text("Board Transfer Fee");
    panel->confidenceYouCol = ClubScreenParts::RatedCell(built, "Board You");
    panel->confidenceManagerCol = ClubScreenParts::RatedCell(built, "Board Manager");
    panel->confidenceFinanceCol = ClubScreenParts::RatedCell(built, "Board Finance");
    panel->reputationCol = ClubScreenParts::RatedCell(built, "Board Reputation");
    panel->targetsExpectations = TargetsExpectationsPanel::Create(built.Find("Board Targets"), landscape);
    built.Bind("Board Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Board Meet", [panel] { panel->MeetTheBoard(); });
    built.Bind("Board Manager Button", [panel] { panel->OnClickManager(); });
    // Needs no panel: it opens the request pop-up by its screen kind.
    built.Bind("Board Budget Button", [] { ClubScreenParts::Open(ui::ScreenKind::BudgetIncreasePopUp, "of the budget requests"); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

// The base class runs in either case, but the figures are refreshed only when the manager makes
// the call. Without a club the screen keeps what it showed before.
void BoardOfDirectorsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (Club* club = World::MyClub()) Fill(*club);
}

void BoardOfDirectorsPanel::Fill(Club& club)
{
    clubBadge->SetBadge(&club);
    ClubScreenParts::SetText(clubName, club._clubName);
    ClubScreenParts::SetText(style, club.GetBoardStyleString());
    // The mood belongs to the user, not to the club; with no current user the mood text and marks
    // stay as they were.
    if (const TRVUser* user = World::CurrentUser())
        BoardMood::Show(user->userMoraleData, moodText, staffMoraleStates, moodUpImg, moodDownImg, moodLevelImg);
    ClubScreenParts::SetText(ownershipType, club.GetBoardTypeString());
    if (boardAvatar) boardAvatar->SetFromSeed(Avatar::GetSeedForBoard(&club));
    ClubScreenParts::SetText(playingStyle, Utils::GetPlayingStyleString(static_cast<int>(club._playingStyle)));
    ClubScreenParts::SetText(seasonTargetText1, club.GetExpectedFinishAsString());
    ClubScreenParts::SetText(seasonTargetText2, club.GetCurrentPositionString());
    // A rank below the expected one's number stands above it in the table.
    const int difference = club.GetRankDifference();
    // With an expected rank of 8 and a real rank of 5 the difference is -3 and the up mark shows;
    // at 11 it is 3 and the down mark shows. The three tests exclude one another, so two marks
    // never show together.
    ClubScreenParts::SetShown(FormImgUp, difference < 0);
    ClubScreenParts::SetShown(FormImgDown, difference > 0);
    ClubScreenParts::SetShown(FormImgLevel, difference == 0);
    ShowBudgets(club);
    ShowFinances(club);
    if (targetsExpectations) targetsExpectations->UpdatePanel();
}

// The remaining transfer money is read once and used twice, for its own row and for working out
// the sum spent, so that the two rows agree.
void BoardOfDirectorsPanel::ShowBudgets(const Club& club)
{
    const FinanceController& books = club.GetFinanceController();
    const int32_t fundsLeft = books.GetRemainingTransferBudget(true);
    wageBudgetCol->SetAmount(books.GetRemainingWageBudget(true));
    currentWageCol->SetAmount(books.GetTotalWageBill(true));
    transferBudgetCol->SetAmount(fundsLeft);
    // Spent is the budget less what is left: 5,000,000 with 3,200,000 left gives 1,800,000. The
    // subtraction runs in 64 bits because a negative remainder could push the result past the
    // 32-bit range; the clamp then brings it back.
    transferSpentCol->SetAmount(FinanceFigures::Clamp32(static_cast<int64_t>(books._transferBudget) - fundsLeft));
}

void BoardOfDirectorsPanel::ShowFinances(Club& club)
{
    const FinanceController& books = club.GetFinanceController();
    ClubScreenParts::SetMoney(profitLoss, books.GetAnnualNet());
    ClubScreenParts::SetMoney(bankBalance, books._balance);
    ClubScreenParts::SetMoney(revenue, books.GetAnnualIncome());
    // The health text takes both its words and its colour from the books, so they are set
    // together.
    if (financialHealth) {
        financialHealth->SetText(FinanceFigures::HealthText(books));
        financialHealth->SetColor(FinanceController::GetFinancialHealthStringColour(books._financialHealth));
    }
    if (reputationCol) reputationCol->SetRating(Whole(club.GetClubAttractiveness()));
    // The modifier is a fraction and the sentence needs a percentage: 0.75 becomes 75. The number
    // then goes into the placeholder of the localised text.
    const double reinvest = static_cast<double>(FinanceController::GetFinancialHealthModifier(FinanceController::FinancialHealthMod::TransferReinvest, &club)) * 100.0;
    ClubScreenParts::SetText(transferFeeText, Utils::StringFormat(host::Localisation::Get("BoardAllowPerOfTransferFee"), FinanceFigures::WholeUnits(reinvest)));
    // These two ratings come from the user's morale data and keep their old values without a user.
    // The finance rating below comes from the club's books and is set regardless.
    if (const TRVUser* user = World::CurrentUser()) {
        confidenceYouCol->SetRating(Whole(user->userMoraleData.BoardConfidenceInYou()));
        confidenceManagerCol->SetRating(Whole(user->userMoraleData.BoardConfidenceInManager()));
    }
    confidenceFinanceCol->SetRating(books.GetFinancialConfidence());
}

// Starts the talk as a ticker tape message with a single okay text. Without a club or a panel
// manager the button does nothing.
void BoardOfDirectorsPanel::MeetTheBoard()
{
    Club* club = World::MyClub();
    if (!club || !PanelManager::Instance) return;
    PanelManager::Instance->ShowTickerTapeMessage(club, static_cast<int32_t>(TickerTapePanelType::TalkToBoardIntro), "", "ButtonOkay", -1,
                                                  -1, -1, -1, true);
}

void BoardOfDirectorsPanel::OnClickManager()
{
    Club* club = World::MyClub();
    // The cast gives null when the manager's staff panel is missing or of another type, and the
    // press is then ignored.
    auto* staff = PanelManager::Instance ? dynamic_cast<Staff_Panel*>(PanelManager::Instance->GetStaffPanel()) : nullptr;
    if (!staff || !club) return;
    // The panel must get the club before a staff member is picked, since the index that follows
    // refers to the staff it was set up with.
    staff->SetUpForClub(club);
    staff->OnClickStaffMember(0);
}

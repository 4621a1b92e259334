/*
 * Shows the money of the user's club on one screen: a summary card, a card setting income streams
 * against last season, and a row of buttons to related screens. MakeLayout describes the widgets
 * for each orientation, Create builds them and keeps pointers found by part name, and Fill copies
 * the figures in. Fill runs from BringIn, so the screen is a snapshot of that moment and does not
 * follow later changes. Most amounts come from the club's FinanceController; board confidence and
 * the ticket price come from the current user.
 */
#include "ui/club/FinancesPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/FinanceFigures.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ProfitLossTextColour.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

namespace {

using ClubScreenParts::Row;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Describes the screen without creating anything. In landscape the two cards stand side by side,
// split around x 0.43; in portrait the summary sits above the streams, split around y 0.51.
ui::ScreenLayout MakeLayout(bool landscape)
{
    // Leaves a gap of 0.015 under the top bar, so the cards end at 0.885 in landscape and 0.925 in
    // portrait.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    const host::Vector2 summaryMin = landscape ? host::Vector2{0.02f, 0.14f} : host::Vector2{0.02f, 0.52f};
    const host::Vector2 summaryMax = landscape ? host::Vector2{0.42f, top} : host::Vector2{0.98f, top};
    const host::Vector2 revenueMin = landscape ? host::Vector2{0.44f, 0.14f} : host::Vector2{0.02f, 0.1f};
    const host::Vector2 revenueMax = landscape ? host::Vector2{0.98f, top} : host::Vector2{0.98f, 0.505f};
    // Must stay below the lower edge of the cards, which is 0.14 in landscape and 0.1 in portrait,
    // or the buttons would overlap them.
    const float buttonsTop = landscape ? 0.12f : 0.085f;
    // The cell names are the keys Create looks up later. Sponsorship and television have no change
    // figure; their empty third name keeps the first two columns in line with the other streams.
    std::vector<Part> children{
        ClubScreenParts::TopBar("Finances", "Finances", landscape),
        ClubScreenParts::Card("Finances Summary", summaryMin, summaryMax,
                              {Row("Finances Net Row", "FinNet", {"Finances Net"}),
                               Row("Finances Balance Row", "FinBalance", {"Finances Balance"}),
                               Row("Finances Revenue Row", "FinRevenue", {"Finances Revenue"}),
                               Row("Finances Wage Row", "FinWageBudgetLeft", {"Finances Wage Budget"}),
                               Row("Finances Funds Row", "FinFundsLeft", {"Finances Funds"}),
                               Row("Finances Health Row", "Financial Health", {"Finances Health"}),
                               Row("Finances Confidence Row", "FinBoardConfidence", {"Finances Confidence"}),
                               Row("Finances Fair Play Row", "Financial Fair Play", {"Finances Fair Play"}),
                               Row("Finances Dealings Row", "FinTransferDealings", {"Finances Dealings"}),
                               Row("Finances Ticket Row", "FinTicketPrice", {"Finances Ticket Price"})}),
        ClubScreenParts::Card(
            "Finances Streams", revenueMin, revenueMax,
            {Row("Finances Streams Header", "FinRevenueStream", {"Finances Header This", "Finances Header Last", "Finances Header Change"}),
             Row("Finances Sponsorship Row", "FinSponsorship", {"Finances Sponsorship", "Finances Sponsorship Last", ""}),
             Row("Finances TV Row", "FinTelevision", {"Finances TV", "Finances TV Last", ""}),
             Row("Finances Gate Row", "FinGate", {"Finances Gate", "Finances Gate Last", "Finances Gate Change"}),
             Row("Finances Merchandise Row", "FinMerchandise", {"Finances Merchandise", "Finances Merchandise Last", "Finances Merchandise Change"}),
             Row("Finances Commercial Row", "FinCommercial", {"Finances Commercial", "Finances Commercial Last", "Finances Commercial Change"}),
             Row("Finances Competition Row", "FinCompetition", {"Finances Competition", "Finances Competition Last", "Finances Competition Change"})}),
    };
    // The row is built as a temporary list that the loop keeps alive, so its parts can be moved
    // out into the children.
    for (Part& button : ClubScreenParts::ButtonRow({{"Finances Breakdown Button", "FinanceBreakdown"},
                                                    {"Finances Budgets Button", "Budgets"},
                                                    {"Finances Investments Button", "Investments"},
                                                    {"Finances Commercial Button", "CommercialOverview"},
                                                    {"Finances Sponsors Button", "CommercialSponsors"},
                                                    {"Finances Advertising Button", "StadiumAdvertising"},
                                                    {"Finances Campaigns Button", "FanbaseCampaigns"},
                                                    {"Finances Upgrades Button", "Upgrades"}},
                                                   {0.02f, 0.02f}, {0.98f, buttonsTop}))
        children.push_back(std::move(button));
    ui::ScreenLayout layout;
    // The two layouts differ in this name, while their root part is called "Finances" in both.
    layout.name = landscape ? "Finances" : "FinancesPort";
    layout.root = MakePart(PartKind::Image, "Finances", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // Lists the nine clickable parts. Create binds an action to each of them, so a new button
    // needs an entry here, a part above and a Bind call there.
    layout.handlers = {"Finances Back", "Finances Breakdown Button", "Finances Budgets Button", "Finances Investments Button",
                       "Finances Commercial Button", "Finances Sponsors Button", "Finances Advertising Button",
                       "Finances Campaigns Button", "Finances Upgrades Button"};
    return layout;
}

// Attaches the colouring component to the same object that holds the text, so that Fill can hand
// over one amount through SetAmount. The part must exist in the layout, as Find is not checked.
ProfitLossTextColour* Amount(const ui::BuiltLayout& built, const char* part)
{
    auto* colour = built.Find(part)->AddComponent<ProfitLossTextColour>();
    colour->amountText = built.Get<host::Text>(part);
    return colour;
}

// Shares its name with a helper in ClubScreenParts. Only Row is taken from that namespace by a
// using declaration; importing the whole namespace would make these calls ambiguous.
void SetMoney(host::Text* text, int64_t amount)
{
    if (text) text->SetText(Utils::GetFormattedCurrency(amount));
}

// The wording around the amount comes from a translated pattern, with the formatted amount as its
// argument. Fill uses this for sponsorship and television, and the plain SetMoney for last
// season's other streams.
void SetLastYear(host::Text* text, int64_t amount)
{
    if (text) text->SetText(Utils::StringFormat(host::Localisation::Get("PreviousYearAmount"), Utils::GetFormattedCurrency(amount)));
}

void SetChange(host::Text* text, int64_t thisSeason, int64_t lastSeason)
{
    if (text) text->SetText(FinanceFigures::ChangeText(thisSeason, lastSeason));
}

} // namespace

const ui::ScreenLayout& FinancesPanel::Layout(bool landscape)
{
    // Both layouts are built on the first call, whichever is asked for, and then kept. Callers can
    // therefore hold the returned reference, and repeated calls cost nothing.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

// Declares both orientations up front, since Create may later be asked for either.
void FinancesPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

FinancesPanel* FinancesPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Stays inactive until the components are added and their pointers set, so the object is not
    // active with half of its fields empty.
    root->SetActive(false);
    auto* panel = root->AddComponent<FinancesPanel>();
    panel->netTextCol = Amount(built, "Finances Net");
    panel->balanceTextCol = Amount(built, "Finances Balance");
    panel->revenueTextCol = Amount(built, "Finances Revenue");
    panel->wageBudgetTextCol = Amount(built, "Finances Wage Budget");
    panel->transferBudgetTextCol = Amount(built, "Finances Funds");
    panel->financialHealthText = built.Get<host::Text>("Finances Health");
    panel->annualSponsorshipRevenue = built.Get<host::Text>("Finances Sponsorship");
    panel->annualSponsorshipRevenueLastYear = built.Get<host::Text>("Finances Sponsorship Last");
    panel->annualTVRevenue = built.Get<host::Text>("Finances TV");
    panel->annualTVRevenueLastYear = built.Get<host::Text>("Finances TV Last");
    panel->gateReciptsThisYear = built.Get<host::Text>("Finances Gate");
    panel->gateReciptsLastYear = built.Get<host::Text>("Finances Gate Last");
    panel->gateReciptsDiff = built.Get<host::Text>("Finances Gate Change");
    panel->MerchandiseThisYear = built.Get<host::Text>("Finances Merchandise");
    panel->MerchandiseLastYear = built.Get<host::Text>("Finances Merchandise Last");
    panel->MerchandiseDiff = built.Get<host::Text>("Finances Merchandise Change");
    panel->CommercialSalesThisYear = built.Get<host::Text>("Finances Commercial");
    panel->CommercialSalesLastYear = built.Get<host::Text>("Finances Commercial Last");
    panel->CommercialSalesDiff = built.Get<host::Text>("Finances Commercial Change");
    panel->CompetitionIncomeThisYear = built.Get<host::Text>("Finances Competition");
    panel->CompetitionIncomeLastYear = built.Get<host::Text>("Finances Competition Last");
    panel->CompetitionIncomeDiff = built.Get<host::Text>("Finances Competition Change");
    panel->_badge = built.Find("Finances Badge")->AddComponent<ClubBadge>();
    panel->boardConfidence = built.Get<host::Text>("Finances Confidence");
    panel->boardConfidenceCol = built.Find("Finances Confidence")->AddComponent<RatingColour>();
    // The colour works on the confidence text itself, so the text pointer has to be fetched first.
    panel->boardConfidenceCol->rating = panel->boardConfidence;
    panel->financialFairPlay = built.Get<host::Text>("Finances Fair Play");
    panel->transferDealings = built.Get<host::Text>("Finances Dealings");
    panel->ticketPrices = built.Get<host::Text>("Finances Ticket Price");
    const char* headers[] = {"FinThisSeason", "FinLastSeason", "FinChange"};
    const char* headerParts[] = {"Finances Header This", "Finances Header Last", "Finances Header Change"};
    // Row gives its cells no term, so the column headings are written here once. The two arrays
    // are paired by index and must keep the same order.
    for (int i = 0; i < 3; ++i) built.Get<host::Text>(headerParts[i])->SetText(host::Localisation::Get(headers[i]));

    // The panel pointer is captured as it stands, so this binding must not be used after the panel
    // is gone. The bindings below capture nothing and find their screen by object name at each
    // press.
    built.Bind("Finances Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Finances Breakdown Button", [] { ClubScreenParts::Open("Finance Breakdown"); });
    built.Bind("Finances Budgets Button", [] { ClubScreenParts::Open("Budgets"); });
    built.Bind("Finances Investments Button", [] { ClubScreenParts::Open("Investments"); });
    built.Bind("Finances Commercial Button", [] { ClubScreenParts::Open("Commercial Overview"); });
    built.Bind("Finances Sponsors Button", [] { ClubScreenParts::Open("Commercial Sponsors"); });
    built.Bind("Finances Campaigns Button", [] { ClubScreenParts::Open("Fanbase Campaigns"); });
    built.Bind("Finances Upgrades Button", [] { ClubScreenParts::Open("Upgrades"); });
    built.Bind("Finances Advertising Button", [] { ClubScreenParts::Open("Stadium Advertising"); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

// The base class handles the bringing in first; the figures are read only when the flag is set.
// Create writes no amounts, so they stay blank until the first such call.
void FinancesPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) Fill();
}

void FinancesPanel::Fill()
{
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    // Without a career or a club everything already on the screen stays as it was; nothing is
    // cleared.
    if (!club) return;
    const FinanceController& books = club->GetFinanceController();
    netTextCol->SetAmount(books.GetAnnualNet());
    balanceTextCol->SetAmount(books._balance);
    // Annual income is held to the 32-bit range before it is shown, so 3,000,000,000 would appear
    // as 2,147,483,647.
    revenueTextCol->SetAmount(FinanceFigures::Clamp32(books.GetAnnualIncome()));
    wageBudgetTextCol->SetAmount(books.GetRemainingWageBudget(true));
    transferBudgetTextCol->SetAmount(books.GetRemainingTransferBudget(true));
    financialHealthText->SetText(FinanceFigures::HealthText(books));
    // The colour is chosen from the stored health value, separately from the words set just above.
    financialHealthText->SetColor(FinanceController::GetFinancialHealthStringColour(books._financialHealth));
    SetMoney(annualSponsorshipRevenue, books._netSponsorshipIncome);
    SetLastYear(annualSponsorshipRevenueLastYear, books._lastYearsSponsorshipRevenue);
    // Passing through WholeUnits drops any fraction and turns a value that is not finite into 0.
    SetMoney(annualTVRevenue, FinanceFigures::WholeUnits(books._tvMoney));
    SetLastYear(annualTVRevenueLastYear, books._lastYearsTVRevenue);
    SetMoney(gateReciptsThisYear, books._netGateIncome);
    SetMoney(gateReciptsLastYear, books._lastYearsGateReceipts);
    // This season's part is a running total, so the change starts low and climbs: with 80,000
    // taken last season, nothing yet gives "-100%", 60,000 gives "-25%" and 100,000 gives "25%". A
    // stream that earned nothing last season shows "-".
    SetChange(gateReciptsDiff, books._netGateIncome, books._lastYearsGateReceipts);
    SetMoney(MerchandiseThisYear, books._netMerchIncome);
    SetMoney(MerchandiseLastYear, books._lastYearsMerchandiseRevenue);
    SetChange(MerchandiseDiff, books._netMerchIncome, books._lastYearsMerchandiseRevenue);
    SetMoney(CommercialSalesThisYear, books._netCommercialIncome);
    SetMoney(CommercialSalesLastYear, books._lastYearsCommercialSalesRevenue);
    SetChange(CommercialSalesDiff, books._netCommercialIncome, books._lastYearsCommercialSalesRevenue);
    SetMoney(CompetitionIncomeThisYear, books._netCompetitionIncome);
    SetMoney(CompetitionIncomeLastYear, books._lastYearsCompetitionIncome);
    SetChange(CompetitionIncomeDiff, books._netCompetitionIncome, books._lastYearsCompetitionIncome);
    if (_badge) _badge->SetBadge(club);
    const TRVUser* user = World::CurrentUser();
    // Cut toward zero, so 72.9 becomes 72; without a user it is 0. The text and its colour both
    // take this same whole number and so cannot disagree.
    const int confidence = user ? static_cast<int>(FinanceFigures::WholeUnits(user->userMoraleData.BoardConfidenceInYou())) : 0;
    if (boardConfidence) boardConfidence->SetText(std::to_string(confidence));
    if (boardConfidenceCol) boardConfidenceCol->UpdateColour(confidence);
    if (financialFairPlay) financialFairPlay->SetText(std::to_string(books.GetFinancialFairPlay()) + "%");
    if (transferDealings) transferDealings->SetText(Utils::GetFormattedCurrency(books.GetTransferProfitLoss()));
    if (ticketPrices) {
        // Read through the user's getter, so a damaged price shows as the one charged.
        const int32_t gatePrice = World::CurrentUser() ? World::CurrentUser()->GatePrice() : 100;
        // The price shown is what GetActualTicketPrice makes of the user's setting, not the
        // setting itself; 100 stands in for the setting when there is no user. The result is cut
        // to whole units before formatting.
        ticketPrices->SetText(Utils::GetFormattedCurrency(FinanceFigures::WholeUnits(FinanceController::GetActualTicketPrice(gatePrice))));
    }
}

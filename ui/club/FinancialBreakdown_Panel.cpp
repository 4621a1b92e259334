/*
 * Builds and fills a screen with an income table and a costs table, where a line shows last week's
 * figure beside the season's. Two constant arrays drive it: one Line entry names the row's parts
 * for the layout, the panel fields that receive the built texts, and the functions that read the
 * figures. Create builds the layout and sets the fields through Configure; BringIn then has Fill
 * read the user's club's books again. Fill writes through those fields unchecked, so Configure has
 * to run first.
 */
#include "ui/club/FinancialBreakdown_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <array>

namespace {

using ui::MakePart;
using ui::Part;
using ui::PartKind;
using Panel = FinancialBreakdown_Panel;
using Books = FinanceController;

// One line of the books: its label, its two texts and where each column's figure comes from.
struct Line {
    const char* term;
    // Base name for the row's parts: "Breakdown Gate" yields "Breakdown Gate Row", "Breakdown Gate
    // Week" and "Breakdown Gate Season". It must be unique across both tables, because the built
    // texts are found by name.
    const char* part;
    // Pointers to members name a field without naming a panel, so one constant table can serve
    // whichever panel is being configured or filled.
    host::Text* Panel::*weekly;
    host::Text* Panel::*season;
    // Plain function pointers, so the table's lambdas can't capture anything. Their return type
    // must be exactly int64_t, which is why entries that read a field spell it out instead of
    // letting the field's own type be deduced.
    int64_t (*week)(const Books&);
    int64_t (*total)(const Books&);
};

// The income lines, then the costs and the net.
const std::array<Line, 9> kIncome = {{
    {"FinGate", "Breakdown Gate", &Panel::_twGateIncomeText, &Panel::_annGateIncomeText,
     [](const Books& b) -> int64_t { return b._lwGateIncome; }, [](const Books& b) -> int64_t { return b._netGateIncome; }},
    {"FinMerchandise", "Breakdown Merchandise", &Panel::_twMerchIncomeText, &Panel::_annMerchIncomeText,
     [](const Books& b) -> int64_t { return b._lwMerchIncome; }, [](const Books& b) -> int64_t { return b._netMerchIncome; }},
    {"FinSponsorship", "Breakdown Sponsorship", &Panel::_twSponsorshipIncomeText, &Panel::_annSponsorshipIncomeText,
     [](const Books& b) -> int64_t { return b._lwSponsorshipIncome; }, [](const Books& b) -> int64_t { return b._netSponsorshipIncome; }},
    {"FinTelevision", "Breakdown TV", &Panel::_twTVIncomeText, &Panel::_annTVIncomeText,
     [](const Books& b) -> int64_t { return b._lwTVIncome; }, [](const Books& b) -> int64_t { return b._netTVIncome; }},
    {"FinCommercial", "Breakdown Commercial", &Panel::_twCommercialIncomeText, &Panel::_annCommercialIncomeText,
     [](const Books& b) -> int64_t { return b._lwCommercialIncome; }, [](const Books& b) -> int64_t { return b._netCommercialIncome; }},
    {"FinCompetition", "Breakdown Competition", &Panel::_twCompetitionIncomeText, &Panel::_annCompetitionIncomeText,
     [](const Books& b) -> int64_t { return b._lwCompetitionIncome; }, [](const Books& b) -> int64_t { return b._netCompetitionIncome; }},
    {"FinTransferFeesIn", "Breakdown Transfer Income", &Panel::_twTransferIncomeText, &Panel::_annTransferIncomeText,
     [](const Books& b) -> int64_t { return b._lwTransferFeesIncome; }, [](const Books& b) -> int64_t { return b._netTransferFeesIncome; }},
    {"FinOtherIncome", "Breakdown Other Income", &Panel::_twOtherIncomeText, &Panel::_annOtherIncomeText,
     [](const Books& b) -> int64_t { return b._lwOtherIncome; }, [](const Books& b) -> int64_t { return b._netOtherIncome; }},
    {"FinTotalIncome", "Breakdown Total Income", &Panel::_twTotalIncomeText, &Panel::_annTotalIncomeText,
     [](const Books& b) { return b.GetLastWeekIncome(); }, [](const Books& b) { return b.GetAnnualIncome(); }},
}};

// Ten cost lines, then their total and the net. The array size has to match the entries: too many
// won't compile, but too few leaves null names and null functions at the end, which Rows and Fill
// would then use.
const std::array<Line, 12> kCosts = {{
    {"FinDevelopment", "Breakdown Development", &Panel::_twDevelopmentCostsText, &Panel::_annDevelopmentCostsText,
     [](const Books& b) -> int64_t { return b._lwDevCosts; }, [](const Books& b) -> int64_t { return b._netDevCosts; }},
    {"FinTransferFeesOut", "Breakdown Transfer Costs", &Panel::_twTransferFeeCostsText, &Panel::_annTransferFeeCostsText,
     [](const Books& b) -> int64_t { return b._lwTransferCosts; }, [](const Books& b) -> int64_t { return b._netTransferCosts; }},
    {"FinAgents", "Breakdown Agents", &Panel::_twAgentCostsText, &Panel::_annAgentCostsText,
     [](const Books& b) -> int64_t { return b._lwAgentCosts; }, [](const Books& b) -> int64_t { return b._netAgentCosts; }},
    {"FinPlayerWages", "Breakdown Player Wages", &Panel::_twPlayerWageCostsText, &Panel::_annPlayerWageCostsText,
     [](const Books& b) -> int64_t { return b._lwWageCosts; }, [](const Books& b) -> int64_t { return b._netWageCosts; }},
    {"FinOtherWages", "Breakdown Other Wages", &Panel::_twOtherWageCostsText, &Panel::_annOtherWageCostsText,
     [](const Books& b) -> int64_t { return b._lwOtherWageCosts; }, [](const Books& b) -> int64_t { return b._netOtherWageCosts; }},
    {"FinOperating", "Breakdown Operating", &Panel::_twOperatingCostsText, &Panel::_annOperatingCostsText,
     [](const Books& b) -> int64_t { return b._lwOperatingCosts; }, [](const Books& b) -> int64_t { return b._netOperatingCosts; }},
    {"FinStadium", "Breakdown Stadium", &Panel::_twStadiumCostsText, &Panel::_annStadiumCostsText,
     [](const Books& b) -> int64_t { return b._lwStadCosts; }, [](const Books& b) -> int64_t { return b._netStadCosts; }},
    {"FinCommercialCosts", "Breakdown Commercial Costs", &Panel::_twCommercialCostsText, &Panel::_annCommercialCostsText,
     [](const Books& b) -> int64_t { return b._lwCommercialCosts; }, [](const Books& b) -> int64_t { return b._netCommercialCosts; }},
    {"FinTrainingGround", "Breakdown Training", &Panel::_twTrainingGroundCostsText, &Panel::_annTrainingGroundCostsText,
     [](const Books& b) -> int64_t { return b._lwTrainingCosts; }, [](const Books& b) -> int64_t { return b._netTrainingCosts; }},
    {"FinAcademy", "Breakdown Academy", &Panel::_twAcademyCostsText, &Panel::_annAcademyCostsText,
     [](const Books& b) -> int64_t { return b._lwAcademyCosts; }, [](const Books& b) -> int64_t { return b._netAcademyCosts; }},
    {"FinTotalCosts", "Breakdown Total Costs", &Panel::_twTotalCostsText, &Panel::_annTotalCostsText,
     [](const Books& b) { return b.GetLastWeekOutgoings(); }, [](const Books& b) { return b.GetAnnualOutgoings(); }},
    {"FinNet", "Breakdown Net", &Panel::_lwNetText, &Panel::_annNetText,
     [](const Books& b) { return b.GetLastWeekNet(); }, [](const Books& b) -> int64_t { return b.GetAnnualNet(); }},
}};

// Rows names the parts with these two helpers and Configure looks them up with the same two, so a
// changed suffix stays in step on both sides. The column headings in Rows and Create spell the
// suffixes out and must be changed by hand.
std::string Weekly(const Line& line) { return std::string(line.part) + " Week"; }
std::string Season(const Line& line) { return std::string(line.part) + " Season"; }

// Returns the heading row followed by one row per line, in table order: 10 parts for kIncome, 13
// for kCosts. It is a template because the length is part of a std::array's type, and the two
// tables differ in length.
template <size_t N>
std::vector<Part> Rows(const char* headerName, const char* headerTerm, const std::array<Line, N>& lines)
{
    std::vector<Part> rows{ClubScreenParts::Row(headerName, headerTerm, {std::string(headerName) + " Week", std::string(headerName) + " Season"})};
    for (const Line& line : lines) rows.push_back(ClubScreenParts::Row(std::string(line.part) + " Row", line.term, {Weekly(line), Season(line)}));
    return rows;
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    std::vector<Part> costs = Rows("Breakdown Costs Header", "FinCosts", kCosts);
    // The balances have one text each and no weekly and season pair, so they don't fit the Line
    // table. They are added here, fetched by name in Create and written separately in the member
    // Fill.
    costs.push_back(ClubScreenParts::Row("Breakdown Opening Row", "FinOpeningBalance", {"", "Breakdown Opening Balance"}));
    costs.push_back(ClubScreenParts::Row("Breakdown Closing Row", "FinClosingBalance", {"", "Breakdown Closing Balance"}));
    // Used in portrait only, where the cards are stacked: costs run from 0.02 to 0.56 and income
    // starts at 0.57. Costs get the taller share because they hold 15 rows against 10.
    const float split = landscape ? 0.0f : 0.56f;
    ui::ScreenLayout layout;
    layout.name = landscape ? "FinanceBreakdown" : "FinanceBreakdownPort";
    // Landscape puts the cards side by side with a 0.02 gap, portrait puts income above costs.
    // Only the chosen arm of a conditional is evaluated, so costs is moved from just once although
    // std::move appears twice.
    layout.root = MakePart(PartKind::Image, "Finance Breakdown", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Breakdown", "FinanceBreakdown", landscape),
        landscape ? ClubScreenParts::Card("Breakdown Income", {0.02f, 0.02f}, {0.49f, top}, Rows("Breakdown Income Header", "FinIncome", kIncome))
                  : ClubScreenParts::Card("Breakdown Income", {0.02f, split + 0.01f}, {0.98f, top}, Rows("Breakdown Income Header", "FinIncome", kIncome)),
        landscape ? ClubScreenParts::Card("Breakdown Costs", {0.51f, 0.02f}, {0.98f, top}, std::move(costs))
                  : ClubScreenParts::Card("Breakdown Costs", {0.02f, 0.02f}, {0.98f, split}, std::move(costs)),
    });
    // Must be the same string that Create passes to Bind.
    layout.handlers = {"Breakdown Back"};
    return layout;
}

template <size_t N>
void Configure(Panel* panel, const ui::BuiltLayout& built, const std::array<Line, N>& lines)
{
    for (const Line& line : lines) {
        // Stores the built text in whichever panel field this line points to. A new line in the
        // table therefore needs its two fields in the header, but no change here.
        panel->*line.weekly = built.Get<host::Text>(Weekly(line));
        panel->*line.season = built.Get<host::Text>(Season(line));
    }
}

// Writes both columns of one table, reading each figure through the line's functions. The member
// function of the same name hides this one inside the class, so it has to be called there as
// ::Fill.
template <size_t N>
void Fill(Panel* panel, const Books& books, const std::array<Line, N>& lines)
{
    for (const Line& line : lines) {
        (panel->*line.weekly)->SetText(Utils::GetFormattedCurrency(line.week(books)));
        (panel->*line.season)->SetText(Utils::GetFormattedCurrency(line.total(books)));
    }
}

} // namespace

const ui::ScreenLayout& FinancialBreakdown_Panel::Layout(bool landscape)
{
    // Each layout is made once, on the first call, and lives until the program ends, so the
    // returned reference stays valid for Register, Create and other callers.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void FinancialBreakdown_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

FinancialBreakdown_Panel* FinancialBreakdown_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while the component is added and its fields are set. It is activated
    // at the very end, so the panel doesn't go live with null texts.
    root->SetActive(false);
    auto* panel = root->AddComponent<FinancialBreakdown_Panel>();
    Configure(panel, built, kIncome);
    Configure(panel, built, kCosts);
    panel->_openingBalanceText = built.Get<host::Text>("Breakdown Opening Balance");
    panel->_closingBalanceText = built.Get<host::Text>("Breakdown Closing Balance");
    panel->_badge = built.Find("Breakdown Badge")->AddComponent<ClubBadge>();
    // Rows gave the heading cells names but no words, so the column titles are put in here. They
    // don't depend on the club, which is why Fill leaves them alone.
    for (const char* header : {"Breakdown Income Header", "Breakdown Costs Header"}) {
        built.Get<host::Text>(std::string(header) + " Week")->SetText(host::Localisation::Get("FinLastWeek"));
        built.Get<host::Text>(std::string(header) + " Season")->SetText(host::Localisation::Get("FinThisSeason"));
    }
    // The handler keeps the raw panel pointer, so it must not be called after the panel is gone.
    built.Bind("Breakdown Back", [panel] { panel->GoToLastPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void FinancialBreakdown_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The base class's part runs either way, but the figures are read again only when the manager
    // brings the panel in. Any other call leaves the texts as they were.
    if (calledByManager) Fill();
}

void FinancialBreakdown_Panel::Fill()
{
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    // With no game controller or no club the method stops before touching a text, so whatever was
    // shown before stays on screen.
    if (!club) return;
    const Books& books = club->GetFinanceController();
    ::Fill(this, books, kIncome);
    ::Fill(this, books, kCosts);
    // The balance when the last completed week began.
    _openingBalanceText->SetText(Utils::GetFormattedCurrency(static_cast<int64_t>(books._balance) - books.GetLastWeekNet()));
    // The current balance, so the opening figure plus last week's net always gives the closing
    // one. With a balance of 1,000,000 and a weekly net of -200,000, the opening text shows
    // 1,200,000 and this one 1,000,000.
    _closingBalanceText->SetText(Utils::GetFormattedCurrency(books._balance));
    if (_badge) _badge->SetBadge(club);
}

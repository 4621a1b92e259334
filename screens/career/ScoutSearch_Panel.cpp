/*
 * Builds the scout search form and turns its eight dropdown choices into a PlayerSearchRequest for
 * the transfer market. SetupOptionsStrings derives the option texts and the limits behind them
 * from the user's club, SetupOptions puts the texts into the dropdowns when the manager brings the
 * form in, and SearchClicked maps the chosen indexes back to values. The mapping goes by index
 * alone, so each option list, its value table and the dropdown order must stay in step. A language
 * change rebuilds the texts and clears the dropdowns, which the next BringIn by the manager fills
 * again.
 */
#include "screens/career/ScoutSearch_Panel.h"

#include "screens/career/FilterOptions.h"
#include "screens/career/ScoutPanel.h"
#include "screens/services/SettingsPanel.h"
#include "services/StoreManager.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Dropdown.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/CountryTable.h"
#include "model/FinanceController.h"
#include "model/PlayerSearchRequest.h"
#include "model/Staff.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <memory>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The market's codes for "anywhere" and for every country without a league.
constexpr Country kAnyCountry = Country::Max;
constexpr auto kCountriesWithoutLeague = static_cast<Country>(339);
constexpr std::array<int32_t, 4> kWageMultiples = {1, 2, 3, 5};

// A rating range, passed to the request as its min and target. The table below is read by the
// index of the rating dropdown, so it keeps the order of ratingOptions.
struct RatingBand {
    int32_t min;
    int32_t target;
};
// Option 2, shown as 75 to 84, gives {75, 84}; option 0, the interested-only choice, passes -1 for
// both.
constexpr std::array<RatingBand, 6> kRatingBands = {{{-1, -1}, {85, 100}, {75, 84}, {66, 75}, {55, 65}, {45, 54}}};

struct Field {
    const char* name;
    const char* label;
};
// This order is shared by Dropdowns, the pointer list in Create and the lists in SetupOptions;
// moving a row here alone would put a choice under the wrong label.
constexpr std::array<Field, 8> kFields = {{{"Scout Position", "Position"},
                                           {"Scout Age", "AgeGroup"},
                                           {"Scout Type", "ContractType"},
                                           {"Scout Status", "ContractStatus"},
                                           {"Scout Country", "Country"},
                                           {"Scout Rating", "Rating"},
                                           {"Scout Value", "Value"},
                                           {"Scout Wage", "Wage"}}};

std::vector<std::string> Terms(std::initializer_list<const char*> keys)
{
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(host::Localisation::Get(key));
    return texts;
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const std::string screen = ScoutSearch_Panel::ScreenName;
    const float bar = ClubScreenParts::BarBottom(landscape);
    // Two columns of four in landscape, one of eight in portrait, on a sheet above the button.
    const int perColumn = landscape ? 4 : 8;
    // The rows share 0.96 of the sheet's height, from 0.98 down to 0.02; each choice fills nine
    // tenths of its row and leaves the rest as a gap.
    const float rowHeight = 0.96f / static_cast<float>(perColumn);
    std::vector<Part> choices;
    for (size_t i = 0; i < kFields.size(); ++i) {
        // In landscape choice 5 falls in column 1, row 1: left 0.52, right 0.98, top 0.74. In
        // portrait choice 7 is the last row, with its top at 0.14 and its bottom at 0.032.
        const int column = static_cast<int>(i) / perColumn;
        const int row = static_cast<int>(i) % perColumn;
        const float left = landscape ? 0.02f + 0.5f * static_cast<float>(column) : 0.03f;
        const float right = landscape ? left + 0.46f : 0.97f;
        const float top = 0.98f - rowHeight * static_cast<float>(row);
        choices.push_back(FilterOptions::Choice(kFields[i].name, kFields[i].label, {left, top - rowHeight * 0.9f}, {right, top}));
    }
    std::vector<Part> children = {
        ClubScreenParts::TopBar(screen, "ScoutSearch", landscape),
        MakePart(PartKind::Image, screen + " Sheet", Between({0.02f, 0.17f}, {0.98f, bar - 0.02f})).Sprite("RoundedPanel").Style("Paper").Children(std::move(choices)),
        ClubScreenParts::Button("Start Search", "StartSearch", {0.3f, 0.03f}, {0.7f, 0.15f}, "ButtonGold"),
    };
    ui::ScreenLayout layout;
    layout.name = landscape ? "ScoutSearch_Panel" : "ScoutSearch_PanelPort";
    layout.root = MakePart(PartKind::Image, screen, ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.handlers = {screen + " Back", "Start Search"};
    return layout;
}

Staff* ChiefScout(Club* club) { return club ? club->GetStaffMember(StaffType::Scout) : nullptr; }

std::string Below(int64_t amount) { return "< " + Utils::GetFormattedCurrency(amount); }

} // namespace

int32_t ScoutSearch_Panel::RoundAverageWage(int32_t wage)
{
    // Each bound belongs to the lower band: a wage of 1,000 still takes the step of 100, while
    // 1,001 takes the step of 500.
    double step = 0;
    if (wage <= 1000) step = 100;
    else if (wage <= 10000) step = 500;
    else if (wage <= 50000) step = 2000;
    else if (wage <= 100000) step = 5000;
    else return wage;
    return static_cast<int32_t>(Utils::RoundToIncrement(wage, step));
}

int32_t ScoutSearch_Panel::WageLimit(int option) const
{
    // Option 0 and indexes out of range mean no limit. With an average of 12,000, option 4 gives 5
    // x 12,000 = 60,000.
    if (option < 1 || option > static_cast<int>(kWageMultiples.size())) return -1;
    return kWageMultiples[static_cast<size_t>(option - 1)] * averageWage;
}

// Undoes the order of countryOptions: index 0 is "Any", then comes the reference list shifted by
// one, then the rest. With ten countries listed, options 1 to 10 read entries 0 to 9 and option 11
// means the countries without a league.
Country ScoutSearch_Panel::CountryOf(int option) const
{
    if (option == 0) return kAnyCountry;
    if (option > 0 && option <= static_cast<int>(countryOptionsReference.size()))
        return countryOptionsReference[static_cast<size_t>(option - 1)];
    return kCountriesWithoutLeague;
}

const ui::ScreenLayout& ScoutSearch_Panel::Layout(bool landscape)
{
    // Each layout is built once, on first use, so the returned reference stays valid after the
    // call.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void ScoutSearch_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

ScoutSearch_Panel* ScoutSearch_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The object stays inactive while the component is added and its fields and handlers are set,
    // and is switched on only once the panel is complete.
    root->SetActive(false);
    auto* panel = root->AddComponent<ScoutSearch_Panel>();
    host::Dropdown** fields[] = {&panel->_posDD,   &panel->_ageDD,    &panel->_contractTypeDD, &panel->_contractStatusDD,
                                 &panel->_CountryDD, &panel->_RatingDD, &panel->_valueDD,        &panel->_wageDD};
    for (size_t i = 0; i < kFields.size(); ++i) *fields[i] = built.Get<host::Dropdown>(kFields[i].name);
    panel->m_badge = built.Find(std::string(ScreenName) + " Badge")->AddComponent<ClubBadge>();
    built.Bind(std::string(ScreenName) + " Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Start Search", [panel] { panel->SearchClicked(); });
    FitTexts(root);
    // Moved last, as the lookups and bindings above still need built.
    panel->m_layout = std::move(built);
    root->SetActive(true);
    return panel;
}

std::array<host::Dropdown*, 8> ScoutSearch_Panel::Dropdowns() const
{
    return {_posDD, _ageDD, _contractTypeDD, _contractStatusDD, _CountryDD, _RatingDD, _valueDD, _wageDD};
}

void ScoutSearch_Panel::Awake()
{
    BasePanel::Awake();
    SetupOptionsStrings();
    // The callback captures this, so OnDestroy must unsubscribe with the token.
    m_languageToken = SettingsPanel::OnChangeLanguageAction.Subscribe([this] { OnChangeLanguage(); });
}

void ScoutSearch_Panel::OnDestroy() { SettingsPanel::OnChangeLanguageAction.Unsubscribe(m_languageToken); }

// Rebuilds the option texts together with the values behind them. Without a club it leaves
// everything untouched, and BringIn takes an empty posOptions as the sign to try again.
void ScoutSearch_Panel::SetupOptionsStrings()
{
    Club* club = World::MyClub();
    if (!club) return;
    // SearchClicked casts the chosen index straight to PlayingPosition, so this order must follow
    // that enum's values.
    posOptions = Terms({"GKGoalkeepers", "CBCentreBacks", "FBFullBacks", "CDMDefensiveMids", "CMCentreMids", "WMWideMids",
                        "CAMAttackingMids", "WFWideForwards", "CFCentreForwards"});
    ageOptions = Terms({"Any", "EstablishedPlayers", "EstablishedPlayersOlder", "PotentialPlayers"});
    // Index 0 must stay the transfer: SearchClicked reads it as such and any other index as a
    // loan.
    contractTypeOptions = Terms({"Transfer", "Loan"});
    contractStatusOptions = Terms({"Any", "Expiring", "OneYearPlus"});

    const Country home = club->GetCountry();
    countryOptionsReference = {home};
    std::vector<Country> others = CountryTable::Values();
    // std::unique drops only neighbouring duplicates, so the list must be sorted first.
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    for (Country country : others)
        if (country != home && country != Country::Max && CompetitionManager::GetLeagueCountForCountry(country) > 0)
            countryOptionsReference.push_back(country);
    countryOptions = {host::Localisation::Get("Any")};
    for (Country country : countryOptionsReference) countryOptions.push_back(Utils::GetCountryString(country));
    countryOptions.push_back(host::Localisation::Get("Other Countries"));

    ratingOptions = {host::Localisation::Get("Interested Only"), "85+", "75 \u2013 84", "66 \u2013 75", "55 \u2013 65", "45 \u2013 54"};

    const int32_t budget = club->GetFinanceController().GetRemainingTransferBudget(true);
    valueOptions = {host::Localisation::Get("Any")};
    for (size_t k = 1; k <= affordableValueLimits.size(); ++k) {
        // With a budget of 10,000,000 the five limits before rounding are 4, 8, 12, 16 and 20
        // million. The rounded figure is both stored and shown, so the search applies the limit
        // the text names.
        const double limit = Utils::RoundToSignificantFigure(static_cast<double>(k) * 0.4 * budget);
        affordableValueLimits[k - 1] = static_cast<int32_t>(limit);
        valueOptions.push_back(Below(affordableValueLimits[k - 1]));
    }

    // Must be set before the loop below, since WageLimit multiplies it.
    averageWage = RoundAverageWage(club->GetFinanceController().GetAveragePlayerWageBill());
    wageOptions = {host::Localisation::Get("Any")};
    for (int option = 1; option <= static_cast<int>(kWageMultiples.size()); ++option) wageOptions.push_back(Below(WageLimit(option)));
}

void ScoutSearch_Panel::SetupOptions()
{
    const std::array<const std::vector<std::string>*, 8> lists = {&posOptions,    &ageOptions,   &contractTypeOptions, &contractStatusOptions,
                                                                  &countryOptions, &ratingOptions, &valueOptions,       &wageOptions};
    const std::array<host::Dropdown*, 8> dropdowns = Dropdowns();
    for (size_t i = 0; i < dropdowns.size(); ++i) FilterOptions::Fill(dropdowns[i], *lists[i]);
}

void ScoutSearch_Panel::OnChangeLanguage()
{
    SetupOptionsStrings();
    for (host::Dropdown* dropdown : Dropdowns()) FilterOptions::Clear(dropdown);
}

void ScoutSearch_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // A form made before the career had a club has no texts yet.
    if (posOptions.empty()) SetupOptionsStrings();
    SetupOptions();
    ScoutPanel::ShowClubBadge(m_badge);
}

void ScoutSearch_Panel::SearchClicked()
{
    Club* club = World::MyClub();
    Staff* scout = ChiefScout(club);
    // With no position options the dropdown's value would name no real choice, so nothing is
    // filed.
    if (!club || !scout || !_posDD || _posDD->options().empty()) {
        host::Log::Warning("Scout search: no club, chief scout or options; nothing filed");
        return;
    }
    const auto position = static_cast<PlayingPosition>(_posDD->value());
    PanelManager* manager = PanelManager::Instance.Get();
    // One search per position at a time: the form stays open under the warning, so the user can
    // pick another position.
    if (TransferMarket::DoesScoutSearchAlreadyExist(position)) {
        if (manager) manager->ShowWarning("SearchAlreadyActive", "AlreadySearchingForPlayersChangeCriteria", scout->_avatarID, false, false, scout);
        return;
    }
    // Read before the request is filed, so the message below is chosen by the slots that were free
    // without it.
    const int32_t stillFree = TransferMarket::GetRemainingScoutSearches();
    // A missing dropdown counts as option 0, here and below.
    const int rating = _RatingDD ? _RatingDD->value() : 0;
    const RatingBand band = rating >= 0 && rating < static_cast<int>(kRatingBands.size()) ? kRatingBands[static_cast<size_t>(rating)]
                                                                                         : RatingBand{1, 100};
    const int value = _valueDD ? _valueDD->value() : 0;
    const int32_t maxPrice = value >= 1 && value <= static_cast<int>(affordableValueLimits.size())
                                 ? affordableValueLimits[static_cast<size_t>(value - 1)]
                                 : -1;
    const auto age = static_cast<PlayingPosition>(_ageDD ? _ageDD->value() : 0);
    const bool transfer = !_contractTypeDD || _contractTypeDD->value() == 0;
    auto request = std::make_shared<PlayerSearchRequest>(club, position, age, transfer, band.min, band.target,
                                                         WageLimit(_wageDD ? _wageDD->value() : 0), maxPrice,
                                                         _contractStatusDD ? _contractStatusDD->value() : 0,
                                                         CountryOf(_CountryDD ? _CountryDD->value() : 0));
    TransferMarket::AddScoutSearch(request);
    GoToLastPanel();
    if (!manager) return;
    const int32_t price = StoreManager::GetBasePrice(StoreManager::PurchaseID::SpeedUpScout);
    const auto pos = static_cast<int32_t>(position);
    // The request is already filed in both cases. With no free slot the scout answers that he is
    // too busy and the duration is passed as -1; otherwise the message carries the market's search
    // duration.
    if (stillFree <= 0)
        manager->ShowTickerTapeMessage(scout, static_cast<int32_t>(TickerTapePanelType::ScoutSearchTooBusy), "CancelSearch",
                                       "QuickSearch", 0, pos, price, -1, false);
    else
        manager->ShowTickerTapeMessage(scout, static_cast<int32_t>(TickerTapePanelType::ScoutSearchStart), "NormalSearch",
                                       "QuickSearch", 0, pos, price, TransferMarket::GetSearchDuration(), false);
}

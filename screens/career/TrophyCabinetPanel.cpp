/*
 * Lets the user pick one of fourteen countries and shows its competitions with the years he won
 * each. Create builds the declared layout, keeps one hidden entry as a template and wires the
 * toggles. When the manager brings the panel in, a starting country is picked; from then on a
 * country change destroys the old entries and copies the template once for each league, cup and
 * continental competition. The entry list and the selected country are the state these steps
 * share.
 */
#include "screens/career/TrophyCabinetPanel.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "screens/matchday/CompetitionLookup.h"
#include "simulation/GameController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <algorithm>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// A toggle's index in this list names it, places it in the grid and comes back through
// CountryChanged. The length must equal that of the panel's countryToggles, since Create looks up
// one toggle for each slot.
const std::array<Country, 14> kCabinetCountries = {Country::England,  Country::France,  Country::Germany,
                                                   Country::Italy,    Country::Spain,   Country::Portugal,
                                                   Country::Netherlands, Country::Turkey, Country::Russia,
                                                   Country::Scotland, Country::Brazil,  Country::Argentina,
                                                   Country::Mexico,   Country::US};

// Used by both the layout and Create, so a toggle is found under the name it was built with.
std::string ToggleName(size_t i) { return "Cabinet Country " + std::to_string(i); }

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "TrophyCabinet" : "TrophyCabinetPort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    const float togglesBottom = landscape ? 0.7f : 0.62f;
    const int columns = 7;
    Part toggles = MakePart(PartKind::Rect, "Cabinet Countries", Between({0.02f, togglesBottom}, {0.98f, barBottom - 0.01f}));
    for (size_t i = 0; i < kCabinetCountries.size(); ++i) {
        const float w = 1.0f / columns;
        // Two rows of seven, the first on top: index 9 gives 9 % 7 = 2, so x is 2/7, and y is 0
        // because 9 is not below 7.
        const float x = w * static_cast<float>(i % columns), y = i < columns ? 0.5f : 0.0f;
        toggles.children.push_back(MakePart(PartKind::Toggle, ToggleName(i), Between({x, y}, {x + w, y + 0.5f}, 2))
                                       .Fixed(Utils::GetCountryString(kCabinetCountries[i]))
                                       .Style("Body"));
    }
    ui::Placement entryPlace;
    entryPlace.size = {landscape ? 220.0f : 200.0f, landscape ? 300.0f : 280.0f};
    layout.root = MakePart(PartKind::Image, "Trophy Cabinet", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Cabinet Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "Cabinet Title", Between({0.02f, 0}, {0.8f, 1})).Term("Trophy Cabinet").Style("Title"),
            MakePart(PartKind::Button, "Cabinet Back", Between({0.82f, 0.1f}, {0.98f, 0.9f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
        }),
        toggles,
        MakePart(PartKind::Rect, "Cabinet Shelf", Between({0.02f, 0.02f}, {0.98f, togglesBottom - 0.02f})),
        MakePart(PartKind::Image, "Cabinet Entry", entryPlace).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Image, "Cabinet Entry Shadow", Between({0.1f, 0.3f}, {0.9f, 0.95f})),
            MakePart(PartKind::Image, "Cabinet Entry Trophy", Between({0.1f, 0.3f}, {0.9f, 0.95f})),
            MakePart(PartKind::Image, "Cabinet Entry Badge", Between({0.02f, 0.82f}, {0.2f, 0.98f})),
            MakePart(PartKind::Text, "Cabinet Entry Name", Between({0.02f, 0.14f}, {0.98f, 0.3f})).Style("Body"),
            MakePart(PartKind::Text, "Cabinet Entry Years", Between({0.02f, 0.01f}, {0.98f, 0.14f})).Style("Body"),
        }),
    });
    layout.handlers = {"Cabinet Back"};
    return layout;
}

} // namespace

const ui::ScreenLayout& TrophyCabinetPanel::Layout(bool landscape)
{
    // Each layout is made once, on the first call, and lives until the program ends, so the
    // returned reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void TrophyCabinetPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

TrophyCabinetPanel* TrophyCabinetPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the fields and handlers are set, so the panel is not switched on half
    // wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<TrophyCabinetPanel>();
    // The shelf scrolls sideways inside its frame: entries in one row from the left.
    host::GameObject* shelf = built.Find("Cabinet Shelf");
    host::RectTransform* container = host::RectTransform::CreateObject("Cabinet Trophies", shelf);
    // Anchored to the shelf's left edge over its full height, with the pivot on that edge, so a
    // width set later grows to the right. SetupCabinet replaces the zero width given here.
    container->SetAnchors({0, 0}, {0, 1});
    container->SetPivot({0, 0.5f});
    container->SetSizeDelta({0, 0});
    auto* grid = container->gameObject()->AddComponent<host::GridLayoutGroup>();
    host::GameObject* templ = built.Find("Cabinet Entry");
    grid->cellSize = host::RectTransform::Of(templ)->sizeDelta();
    grid->spacing = {12, 12};
    grid->padding.left = grid->padding.right = 8;
    grid->constraint = host::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    panel->trophiesContainer = container;
    auto* entry = templ->AddComponent<TrophyCabinetEntry>();
    entry->trophyImage = built.Get<host::Image>("Cabinet Entry Trophy");
    entry->trophyShadowImage = built.Get<host::Image>("Cabinet Entry Shadow");
    entry->trophy = built.Find("Cabinet Entry Badge")->AddComponent<CompetitionBadge>();
    entry->competitionName = built.Get<host::Text>("Cabinet Entry Name");
    entry->date = built.Get<host::Text>("Cabinet Entry Years");
    // The template stays hidden and serves for copying and measuring; AddEntry switches each copy
    // on.
    templ->SetActive(false);
    panel->entryTemplate = entry;
    auto* group = built.Find("Cabinet Countries")->AddComponent<host::ToggleGroup>();
    for (size_t i = 0; i < panel->countryToggles.size(); ++i) {
        auto* toggle = built.Get<host::Toggle>(ToggleName(i));
        toggle->SetGroup(group);
        toggle->onValueChanged.Subscribe([panel, i](bool on) {
            // Changing country turns one toggle off and another on; ignoring the off half keeps it
            // to a single rebuild.
            if (on) panel->CountryChanged(static_cast<int>(i));
        });
        panel->countryToggles[i] = toggle;
    }
    built.Bind("Cabinet Back", [panel] { panel->GoToLastPanel(); });
    root->SetActive(true);
    return panel;
}

void TrophyCabinetPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) SetupCountryToggles();
}

void TrophyCabinetPanel::SetupCountryToggles()
{
    countryReference.assign(kCabinetCountries.begin(), kCabinetCountries.end());
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    const TRVUser* user = DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr;
    // The club's country comes first, then the user's preferred one. Max stands for no country:
    // the search below then finds no match and the shelf stays empty.
    selectedCountry = club ? club->_countryID : (user ? user->_prefCountry : Country::Max);
    ClearTrophies();
    // A country outside the fourteen leaves every toggle off.
    for (host::Toggle* toggle : countryToggles)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    for (size_t k = 0; k < countryToggles.size() && k < countryReference.size(); ++k) {
        if (countryReference[k] != selectedCountry) continue;
        // Set silently, because the toggle's handler would call CountryChanged as well and the
        // shelf would be built twice.
        if (countryToggles[k]) countryToggles[k]->SetIsOnWithoutNotify(true);
        CountryChanged(static_cast<int>(k));
        return;
    }
}

// Rebuilds the shelf for the country at this index. Until SetupCountryToggles has filled
// countryReference every index is out of range, so an early call does nothing.
void TrophyCabinetPanel::CountryChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(countryReference.size())) return;
    selectedCountry = countryReference[static_cast<size_t>(index)];
    ClearTrophies();
    SetupCabinet();
}

void TrophyCabinetPanel::ClearTrophies()
{
    for (TrophyCabinetEntry* entry : trophies) host::Object::Destroy(entry->gameObject());
    trophies.clear();
}

// Copies the hidden template into the row and fills the copy. The entry is kept in trophies even
// when its id is unknown, so it still takes a cell and counts towards the row's width.
void TrophyCabinetPanel::AddEntry(const std::string& compID)
{
    if (!entryTemplate || !trophiesContainer) return;
    host::GameObject* copy = host::ObjectCloner::Instantiate(*entryTemplate->gameObject(), trophiesContainer->gameObject());
    copy->SetActive(true);
    host::RectTransform::Of(copy)->SetLocalScale({1, 1});
    auto* entry = copy->GetComponent<TrophyCabinetEntry>();
    entry->SetupTrophy(compID, GetYearsWonString(compID));
    trophies.push_back(entry);
}

// Adds the leagues from tier 1 on, then the cups, then the continental cups. It only appends, so
// the shelf must be cleared first, as CountryChanged does.
void TrophyCabinetPanel::SetupCabinet()
{
    if (selectedCountry == Country::Max) return;
    for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(selectedCountry); ++tier)
        AddEntry(CompetitionManager::GetLeagueID(selectedCountry, tier));
    for (int k = 1; k <= CompetitionManager::GetCupCountForCountry(selectedCountry); ++k)
        AddEntry(CompetitionManager::GetCupID(selectedCountry, k));
    if (ShowEuropeanCups()) {
        AddEntry("UEFA_1");
        AddEntry("UEFA_2");
    }
    if (ShowCopaLibertadores()) AddEntry("COPA_1");
    if (!trophiesContainer || !entryTemplate) return;
    const auto* grid = trophiesContainer->gameObject()->GetComponent<host::GridLayoutGroup>();
    const float n = static_cast<float>(trophies.size());
    // The container must hold its cells, the padding on both sides and the gaps between cells.
    // Five entries 220 wide need 5 * 220 + 16 + 4 * 12 = 1164. The max keeps an empty shelf from
    // counting a gap of minus one.
    float width = n * entryTemplate->GetWidth();
    if (grid) width += grid->padding.left + grid->padding.right + grid->spacing.x * std::max(0.0f, n - 1);
    trophiesContainer->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Horizontal, width);
}

// Joins the years in the order trophiesWon holds them, for example "2021, 2023". An empty result
// means no win, or no user, and SetupTrophy relies on that to hide the trophy.
std::string TrophyCabinetPanel::GetYearsWonString(const std::string& compID) const
{
    const TRVUser* user = DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr;
    std::string years;
    if (!user) return years;
    for (const auto& won : user->trophiesWon) {
        if (won.competitionID != compID) continue;
        if (!years.empty()) years += ", ";
        years += std::to_string(won.year);
    }
    return years;
}

// Ten of the fourteen countries answer true here and the other four in ShowCopaLibertadores, so
// each toggle's country gets one set of continental cups. Max falls to the default and gets
// neither.
bool TrophyCabinetPanel::ShowEuropeanCups() const
{
    switch (selectedCountry) {
    case Country::England:
    case Country::France:
    case Country::Germany:
    case Country::Italy:
    case Country::Netherlands:
    case Country::Portugal:
    case Country::Russia:
    case Country::Scotland:
    case Country::Spain:
    case Country::Turkey: return true;
    default: return false;
    }
}

bool TrophyCabinetPanel::ShowCopaLibertadores() const
{
    return selectedCountry == Country::Argentina || selectedCountry == Country::Brazil || selectedCountry == Country::Mexico ||
           selectedCountry == Country::US;
}

// Compares the id with those of the country's leagues and cups in turn. With no country selected
// there is nothing to filter by, so every id passes.
bool TrophyCabinetPanel::IsCompetitionApplicableToSelectedCountry(const std::string& compID) const
{
    if (selectedCountry == Country::Max) return true;
    for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(selectedCountry); ++tier)
        if (CompetitionManager::GetLeagueID(selectedCountry, tier) == compID) return true;
    for (int k = 1; k <= CompetitionManager::GetCupCountForCountry(selectedCountry); ++k)
        if (CompetitionManager::GetCupID(selectedCountry, k) == compID) return true;
    return false;
}

void TrophyCabinetEntry::SetupTrophy(const std::string& competitionID, const std::string& yearsWon)
{
    // Stored before the lookup, so CompetitionID returns the id even when no competition is found
    // for it.
    m_competitionID = competitionID;
    if (!FindCompetition(competitionID).found) return;
    if (trophy) trophy->SetCompetition(competitionID);
    if (competitionName) competitionName->SetText(CompetitionManager::GetCompetitionName(competitionID));
    if (date) date->SetText(yearsWon);
    SetCompetitionTrophy(competitionID, trophyImage, trophyShadowImage);
    // A trophy never won stands as its shadow alone.
    if (trophyImage) trophyImage->gameObject()->SetActive(!yearsWon.empty());
}

host::RectTransform* TrophyCabinetEntry::Rect()
{
    if (!rect) rect = host::RectTransform::Of(gameObject());
    return rect;
}

float TrophyCabinetEntry::GetWidth() { return Rect()->sizeDelta().x; }
float TrophyCabinetEntry::GetHeight() { return Rect()->sizeDelta().y; }

// Clone copies every member, so a fresh copy still points at the template's parts; each pointer is
// exchanged here for its counterpart in the copy. The cached rect is dropped because GetWidth may
// already have filled it on the template, and the copy would go on measuring the template. Rect
// looks up the copy's own on its next call.
void TrophyCabinetEntry::RemapReferences(const host::ReferenceMap& map)
{
    trophyImage = map.Map(trophyImage);
    trophyShadowImage = map.Map(trophyShadowImage);
    trophy = map.Map(trophy);
    competitionName = map.Map(competitionName);
    date = map.Map(date);
    rect = nullptr;
}

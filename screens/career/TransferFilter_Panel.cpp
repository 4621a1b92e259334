/*
 * Turns the choices of a group of drop-downs into the market's shared PlayerFilter and has the
 * market or the shortlist refresh from it. FilterAwake loads the option texts and listens for
 * language changes, FilterBringIn puts the texts into the drop-downs, and FilternDestroy ends the
 * listening. Both press handlers go through SetFilter, which writes straight into
 * TransferMarket_Panel::_filter, and then call the panel that shows the result.
 */
#include "screens/career/TransferFilter_Panel.h"

#include "host/core/GameObject.h"
#include "host/ui/Dropdown.h"
#include "markets/transfers/TransferMarketRecords.h"
#include "screens/career/FilterOptions.h"
#include "screens/career/TransferMarketShortlist_Panel.h"
#include "screens/career/TransferMarket_Panel.h"
#include "screens/services/SettingsPanel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"

namespace {

using FilterOptions::Table;

// Null when there is no manager, no such panel or one of another class; a press then still changes
// the shared filter but refreshes nothing.
template <typename Panel>
Panel* InScene(ui::ScreenKind kind)
{
    return PanelManager::Instance ? dynamic_cast<Panel*>(PanelManager::Instance->GetPanelByKind(kind)) : nullptr;
}

} // namespace

ui::Part TransferFilter_Panel::MakePane(ui::Placement place)
{
    using FilterOptions::Choice;
    // The first string of a pair names the part, and Bind looks it up by that name; the order here
    // is the order from top to bottom.
    const char* rows[][2] = {{"Filter Position", "Position"}, {"Filter Age", "Age"},         {"Filter Contract", "ContractStatus"},
                             {"Filter Rating", "Rating"},     {"Filter Style", "PlayingStyle"}, {"Filter Region", "Region"},
                             {"Filter Interested", "InterestedInClub"}, {"Filter Sort", "SortBy"}};
    // Counts the eight drop-downs and the button, so the loop runs to kRows - 1 and must change
    // together with the table.
    constexpr int kRows = 9;
    std::vector<ui::Part> children;
    for (int i = 0; i < kRows - 1; ++i) {
        // Each row takes 0.1 of the height, 0.09 of it filled: row 0 spans 0.89 to 0.98 and row 7
        // spans 0.19 to 0.28, which leaves room for the button ending at 0.13.
        const float top = 0.98f - 0.1f * static_cast<float>(i);
        children.push_back(Choice(rows[i][0], rows[i][1], {0.03f, top - 0.09f}, {0.97f, top}));
    }
    children.push_back(ClubScreenParts::Button("Filter Apply", "ApplyFilter", {0.2f, 0.03f}, {0.8f, 0.13f}, "ButtonGold"));
    return ui::MakePart(ui::PartKind::Image, "Market Filter Pane", place).Sprite("RoundedPanel").Style("Paper").Children(std::move(children));
}

// The pane has no drop-down for who shortlisted, so _shortlistedBy stays null here and SetFilter
// takes its sort branch.
TransferFilter_Panel* TransferFilter_Panel::Bind(const ui::BuiltLayout& built)
{
    auto* panel = built.Find("Market Filter Pane")->AddComponent<TransferFilter_Panel>();
    auto dropdown = [&built](const char* name) { return built.Get<host::Dropdown>(name); };
    panel->_playerPosition = dropdown("Filter Position");
    panel->_playerAge = dropdown("Filter Age");
    panel->_contractStatus = dropdown("Filter Contract");
    panel->_playerRating = dropdown("Filter Rating");
    panel->_playStyle = dropdown("Filter Style");
    panel->_region = dropdown("Filter Region");
    panel->_interestedInClub = dropdown("Filter Interested");
    panel->_sortOrder = dropdown("Filter Sort");
    return panel;
}

void TransferFilter_Panel::FilterAwake()
{
    SetupOptionsStrings();
    // A token of 0 means not subscribed, so a repeated call reloads the texts without listening
    // twice.
    if (!m_languageToken) m_languageToken = SettingsPanel::OnChangeLanguageAction.Subscribe([this] { OnChangeLanguage(); });
}

// The subscription captures this panel, so it has to end before the panel goes. Clearing the token
// makes a second call harmless and lets FilterAwake subscribe again.
void TransferFilter_Panel::FilternDestroy()
{
    if (m_languageToken) SettingsPanel::OnChangeLanguageAction.Unsubscribe(m_languageToken);
    m_languageToken = 0;
}

void TransferFilter_Panel::FilterBringIn() { SetupOptions(); }

void TransferFilter_Panel::SetupOptionsStrings()
{
    posOptions = FilterOptions::Texts(Table::Position);
    ageOptions = FilterOptions::Texts(Table::Age);
    contractOptions = FilterOptions::Texts(Table::Contract);
    ratingsOptions = FilterOptions::Texts(Table::Rating);
    interestedOptions = FilterOptions::Texts(Table::Interested);
    playStyleOptions = FilterOptions::Texts(Table::PlayStyle);
    regionOptions = FilterOptions::Texts(Table::Region);
    sortOptions = FilterOptions::Texts(Table::Sort);
    shortlistedByOptions = FilterOptions::Texts(Table::ShortlistedBy);
}

// Uses the texts stored by SetupOptionsStrings, which must have run first.
void TransferFilter_Panel::SetupOptions()
{
    FilterOptions::Fill(_playerPosition, posOptions);
    FilterOptions::Fill(_playerAge, ageOptions);
    FilterOptions::Fill(_contractStatus, contractOptions);
    FilterOptions::Fill(_playerRating, ratingsOptions);
    FilterOptions::Fill(_interestedInClub, interestedOptions);
    FilterOptions::Fill(_playStyle, playStyleOptions);
    FilterOptions::Fill(_region, regionOptions);
    FilterOptions::Fill(_sortOrder, sortOptions);
    FilterOptions::Fill(_shortlistedBy, shortlistedByOptions);
}

// Reloads the texts and empties the drop-downs, which still hold the old language; the next
// FilterBringIn passes them the new texts.
void TransferFilter_Panel::OnChangeLanguage()
{
    SetupOptionsStrings();
    for (host::Dropdown* d : {_playerPosition, _playerAge, _contractStatus, _playerRating, _interestedInClub, _playStyle,
                              _region, _sortOrder, _shortlistedBy})
        FilterOptions::Clear(d);
}

// Changes the shared filter in place and returns a reference to it, so callers can adjust it
// further; fields not touched here keep their earlier values.
PlayerFilter& TransferFilter_Panel::SetFilter()
{
    PlayerFilter& filter = TransferMarket_Panel::_filter;
    filter.transferWindowNotShortlist = true;
    FilterOptions::Apply(Table::Position, _playerPosition, filter);
    FilterOptions::Apply(Table::Age, _playerAge, filter);
    FilterOptions::Apply(Table::Contract, _contractStatus, filter);
    FilterOptions::Apply(Table::Rating, _playerRating, filter);
    // Without this drop-down the flag is cleared, or an earlier choice in the shared filter would
    // go on applying unseen.
    if (_interestedInClub) FilterOptions::Apply(Table::Interested, _interestedInClub, filter);
    else filter._interested = false;
    FilterOptions::Apply(Table::PlayStyle, _playStyle, filter);
    FilterOptions::Apply(Table::Region, _region, filter);
    // Sort order and who shortlisted exclude each other: the one in use resets the other's field.
    // Sort wins if both exist, and with neither both fields stay as they were.
    if (_sortOrder) {
        filter.shortlistedBy = -1;
        FilterOptions::Apply(Table::Sort, _sortOrder, filter);
    } else if (_shortlistedBy) {
        filter.sortOrder = 0;
        FilterOptions::Apply(Table::ShortlistedBy, _shortlistedBy, filter);
    }
    return filter;
}

void TransferFilter_Panel::UpdateSearch_Pressed()
{
    SetFilter();
    if (auto* market = InScene<TransferMarket_Panel>(ui::ScreenKind::TransferMarketPanel)) market->RefineSearch();
}

void TransferFilter_Panel::RefineShortlistedPressed()
{
    PlayerFilter& filter = SetFilter();
    // Must follow SetFilter, which sets this flag to true for the market. RefineList then gets a
    // pointer to the shared filter itself, not to a local copy.
    filter.transferWindowNotShortlist = false;
    if (auto* shortlist = InScene<TransferMarketShortlist_Panel>(ui::ScreenKind::TransferMarketShortlistPanel))
        shortlist->RefineList(&filter);
}

/*
 * Builds the shortlist's filter pane, holds the texts of its six drop-downs and turns their
 * selections into the market's shared PlayerFilter. MakePane declares the parts and Bind finds
 * them again by the same names once the layout is built. FilterAwake has to run before
 * FilterBringIn, because it loads the text lists from which FilterBringIn fills the drop-downs. A
 * press on the apply button's handler writes the filter and hands it to the shortlist panel.
 */
#include "screens/career/ShortlistFilterPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Dropdown.h"
#include "markets/transfers/TransferMarketRecords.h"
#include "screens/career/FilterOptions.h"
#include "screens/career/TransferMarketShortlist_Panel.h"
#include "screens/career/TransferMarket_Panel.h"
#include "screens/services/SettingsPanel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"

namespace {

using FilterOptions::Table;

} // namespace

ui::Part ShortlistFilterPanel::MakePane(ui::Placement place)
{
    using FilterOptions::Choice;
    const char* rows[][2] = {{"Shortlist Position", "Position"}, {"Shortlist Contract", "ContractStatus"},
                             {"Shortlist Style", "PlayingStyle"}, {"Shortlist Interested", "InterestedInClub"},
                             {"Shortlist Sort", "SortBy"},        {"Shortlist By", "ShortlistedBy"}};
    std::vector<ui::Part> children;
    // Rows run downwards, each 0.12 high with a gap of 0.01. Row 0 spans 0.86 to 0.98 and row 5
    // spans 0.21 to 0.33, which stays above the button's top edge at 0.13. The limit of 6 has to
    // match the table above.
    for (int i = 0; i < 6; ++i) {
        const float top = 0.98f - 0.13f * static_cast<float>(i);
        children.push_back(Choice(rows[i][0], rows[i][1], {0.03f, top - 0.12f}, {0.97f, top}));
    }
    children.push_back(ClubScreenParts::Button("Shortlist Filter Apply", "ApplyFilter", {0.2f, 0.03f}, {0.8f, 0.13f}, "ButtonGold"));
    return ui::MakePart(ui::PartKind::Image, "Shortlist Filter Pane", place).Sprite("RoundedPanel").Style("Paper").Children(std::move(children));
}

ShortlistFilterPanel* ShortlistFilterPanel::Bind(const ui::BuiltLayout& built)
{
    // The pane must be part of the built layout, since its object is used at once.
    auto* panel = built.Find("Shortlist Filter Pane")->AddComponent<ShortlistFilterPanel>();
    auto dropdown = [&built](const char* name) { return built.Get<host::Dropdown>(name); };
    panel->_playerPosition = dropdown("Shortlist Position");
    panel->_contractStatus = dropdown("Shortlist Contract");
    panel->_playStyle = dropdown("Shortlist Style");
    panel->_interestedInClub = dropdown("Shortlist Interested");
    panel->_sortOrder = dropdown("Shortlist Sort");
    panel->_shortlistedBy = dropdown("Shortlist By");
    return panel;
}

void ShortlistFilterPanel::FilterAwake()
{
    SetupOptionsStrings();
    // A token of 0 means not subscribed, so calling this twice reloads the texts but adds no
    // second subscription.
    if (!m_languageToken) m_languageToken = SettingsPanel::OnChangeLanguageAction.Subscribe([this] { OnChangeLanguage(); });
}

void ShortlistFilterPanel::FilternDestroy()
{
    if (m_languageToken) SettingsPanel::OnChangeLanguageAction.Unsubscribe(m_languageToken);
    // Back to 0, so a repeated call does nothing and a later FilterAwake can subscribe again.
    m_languageToken = 0;
}

void ShortlistFilterPanel::FilterBringIn() { SetupOptions(); }

void ShortlistFilterPanel::SetupOptionsStrings()
{
    posOptions = FilterOptions::Texts(Table::Position);
    contractOptions = FilterOptions::Texts(Table::Contract);
    interestedOptions = FilterOptions::Texts(Table::Interested);
    playStyleOptions = FilterOptions::Texts(Table::PlayStyle);
    sortOptions = FilterOptions::Texts(Table::Sort);
    shortlistedByOptions = FilterOptions::Texts(Table::ShortlistedBy);
}

void ShortlistFilterPanel::SetupOptions()
{
    FilterOptions::Fill(_playerPosition, posOptions);
    FilterOptions::Fill(_contractStatus, contractOptions);
    FilterOptions::Fill(_interestedInClub, interestedOptions);
    FilterOptions::Fill(_playStyle, playStyleOptions);
    FilterOptions::Fill(_sortOrder, sortOptions);
    FilterOptions::Fill(_shortlistedBy, shortlistedByOptions);
}

void ShortlistFilterPanel::OnChangeLanguage()
{
    // Only the stored texts are renewed here. They reach the drop-downs when FilterBringIn next
    // runs SetupOptions.
    SetupOptionsStrings();
    for (host::Dropdown* d : {_playerPosition, _contractStatus, _interestedInClub, _playStyle, _sortOrder, _shortlistedBy})
        FilterOptions::Clear(d);
}

// This screen offers no age, rating or region: those bounds are lifted.
PlayerFilter& ShortlistFilterPanel::SetFilter()
{
    // A reference to the static filter, not a copy: what is written here stays in force after the
    // return.
    PlayerFilter& filter = TransferMarket_Panel::_filter;
    filter.transferWindowNotShortlist = false;
    FilterOptions::Apply(Table::Position, _playerPosition, filter);
    FilterOptions::Apply(Table::Contract, _contractStatus, filter);
    // Without this drop-down the flag is set to false outright, or a value already in the shared
    // filter would carry over.
    if (_interestedInClub) FilterOptions::Apply(Table::Interested, _interestedInClub, filter);
    else filter._interested = false;
    FilterOptions::Apply(Table::PlayStyle, _playStyle, filter);
    // Written on every call, because the shared filter may still hold narrower bounds.
    filter._minAge = 0;
    filter._maxAge = 100;
    filter._minRating = 0;
    filter._maxRating = 100;
    filter.region = Country::Max;
    FilterOptions::Apply(Table::Sort, _sortOrder, filter);
    FilterOptions::Apply(Table::ShortlistedBy, _shortlistedBy, filter);
    return filter;
}

void ShortlistFilterPanel::UpdateSearch_Pressed()
{
    // With no shortlist panel SetFilter is not called either, so the shared filter stays as it
    // was.
    if (shortlistPanel) shortlistPanel->RefineList(&SetFilter());
}

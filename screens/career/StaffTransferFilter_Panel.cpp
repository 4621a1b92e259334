/*
 * Builds the filter pane of the staff market and turns its six drop-downs into a StaffFilter.
 * FilterAwake prepares the translated texts and listens for language changes, FilterBringIn puts
 * the texts into empty drop-downs, and the apply press writes the choices into the market panel's
 * shared filter before its list is refined. Choices are read by index, not by text, so the order
 * of each option list must agree with the enum, table or number it is converted to.
 */
#include "screens/career/StaffTransferFilter_Panel.h"

#include "screens/career/StaffTransferMarket_Panel.h"
#include "screens/services/SettingsPanel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "markets/staff/StaffTransferMarket.h"

#include <array>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

std::vector<std::string> Terms(std::initializer_list<const char*> keys)
{
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(host::Localisation::Get(key));
    return texts;
}

// A drop-down that already has options is left alone, so bringing the pane in again neither
// doubles the entries nor resets the choice.
void Fill(host::Dropdown* dropdown, const std::vector<std::string>& options)
{
    if (!dropdown || !dropdown->options().empty()) return;
    dropdown->AddOptions(options);
    dropdown->RefreshShownValue();
}

// Takes the upper edge and reaches 0.12 down. MakePane steps by 0.13, which leaves a gap of 0.01:
// the first row spans 0.98 to 0.86 and the next starts at 0.85.
Part Choice(const std::string& name, const char* labelTerm, float top)
{
    return MakePart(PartKind::Rect, name + " Choice", Between({0.03f, top - 0.12f}, {0.97f, top})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0, 0}, {0.42f, 1})).Term(labelTerm).Style("Body"),
        MakePart(PartKind::Dropdown, name, Between({0.44f, 0.08f}, {1, 0.92f})).Sprite("RoundedPanel").Style("Card"),
    });
}

struct RatingBand {
    int32_t min;
    int32_t max;
};

// "76 - 85" and "85 +" both take 85.
constexpr std::array<RatingBand, 6> kRatingBands = {{{0, 100}, {0, 55}, {56, 65}, {66, 75}, {76, 85}, {85, 100}}};
// Parallel to contractOptions by index. These strings go into the filter untranslated, so its
// value does not vary with the language shown.
constexpr std::array<const char*, 3> kContractStatus = {"All", "Under Contract", "Free Agent"};

} // namespace

Part StaffTransferFilter_Panel::MakePane(ui::Placement place)
{
    return MakePart(PartKind::Image, "Staff Filter Pane", place).Sprite("RoundedPanel").Style("Paper").Children({
        Choice("Staff Filter Role", "Role", 0.98f),
        Choice("Staff Filter Contract", "ContractStatus", 0.85f),
        Choice("Staff Filter Rating", "Rating", 0.72f),
        Choice("Staff Filter Interested", "InterestedInClub", 0.59f),
        Choice("Staff Filter Style", "PlayingStyle", 0.46f),
        Choice("Staff Filter Sort", "SortBy", 0.33f),
        ClubScreenParts::Button("Staff Filter Apply", "ApplyFilter", {0.2f, 0.03f}, {0.8f, 0.15f}, "ButtonGold"),
    });
}

// The pane must already be built under this name, since the result of Find is used unchecked.
StaffTransferFilter_Panel* StaffTransferFilter_Panel::Bind(const ui::BuiltLayout& built)
{
    auto* panel = built.Find("Staff Filter Pane")->AddComponent<StaffTransferFilter_Panel>();
    panel->_staffPosition = built.Get<host::Dropdown>("Staff Filter Role");
    panel->_contractStatus = built.Get<host::Dropdown>("Staff Filter Contract");
    panel->_staffRating = built.Get<host::Dropdown>("Staff Filter Rating");
    panel->_interestedInClub = built.Get<host::Dropdown>("Staff Filter Interested");
    panel->_playStyle = built.Get<host::Dropdown>("Staff Filter Style");
    panel->_sortValues = built.Get<host::Dropdown>("Staff Filter Sort");
    return panel;
}

// Token 0 means not subscribed, so a second call refreshes the texts without adding another
// listener. The callback captures this, so FilterDestroy must run before the panel goes away.
void StaffTransferFilter_Panel::FilterAwake()
{
    SetupOptionsStrings();
    if (!m_languageToken) m_languageToken = SettingsPanel::OnChangeLanguageAction.Subscribe([this] { OnChangeLanguage(); });
}

void StaffTransferFilter_Panel::FilterDestroy()
{
    if (m_languageToken) SettingsPanel::OnChangeLanguageAction.Unsubscribe(m_languageToken);
    m_languageToken = 0;
}

// The position keys must follow the order of StaffType, because WriteFilter casts the chosen index
// straight to that enum. The ratings must line up with kRatingBands in the same way.
void StaffTransferFilter_Panel::SetupOptionsStrings()
{
    positionOptions = Terms({"Manager", "Assistant Manager", "Head Coach", "Physiotherapist", "Academy Manager", "Head Scout",
                             "Commercial Manager", "SportsScientist", "OverseasScout", "U23Manager"});
    contractOptions = Terms({"All", "Undercontract", "FreeAgent"});
    ratingsOptions = {host::Localisation::Get("Any"), "0 - 55", "56 - 65", "66 - 75", "76 - 85", "85 +"};
    interestedOptions = Terms({"BtnYes", "BtnNo"});
    playStyleOptions = Terms({"Any", "Passing", "Direct", "Long Ball", "Counter Attack"});
    sortOptions = Terms({"HighToLow", "LowToHigh"});
}

void StaffTransferFilter_Panel::SetupOptions()
{
    Fill(_staffPosition, positionOptions);
    Fill(_contractStatus, contractOptions);
    Fill(_staffRating, ratingsOptions);
    Fill(_interestedInClub, interestedOptions);
    Fill(_playStyle, playStyleOptions);
    Fill(_sortValues, sortOptions);
}

// Clearing is what lets the new texts in, as Fill skips a drop-down that still has options. They
// are added at the next SetupOptions.
void StaffTransferFilter_Panel::OnChangeLanguage()
{
    SetupOptionsStrings();
    for (host::Dropdown* d : {_staffPosition, _contractStatus, _staffRating, _interestedInClub, _playStyle, _sortValues})
        if (d && !d->options().empty()) d->ClearOptions();
}

void StaffTransferFilter_Panel::WriteFilter(StaffFilter& filter) const
{
    // An index outside the enum, such as a negative one, leaves the role already in the filter
    // untouched; the contract, rating and style fields are guarded likewise.
    if (_staffPosition && _staffPosition->value() >= 0 && _staffPosition->value() < static_cast<int>(StaffType::Max))
        filter._staffRole = static_cast<StaffType>(_staffPosition->value());
    if (_contractStatus && _contractStatus->value() >= 0 && _contractStatus->value() < static_cast<int>(kContractStatus.size()))
        filter.contractStatus = kContractStatus[static_cast<size_t>(_contractStatus->value())];
    if (_staffRating && _staffRating->value() >= 0 && _staffRating->value() < static_cast<int>(kRatingBands.size())) {
        // Index 4, shown as "76 - 85", gives a minimum of 76 and a maximum of 85; index 0, "Any",
        // gives 0 to 100.
        const RatingBand band = kRatingBands[static_cast<size_t>(_staffRating->value())];
        filter._minRating = band.min;
        filter._maxRating = band.max;
    }
    // Index 0 is the yes entry, so any other index writes false.
    if (_interestedInClub) filter._interested = _interestedInClub->value() == 0;
    // "Any" sits first in the list but is stored as 5; the four real styles keep their index, so
    // "Long Ball" is stored as 3.
    if (_playStyle && _playStyle->value() >= 0 && _playStyle->value() <= 4)
        filter._playStyle = _playStyle->value() == 0 ? 5 : _playStyle->value();
    if (_sortValues) filter.sortOrder = _sortValues->value() == 1 ? 1 : 0;
}

// The filter is written even when the market panel can't be found; just the rebuild of the list is
// skipped then.
void StaffTransferFilter_Panel::UpdateSearch_Pressed()
{
    WriteFilter(StaffTransferMarket_Panel::filter);
    PanelManager* manager = PanelManager::Instance.Get();
    if (auto* market = manager ? dynamic_cast<StaffTransferMarket_Panel*>(manager->GetPanelByKind(ui::ScreenKind::StaffTransferMarketPanel)) : nullptr)
        market->RefineSearch();
}

/*
 * Lists players to sign in one of two modes: an empty searchString shows the market through the
 * filter, any other shows the players of the world whose name contains it. Both modes fill
 * _validTargets, sort it by rating and pass it to ShowTargets. That vector is also the cache: a
 * managed BringIn searches only when it is empty, so whatever makes the results stale must clear
 * it. A date change, the return to the hub's home screen and a changed search string do so.
 */
#include "screens/career/TransferMarket_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/TransferFilter_Panel.h"
#include "screens/career/TransferMarketListItem.h"
#include "screens/career/TransferMarketMain_Panel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/hub/HomeScreen_Panel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// Handles the letters a to z only and returns other bytes unchanged, so an accented letter in
// UTF-8 matches only in the same case. It does not depend on the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), Upper);
    return s;
}

// The filter pane is part of this screen's tree. With barTop at 0.9 the filter button lies at
// 0.825 to 0.895 and the list and pane both end at 0.81, side by side.
ui::ScreenLayout MakeLayout()
{
    const float barTop = ClubScreenParts::BarBottom(true);
    ui::ScreenLayout layout;
    layout.name = "TransferMarket_Panel";
    layout.root = MakePart(PartKind::Image, "Transfer Market", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Market", "Transfer Market", true),
        MakePart(PartKind::Text, "Market Wage Budget", Between({0.01f, barTop - 0.07f}, {0.35f, barTop - 0.01f})).Style("Caption"),
        MakePart(PartKind::Text, "Market Funds", Between({0.36f, barTop - 0.07f}, {0.7f, barTop - 0.01f})).Style("Caption"),
        ClubScreenParts::Button("Market Filter", "Filter", {0.72f, barTop - 0.075f}, {0.9f, barTop - 0.005f}),
        MakePart(PartKind::Rect, "Market List", Between({0.01f, 0.02f}, {0.71f, barTop - 0.09f})).Children({
            TransferMarketListItem::MakeTemplate("Market", true),
        }),
        MakePart(PartKind::Text, "Market Empty Notice", Between({0.05f, 0.4f}, {0.67f, 0.6f})).Term("NoPlayersFound").Style("Caption"),
        TransferFilter_Panel::MakePane(Between({0.72f, 0.02f}, {0.99f, barTop - 0.09f})),
    });
    const float tallBar = ClubScreenParts::BarBottom(false);
    // Here the pane lies over the list instead of beside it: with tallBar at 0.9 it covers 0.08 to
    // 0.80 of a list that spans 0.01 to 0.81. This is why portrait dismisses it when the screen is
    // shown and after a filter is applied.
    layout.portrait = {{"Market Top Bar", Between({0, tallBar}, {1, 1})},
                       {"Market Wage Budget", Between({0.02f, tallBar - 0.04f}, {0.5f, tallBar - 0.005f})},
                       {"Market Funds", Between({0.5f, tallBar - 0.04f}, {0.98f, tallBar - 0.005f})},
                       {"Market Filter", Between({0.6f, tallBar - 0.085f}, {0.98f, tallBar - 0.045f})},
                       {"Market List", Between({0.02f, 0.01f}, {0.98f, tallBar - 0.09f})},
                       {"Market Row", ui::ListRow(150.0f)},
                       {"Market Empty Notice", Between({0.05f, 0.45f}, {0.95f, 0.55f})},
                       {"Market Filter Pane", Between({0.03f, 0.08f}, {0.97f, tallBar - 0.1f})}};
    layout.handlers = {"Market Back", "Market Filter", "Filter Apply", "Market Row"};
    return layout;
}

} // namespace

const ui::ScreenLayout& TransferMarket_Panel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void TransferMarket_Panel::Register() { ui::DeclaredScreens::Register(Layout()); }

TransferMarket_Panel* TransferMarket_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<TransferMarket_Panel>();
    ClubScreenParts::ShowUserClubBadge(built, "Market");
    panel->wageBudget = built.Get<host::Text>("Market Wage Budget");
    panel->transferFunds = built.Get<host::Text>("Market Funds");
    panel->titleText = built.Get<host::Text>("Market Title");
    panel->filterButton = built.Find("Market Filter");
    panel->m_emptyNotice = built.Find("Market Empty Notice");
    panel->m_emptyNotice->SetActive(false);
    panel->filterPanel = TransferFilter_Panel::Bind(built);
    panel->_targetDisplayList = ManagedScrollList::MakeVertical(built.Find("Market List"), TransferMarketListItem::Bind(built, "Market"), 6);
    built.Bind("Market Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Market Filter", [panel] { panel->BringInFilters(); });
    // The orientation is read at each press, not taken from the landscape argument. The search
    // runs before the pane is dismissed.
    built.Bind("Filter Apply", [panel] {
        panel->filterPanel->UpdateSearch_Pressed();
        // In portrait the pane covers the list it has just refined.
        if (!DataManager::Landscape) panel->filterPanel->Dismiss(true);
    });
    panel->m_layout = std::move(built);
    root->SetActive(true);
    return panel;
}

void TransferMarket_Panel::Awake()
{
    BasePanel::Awake();
    // Starts from the default filter, before the pane's own FilterAwake runs.
    _filter = PlayerFilter{};
    // OnDestroy releases these by position: 0 is the return to the hub, 1 the transfer home, 2 the
    // date. A subscription added in between shifts the ones after it.
    m_tokens = {HomeScreen_Panel::OnReturnHome.Subscribe([this] { ClearOnReturnHome(); }),
                TransferMarketMain_Panel::OnReturnToTransferMarketHome.Subscribe([this] { ClearSearchString(); }),
                // Players signed or retired since would stay listed.
                DateManager::DateChanged.Subscribe([this] { ClearOnReturnHome(); })};
    if (filterPanel) filterPanel->FilterAwake();
}

void TransferMarket_Panel::OnDestroy()
{
    HomeScreen_Panel::OnReturnHome.Unsubscribe(m_tokens[0]);
    TransferMarketMain_Panel::OnReturnToTransferMarketHome.Unsubscribe(m_tokens[1]);
    DateManager::DateChanged.Unsubscribe(m_tokens[2]);
    if (filterPanel) filterPanel->FilternDestroy();
}

void TransferMarket_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) {
        if (Club* club = World::MyClub()) {
            const FinanceController& finances = club->GetFinanceController();
            wageBudget->SetText(Utils::StringFormat(host::Localisation::Get("WageBudgetAvailableAmount"),
                                                    Utils::GetFormattedCurrency(finances.GetRemainingWageBudget(true))));
            transferFunds->SetText(Utils::StringFormat(host::Localisation::Get("TransferFundsAmount"),
                                                       Utils::GetFormattedCurrency(finances.GetRemainingTransferBudget(true))));
        }
        // The name search does not read the filter, so its button is hidden while a search string
        // is set.
        filterButton->SetActive(searchString.empty());
        if (searchString.empty()) {
            titleText->SetText(host::Localisation::Get("Transfer Market"));
            // Results still held are shown again without a new search, which spares the walk
            // through the players when the user comes back from another screen. A search that
            // found nobody leaves the vector empty and so runs again each time.
            if (_validTargets.empty()) RefineSearch();
        } else {
            titleText->SetText(host::Localisation::Get("PlayerSearch") + " - " + searchString);
            if (_validTargets.empty()) FindPlayersWithSearchString();
        }
    }
    // Reached on unmanaged showings too, so the pane follows the current orientation each time:
    // open beside the list in landscape, out of the way in portrait.
    if (!filterPanel) return;
    filterPanel->FilterBringIn();
    if (DataManager::Landscape) filterPanel->BringIn(true);
    else filterPanel->Dismiss(true);
}

void TransferMarket_Panel::ClearTargets()
{
    _validTargets.clear();
    // The rows are cleared along with the vector, so none keeps showing a player who is no longer
    // a target.
    if (_targetDisplayList) _targetDisplayList->ClearList(true);
}

// Best first for sort order 0, else worst first; equal ratings keep the market's order. The
// ratings are copied beside their players first: comparing through the pointers reads a
// scattered record per comparison, most of a rebuild of every player of the world.
void TransferMarket_Panel::SortByRating(std::vector<Player*>& players, int32_t sortOrder)
{
    std::vector<std::pair<float, Player*>> keyed;
    keyed.reserve(players.size());
    // Negating the key gives best first from the same ascending sort and keeps ties in their
    // order, which reversing the result would not. Ratings 70, 85, 70 under order 0 become -70,
    // -85, -70 and come out as 85, the first 70, the second 70; any other order gives 70, 70, 85.
    for (Player* player : players) keyed.emplace_back(sortOrder == 0 ? -player->_overall : player->_overall, player);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) players[i] = keyed[i].second;
}

// The shortlist's filter writes the same filter: the market takes its own pane's choices first.
void TransferMarket_Panel::RefineSearch()
{
    ClearTargets();
    if (filterPanel) filterPanel->SetFilter();
    // When the market returns no value the targets stay empty, and ShowTargets puts up the notice.
    if (std::optional<std::vector<Player*>> available = TransferMarket::GetAvailablePlayers(&_filter)) _validTargets = std::move(*available);
    SortByRating(_validTargets, _filter.sortOrder);
    ShowTargets();
}

// The search text must already be in capitals, as only the name's letters are raised here: "ILV"
// is found in "Silva", "ilv" is not.
bool TransferMarket_Panel::NameContains(std::string_view name, std::string_view upperSearch)
{
    const auto found = std::search(name.begin(), name.end(), upperSearch.begin(), upperSearch.end(),
                                   [](char a, char b) { return Upper(a) == b; });
    // The second test matters for an empty name, where an empty search text is found at the end
    // and would otherwise count as missing.
    return found != name.end() || upperSearch.empty();
}

// Every player of the world, the user's own too; a retired player's record waits for reuse and
// is no one to sign.
void TransferMarket_Panel::FindPlayersWithSearchString()
{
    ClearTargets();
    // Raised once before the loop, since the text is the same for each player compared.
    const std::string upper = UpperCase(searchString);
    for (const auto& player : World::Players())
        if (player && NameContains(player->_playerName, upper) && !PlayerInfo_Panel::IsRetired(*player))
            _validTargets.push_back(player.get());
    // Best first whatever sort order the filter holds.
    SortByRating(_validTargets, 0);
    ShowTargets();
}

void TransferMarket_Panel::ShowTargets()
{
    if (_targetDisplayList) {
        _targetDisplayList->SetListData(_validTargets);
        for (int i = 0; i < _targetDisplayList->Count(); ++i)
            _targetDisplayList->Row(i)->gameObject()->SetName("Market Row " + std::to_string(i));
    }
    // Set on each call in both directions, so a notice left by an empty search goes away once
    // players are found.
    if (m_emptyNotice) m_emptyNotice->SetActive(_validTargets.empty());
}

void TransferMarket_Panel::SetPlayerSearchString(const std::string& s)
{
    // The same text again keeps its results. A new one empties only the vector, which makes the
    // next managed BringIn search; the rows on display stay until then.
    if (s == searchString) return;
    _validTargets.clear();
    searchString = s;
}

void TransferMarket_Panel::ClearSearchString()
{
    // With no search active the filtered market's results are kept, so passing through the
    // transfer home does not cost a rebuild.
    if (searchString.empty()) return;
    _validTargets.clear();
    searchString.clear();
}

void TransferMarket_Panel::ClearOnReturnHome()
{
    // Clears the text as well, so after a date change the next managed showing is the filtered
    // market even if a name search was open.
    searchString.clear();
    ClearTargets();
}

void TransferMarket_Panel::BringInFilters()
{
    // Opens the pane on the filter button's press, the way back to it in portrait after BringIn
    // has dismissed it.
    if (filterPanel) filterPanel->BringIn(true);
}

/*
 * Shows the user's shortlist with the club's remaining transfer and wage budgets, and narrows it
 * by a filter. A managed BringIn runs PopulateTransfers, which lists everyone shortlisted, while
 * RefineList lists the players a filter keeps. Both end in Show, which stores the players in
 * m_shown and brings the rows and the empty notice into line with them. The players belong to the
 * world; this panel holds pointers only and drops them when the user returns to the hub's home
 * screen.
 */
#include "screens/career/TransferMarketShortlist_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/ShortlistFilterPanel.h"
#include "screens/career/TransferMarketListItem.h"
#include "screens/career/TransferMarket_Panel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/hub/HomeScreen_Panel.h"

#include <algorithm>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// In landscape the filter pane stands beside the list, which ends at 0.71 across where the pane
// begins at 0.72. Portrait stacks them instead, the pane up to 0.33 and the list from 0.34, so
// neither shape needs the pane hidden to read the list.
ui::ScreenLayout MakeLayout()
{
    const float barTop = ClubScreenParts::BarBottom(true);
    ui::ScreenLayout layout;
    layout.name = "TransferMarketShortlist_Panel";
    layout.root = MakePart(PartKind::Image, "Transfers Targets", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Shortlist", "Shortlist", true),
        MakePart(PartKind::Text, "Shortlist Funds", Between({0.01f, barTop - 0.07f}, {0.35f, barTop - 0.01f})).Style("Caption"),
        MakePart(PartKind::Text, "Shortlist Wage Budget", Between({0.36f, barTop - 0.07f}, {0.7f, barTop - 0.01f})).Style("Caption"),
        MakePart(PartKind::Rect, "Shortlist List", Between({0.01f, 0.02f}, {0.71f, barTop - 0.09f})).Children({
            TransferMarketListItem::MakeTemplate("Shortlist", true),
        }),
        MakePart(PartKind::Text, "Shortlist Empty Notice", Between({0.05f, 0.4f}, {0.67f, 0.6f})).Term("ShortlistEmpty").Style("Caption"),
        ShortlistFilterPanel::MakePane(Between({0.72f, 0.02f}, {0.99f, barTop - 0.01f})),
    });
    const float tallBar = ClubScreenParts::BarBottom(false);
    layout.portrait = {{"Shortlist Top Bar", Between({0, tallBar}, {1, 1})},
                       {"Shortlist Funds", Between({0.02f, tallBar - 0.04f}, {0.5f, tallBar - 0.005f})},
                       {"Shortlist Wage Budget", Between({0.5f, tallBar - 0.04f}, {0.98f, tallBar - 0.005f})},
                       {"Shortlist List", Between({0.02f, 0.34f}, {0.98f, tallBar - 0.05f})},
                       {"Shortlist Row", ui::ListRow(150.0f)},
                       {"Shortlist Empty Notice", Between({0.05f, 0.6f}, {0.95f, 0.7f})},
                       {"Shortlist Filter Pane", Between({0.02f, 0.01f}, {0.98f, 0.33f})}};
    // The back and apply buttons get their actions in Create, so these names must match the ones
    // bound there.
    layout.handlers = {"Shortlist Back", "Shortlist Filter Apply", "Shortlist Row"};
    return layout;
}

} // namespace

const ui::ScreenLayout& TransferMarketShortlist_Panel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void TransferMarketShortlist_Panel::Register() { ui::DeclaredScreens::Register(Layout()); }

TransferMarketShortlist_Panel* TransferMarketShortlist_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<TransferMarketShortlist_Panel>();
    ClubScreenParts::ShowUserClubBadge(built, "Shortlist");
    panel->transferFunds = built.Get<host::Text>("Shortlist Funds");
    panel->wageBudgetAvailable = built.Get<host::Text>("Shortlist Wage Budget");
    panel->m_emptyNotice = built.Find("Shortlist Empty Notice");
    // Hidden until Show has a list to judge, so the notice does not appear before the shortlist
    // has been read.
    panel->m_emptyNotice->SetActive(false);
    panel->filterPanel = ShortlistFilterPanel::Bind(built);
    // The link runs both ways: the panel drives the pane through filterPanel, and the pane reaches
    // this panel through shortlistPanel. It is set before the root is activated.
    panel->filterPanel->shortlistPanel = panel;
    panel->shortlist = ManagedScrollList::MakeVertical(built.Find("Shortlist List"), TransferMarketListItem::Bind(built, "Shortlist"), 6);
    built.Bind("Shortlist Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Shortlist Filter Apply", [panel] { panel->filterPanel->UpdateSearch_Pressed(); });
    panel->m_layout = std::move(built);
    root->SetActive(true);
    return panel;
}

void TransferMarketShortlist_Panel::Awake()
{
    BasePanel::Awake();
    m_homeToken = HomeScreen_Panel::OnReturnHome.Subscribe([this] { ClearOnReturnHome(); });
    // Paired with FilternDestroy in OnDestroy. The pane has no call of its own here, so this panel
    // passes on its waking, showing and destruction.
    if (filterPanel) filterPanel->FilterAwake();
}

void TransferMarketShortlist_Panel::OnDestroy()
{
    HomeScreen_Panel::OnReturnHome.Unsubscribe(m_homeToken);
    if (filterPanel) filterPanel->FilternDestroy();
}

void TransferMarketShortlist_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only a managed showing rereads the budgets and the shortlist, and it starts from the whole
    // shortlist. The pane is told of each showing, managed or not, after the list is filled.
    if (calledByManager) PopulateTransfers();
    if (filterPanel) filterPanel->FilterBringIn();
}

void TransferMarketShortlist_Panel::PopulateTransfers()
{
    // Without a club the two budget texts keep what they last showed, but the list is still
    // filled.
    if (Club* club = World::MyClub()) {
        const FinanceController& finances = club->GetFinanceController();
        transferFunds->SetText(Utils::StringFormat(host::Localisation::Get("TransferFundsAmount"),
                                                   Utils::GetFormattedCurrency(finances.GetRemainingTransferBudget(true))));
        wageBudgetAvailable->SetText(Utils::StringFormat(host::Localisation::Get("WageBudgetAvailableAmount"),
                                                         Utils::GetFormattedCurrency(finances.GetRemainingWageBudget(true))));
    }
    Show(GetShortlistedPlayers());
}

std::vector<Player*> TransferMarketShortlist_Panel::GetShortlistedPlayers()
{
    std::vector<Player*> players;
    // Ids that no longer lead to a player are skipped, so the result can be shorter than the
    // stored shortlist; the order of the ids is kept.
    for (int32_t id : TransferMarket::GetShortlistedPlayerIDs())
        if (Player* player = World::PlayerByID(id)) players.push_back(player);
    return players;
}

std::vector<Player*> TransferMarketShortlist_Panel::GetAvailablePlayers(const PlayerFilter* filter)
{
    std::vector<Player*> players = GetShortlistedPlayers();
    // Returned before the filter is read, which is what lets callers pass null.
    if (!filter) return players;
    switch (filter->_status) {
    case PlayerFilterStatus::All: break;
    // Of one player at club 12 and one whose club is FREE_AGENT, Free keeps the second, while
    // Listed and Loanable keep the first. This switch does not tell those last two apart; it only
    // demands a real club, which also rules out ids of 0 and below.
    case PlayerFilterStatus::Free: std::erase_if(players, [](const Player* p) { return p->_clubID != Club::FREE_AGENT; }); break;
    case PlayerFilterStatus::Listed:
    case PlayerFilterStatus::Loanable:
        std::erase_if(players, [](const Player* p) { return p->_clubID <= 0 || p->_clubID == Club::FREE_AGENT; });
        break;
    }
    // No result from the market's filter counts as nobody found, so the caller gets an empty list.
    return TransferMarket::FilterPlayers(&players, *filter).value_or(std::vector<Player*>{});
}

void TransferMarketShortlist_Panel::RefineList(const PlayerFilter* filter)
{
    // The old rows go first, so none is left over from the previous choice while the new list is
    // worked out.
    shortlist->ClearList(true);
    std::vector<Player*> players = GetAvailablePlayers(filter);
    if (filter) {
        players = TransferMarket::FilterPlayers(&players, *filter).value_or(std::vector<Player*>{});
        // Uses the market's own sort, so order 0 means best first on both screens. With no filter
        // this is skipped and the players stay in shortlist order.
        TransferMarket_Panel::SortByRating(players, filter->sortOrder);
    }
    Show(std::move(players));
}

void TransferMarketShortlist_Panel::Show(std::vector<Player*> players)
{
    // Stored before the list is given its data, so Shown(), the rows and the notice all speak of
    // the same players.
    m_shown = std::move(players);
    shortlist->SetListData(m_shown);
    for (int i = 0; i < shortlist->Count(); ++i) shortlist->Row(i)->gameObject()->SetName("Shortlist Row " + std::to_string(i));
    m_emptyNotice->SetActive(m_shown.empty());
}

void TransferMarketShortlist_Panel::ClearOnReturnHome()
{
    // Leaves the notice alone, since a list emptied here says nothing about the shortlist itself;
    // the next managed BringIn fills it again.
    shortlist->ClearList(true);
    m_shown.clear();
}

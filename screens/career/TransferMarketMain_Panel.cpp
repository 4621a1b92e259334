/*
 * Runs the transfer area's home, where finished deals are listed and the other transfer screens
 * are opened. Create builds the widgets from a shared layout and binds the buttons, most of which
 * hand over to another screen. When the panel manager brings the panel in, it first raises
 * OnReturnToTransferMarketHome, then rebuilds the list and fee totals, then sets the activity
 * buttons for the date. The list's rows point into m_history, so PopulateTransfers refreshes both
 * together. Returning to the hub's home screen empties the list until the next managed BringIn.
 */
#include "screens/career/TransferMarketMain_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/TransferEntryListItem.h"
#include "screens/markets/HireAgentPopUp.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/HomeScreen_Panel.h"

namespace {

using ClubScreenParts::Button;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

// MakeLayout and Create pick these names by position, so a reorder must be carried through the
// anchors, captions, portrait entries and bindings alike. BringIn disables the buttons named here
// during the June closure; "Hire agent" is not among them and stays pressable.
constexpr const char* kActivityButtons[] = {"Open Market", "Open Shortlist", "Open Name Search", "Open Loan Offers", "Open Loan Watch",
                                             "Open Scouting"};

// No deals from 7 to 30 June: the season is being closed.
bool Unavailable(const host::Date& date) { return date.Month() == 6 && date.Day() >= 7; }

// Anchors are fractions of the parent, measured down from the bottom of the top bar. With barTop
// at 0.9 the main buttons span 0.77 to 0.88, the fees row 0.70 to 0.76 and the history 0.02 to
// 0.69, so a taller row has to take its height from the history.
ui::ScreenLayout MakeLayout()
{
    const float barTop = ClubScreenParts::BarBottom(true);
    ui::ScreenLayout layout;
    layout.name = "TransferMarketMain_Panel";
    layout.root = MakePart(PartKind::Image, "Transfers Home", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Transfers", "Transfers", true),
        Button(kActivityButtons[0], "Transfer Market", {0.01f, barTop - 0.13f}, {0.15f, barTop - 0.02f}, "ButtonGold"),
        Button(kActivityButtons[1], "Shortlist", {0.16f, barTop - 0.13f}, {0.3f, barTop - 0.02f}, "ButtonGold"),
        Button(kActivityButtons[2], "PlayerSearch", {0.31f, barTop - 0.13f}, {0.45f, barTop - 0.02f}, "ButtonGold"),
        Button(kActivityButtons[5], "Scouting", {0.46f, barTop - 0.13f}, {0.6f, barTop - 0.02f}, "ButtonGold"),
        Button("Hire agent", "TransfersHireAgent", {0.8f, barTop - 0.13f}, {0.99f, barTop - 0.02f}),
        MakePart(PartKind::Text, "Transfers Unavailable", Between({0.61f, barTop - 0.13f}, {0.79f, barTop - 0.02f}))
            .Term("TransfersUnavailable")
            .Style("Caption"),
        MakePart(PartKind::Text, "Transfers Fees Paid Label", Between({0.01f, barTop - 0.2f}, {0.15f, barTop - 0.14f})).Term("FeesPaid").Style("Caption"),
        MakePart(PartKind::Text, "Transfers Fees Paid", Between({0.15f, barTop - 0.2f}, {0.4f, barTop - 0.14f})).Style("Caption"),
        MakePart(PartKind::Text, "Transfers Fees Received Label", Between({0.41f, barTop - 0.2f}, {0.55f, barTop - 0.14f})).Term("FeesReceived").Style("Caption"),
        MakePart(PartKind::Text, "Transfers Fees Received", Between({0.55f, barTop - 0.2f}, {0.8f, barTop - 0.14f})).Style("Caption"),
        Button(kActivityButtons[3], "TransfersLoanOffers", {0.81f, barTop - 0.2f}, {0.895f, barTop - 0.14f}),
        Button(kActivityButtons[4], "TransfersLoanWatch", {0.905f, barTop - 0.2f}, {0.99f, barTop - 0.14f}),
        MakePart(PartKind::Rect, "Transfers History", Between({0.01f, 0.02f}, {0.99f, barTop - 0.21f})).Children({
            TransferEntryListItem::MakeTemplate("Transfers History", true),
        }),
    });
    // Portrait gives new anchors to the same parts, looked up by name, so renaming a part above
    // means renaming its entry here. The fees take two rows in this shape: with tallBar at 0.9
    // they lie at 0.71 to 0.75 and 0.67 to 0.71, and the history ends at 0.66.
    const float tallBar = ClubScreenParts::BarBottom(false);
    layout.portrait = {{"Transfers Top Bar", Between({0, tallBar}, {1, 1})},
                       {kActivityButtons[0], Between({0.02f, tallBar - 0.07f}, {0.25f, tallBar - 0.01f})},
                       {kActivityButtons[1], Between({0.265f, tallBar - 0.07f}, {0.495f, tallBar - 0.01f})},
                       {kActivityButtons[2], Between({0.51f, tallBar - 0.07f}, {0.74f, tallBar - 0.01f})},
                       {kActivityButtons[5], Between({0.755f, tallBar - 0.07f}, {0.98f, tallBar - 0.01f})},
                       {"Transfers Unavailable", Between({0.02f, tallBar - 0.14f}, {0.6f, tallBar - 0.08f})},
                       {"Hire agent", Between({0.62f, tallBar - 0.14f}, {0.98f, tallBar - 0.08f})},
                       {"Transfers Fees Paid Label", Between({0.02f, tallBar - 0.19f}, {0.3f, tallBar - 0.15f})},
                       {"Transfers Fees Paid", Between({0.3f, tallBar - 0.19f}, {0.6f, tallBar - 0.15f})},
                       {kActivityButtons[3], Between({0.62f, tallBar - 0.19f}, {0.98f, tallBar - 0.155f})},
                       {"Transfers Fees Received Label", Between({0.02f, tallBar - 0.23f}, {0.3f, tallBar - 0.19f})},
                       {"Transfers Fees Received", Between({0.3f, tallBar - 0.23f}, {0.6f, tallBar - 0.19f})},
                       {kActivityButtons[4], Between({0.62f, tallBar - 0.23f}, {0.98f, tallBar - 0.195f})},
                       {"Transfers History", Between({0.02f, 0.01f}, {0.98f, tallBar - 0.24f})},
                       {"Transfers History Row", ui::ListRow(140.0f)}};
    // Create binds an action to each of these names except the row's, so a new button needs an
    // entry here and a Bind there.
    layout.handlers = {"Transfers Back",    kActivityButtons[0], kActivityButtons[1], kActivityButtons[2],
                       kActivityButtons[3], kActivityButtons[4], kActivityButtons[5], "Hire agent",
                       "Transfers History Row"};
    return layout;
}

// A missing manager and a kind with no panel end the same way: a warning is logged and the user
// stays on this screen.
void Open(ui::ScreenKind kind)
{
    BasePanel* screen = PanelManager::Instance ? PanelManager::Instance->GetPanelByKind(kind) : nullptr;
    if (screen) screen->BringIn();
    else host::Log::Warning("Transfers: no screen to open");
}

} // namespace

const ui::ScreenLayout& TransferMarketMain_Panel::Layout()
{
    // Built on the first call and kept until the program ends, so Register and Create work from
    // one description and the returned reference stays valid.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void TransferMarketMain_Panel::Register() { ui::DeclaredScreens::Register(Layout()); }

TransferMarketMain_Panel* TransferMarketMain_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the component's fields are filled and its buttons bound, so
    // the panel is not active half wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<TransferMarketMain_Panel>();
    ClubScreenParts::ShowUserClubBadge(built, "Transfers");
    panel->feesPaid = built.Get<host::Text>("Transfers Fees Paid");
    panel->feesRecieved = built.Get<host::Text>("Transfers Fees Received");
    panel->_unavailableDisplay = built.Find("Transfers Unavailable");
    for (const char* name : kActivityButtons) panel->_transferActivityButtons.push_back(built.Get<host::Button>(name));
    panel->transferHistory = ManagedScrollList::MakeVertical(built.Find("Transfers History"),
                                                             TransferEntryListItem::Bind(built, "Transfers History"), 6);
    // The callbacks hold the panel pointer and not the local layout, so they still work after
    // built is moved into m_layout. Bindings have to be made before that move, since built is not
    // to be used after it.
    built.Bind("Transfers Back", [panel] { panel->GoToLastPanel(); });
    built.Bind(kActivityButtons[0], [panel] { panel->OpenMarket(); });
    built.Bind(kActivityButtons[1], [panel] { panel->OpenShortlist(); });
    built.Bind(kActivityButtons[2], [panel] { panel->OpenNameSearch(); });
    built.Bind(kActivityButtons[3], [panel] { panel->OpenLoanOffers(); });
    built.Bind(kActivityButtons[4], [panel] { panel->OpenLoanWatch(); });
    built.Bind(kActivityButtons[5], [panel] { panel->OpenScouting(); });
    built.Bind("Hire agent", [panel] { panel->HireAgent(); });
    panel->m_layout = std::move(built);
    root->SetActive(true);
    return panel;
}

void TransferMarketMain_Panel::Awake()
{
    BasePanel::Awake();
    // The callback captures this, so the token is kept for OnDestroy; a subscription that outlived
    // the panel would call into a destroyed object.
    m_homeToken = HomeScreen_Panel::OnReturnHome.Subscribe([this] { ClearOnReturnHome(); });
}

void TransferMarketMain_Panel::OnDestroy() { HomeScreen_Panel::OnReturnHome.Unsubscribe(m_homeToken); }

void TransferMarketMain_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // A BringIn from elsewhere stops here and shows the list, sums and button states as they last
    // were.
    if (!calledByManager) return;
    // TransferMarket_Panel listens to this and drops its name search, so the market opened from
    // here next is the filtered one.
    OnReturnToTransferMarketHome.Invoke();
    PopulateTransfers();
    const bool unavailable = Unavailable(DateManager::gameDate);
    // Set both ways on each managed showing: on 6 June the buttons work, on 7 June they are
    // disabled and the notice shows, and on 1 July they work again.
    for (host::Button* button : _transferActivityButtons) button->SetInteractable(!unavailable);
    _unavailableDisplay->SetActive(unavailable);
}

// A sale adds its fee whatever its sign; a purchase only a fee paid (a loan records -1).
void TransferMarketMain_Panel::PopulateTransfers()
{
    const Club* myClub = World::MyClub();
    const int32_t myID = myClub ? myClub->_clubID : -1;
    m_history = TransferMarket::GetTransferHistory();
    // The sums restart from zero because the whole history is added up again on each call.
    m_paid = 0;
    m_received = 0;
    // These pointers lead into m_history, which must be complete before the first is taken and
    // must not grow or shrink while the list shows them.
    std::vector<TransferHistory*> rows;
    rows.reserve(m_history.size());
    for (TransferHistory& entry : m_history) {
        // The sale is tested first, so an entry counts towards one sum at most. Purchases of
        // 3000000, 0 and -1 leave m_paid at 3000000, and an entry that matches neither side still
        // gets its row.
        if (entry.fromClubID == myID) m_received += entry.fee;
        else if (entry.toClubID == myID && entry.fee >= 1) m_paid += entry.fee;
        rows.push_back(&entry);
    }
    transferHistory->SetListData(rows);
    // Rows are numbered after the data is set, as their count comes from the list, giving each its
    // own name from "Transfers History Row 0" upwards.
    for (int i = 0; i < transferHistory->Count(); ++i)
        transferHistory->Row(i)->gameObject()->SetName("Transfers History Row " + std::to_string(i));
    feesPaid->SetText(Utils::GetFormattedCurrency(m_paid));
    feesRecieved->SetText(Utils::GetFormattedCurrency(m_received));
}

// Only the rows go; m_history and the two sums keep their last values until PopulateTransfers
// replaces them.
void TransferMarketMain_Panel::ClearOnReturnHome() { transferHistory->ClearList(true); }

void TransferMarketMain_Panel::OpenMarket() { Open(ui::ScreenKind::TransferMarketPanel); }

void TransferMarketMain_Panel::OpenShortlist() { Open(ui::ScreenKind::TransferMarketShortlistPanel); }

void TransferMarketMain_Panel::OpenNameSearch() { Open(ui::ScreenKind::PlayerSearchPanel); }

void TransferMarketMain_Panel::OpenLoanOffers() { Open(ui::ScreenKind::LoanOffersPanel); }

// The loan watch has no kind of its own: it is found by its name.
void TransferMarketMain_Panel::OpenLoanWatch()
{
    BasePanel* screen = PanelManager::Instance ? PanelManager::Instance->GetPanelByName("Loan Watch") : nullptr;
    if (screen) screen->BringIn();
    else host::Log::Warning("Transfers: no screen to open");
}

void TransferMarketMain_Panel::OpenScouting() { ClubScreenParts::Open("Transfers Scouting"); }

void TransferMarketMain_Panel::HireAgent()
{
    // Brings in the first panel of the agent group. With no manager, no such group or an empty one
    // the press does nothing, and unlike Open it logs no warning.
    PanelManager* manager = PanelManager::Instance.Get();
    PanelGroup* group = manager ? manager->GetPanelGroup(HireAgentPopUp::GroupID) : nullptr;
    if (group && !group->m_panels.empty()) group->m_panels.front()->BringIn();
}

/*
 * Turns the placeholder card into a paged list of people, with buttons on each row that open the
 * offer, contract, loan and listing pop-ups. Create builds a fixed set of rows once; Refresh
 * gathers the entries anew and ShowPage writes one page of the market into the upper rows and one
 * of the squad into the lower ones. A button keeps only an action and a person's id: Press looks
 * the person up again, and Act makes the checks and opens the pop-up. When a pop-up closes, Update
 * refreshes the list.
 */
#include "ui/hub/TransfersPlaceholder.h"

#include "screens/markets/HireAgentPopUp.h"
#include "screens/markets/LoanAgreement_Popup.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "screens/markets/TransferListPlayerPopUp.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>

namespace {

using Action = TransfersPlaceholder::Action;

// Past this many bids for a player neither his club nor his agent talks again.
constexpr int32_t kMostBids = 3;

// The index is the button's slot: Create finds and binds the buttons by it, and an entry's first,
// second and third choice land on them in this order.
constexpr const char* kRowButtons[] = {"Transfers Row First", "Transfers Row Second", "Transfers Row Third"};

// `left` and `right` are fractions of the row's width. The "-" is only there until Show writes the
// caption.
ui::Part RowButton(const char* name, float left, float right)
{
    return ui::MakePart(ui::PartKind::Button, name, ui::Between({left, 0.08f}, {right, 0.92f}))
        .Fixed("-")
        .Sprite("RoundedPanel")
        .Style("ButtonSmall");
}

ui::ScreenLayout MakeRowLayout()
{
    using ui::Between;
    using ui::MakePart;
    using ui::PartKind;
    ui::ScreenLayout layout;
    layout.name = "TransfersPlaceholder Row";
    layout.root = MakePart(PartKind::Rect, "Transfers Row", ui::Between({0, 0}, {1, 1})).Children({
        MakePart(PartKind::Text, "Transfers Row Label", Between({0.01f, 0}, {0.45f, 1})).Style("Line"),
        RowButton(kRowButtons[0], 0.46f, 0.63f),
        RowButton(kRowButtons[1], 0.64f, 0.81f),
        RowButton(kRowButtons[2], 0.82f, 0.99f),
    });
    layout.handlers = {kRowButtons[0], kRowButtons[1], kRowButtons[2]};
    return layout;
}

ui::ScreenLayout MakePagesLayout()
{
    ui::ScreenLayout layout;
    layout.name = "TransfersPlaceholder Pages";
    layout.root = ui::MakePart(ui::PartKind::Button, "Transfers More", ui::At({1, 1}, {-140, -60}, {240, 70}))
                      .Term("TransfersMore")
                      .Sprite("RoundedPanel")
                      .Style("ButtonBlue");
    layout.handlers = {"Transfers More"};
    return layout;
}

// The first half of the object's name, to which Show adds a number, as in "Loan 2". Players and
// staff have different names here even where CaptionTerm gives them the same caption.
const char* ButtonName(Action action)
{
    switch (action) {
    case Action::Approach: return "Approach";
    case Action::Contract: return "Contract";
    case Action::Loan: return "Loan";
    case Action::Renew: return "Renew Player";
    case Action::List: return "List Player";
    case Action::Terminate: return "Terminate Player";
    case Action::RenewStaff: return "Renew Staff";
    case Action::ContractStaff: return "Contract Staff";
    case Action::None: break;
    }
    return "";
}

const char* CaptionTerm(Action action)
{
    switch (action) {
    case Action::Approach: return "TransfersApproach";
    case Action::Contract: return "TransfersContract";
    case Action::Loan: return "TransfersLoan";
    case Action::Renew: return "TransfersRenew";
    case Action::List: return "TransferListBtn";
    case Action::Terminate: return "TransfersTerminate";
    case Action::RenewStaff: return "TransfersRenew";
    case Action::ContractStaff: return "TransfersContract";
    case Action::None: break;
    }
    return "";
}

// The pop-up alone in its group, as the screens register it.
template <typename PopUp>
PopUp* FindPopUp()
{
    // Null when there is no manager, no such group, an empty group or a first panel of another
    // type, so callers test the result.
    PanelManager* manager = PanelManager::Instance.Get();
    PanelGroup* group = manager ? manager->GetPanelGroup(PopUp::GroupID) : nullptr;
    return group && !group->m_panels.empty() ? dynamic_cast<PopUp*>(group->m_panels.front()) : nullptr;
}

void Warn(const std::string& title, const std::string& message, int32_t avatar)
{
    // Without a manager the warning is dropped, but the callers still stop the talks.
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowWarning(title, message, avatar, false, false);
}

void BoardWarning(const std::string& message) { Warn("The_Board", message, Avatar::GetSeedForBoard(World::MyClub())); }

void AgentWarning(const Player& player, const std::string& message)
{
    Warn(Utils::GetAgentName(player, false), message, Utils::GetAgentAvatar(player, false));
}

// The checks every talk with another club's player or a free agent passes first; true when one
// refused him (its warning is shown).
bool RefusedTalks(const Player& player)
{
    // The first check that fails decides, so at most one warning is shown. The daily limit
    // concerns the user's club and comes from the board; the other two concern the player and come
    // from his agent.
    if (TransferMarket::HasReachedMaxDailyOffers()) {
        BoardWarning("NoMoreOffersToday");
        return true;
    }
    if (TransferMarket::HasPlayerBeenSoldByUsThisSeason(player)) {
        AgentWarning(player, "ThanksWontBeRejoiningClub");
        return true;
    }
    if (TransferMarket::HasPlayerJoinedAClubRecently(player)) {
        AgentWarning(player, "NotAcceptingOffersForPlayerNow");
        return true;
    }
    return false;
}

// Two bids still pass; from the third on, talks are refused.
bool TooManyBids(const Player& player) { return TransferMarket::GetNumPlayerBids(player) >= kMostBids; }

// The selling club itself says no more, with its commercial manager's face.
void ClubWarning(const Player& player)
{
    // For a free agent, or a club without a commercial manager, nothing is shown. The approach
    // ends all the same, since Act returns after this call.
    Club* club = player.GetClub();
    if (!club) return;
    const Staff* commercial = club->GetStaffMember(StaffType::CommercialManager);
    if (!commercial) return;
    Warn(club->_clubName, "NotAcceptingOffersForPlayerNow", commercial->_avatarID);
}

bool Talkable(const Player& player, const Club& myClub)
{
    // A free agent passes the last test, as his null club differs from the user's.
    return !player.IsOnLoan() && !player.IsTransferLocked() && player.GetClub() != &myClub;
}

} // namespace

const ui::ScreenLayout& TransfersPlaceholder::RowLayout()
{
    static const ui::ScreenLayout layout = MakeRowLayout();
    return layout;
}

const ui::ScreenLayout& TransfersPlaceholder::PagesLayout()
{
    static const ui::ScreenLayout layout = MakePagesLayout();
    return layout;
}

void TransfersPlaceholder::Register()
{
    // Only the two layouts added here; the card itself is registered by
    // PlaceholderPanel::Register.
    ui::DeclaredScreens::Register(RowLayout());
    ui::DeclaredScreens::Register(PagesLayout());
}

TransfersPlaceholder* TransfersPlaceholder::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<TransfersPlaceholder>();
    host::GameObject* list = built.Find("Placeholder List");
    constexpr int rows = MarketRows + SquadRows;
    for (int i = 0; i < rows; ++i) {
        const ui::BuiltLayout row = ui::LayoutBuilder::Build(RowLayout(), list, landscape);
        // Rows are stacked from the top in equal shares, each starting where the one above ends.
        // If there were ten, the row with index 2 would span 0.8 down to 0.7.
        const float top = 1.0f - static_cast<float>(i) / rows;
        const float bottom = 1.0f - static_cast<float>(i + 1) / rows;
        host::RectTransform::Of(row.root())->SetAnchors({0, bottom}, {1, top});
        // With no extra size the row fills exactly the space between its anchors.
        host::RectTransform::Of(row.root())->SetSizeDelta({0, 0});
        Row shown{row.root(), row.Find("Transfers Row Label"), {}};
        for (size_t b = 0; b < shown.buttons.size(); ++b) {
            shown.buttons[b].object = row.Find(kRowButtons[b]);
            // The handler keeps the row and slot numbers, not a pointer to the row, because m_rows
            // is still growing and may move its elements. Looking the button up at the press also
            // gives the action and person that Show stored last.
            row.Bind(kRowButtons[b], [panel, i, b] { panel->Press(panel->m_rows[static_cast<size_t>(i)].buttons[b]); });
        }
        panel->m_rows.push_back(shown);
    }
    const ui::BuiltLayout pages = ui::LayoutBuilder::Build(PagesLayout(), built.Find("Placeholder Card"), landscape);
    pages.Bind("Transfers More", [panel] { panel->NextPage(); });
    // The inbox's answer button serves here for the agent.
    host::GameObject* agent = built.Find("Placeholder Answer");
    // Only the object is renamed. The Bind below and ShowAnswer go on asking for "Placeholder
    // Answer", so they rely on the layout finding parts by their declared names.
    agent->SetName("Hire agent");
    agent->GetComponentInChildren<host::Text>()->SetText(host::Localisation::Get("TransfersHireAgent"));
    built.Bind("Placeholder Answer", [panel] { panel->HireAgent(); });
    // Configure takes `built` over and hides the answer button, so the binding comes before it and
    // ShowAnswer after it.
    Configure(panel, std::move(built), "Transfers Home", "Transfers", ui::ScreenKind::TransfersPanel);
    panel->ShowAnswer(true);
    return panel;
}

void TransfersPlaceholder::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) Refresh();
}

void TransfersPlaceholder::Update()
{
    PlaceholderPanel::Update();
    const PanelManager* manager = PanelManager::Instance.Get();
    const bool popUp = manager && manager->IsPopUpActive();
    // Compares with the previous update, so the list is refreshed once, when the pop-up goes away,
    // and not on every update. The state is stored even while this panel is inactive, so a pop-up
    // closed in that time causes no late refresh.
    if (m_popUpShown && !popUp && IsActive()) Refresh();
    m_popUpShown = popUp;
}

void TransfersPlaceholder::NextPage()
{
    // The number just grows; ShowPage wraps it for each list by itself. With three market pages
    // and two squad pages, page 3 shows the market's first page beside the squad's second.
    ++m_page;
    Refresh();
}

void TransfersPlaceholder::Refresh()
{
    m_layout.Get<host::Text>("Placeholder Text")->SetText(host::Localisation::Get("TransfersPlaceholderText"));
    // The rows are children of this text's object, so its own text is emptied to leave them the
    // space.
    m_layout.Get<host::Text>("Placeholder List")->SetText("");
    // ShowPage turns on only the rows it fills, so without this a short last page would keep rows
    // of the page before.
    for (Row& row : m_rows) row.object->SetActive(false);
    ShowPage(MarketEntries(), 0, MarketRows);
    ShowPage(SquadEntries(), MarketRows, SquadRows);
}

// The market's players, the listed ones first (the free agents, many more, would fill the first
// pages), then the staff whose compensation was agreed.
std::vector<TransfersPlaceholder::Entry> TransfersPlaceholder::MarketEntries() const
{
    std::vector<Entry> entries;
    Club* myClub = World::MyClub();
    const std::optional<std::vector<Player*>> pool = TransferMarket::GetAvailablePlayers(nullptr);
    // Without a club or a pool the staff are left out as well.
    if (!myClub || !pool) return entries;
    std::vector<Player*> players;
    for (Player* player : *pool)
        if (Talkable(*player, *myClub)) players.push_back(player);
    // Stable, so both the clubs' players and the free agents keep the order they had in the pool.
    std::stable_partition(players.begin(), players.end(), [](const Player* p) { return p->GetClub() != nullptr; });
    // Each action has its own count, running over all entries and not over the page. Two players
    // to approach followed by a free agent give "Approach 0", "Approach 1" and "Contract 0".
    int approach = 0, contract = 0, loan = 0;
    for (Player* player : players) {
        // Terms can be discussed at once with a free agent or after an accepted bid; otherwise the
        // club has to be approached first.
        const bool talks = !player->GetClub() || TransferMarket::HasHadBidAccepted(*player);
        const Choice main = talks ? Choice{Action::Contract, contract++} : Choice{Action::Approach, approach++};
        const Choice second = player->IsPlayerLoanable() ? Choice{Action::Loan, loan++} : Choice{Action::None, 0};
        entries.push_back({player, nullptr, {main, second}});
    }
    int staffContract = 0;
    for (const auto& member : World::StaffList())
        if (member && member->GetClub() != myClub && StaffTransferMarket::HasHadBidAccepted(*member))
            entries.push_back({nullptr, member.get(), {Choice{Action::ContractStaff, staffContract++}, Choice{}}});
    return entries;
}

// The user's players, then his staff.
std::vector<TransfersPlaceholder::Entry> TransfersPlaceholder::SquadEntries() const
{
    std::vector<Entry> entries;
    const Club* myClub = World::MyClub();
    if (!myClub) return entries;
    // One number serves all three buttons of a player, as in "Renew Player 4", "List Player 4" and
    // "Terminate Player 4".
    int n = 0;
    for (Player* player : myClub->_squad._allPlayers) {
        entries.push_back({player, nullptr, {Choice{Action::Renew, n}, Choice{Action::List, n}, Choice{Action::Terminate, n}}});
        ++n;
    }
    int renew = 0;
    // Staff with a negative id get no entry and use up no number.
    for (Staff* member : myClub->_staffController->GetAllStaff())
        if (member && member->_staffID >= 0) entries.push_back({nullptr, member, {Choice{Action::RenewStaff, renew++}, Choice{}}});
    return entries;
}

// The page's rows of the entries from `firstRow`; a page past the end starts again at the first.
void TransfersPlaceholder::ShowPage(const std::vector<Entry>& entries, size_t firstRow, size_t rows)
{
    // Rounded up: 11 entries in 5 rows make (11 + 4) / 5 = 3 pages. With m_page at 5 the page is 5
    // % 3 = 2, which starts at entry 10 and fills one row. An empty list has no pages, and the
    // test below then avoids a division by zero.
    const size_t pages = (entries.size() + rows - 1) / rows;
    const size_t first = pages ? (static_cast<size_t>(m_page) % pages) * rows : 0;
    for (size_t i = first, shown = 0; i < entries.size() && shown < rows; ++i, ++shown) Show(m_rows[firstRow + shown], entries[i]);
}

void TransfersPlaceholder::Show(Row& row, const Entry& entry)
{
    row.object->SetActive(true);
    std::string label;
    int32_t id = -1;
    // An entry holds either a player or a staff member; both entry builders set exactly one, and
    // the other branch relies on it.
    if (entry.player) {
        const Player& player = *entry.player;
        const Club* club = player.GetClub();
        label = player._playerName + "  " + host::Localisation::Get(player.GetRoleString()) + "  " +
                std::to_string(player.GetRoundedOverallRating()) +
                "  " + (club ? club->_clubName : host::Localisation::Get("TransfersFreeAgent"));
        id = player._pID;
    } else {
        const Staff& member = *entry.staff;
        label = member._name + "  " +
                host::Localisation::Get(StaffController::GetStaffRoleString(static_cast<int>(member._position))) + "  " +
                std::to_string(member._rating);
        id = member._staffID;
    }
    row.label->GetComponent<host::Text>()->SetText(label);
    for (size_t b = 0; b < row.buttons.size(); ++b) {
        Button& button = row.buttons[b];
        const auto [action, n] = entry.buttons[b];
        // Stored for hidden buttons too, so that no action from an earlier page remains on them.
        button.action = action;
        button.personID = id;
        button.object->SetActive(action != Action::None);
        // A hidden button keeps its old name and caption; ShownButtons passes over it.
        if (action == Action::None) continue;
        // The name does not depend on the language, unlike the caption, and is what ShownButtons
        // returns.
        button.object->SetName(std::string(ButtonName(action)) + " " + std::to_string(n));
        button.object->GetComponentInChildren<host::Text>()->SetText(host::Localisation::Get(CaptionTerm(action)));
    }
}

std::vector<std::string> TransfersPlaceholder::ShownButtons() const
{
    std::vector<std::string> names;
    for (const Row& row : m_rows) {
        // Refresh switches off the row and not its buttons, whose own flags may still be on, so
        // the row is tested first.
        if (!row.object->activeSelf()) continue;
        for (const Button& button : row.buttons)
            if (button.object->activeSelf()) names.push_back(button.object->name());
    }
    return names;
}

void TransfersPlaceholder::Press(const Button& button)
{
    // Players and staff are looked up separately by id, so the action has to tell which kind the
    // id belongs to. If the person is no longer found, the press does nothing.
    const bool staff = button.action == Action::RenewStaff || button.action == Action::ContractStaff;
    if (staff) {
        if (Staff* member = World::StaffByID(button.personID)) Act(button.action, *member);
    } else if (Player* player = World::PlayerByID(button.personID)) {
        Act(button.action, *player);
    }
}

void TransfersPlaceholder::Act(Action action, Staff& member)
{
    auto* popUp = FindPopUp<StaffRenewContractPopUp>();
    if (!popUp) return;
    // A renewal gives the pop-up only the member's position, while a new contract gives it the
    // member himself and ends here if the pop-up does not accept him.
    if (action == Action::RenewStaff) popUp->SetStaffType(member._position);
    else if (action != Action::ContractStaff || !popUp->SetStaffMember(&member, 0)) return;
    popUp->BringIn();
}

void TransfersPlaceholder::Act(Action action, Player& player)
{
    switch (action) {
    case Action::Approach:
        if (RefusedTalks(player)) return;
        if (TooManyBids(player)) return ClubWarning(player);
        // The pop-up is brought in only if it accepts the player, and he has to be set before it
        // appears.
        if (auto* popUp = FindPopUp<TransfersMakeOfferPopUp>(); popUp && popUp->SetPlayer(&player, -1)) popUp->BringIn();
        return;
    case Action::Contract:
        if (RefusedTalks(player)) return;
        // An approach is refused by the club, contract talks by the agent.
        if (TooManyBids(player)) return AgentWarning(player, "NotAcceptingOffersForPlayerNow");
        // Past the checks a new contract uses the same pop-up as a renewal. Renew enters below
        // them, since they are for players from outside the club.
        [[fallthrough]];
    case Action::Renew:
        if (auto* popUp = FindPopUp<StaffRenewContractPopUp>(); popUp && popUp->SetPlayer(&player, 0)) popUp->BringIn();
        return;
    case Action::Loan: {
        const Club* myClub = World::MyClub();
        // At the loan limit the warning shows the face of the other club's manager, or passes -1
        // if there is none. Without a user club the limit is not checked.
        if (myClub && !myClub->_squadController->CanLoan()) {
            Club* theirs = player.GetClub();
            const Staff* manager = theirs ? theirs->GetStaffMember(StaffType::Manager) : nullptr;
            return Warn("UnableToLoan", "MaxThreeLoanPlayers", manager ? manager->_avatarID : -1);
        }
        if (auto* popUp = FindPopUp<LoanAgreement_Popup>(); popUp && popUp->SetPlayer(&player)) popUp->BringIn();
        return;
    }
    case Action::List:
        if (auto* popUp = FindPopUp<TransferListPlayerPopUp>(); popUp && popUp->SetPlayer(&player, -1)) popUp->BringIn();
        return;
    case Action::Terminate:
        if (auto* popUp = FindPopUp<StaffTerminateContractPopUp>()) {
            popUp->SetPlayer(&player);
            popUp->BringIn();
        }
        return;
    // The staff actions end here without effect; Press sends them to the overload for staff.
    default: return;
    }
}

void TransfersPlaceholder::HireAgent()
{
    if (auto* popUp = FindPopUp<HireAgentPopUp>()) popUp->BringIn();
}

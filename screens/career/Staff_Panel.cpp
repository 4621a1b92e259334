/*
 * Shows a club's staff: a summary card with rating, wages and expiring contracts, beside or above
 * a grid of role buttons. Create builds the layout and looks its parts up by the same names the
 * layout helpers gave them. A caller picks the club with SetUpForClub or SetUpStaffEditor before
 * BringIn, which otherwise falls back to the user's own club and then fills the texts. Presses go
 * through OnClickStaffMember, where the editor mode and the club shown decide what opens.
 * Dismissing the screen or returning home forgets the club and the mode.
 */
#include "screens/career/Staff_Panel.h"

#include "screens/career/MyStaffDataCard.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"
#include "ui/hub/HomeScreen_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/StaffController.h"

#include <string>

namespace {

using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The layout, its handler list and Create all build the button's name here, so they cannot drift
// apart; role 3 gives "Staff Role 3".
std::string RoleButton(int role) { return "Staff Role " + std::to_string(role); }
// Joins with a space: "Staff Expiring Name" and 2 give "Staff Expiring Name 2".
std::string Numbered(const char* prefix, int n) { return std::string(prefix) + " " + std::to_string(n); }

// Each child's name is the button's name plus a suffix, such as "Staff Role 0 Rating". Create
// finds the parts by these strings, so a suffix changed here must change there as well.
Part RolePart(int role, host::Vector2 min, host::Vector2 max)
{
    const std::string name = RoleButton(role);
    return MakePart(PartKind::Button, name, Between(min, max, 3)).Sprite("RoundedPanel").Style("ButtonSmall").Children({
        MakePart(PartKind::Rect, name + " Face", Between({0.01f, 0.05f}, {0.2f, 0.95f})),
        MakePart(PartKind::Text, name + " Title", Between({0.22f, 0.52f}, {0.78f, 0.98f})).Style("Caption"),
        MakePart(PartKind::Text, name + " Name", Between({0.22f, 0.04f}, {0.78f, 0.5f})).Style("Body"),
        MakePart(PartKind::Image, name + " Rating Back", Between({0.8f, 0.2f}, {0.98f, 0.8f})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Text, name + " Rating", ui::Fill()).Style("Body"),
        }),
    });
}

Part ExpiringRow(int row)
{
    return MakePart(PartKind::Rect, Numbered("Staff Expiring", row), Between({0, 0}, {1, 1})).Children({
        MakePart(PartKind::Text, Numbered("Staff Expiring Name", row), Between({0.02f, 0}, {0.6f, 1})).Style("Body"),
        MakePart(PartKind::Text, Numbered("Staff Expiring Date", row), Between({0.62f, 0}, {0.98f, 1})).Style("Body"),
    });
}

// The rows are handed to Card in the order they are added: rating, wages, the expiring contracts,
// the user's profile and the search button.
Part SummaryCard(host::Vector2 min, host::Vector2 max)
{
    std::vector<Part> rows = {
        ClubScreenParts::RatedRow("Staff Rating Row", "StaffRating", "Staff Rating"),
        ClubScreenParts::Row("Staff Wages Row", "TotalStaffWages", {"Staff Wages"}),
        MakePart(PartKind::Text, "Staff Expiring Title", Between({0, 0}, {1, 1})).Term("ExpiringContracts").Style("Body"),
    };
    // Create loops to the same ExpiringRows when it looks these texts up, so the constant alone
    // sets how many contracts can be listed.
    for (int row = 0; row < Staff_Panel::ExpiringRows; ++row) rows.push_back(ExpiringRow(row));
    rows.push_back(MakePart(PartKind::Button, "Staff Profile", Between({0, 0}, {1, 1})).Sprite("RoundedPanel").Style("ButtonSmall").Children({
        MakePart(PartKind::Text, "Staff Profile Label", Between({0.02f, 0}, {0.4f, 1})).Term("YourProfile").Style("Body"),
        MakePart(PartKind::Image, "Staff Your Rating Back", Between({0.42f, 0.1f}, {0.6f, 0.9f})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Text, "Staff Your Rating", ui::Fill()).Style("Body"),
        }),
        MakePart(PartKind::Text, "Staff Your Contract", Between({0.62f, 0}, {0.98f, 1})).Style("Body"),
    }));
    rows.push_back(ClubScreenParts::Button("Staff Search", "SearchStaff", {0, 0}, {1, 1}, "ButtonGold"));
    return ClubScreenParts::Card("Staff Summary", min, max, std::move(rows));
}

// In landscape the summary takes the left part and the role grid the right, split at x 0.41 and
// 0.42. In portrait the summary sits above the grid, split at y 0.5 and 0.51.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    const host::Vector2 gridMin = landscape ? host::Vector2{0.42f, 0.02f} : host::Vector2{0.01f, 0.01f};
    const host::Vector2 gridMax = landscape ? host::Vector2{0.99f, top} : host::Vector2{0.99f, 0.5f};
    std::vector<Part> children = {
        ClubScreenParts::TopBar("Staff", "Staff", landscape),
        SummaryCard(landscape ? host::Vector2{0.01f, 0.02f} : host::Vector2{0.01f, 0.51f}, landscape ? host::Vector2{0.41f, top} : host::Vector2{0.99f, top}),
    };
    const float width = (gridMax.x - gridMin.x) / 2;
    // The division is between integers, so Roles has to be even for the rows to fill the grid
    // exactly.
    const float height = (gridMax.y - gridMin.y) / (Staff_Panel::Roles / 2);
    // Roles run left to right, then down. Role 3 has 3 % 2 = 1 and 3 / 2 = 1, so it sits in the
    // right column of the second row; in landscape the column width is 0.57 / 2 = 0.285 and its
    // left edge is 0.42 + 0.285 = 0.705.
    for (int role = 0; role < Staff_Panel::Roles; ++role) {
        const float left = gridMin.x + width * static_cast<float>(role % 2);
        const float rowTop = gridMax.y - height * static_cast<float>(role / 2);
        children.push_back(RolePart(role, {left, rowTop - height}, {left + width, rowTop}));
    }
    ui::ScreenLayout layout;
    layout.name = landscape ? "Staff_Panel" : "Staff_PanelPort";
    layout.root = MakePart(PartKind::Image, "Staff Main", ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.handlers = {"Staff Back", "Staff Profile", "Staff Search"};
    for (int role = 0; role < Staff_Panel::Roles; ++role) layout.handlers.push_back(RoleButton(role));
    return layout;
}

bool ValidRole(int role) { return role >= 0 && role < Staff_Panel::Roles; }

// The role's holder when he is a real member of staff, not a stand-in.
Staff* RealHolder(const Club* club, int role)
{
    // The range test must come before the index below, since OnEditStaffName passes its role on
    // unchecked. A null club also ends here, so callers only need to test the result.
    if (!club || !ValidRole(role)) return nullptr;
    Staff* staff = club->_allStaff[static_cast<size_t>(role)];
    return staff && staff->_staffID != -1 ? staff : nullptr;
}

} // namespace

const ui::ScreenLayout& Staff_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void Staff_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// The panel keeps pointers to the parts it needs, not the built layout, which is local to this
// call. The root is inactive while they are being set.
Staff_Panel* Staff_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<Staff_Panel>();
    panel->staffRatingTextCol = ClubScreenParts::RatedCell(built, "Staff Rating");
    panel->yourRatingCol = ClubScreenParts::RatedCell(built, "Staff Your Rating");
    panel->_badge = built.Find("Staff Badge")->AddComponent<ClubBadge>();
    panel->clubName = built.Get<host::Text>("Staff Title");
    panel->totalStaffWages = built.Get<host::Text>("Staff Wages");
    panel->yourContractExpire = built.Get<host::Text>("Staff Your Contract");
    panel->yourProfile = built.Find("Staff Profile");
    panel->ourClubBtns = {built.Find("Staff Search")};
    // Names and dates are added in pairs, so one index reaches both texts of a row in
    // FillExpiringContracts.
    for (int row = 0; row < ExpiringRows; ++row) {
        panel->expiringContractsStaff.push_back(built.Get<host::Text>(Numbered("Staff Expiring Name", row)));
        panel->expiringContractsDates.push_back(built.Get<host::Text>(Numbered("Staff Expiring Date", row)));
    }
    // The three role vectors grow together and in role order, which lets FillRoleButtons use the
    // role as index into each of them.
    for (int role = 0; role < Roles; ++role) {
        const std::string name = RoleButton(role);
        panel->m_roleNames.push_back(built.Get<host::Text>(name + " Name"));
        panel->m_roleRatings.push_back(ClubScreenParts::RatedCell(built, name + " Rating"));
        panel->m_roleFaces.push_back(Avatar::Create(built.Find(name + " Face"), 70.0f));
        // The titles depend on the role alone, so they are set once here and not with each club.
        // The role number is used directly as a StaffType value, so the grid follows that enum's
        // order.
        SetText(built.Get<host::Text>(name + " Title"), Utils::GetRoleString(static_cast<StaffType>(role)));
        // The role is captured by value, so each button keeps its own number after the loop moves
        // on.
        built.Bind(name, [panel, role] { panel->OnClickStaffMember(role); });
    }
    built.Bind("Staff Back", [panel] { panel->GoToLastPanel(); });
    // -1 stands for the user himself and not for a place in the club's staff.
    built.Bind("Staff Profile", [panel] { panel->OnClickStaffMember(-1); });
    built.Bind("Staff Search", [] { ClubScreenParts::Open("Staff Market"); });
    // The handler holds the raw panel pointer, so OnDestroy has to unsubscribe it; otherwise a
    // later return home would call into a destroyed panel.
    panel->m_returnHome = HomeScreen_Panel::OnReturnHome.Subscribe([panel] { panel->ClearOnReturnHome(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void Staff_Panel::OnDestroy()
{
    HomeScreen_Panel::OnReturnHome.Unsubscribe(m_returnHome);
    BasePanel::OnDestroy();
}

// Call before BringIn, which does the filling; this only stores the choice. It also ends an
// earlier editor session.
void Staff_Panel::SetUpForClub(Club* club)
{
    setupForClub = club;
    editorMode = false;
}

// The editor can be opened on any club; in this mode a press on a role leads to the avatar editor
// instead of a staff card.
void Staff_Panel::SetUpStaffEditor(Club* club)
{
    setupForClub = club;
    editorMode = true;
}

void Staff_Panel::ClearOnReturnHome()
{
    setupForClub = nullptr;
    editorMode = false;
}

// Forgetting the club makes the next BringIn start from the user's own club unless a caller sets
// another one first.
void Staff_Panel::Dismiss()
{
    ClearOnReturnHome();
    BasePanel::Dismiss();
}

// The null test matters: with no club set and no club of the user's, the two pointers would
// compare equal.
bool Staff_Panel::ShowsUsersClub() const { return setupForClub && setupForClub == World::MyClub(); }

// The contents are refreshed only when the manager makes the call; otherwise just the base panel
// runs.
void Staff_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // The staff market listens to this and drops its name search, so a search does not carry over
    // once the user has been back here.
    OnReturnToStaffHome.Invoke();
    // Without a club the editor mode is switched off too, so it never applies to the user's club
    // merely by fallback.
    if (!setupForClub) {
        editorMode = false;
        setupForClub = World::MyClub();
    }
    if (setupForClub) Fill(*setupForClub);
    // The search button is offered only for the user's own club and outside the editor.
    for (host::GameObject* button : ourClubBtns)
        if (button) button->SetActive(!editorMode && ShowsUsersClub());
    const TRVUser* user = World::CurrentUser();
    // A user playing in the manager role gets no separate profile button; the button of role 0
    // opens his profile instead.
    if (yourProfile) yourProfile->SetActive(ShowsUsersClub() && user && !user->PlayingInManagerRole);
    if (user && yourRatingCol) yourRatingCol->SetRating(host::Mathf::RoundToInt(user->GetRating()));
    if (user) ClubScreenParts::SetNumber(yourContractExpire, user->contractExpiry);
}

void Staff_Panel::Fill(Club& club)
{
    SetText(clubName, club._clubName);
    if (staffRatingTextCol) staffRatingTextCol->SetRating(club.GetStaffRating());
    if (_badge) _badge->SetBadge(&club);
    ClubScreenParts::SetMoney(totalStaffWages, club._staffController->GetTotalStaffWage());
    FillExpiringContracts(club);
    FillRoleButtons(club);
}

// Takes staff in role order, not by date, until the rows run out. Contracts with 11 months or
// fewer count: if roles 1 and 4 have 11 and 3 months left and the others 12 or more, role 1 fills
// row 0 and role 4 row 1.
void Staff_Panel::FillExpiringContracts(Club& club)
{
    size_t next = 0;
    for (int role = 0; role < Roles && next < expiringContractsStaff.size(); ++role) {
        const Staff* staff = club._allStaff[static_cast<size_t>(role)];
        if (!staff || staff->_staffID == -1 || staff->GetRemainingContractMonths() > 11) continue;
        SetText(expiringContractsStaff[next], staff->_name);
        if (next < expiringContractsDates.size()) SetText(expiringContractsDates[next], staff->GetContractExpiryMonthYearString());
        ++next;
    }
    // Rows left over are blanked, or they would still show names from the club displayed before.
    for (size_t row = next; row < expiringContractsStaff.size(); ++row) SetText(expiringContractsStaff[row], "");
    for (size_t row = next; row < expiringContractsDates.size(); ++row) SetText(expiringContractsDates[row], "");
}

void Staff_Panel::FillRoleButtons(const Club& club)
{
    for (int role = 0; role < static_cast<int>(m_roleNames.size()); ++role) {
        const Staff* staff = club._allStaff[static_cast<size_t>(role)];
        SetText(m_roleNames[static_cast<size_t>(role)], staff ? staff->_name : "-");
        if (RatingColour* rating = m_roleRatings[static_cast<size_t>(role)]) {
            if (staff) rating->SetRating(staff->_rating);
            else rating->SetText("-");
        }
        if (Avatar* face = m_roleFaces[static_cast<size_t>(role)]) {
            face->gameObject()->SetActive(staff && staff->_staffID != -1);
            if (staff) face->SetFromSeed(staff->_avatarID);
        }
    }
}

// Once found, the profile screen is kept for later presses. If there is none, the press only
// leaves a log line.
void Staff_Panel::OnClickMyProfile()
{
    // The profile is a screen of the hub's own; found the first time it is asked for.
    if (!myPrfilePanel && PanelManager::Instance) myPrfilePanel = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::MyProfilePanel);
    if (myPrfilePanel) myPrfilePanel->BringIn();
    else host::Log::Info("Staff screen: no profile screen to open");
}

// Accepts -1 for the user or a role within range, and ignores other values before anything is
// indexed.
void Staff_Panel::OnClickStaffMember(int role)
{
    if (role != -1 && !ValidRole(role)) return;
    PanelManager* manager = PanelManager::Instance.Get();
    // Handled before the test for the user's club, because the editor works on other clubs too.
    // The return keeps an editor press from also opening a card.
    if (editorMode) {
        if (!manager) return;
        if (role == -1) manager->ShowAvatarEditorPopUp();
        else if (Staff* staff = RealHolder(setupForClub, role)) manager->ShowAvatarEditorPopUp(staff);
        return;
    }
    // Outside the editor, the buttons of another club's staff do nothing.
    if (!ShowsUsersClub()) return;
    const TRVUser* user = World::CurrentUser();
    // In the manager role the user takes the place of role 0, so that button leads to his own
    // profile and not to a staff card.
    if (role == -1 || (role == 0 && user && user->PlayingInManagerRole)) {
        OnClickMyProfile();
        return;
    }
    Staff* staff = RealHolder(setupForClub, role);
    if (!staff) return;
    if (useNewPanels) {
        // The card is looked up on the first press and reused for every role, so it must be given
        // the new member before each BringIn.
        if (!myStaffDataCards) myStaffDataCards = manager ? manager->gameObject()->GetComponentInChildren<MyStaffDataCard>(true) : nullptr;
        if (!myStaffDataCards) return;
        myStaffDataCards->SetStaff(staff);
        myStaffDataCards->BringIn();
    } else if (BasePanel* slot = myClubStaffDataCards[static_cast<size_t>(role)]) {
        slot->BringIn();
    }
}

void Staff_Panel::OnEditStaffName(int role)
{
    Staff* staff = RealHolder(setupForClub, role);
    if (staff && PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(staff);
}

// The bool argument selects a different overload from the Staff pointer passed in OnEditStaffName,
// so its type must stay bool.
void Staff_Panel::OnEditUserName(bool surname)
{
    if (PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(surname);
}

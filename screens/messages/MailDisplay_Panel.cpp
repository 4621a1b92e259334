/*
 * Shows one mail as a letter and carries out the user's answer to it. SetMail fills the letter and
 * keeps the description MailDecisions gives, from which ShowBody picks the card, comparison or
 * list that goes with the text. A button press goes to MailDecisions::Press, and its outcome is
 * run in two steps: Open brings in the next screen and Leave finds the way back. The mail is held
 * as a bare pointer that the mailbox may drop at any time, so handlers fetch it through GetMail,
 * which checks it first.
 */
#include "screens/messages/MailDisplay_Panel.h"

#include "screens/messages/MailBodyRows.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/MyStaffDataCard.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/TalkView.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScrollList.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "messages/KindNames.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/NewCareer.h"
#include "simulation/SponsorshipManager.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cmath>

namespace {

using View = MailDecisions::View;
using TalkView::Label;
using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

constexpr int kCardLines = 5;
constexpr size_t kComparisonRows = 5;
// Where the body text ends while the comparison sits under it.
constexpr float kBodyBottomOverComparison[] = {0.72f, 0.57f};

std::string Line(int i) { return "Card Line " + std::to_string(i); }
std::string Term(const std::string& key) { return host::Localisation::Get(key); }
std::string Money(int64_t amount) { return Utils::GetFormattedCurrency(amount); }

ui::Part Card()
{
    std::vector<ui::Part> lines;
    lines.push_back(Label("Card Name", At({0, 1}, {170, -40}, {460, 60}), "Line"));
    // Lines run down from -250 in steps of 50, so the fifth starts at -450. The views fill them
    // through the same Line helper, so the names always match.
    for (int i = 0; i < kCardLines; ++i) lines.push_back(Label(Line(i), At({0, 1}, {20, -250 - 50.0f * i}, {620, 48}), "Line"));
    lines.push_back(MakePart(PartKind::Rect, "Card Face", At({0, 1}, {20, -20}, {130, 130})));
    return MakePart(PartKind::Button, "Mail Card", Between({0.6f, 0.26f}, {0.97f, 0.8f})).Sprite("RoundedPanel").Style("Card").Children(std::move(lines));
}

// The card and the body list take the same place in both orientations, because no view shows the
// two together; the comparison has a place of its own since it appears along with the card.
ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "MailDisplay_Panel";
    layout.root = MakePart(PartKind::Image, "Mail Display", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Mail Letter", At({0.5f, 0.5f}, {0, 0}, {1760, 980})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Rect, "Mail Face", At({0, 1}, {30, -30}, {130, 130})),
            Label("Mail Sender", At({0, 1}, {190, -30}, {900, 60})),
            Label("Mail Header", At({0, 1}, {190, -95}, {900, 60})),
            Label("Mail Date", At({1, 1}, {-30, -30}, {500, 60})),
            Label("Mail To", At({1, 1}, {-30, -95}, {500, 60})),
            Label("Mail Recipient", At({0, 1}, {30, -200}, {960, 60})),
            Label("Mail Body", Between({0.02f, 0.24f}, {0.58f, 0.72f})),
            Label("Mail Signoff", At({0, 0}, {30, 150}, {960, 60})),
            Card(),
            // The list views' rows scroll; the comparison's five sit under the body beside the card.
            MakePart(PartKind::Rect, "Mail Body List", Between({0.6f, 0.26f}, {0.97f, 0.8f})),
            MakePart(PartKind::Rect, "Mail Compare", Between({0.02f, 0.22f}, {0.58f, 0.56f})),
            TalkView::Press("Mail Left", At({0.5f, 0}, {-300, 30}, {440, 100}), "Decline", "ButtonBlue"),
            TalkView::Press("Mail Right", At({0.5f, 0}, {300, 30}, {440, 100}), "Accept"),
            TalkView::Press("Squad Report", At({1, 0}, {-30, 140}, {380, 90}), "SquadReport", "ButtonBlue"),
        }),
    });
    // The narrower letter brings the answer buttons from 300 to 250 units off the centre: at 440
    // wide they reach 470, inside the letter's half width of 510, and leave 60 between them.
    layout.portrait = {{"Mail Letter", At({0.5f, 0.5f}, {0, 0}, {1020, 1800})},
                       {"Mail Sender", At({0, 1}, {190, -30}, {800, 60})},
                       {"Mail Header", At({0, 1}, {190, -95}, {800, 60})},
                       {"Mail Date", At({0, 1}, {190, -160}, {500, 50})},
                       {"Mail To", At({1, 1}, {-30, -160}, {300, 50})},
                       {"Mail Recipient", At({0, 1}, {30, -230}, {960, 60})},
                       {"Mail Body", Between({0.04f, 0.6f}, {0.96f, 0.84f})},
                       {"Mail Signoff", At({0, 0}, {30, 860}, {960, 60})},
                       {"Mail Card", Between({0.04f, 0.15f}, {0.96f, 0.46f})},
                       {"Mail Body List", Between({0.04f, 0.15f}, {0.96f, 0.46f})},
                       {"Mail Compare", Between({0.04f, 0.52f}, {0.96f, 0.72f})},
                       {"Mail Left", At({0.5f, 0}, {-250, 30}, {440, 100})},
                       {"Mail Right", At({0.5f, 0}, {250, 30}, {440, 100})},
                       {"Squad Report", At({0.5f, 0}, {0, 150}, {440, 90})}};
    layout.handlers = {"Mail Left", "Mail Right", "Squad Report", "Mail Card"};
    return layout;
}

// Gives null, with a warning in the log, when there is no manager or it has no panel of this kind,
// so a caller needs just the one null check. The second argument serves the log text alone.
BasePanel* ByKind(ui::ScreenKind kind, const char* what)
{
    BasePanel* panel = PanelManager::Instance ? PanelManager::Instance->GetPanelByKind(kind) : nullptr;
    if (!panel) host::Log::Warning(std::string("No ") + what + " to open from the mail");
    return panel;
}

// By id too: a removed mail's place may hold a new one.
bool InMailbox(const Mail* mail, uint32_t mailID)
{
    // Reads the mailbox's own entries and compares the given mail purely as an address, because it
    // may already have been destroyed and must not be looked into.
    return std::any_of(MailManager::MailBox().begin(), MailManager::MailBox().end(),
                       [mail, mailID](const auto& held) { return held.get() == mail && held->_mailID == mailID; });
}

// A list of rows under `area`, scrolled by touch when `scrolls`.
ScrollList* ListOn(host::GameObject* area, bool scrolls)
{
    // The mask cuts off what does not fit. The scroll component is added even to a list that stays
    // still, with vertical movement switched off.
    area->AddComponent<host::Mask>();
    area->AddComponent<host::ScrollRect>()->SetVertical(scrolls);
    auto* list = area->AddComponent<ScrollList>();
    list->m_additionalItemSpacing = 4.0f;
    return list;
}

// The free agent is dealt with first because both other answers need a club's name.
std::string PlayerClubText(const Player& player)
{
    const Club* club = player.GetClub();
    if (!club) return Term("FreeAgent");
    if (player.IsOnLoan()) return Utils::StringFormat(Term("OnLoanTo"), club->_clubName);
    return club->_clubName;
}

// A name part left empty (a renamed or damaged profile) leaves no stray space.
std::string JoinNames(const std::string& first, const std::string& last)
{
    // With one part empty the plain sum is the other part alone, and with both empty it is an
    // empty string.
    if (first.empty() || last.empty()) return first + last;
    return first + " " + last;
}

} // namespace

// Without a user, or with no usable name, the letter opens with the bare greeting word.
std::string MailDisplay_Panel::Greeting(const TRVUser* user)
{
    const std::string dear = Term("Dear");
    if (!user) return dear;
    // The quick start's "New" is no first name: the letter greets the manager by his post.
    const bool quickStartName = user->_firstName == NewCareer::QuickStartFirstName && user->_lastName == NewCareer::QuickStartLastName;
    // Either condition picks the last name: the quick start's pair of names, or an empty first
    // name. The last name may be empty too, which the next line catches.
    const std::string& name = quickStartName || user->_firstName.empty() ? user->_lastName : user->_firstName;
    return name.empty() ? dear : dear + " " + name;
}

const ui::ScreenLayout& MailDisplay_Panel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void MailDisplay_Panel::Register() { ui::DeclaredScreens::Register(Layout()); }

// Builds the panel with no mail in it: the answers are blank and the optional parts hidden until
// SetMail decides what to show.
MailDisplay_Panel* MailDisplay_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<MailDisplay_Panel>();
    built.Bind("Mail Left", [panel] { panel->OnBack(); });
    built.Bind("Mail Right", [panel] { panel->OnAccept(); });
    built.Bind("Squad Report", [panel] { panel->OnSquadReport(); });
    built.Bind("Mail Card", [panel] { panel->OnCardPressed(); });
    panel->_avatar = Avatar::Create(built.Find("Mail Face"), 100.0f);
    panel->_cardAvatar = Avatar::Create(built.Find("Card Face"), 130.0f);
    // A letter reads from its top left.
    for (const char* part : {"Mail Body", "Mail Recipient", "Mail Signoff"})
        built.Get<host::Text>(part)->SetAlignment(host::TextAnchor::UpperLeft);
    panel->m_landscape = landscape;
    panel->m_list = ListOn(built.Find("Mail Body List"), true);
    panel->m_compareGrid = ListOn(built.Find("Mail Compare"), false);
    panel->m_body = host::RectTransform::Of(built.Find("Mail Body"));
    // Read after the build, so it is the value of this orientation, 0.24 in landscape and 0.6 in
    // portrait. ShowComparison raises this edge, and ShowBody needs the number to put it back.
    panel->m_bodyBottom = panel->m_body->anchorMin().y;
    // The lookups above use the local layout and the calls below use the member, so the move has
    // to stand between them.
    panel->m_layout = std::move(built);
    panel->SetButtons(std::nullopt, std::nullopt);
    TalkView::Show(panel->m_layout, "Squad Report", false);
    TalkView::Show(panel->m_layout, "Mail Card", false);
    TalkView::Show(panel->m_layout, "Mail Body List", false);
    TalkView::Show(panel->m_layout, "Mail Compare", false);
    return panel;
}

// Once the check fails the pointer is cleared, and the answer stays null until the next SetMail.
// Say mail 12 was freed and mail 15 now lies at the same address: the address matches but the ids
// differ, so null comes back instead of a mail the user never opened.
Mail* MailDisplay_Panel::GetMail()
{
    // A mail can leave the mailbox while shown (expired, cleared, a new job): never held then.
    if (_mail && !InMailbox(_mail, m_mailID)) _mail = nullptr;
    return _mail;
}

// A null mail just hides the letter. Otherwise the texts and the face are all set again, so
// nothing of the mail shown before remains.
void MailDisplay_Panel::SetMail(Mail* mail)
{
    if (!mail) {
        TalkView::Show(m_layout, "Mail Letter", false);
        return;
    }
    TalkView::Show(m_layout, "Mail Letter", true);
    TalkView::Show(m_layout, "Squad Report", false);
    _mail = mail;
    // The id is copied while the mail certainly exists; GetMail could not ask a destroyed mail for
    // it.
    m_mailID = mail->_mailID;
    MailDecisions::Open(*mail);
    const int32_t seed = mail->GetAvatar();
    // A seed of -1 means there is no face to draw, and the null avatar then takes the place of the
    // previous mail's face.
    if (seed != -1) _avatar->SetFromSeed(seed);
    else _avatar->SetNullAvatar();
    TalkView::SetText(m_layout, "Mail Sender", mail->_sender);
    std::string header;
    // A header that throws is logged and the line is left empty; the rest of the letter is still
    // filled.
    try {
        header = mail->GetHeader();
    } catch (const std::exception& e) {
        host::Log::Warning(std::string(KindNames::MailTypeName(mail->_mailType)) + " - exception - " + e.what());
    }
    TalkView::SetText(m_layout, "Mail Header", header);
    TalkView::SetText(m_layout, "Mail Date", mail->_sendDate);
    const TRVUser* user = World::CurrentUser();
    TalkView::SetText(m_layout, "Mail Recipient", Greeting(user));
    TalkView::SetText(m_layout, "Mail To", user ? JoinNames(user->_firstName, user->_lastName) : "");
    TalkView::SetText(m_layout, "Mail Signoff", mail->_sender);
    // Kept beyond this call because OnCardPressed goes by its view to decide what a tap on the
    // card opens.
    m_shown = MailDecisions::Show(*mail);
    ShowBody(m_shown);
    SetButtons(m_shown.left, m_shown.right);
    TalkView::Show(m_layout, "Squad Report", m_shown.squadReport);
}

// A single answer always goes on the right, whichever argument it came in: "Decline" and "Accept"
// fill left and right, while "OK" with no second text leaves the left caption empty and puts "OK"
// on the right. Its press is therefore reported as Button::Right.
void MailDisplay_Panel::SetButtons(const std::optional<std::string>& button1Text, const std::optional<std::string>& button2Text)
{
    const bool both = button1Text && button2Text;
    const std::optional<std::string>& right = both ? button2Text : button1Text ? button1Text : button2Text;
    TalkView::SetCaption(m_layout, "Mail Left", both ? *button1Text : "");
    TalkView::SetCaption(m_layout, "Mail Right", right.value_or(""));
}

// The three optional areas are hidden and the body's lower edge is put back first, since each view
// switches on just what it needs and would otherwise leave the last mail's card or list on show. A
// plain text mail needs nothing more.
void MailDisplay_Panel::ShowBody(const MailDecisions::Shown& shown)
{
    TalkView::SetText(m_layout, "Mail Body", shown.body);
    TalkView::Show(m_layout, "Mail Card", false);
    TalkView::Show(m_layout, "Mail Body List", false);
    TalkView::Show(m_layout, "Mail Compare", false);
    m_body->SetAnchorMin({m_body->anchorMin().x, m_bodyBottom});
    switch (shown.view) {
    case View::Text: break;
    case View::PlayerCard: ShowPlayerCard(shown.player); break;
    case View::StaffCard: ShowStaffCard(shown.staff); break;
    case View::PlayerAndClub:
        ShowPlayerCard(shown.player);
        // Has to follow the player's card, because it writes over that card's last line.
        ShowClubLine(shown.club);
        break;
    case View::PlayerComparison: ShowComparison(shown.player); break;
    case View::Sponsor: ShowSponsor(shown.sponsor); break;
    case View::StaffList: ShowStaffList(shown.list, shown.otherStaffCards); break;
    case View::PlayerList: ShowPlayerList(shown.list); break;
    }
}

// With no player the card stays hidden, as ShowBody left it, and the letter shows its text alone.
void MailDisplay_Panel::ShowPlayerCard(Player* player)
{
    if (!player) return;
    TalkView::Show(m_layout, "Mail Card", true);
    _cardAvatar->SetFromSeed(player->_avatarID);
    _cardAvatar->SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));
    TalkView::SetText(m_layout, "Card Name", player->_playerName);
    TalkView::SetText(m_layout, Line(0), Term(player->GetRoleString()) + "  " + Term(Player::GetExactRoleString(player->_position)));
    TalkView::SetText(m_layout, Line(1), PlayerClubText(*player));
    TalkView::SetText(m_layout, Line(2), std::to_string(player->GetAge()) + "  " + Utils::GetNationality(player->_countryID) + "  " +
                                             Money(player->GetGenericPlayerValuation()));
    // The overall rating is rounded down here: 74.8 reads as 74.
    TalkView::SetText(m_layout, Line(3), std::to_string(static_cast<int>(std::floor(player->_overall))) + "  " + Money(player->_wage()));
    TalkView::SetText(m_layout, Line(4), Term(player->GetContractStatusString()) + "  " + player->_contractEnd);
}

void MailDisplay_Panel::ShowStaffCard(Staff* staff)
{
    if (!staff) return;
    TalkView::Show(m_layout, "Mail Card", true);
    _cardAvatar->SetFromSeed(staff->_avatarID);
    const Club* club = staff->GetClub();
    TalkView::SetText(m_layout, "Card Name", staff->_name);
    TalkView::SetText(m_layout, Line(0), Utils::GetRoleString(staff->_position));
    // Set even without a club, because the card is shared and the line may hold an earlier mail's
    // text.
    TalkView::SetText(m_layout, Line(1), club ? club->_clubName : "");
    TalkView::SetText(m_layout, Line(2), std::to_string(staff->GetAge()) + "  " + Term(staff->_nationality));
    TalkView::SetText(m_layout, Line(3), std::to_string(static_cast<int>(staff->_rating)) + "  " + Money(staff->_wage()));
    TalkView::SetText(m_layout, Line(4), Term(staff->GetContractStatusString()) + "  " + staff->GetContractExpiryDateString());
}

// Takes the place of the contract line; with no club given, that line stays.
void MailDisplay_Panel::ShowClubLine(Club* club)
{
    if (!club) return;
    TalkView::SetText(m_layout, Line(4), club->_clubName + "  " + club->GetGroundName() + "  " + std::to_string(club->GetClubRating()));
}

void MailDisplay_Panel::ShowSponsor(int32_t sponsor)
{
    TalkView::Show(m_layout, "Mail Card", true);
    _cardAvatar->SetNullAvatar();
    // No sponsor keeps the card as it was.
    if (sponsor != -1) m_sponsor = sponsor;
    // As long as no sponsor has been held the name is left empty instead of being looked up with
    // -1.
    TalkView::SetText(m_layout, "Card Name", m_sponsor == -1 ? "" : SponsorshipManager::GetSponsorName(m_sponsor));
    // The card is shared with players and staff, so their lines have to be wiped.
    for (int i = 0; i < kCardLines; ++i) TalkView::SetText(m_layout, Line(i), "");
}

// Switches the list's area on as well as emptying it. The scroll position is set to 1, the top, or
// a new list would open where the last one had been scrolled to.
void MailDisplay_Panel::ClearRows()
{
    TalkView::Show(m_layout, "Mail Body List", true);
    m_list->ClearList(true);
    m_list->gameObject()->GetComponent<host::ScrollRect>()->SetVerticalNormalizedPosition(1.0f);
}

// Sets the mail's player beside the best of the user's own squad in the same position. Without a
// player or a club of the user's there is nothing to compare, and not even the card is shown.
void MailDisplay_Panel::ShowComparison(Player* player)
{
    Club* mine = World::MyClub();
    if (!player || !mine) return;
    ShowPlayerCard(player);
    TalkView::Show(m_layout, "Mail Compare", true);
    // Makes room for the rows under the text: in landscape the body now ends at 0.57, just above
    // the comparison's top edge at 0.56, and in portrait both meet at 0.72.
    m_body->SetAnchorMin({m_body->anchorMin().x, kBodyBottomOverComparison[m_landscape ? 1 : 0]});
    std::vector<Player*> candidates;
    for (Player* p : mine->_squadController->GetPlayers())
        if (p->_position == player->_position) candidates.push_back(p);
    // Best first, and players with equal ratings keep the order of the squad, so the same squad
    // always gives the same rows.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Player* a, const Player* b) { return a->_overall > b->_overall; });
    if (candidates.size() > kComparisonRows) candidates.resize(kComparisonRows);
    // Rows are reused; the surplus goes from the end.
    for (size_t i = 0; i < candidates.size(); ++i) {
        // An equality test is enough, as the index rises by one and each pass adds at most one
        // row. With 3 rows held and 5 candidates, rows 0 to 2 are refilled and 3 and 4 are made.
        if (i == _entries.size()) {
            _entries.push_back(MailBodyRows::MakePlayerRow(m_compareGrid->gameObject(), m_landscape));
            m_compareGrid->AddItem(_entries.back()->gameObject());
        }
        _entries[i]->SetPlayer(candidates[i], nullptr);
    }
    // The entries and the grid's items run in step, so both lose their last one together: 5 rows
    // and 2 candidates take three off the end.
    while (_entries.size() > candidates.size()) {
        m_compareGrid->RemoveItem(m_compareGrid->Count() - 1);
        _entries.pop_back();
    }
}

// Rows are made afresh for each list, unlike the comparison's, which are refilled.
void MailDisplay_Panel::ShowStaffList(const std::string& list, bool otherStaffCards)
{
    ClearRows();
    BasePanel* otherCard = otherStaffCards ? ByKind(ui::ScreenKind::StaffSearchDataCard, "staff card") : nullptr;
    auto* myCard = dynamic_cast<MyStaffDataCard*>(ByKind(ui::ScreenKind::MyStaffDataCard, "staff card"));
    // A skipped item keeps its place: the next row is drawn where it would have been.
    for (const std::optional<int32_t>& item : MailDecisions::ListItems(list)) {
        // An item without an id and an id that no staff member has end the same way, as a gap.
        Staff* staff = item ? World::StaffByID(*item) : nullptr;
        if (!staff) {
            m_list->AddItem(MailBodyRows::MakeGap(m_list->gameObject(), m_landscape));
            continue;
        }
        m_list->AddItem(MailBodyRows::MakeStaffRow(m_list->gameObject(), m_landscape, staff, otherCard, myCard));
    }
    NameRows();
}

// Lists the players a mail names. A player who belongs to the user's own club is left out and,
// like an unknown id, leaves a gap where his row would be.
void MailDisplay_Panel::ShowPlayerList(const std::string& list)
{
    ClearRows();
    const Club* mine = World::MyClub();
    BasePanel* infoPanel = ByKind(ui::ScreenKind::PlayerInfoPanelOther, "player information screen");
    for (const std::optional<int32_t>& item : MailDecisions::ListItems(list)) {
        Player* p = item ? World::PlayerByID(*item) : nullptr;
        // The check that the user has a club is needed: without it, a manager with no club would
        // lose the free agents from the list, since their null club would equal his.
        if (!p || (mine && p->GetClub() == mine)) {
            m_list->AddItem(MailBodyRows::MakeGap(m_list->gameObject(), m_landscape));
            continue;
        }
        SquadComparerEntry* row = MailBodyRows::MakePlayerRow(m_list->gameObject(), m_landscape);
        row->SetPlayer(p, infoPanel);
        m_list->AddItem(row->gameObject());
    }
    NameRows();
}

// Gaps are numbered too, so a row's number is its item's place in the mail's list: with the second
// item skipped, the third is still row 2.
void MailDisplay_Panel::NameRows()
{
    for (int i = 0; i < m_list->Count(); ++i) m_list->GetItem(i)->SetName("Mail List Row " + std::to_string(i));
}

// Reads just the areas on show, because the comparison's entries are kept while hidden. Gaps at
// the end are dropped but those in between stay: "A", empty, "B", empty gives "A", empty, "B".
std::vector<std::string> MailDisplay_Panel::RowTexts() const
{
    const bool comparison = TalkView::Shown(m_layout, "Mail Compare");
    const bool list = TalkView::Shown(m_layout, "Mail Body List");
    std::vector<std::string> texts;
    if (comparison)
        for (const SquadComparerEntry* entry : _entries) texts.push_back(MailBodyRows::RowText(entry->gameObject()));
    if (list)
        for (int i = 0; i < m_list->Count(); ++i) texts.push_back(MailBodyRows::RowText(m_list->GetItem(i)));
    while (!texts.empty() && texts.back().empty()) texts.pop_back();
    return texts;
}

// These two pass on just the side that was pressed; what it means for the mail is decided in
// MailDecisions.
void MailDisplay_Panel::OnBack() { Answer(MailDecisions::Button::Left); }
void MailDisplay_Panel::OnAccept() { Answer(MailDecisions::Button::Right); }

// Open runs before Leave, so a mail that OpenPopUp removes is already gone when Leave brings the
// inbox back. A mail that has left the mailbox since it was shown cannot be answered.
void MailDisplay_Panel::Answer(MailDecisions::Button button)
{
    Mail* mail = GetMail();
    if (!mail) return;
    const MailDecisions::Outcome outcome = MailDecisions::Press(*mail, button);
    // The pointer is dropped at once, before the steps below can reach for the removed mail.
    if (outcome.removed) _mail = nullptr;
    Open(outcome);
    Leave(outcome);
}

void MailDisplay_Panel::BringInInbox()
{
    if (BasePanel* inbox = ByKind(ui::ScreenKind::InboxScreen, "inbox")) inbox->BringIn();
}

// BackToInbox first steps back from this panel and then brings the inbox in, while InboxOnly skips
// the step back. The endings that speak of removing leave just as their plain twins do; no mail is
// deleted here.
void MailDisplay_Panel::Leave(const MailDecisions::Outcome& outcome)
{
    using Ending = MailDecisions::Ending;
    switch (outcome.ending) {
    case Ending::BackToInbox:
    case Ending::RemoveAndBackToInbox:
        GoToLastPanel();
        BringInInbox();
        break;
    case Ending::InboxOnly: BringInInbox(); break;
    case Ending::RemoveAndGoBack:
    case Ending::GoBack: GoToLastPanel(); break;
    case Ending::Stay: break;
    }
}

// A pop-up is given its subject and value first and comes in only if it accepts them, so a refused
// offer or contract opens nothing and the mail is kept.
void MailDisplay_Panel::OpenPopUp(const MailDecisions::Outcome& outcome)
{
    using MailScreen = MailDecisions::MailScreen;
    bool opened = false;
    if (outcome.opens == MailScreen::OfferPopUp) {
        auto* popUp = dynamic_cast<TransfersMakeOfferPopUp*>(ByKind(ui::ScreenKind::TransfersMakeOfferPopUp, "offer pop-up"));
        opened = popUp && outcome.player && popUp->SetPlayer(outcome.player, outcome.value);
        if (opened) popUp->BringIn();
    } else {
        auto* popUp = dynamic_cast<StaffRenewContractPopUp*>(ByKind(ui::ScreenKind::StaffRenewContractPopUp, "contract pop-up"));
        // A player goes before a staff member if the outcome names both; with neither, the pop-up
        // stays closed.
        if (popUp && outcome.player) opened = popUp->SetPlayer(outcome.player, outcome.value);
        else if (popUp && outcome.staff) opened = popUp->SetStaffMember(outcome.staff, outcome.value);
        if (opened) popUp->BringIn();
    }
    // The mail goes only once its pop-up is in.
    if (opened && outcome.removeWhenOpened && GetMail()) {
        // GetMail in the condition has just found the mail in the mailbox, so the bare pointer may
        // be used here; it is cleared straight after because the mail no longer exists.
        MailManager::DestroyMail(_mail);
        _mail = nullptr;
    }
}

// Serves both the answers and the taps on the card, which make up an outcome holding just the
// screen and its subject. Where ByKind finds no panel, the case ends with a warning in the log and
// the letter stays as it is.
void MailDisplay_Panel::Open(const MailDecisions::Outcome& outcome)
{
    using MailScreen = MailDecisions::MailScreen;
    switch (outcome.opens) {
    case MailScreen::None: break;
    case MailScreen::PlayerCard:
        PlayerInfo_Panel::Open(outcome.player);
        break;
    case MailScreen::StaffCard:
        MyStaffDataCard::Open(outcome.staff);
        break;
    case MailScreen::SquadList: {
        BasePanel* squad = PanelManager::Instance ? PanelManager::Instance->GetSquadListPanel() : nullptr;
        if (auto* screen = dynamic_cast<ui::SquadListScreen*>(squad)) {
            // The club is set through the screen's interface before the panel comes in, so the
            // list appears with the right squad.
            screen->SetClub(outcome.club, 0);
            squad->BringIn();
        }
        break;
    }
    case MailScreen::OfferPopUp:
    case MailScreen::ContractPopUp: OpenPopUp(outcome); break;
    case MailScreen::Interview: {
        BasePanel* panel = ByKind(ui::ScreenKind::InterviewPanel, "interview");
        // No BringIn follows here as it does for the neighbouring screens; showing the interview
        // is left to StartInterview.
        if (auto* interview = dynamic_cast<ui::InterviewScreen*>(panel))
            interview->StartInterview(outcome.club, outcome.interviewType, outcome.term);
        break;
    }
    case MailScreen::JobsAgentMode: {
        BasePanel* panel = ByKind(ui::ScreenKind::JobsScreenPanel, "jobs screen");
        if (auto* jobs = dynamic_cast<ui::JobsScreen*>(panel)) {
            // The mode is set even if the jobs screen is already open, and the check below then
            // spares it a second BringIn.
            jobs->OnAgentMode(outcome.higherRated, outcome.preferredCountry);
            if (!panel->IsActive()) panel->BringIn();
        }
        break;
    }
    case MailScreen::FinancialBreakdown:
        if (BasePanel* panel = ByKind(ui::ScreenKind::FinanceBreakdownPanel, "financial breakdown")) panel->BringIn();
        break;
    case MailScreen::LoanOffers:
        if (BasePanel* panel = ByKind(ui::ScreenKind::LoanOffersPanel, "loan offers")) panel->BringIn();
        break;
    case MailScreen::Fixtures:
        if (PanelManager::Instance) PanelManager::Instance->ShowFixtures();
        break;
    case MailScreen::MonthlyAwards:
        if (BasePanel* panel = ByKind(ui::ScreenKind::MonthlyAwardsPanel, "monthly awards")) panel->BringIn();
        break;
    }
}

// The mail is neither answered nor left by this, so its buttons are still there on return.
void MailDisplay_Panel::OnSquadReport()
{
    if (BasePanel* advice = ByKind(ui::ScreenKind::ManagerAdvicePanel, "squad report")) advice->BringIn();
}

// The player is fetched from the mail at the tap and may be gone by then, in which case nothing
// opens.
void MailDisplay_Panel::OnSelectPlayerCard()
{
    Mail* mail = GetMail();
    Player* player = mail ? mail->GetPlayer() : nullptr;
    if (!player) return;
    const int type = static_cast<int>(mail->_mailType);
    // Mails of these three types show a player's card that does not react to a tap.
    if (type == 161 || type == 187 || type == 212) return;
    // This type opens the card only while the player has no club.
    if (type == 316 && player->GetClub()) return;
    // Goes straight to Open and past MailDecisions::Press, so looking at a card does not count as
    // an answer and the mail stays.
    MailDecisions::Outcome outcome;
    outcome.opens = MailDecisions::MailScreen::PlayerCard;
    outcome.player = player;
    Open(outcome);
}

// The staff member is asked of the mail again, not taken from m_shown, whose pointer dates from
// when the letter was filled.
void MailDisplay_Panel::OnSelectStaffCard()
{
    Mail* mail = GetMail();
    MailDecisions::Outcome outcome;
    outcome.opens = MailDecisions::MailScreen::StaffCard;
    outcome.staff = mail ? mail->GetStaff() : nullptr;
    Open(outcome);
}

// Nothing is answered here either: the outcome names the squad list and the mail's club, and Leave
// is not called.
void MailDisplay_Panel::OnSelectClub()
{
    Mail* mail = GetMail();
    MailDecisions::Outcome outcome;
    outcome.opens = MailDecisions::MailScreen::SquadList;
    outcome.club = mail ? mail->GetClub() : nullptr;
    Open(outcome);
}

// One button carries the card for all views, so the view shown last decides. A player shown with a
// club opens the player, and a sponsor's card matches neither branch and ignores the tap.
void MailDisplay_Panel::OnCardPressed()
{
    if (m_shown.view == View::StaffCard) OnSelectStaffCard();
    else if (m_shown.view == View::PlayerCard || m_shown.view == View::PlayerAndClub || m_shown.view == View::PlayerComparison)
        OnSelectPlayerCard();
}

/*
 * Lists the delivered mails in a pooled, scrolling inbox and opens the one that is tapped. When
 * the manager brings the panel in, the list is rebuilt from MailManager, the rows are coloured,
 * and a mail asked for through SetMailOnLoad is opened. The list gets bare pointers to row data
 * that m_rows owns, so the two have to be filled and cleared together. Rows are copies of one
 * template; each subscribes to its own button on its first mail and asks the mail display which
 * mail it holds to know whether it is the selected one.
 */
#include "screens/messages/MailBox_Panel.h"

#include "screens/markets/TalkView.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutStyles.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Color.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "messages/KindNames.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/DateManager.h"
#include "services/Avatar.h"

#include <algorithm>

namespace {

using TalkView::Label;
using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

// The first pair tints the envelope icon, the second the row's background.
const host::Color kUnread = host::Color::FromBytes(0xE0, 0xA8, 0x2E);
const host::Color kRead = host::Color::FromBytes(0xB0, 0xB4, 0xBC);
const host::Color kRow = host::Color::White();
const host::Color kSelected = host::Color::FromBytes(0xFF, 0xF1, 0xC8);

constexpr float kFaceWidth = 60.0f;
constexpr float kFaceRaise = 13.0f;

// The one row the layout declares: MakeRowTemplate turns it into the hidden original that the list
// copies.
ui::Part RowTemplate()
{
    const ui::Placement place = ui::ListRow(116.0f);
    return MakePart(PartKind::Button, "Mail Row", place).Sprite("RoundedPanel").Style("Card").Children({
        // A face is taller than wide and its clothes hang below its box: one this narrow, raised,
        // stays inside the row.
        MakePart(PartKind::Rect, "Mail Row Face", At({0, 0.5f}, {30, kFaceRaise}, {kFaceWidth, kFaceWidth})),
        Label("Mail Row Sender", Between({0.08f, 0.5f}, {0.62f, 0.95f}), "Line"),
        Label("Mail Row Header", Between({0.08f, 0.05f}, {0.85f, 0.5f}), "Line"),
        Label("Mail Row Date", Between({0.64f, 0.5f}, {0.9f, 0.95f}), "Line"),
        MakePart(PartKind::Image, "Mail Row Read", At({1, 0.5f}, {-80, 0}, {56, 56})).Sprite("IconMail"),
        MakePart(PartKind::Image, "Mail Row Action", At({1, 0.5f}, {-15, 0}, {50, 50})).Sprite("IconStar").Style("Progress"),
    });
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "MailBox_Panel";
    layout.root = MakePart(PartKind::Image, "Inbox Screen", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Inbox Card", At({0.5f, 0.5f}, {0, 0}, {1700, 980}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                Label("Inbox Title", At({0.5f, 1}, {0, -20}, {900, 80})).Term("Inbox"),
                Label("Inbox Empty", At({0.5f, 0.5f}, {0, 0}, {900, 80})).Term("NoMail"),
                MakePart(PartKind::Rect, "Mail List", Between({0.02f, 0.14f}, {0.98f, 0.9f})).Children({RowTemplate()}),
                TalkView::Press("Inbox Back", At({0.5f, 0}, {0, 20}, {360, 90}), "Back", "ButtonBlue"),
            }),
    });
    layout.portrait = {{"Inbox Card", At({0.5f, 0.5f}, {0, 0}, {1020, 1800})},
                       {"Mail List", Between({0.03f, 0.08f}, {0.97f, 0.94f})},
                       {"Mail Row Sender", Between({0.14f, 0.5f}, {0.52f, 0.95f})},
                       {"Mail Row Header", Between({0.14f, 0.05f}, {0.8f, 0.5f})},
                       // A long date ends before the read mark.
                       {"Mail Row Date", Between({0.53f, 0.5f}, {0.86f, 0.95f})}};
    // "Mail Row" is not bound in Create like the back button: each row subscribes to its own
    // button in EmailEntry::SetMail.
    layout.handlers = {"Inbox Back", "Mail Row"};
    return layout;
}

// The entry points at the template's own parts; a copy has its pointers moved to its own parts by
// RemapReferences.
EmailEntry* MakeRowTemplate(const ui::BuiltLayout& built)
{
    host::GameObject* templ = built.Find("Mail Row");
    auto* row = templ->AddComponent<EmailEntry>();
    row->_rect = host::RectTransform::Of(templ);
    row->_senderText = built.Get<host::Text>("Mail Row Sender");
    row->_headerText = built.Get<host::Text>("Mail Row Header");
    row->_dateText = built.Get<host::Text>("Mail Row Date");
    row->_displayIcon = built.Get<host::Image>("Mail Row Read");
    row->_actionNeededIcon = built.Find("Mail Row Action");
    row->_avatarHolder = built.Find("Mail Row Face");
    for (host::Text* text : {row->_senderText, row->_headerText, row->_dateText})
        text->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    // The original is only there to be copied, so it is switched off and does not show as a row
    // itself.
    templ->SetActive(false);
    return row;
}

ManagedScrollList* MakeList(const ui::BuiltLayout& built, EmailEntry* row)
{
    host::GameObject* listObject = built.Find("Mail List");
    // Configured before it wakes: the pool is sized from the template.
    listObject->SetActive(false);
    // Rows are clipped to the list's area, while the mask's own graphic stays undrawn.
    listObject->AddComponent<host::Mask>()->SetShowMaskGraphic(false);
    auto* list = listObject->AddComponent<ManagedScrollList>();
    host::RectTransform* content = host::RectTransform::CreateObject("ListContents", listObject);
    // Anchored along the top edge at full width with the pivot at the top, so the content grows
    // downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    list->SetContent(content);
    list->_entryTemplate = row;
    list->_additionalItemSpacing = 8;
    listObject->SetActive(true);
    return list;
}

// Null when there is no manager and also when its panel is of another type; the callers then mark
// no row as selected and open nothing.
MailDisplay_Panel* Display()
{
    return PanelManager::Instance ? dynamic_cast<MailDisplay_Panel*>(PanelManager::Instance->GetMailDisplayPanel()) : nullptr;
}

} // namespace

// The unchecked cast holds because PopulateList feeds this list nothing but MailRowData.
void EmailEntry::UpdateData(IListData* data)
{
    SetMail(static_cast<MailRowData*>(data)->mail);
}

// The mail must not be null. A pooled row is given many mails in turn: m_bound keeps the button at
// one subscription, and since the handler reads _mail at the tap, it opens the mail the row shows
// by then.
void EmailEntry::SetMail(Mail* mail)
{
    _mail = mail;
    if (!m_bound) {
        if (auto* button = GetComponent<host::Button>()) button->onClick.Subscribe([this] { Pressed(); });
        m_bound = true;
    }
    // The face first: a clubless player's agent signs the mail as his face is found.
    if (_avatarHolder) {
        if (!avatar) avatar = Avatar::Create(_avatarHolder, kFaceWidth);
        avatar->SetFromSeed(mail->GetAvatar());
    }
    _senderText->SetText(mail->_sender);
    std::string header;
    // A header that cannot be put together is logged and left empty, so one such mail does not
    // keep the rest of the list from filling.
    try {
        header = mail->GetHeader();
    } catch (const std::exception& e) {
        host::Log::Warning(std::string(KindNames::MailTypeName(mail->_mailType)) + " - exception - " + e.what());
    }
    _headerText->SetText(header);
    _dateText->SetText(mail->_sendDate);
    UpdateMail();
}

// Repaints the marks that can change while the row keeps its mail, so UpdateSelected can refresh
// rows without setting their texts and faces again.
void EmailEntry::UpdateMail()
{
    if (!_mail) return;
    // The star shows from -1 upwards: -1, 0 and 3 light it, -2 does not.
    _actionNeededIcon->SetActive(_mail->_requiresAction >= -1);
    _displayIcon->SetColor(_mail->IsUnread() ? kUnread : kRead);
    // The display's GetMail gives null once its mail has left the mailbox, so such a mail marks no
    // row.
    MailDisplay_Panel* display = Display();
    if (auto* background = GetComponent<host::Image>())
        background->SetColor(display && display->GetMail() == _mail ? kSelected : kRow);
}

// The mail is set before the display comes in, so the letter is already filled when it appears.
void EmailEntry::Pressed()
{
    MailDisplay_Panel* display = Display();
    if (!display || !_mail) return;
    display->SetMail(_mail);
    display->BringIn();
}

// Removes the whole row object, not just this component.
void EmailEntry::Destroy() { host::Object::Destroy(gameObject()); }

// Clone copies the members as they are, so a new row starts out pointing at the template's parts,
// and each pointer is exchanged for the copy's own. Clearing m_bound matters as much as clearing
// the face: a copy of a bound row would otherwise never subscribe to its button and would ignore
// taps.
void EmailEntry::RemapReferences(const host::ReferenceMap& map)
{
    _senderText = map.Map(_senderText);
    _headerText = map.Map(_headerText);
    _dateText = map.Map(_dateText);
    _displayIcon = map.Map(_displayIcon);
    _actionNeededIcon = map.Map(_actionNeededIcon);
    _avatarHolder = map.Map(_avatarHolder);
    _rect = map.Map(_rect);
    avatar = nullptr;
    m_bound = false;
}

const ui::ScreenLayout& MailBox_Panel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void MailBox_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout());
}

MailBox_Panel* MailBox_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* inbox = built.root()->AddComponent<MailBox_Panel>();
    built.Bind("Inbox Back", [inbox] { inbox->GoToLastPanel(); });
    inbox->_mailList = MakeList(built, MakeRowTemplate(built));
    // The layout is moved last, since the binding and the wiring above still look up parts in it.
    inbox->m_layout = std::move(built);
    return inbox;
}

// A call that does not come from the manager goes no further than the base class. Opening the
// waiting mail comes last because it searches m_rows, which PopulateList has just filled.
void MailBox_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    PopulateList();
    UpdateSelected();
    OpenMailOnLoad();
}

void MailBox_Panel::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    // The list lets go of its rows before the data they were given is freed.
    _mailList->ClearList(true);
    m_rows.clear();
}

void MailBox_Panel::PopulateList()
{
    std::vector<Mail*> mails = MailManager::GetMail(false);
    // Sorted oldest first and then walked backwards: ids 4 and 7 of the same day come out as 7, 4.
    std::stable_sort(mails.begin(), mails.end(), [](const Mail* a, const Mail* b) {
        if (a->_appearDate != b->_appearDate) return a->_appearDate < b->_appearDate;
        return a->_mailID < b->_mailID;
    });
    m_rows.clear();
    std::vector<MailRowData*> shown;
    for (auto it = mails.rbegin(); it != mails.rend(); ++it) {
        // A mail dated ahead of the game's day is passed over on this rebuild and turns up in a
        // later one, once its day has come.
        if ((*it)->_appearDate > DateManager::gameDate) continue;
        // Each row's data has its own allocation, so the pointers gathered in shown stay good
        // while m_rows grows.
        m_rows.push_back(std::make_unique<MailRowData>());
        m_rows.back()->mail = *it;
        shown.push_back(m_rows.back().get());
    }
    _mailList->SetListData(shown);
    // The rows are copies of one template, so the index is what gives them distinct names.
    for (int i = 0; i < _mailList->Count(); ++i) _mailList->Row(i)->gameObject()->SetName("Mail Row " + std::to_string(i));
    // The notice goes by the filtered list: a mailbox holding nothing but future mails counts as
    // empty.
    TalkView::Show(m_layout, "Inbox Empty", shown.empty());
}

// All rows are repainted, not just the newly chosen one, so the colour also leaves the row that
// had it before.
void MailBox_Panel::UpdateSelected()
{
    for (int i = 0; i < _mailList->Count(); ++i)
        if (auto* row = dynamic_cast<EmailEntry*>(_mailList->Row(i))) row->UpdateMail();
}

// Follows m_rows, so it is empty after the inbox has been dismissed.
std::vector<Mail*> MailBox_Panel::Listed() const
{
    std::vector<Mail*> listed;
    for (const auto& row : m_rows) listed.push_back(row->mail);
    return listed;
}

// The hub hands over the mail that waits; the inbox opens it at once.
void MailBox_Panel::OpenMailOnLoad()
{
    // The request is taken and cleared before anything else, so it counts once: an id that is not
    // in the list is dropped, not tried again at the next opening.
    const int64_t id = mailOnLoad;
    mailOnLoad = -1;
    if (id < 0) return;
    for (const auto& row : m_rows) {
        if (static_cast<int64_t>(row->mail->_mailID) != id) continue;
        if (MailDisplay_Panel* display = Display()) {
            display->SetMail(row->mail);
            display->BringIn();
        }
        return;
    }
}

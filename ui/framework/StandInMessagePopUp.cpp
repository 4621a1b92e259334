/*
 * Turns queued requests into plain notices shown one after another on a single card. Show puts a
 * request at the end of the queue, and ShowNext takes the front one, words it through NoticeFor,
 * halts the game's advance and brings the panel in. The OK button dismisses the panel, and
 * DismissCompleteEvent then closes the request and moves on to the next. MarkShown runs beside
 * this path and keeps the shared flags in ShownPopUps and Newspaper in step: up from the moment a
 * request is queued, down once it is closed or the pop-up is destroyed.
 */
#include "ui/framework/StandInMessagePopUp.h"

#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "messages/Newspaper.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/GameController.h"

namespace ui {

namespace {

// PhoneCallPopUp::PhoneCallType
constexpr int32_t kNegotiateLoan = 1;
constexpr int32_t kNegotiateSponsor = 2;

ScreenLayout MakeLayout()
{
    ScreenLayout layout;
    layout.name = "StandInMessagePopUp";
    layout.root = MakePart(PartKind::Image, "Message PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Message Card", At({0.5f, 0.5f}, {0, 0}, {1000, 600}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Message Title", At({0.5f, 1}, {0, -30}, {920, 80})).Style("Body"),
                MakePart(PartKind::Text, "Message Speaker", At({0.5f, 1}, {0, -110}, {920, 60})).Style("Body"),
                MakePart(PartKind::Text, "Message Text", At({0.5f, 0.5f}, {0, -10}, {920, 240})).Style("Body"),
                MakePart(PartKind::Button, "Message Okay", At({0.5f, 0}, {0, 30}, {360, 100}))
                    .Term("ButtonOkay")
                    .Sprite("RoundedPanel")
                    .Style("ButtonGold"),
            }),
    });
    // In portrait the card grows from 600 to 760 high and the text from 240 to 400, while the
    // widths stay the same.
    layout.portrait = {{"Message Card", At({0.5f, 0.5f}, {0, 0}, {1000, 760})},
                       {"Message Text", At({0.5f, 0.5f}, {0, 0}, {920, 400})}};
    layout.handlers = {"Message Okay"};
    return layout;
}

struct Notice {
    std::string title;
    std::string speaker;
    std::string text;
};

std::string Term(const char* key) { return host::Localisation::Get(key); }

// A known staff member wins over everything else. Without one, a callerArg of 0 or more leaves the
// speaker empty, and a negative one keeps the chairman.
Notice CallNotice(const ScreenRequest::PhoneCall& call)
{
    // The chairman rings but for a staff member's or a sponsor's call.
    std::string caller = Term("Chairman");
    if (const Staff* staff = World::StaffByID(call.staffCallerID)) caller = staff->_name;
    else if (call.callerArg >= 0) caller.clear();
    // The default wording: a call type other than the two negotiations gets this text.
    const char* text = "NoticeCallSacked";
    if (call.callType == kNegotiateLoan) text = "NoticeCallLoan";
    else if (call.callType == kNegotiateSponsor) text = "NoticeCallSponsor";
    return {Term("NoticeCallTitle"), caller, Term(text)};
}

// The request kinds are tested in turn and the last return takes whatever is left. A new kind in
// the variant would therefore read as the season awards until it gets its own branch; MarkShown
// falls through in the same way.
Notice NoticeFor(const ScreenRequestVariant& request)
{
    if (const auto* ticker = std::get_if<ScreenRequest::TickerMessage>(&request)) {
        std::string speaker = ticker->speaker;
        // The comma needs both halves: "Ann" with "Coach" gives "Ann, Coach", while a name or a
        // role alone stands without it.
        if (!speaker.empty() && !ticker->speakerRole.empty()) speaker += ", ";
        speaker += ticker->speakerRole;
        return {Term("NoticeMessageTitle"), speaker, ticker->text};
    }
    if (const auto* call = std::get_if<ScreenRequest::PhoneCall>(&request)) return CallNotice(*call);
    if (std::holds_alternative<ScreenRequest::NewspaperPage>(request))
        return {Term("NoticeHeadlineTitle"), {}, Term("NoticeHeadlineText")};
    if (std::holds_alternative<ScreenRequest::RatingPrompt>(request))
        return {Term("NoticeRatingTitle"), {}, Term("RateApp")};
    if (std::holds_alternative<ScreenRequest::Reward>(request))
        return {Term("NoticeRewardTitle"), {}, Term("NoticeRewardText")};
    return {Term("NoticeAwardsTitle"), {}, Term("NoticeAwardsText")};
}

// Tells the scheduler that the pop-up of the request is up (or waiting) or gone.
void MarkShown(const ScreenRequestVariant& request, bool up)
{
    using std::holds_alternative;
    if (holds_alternative<ScreenRequest::TickerMessage>(request)) ShownPopUps::tickerTapeShowingMsg = up;
    else if (holds_alternative<ScreenRequest::PhoneCall>(request)) ShownPopUps::inPhoneCall = up;
    else if (holds_alternative<ScreenRequest::NewspaperPage>(request)) Newspaper::showingHeadline = up;
    else if (holds_alternative<ScreenRequest::RatingPrompt>(request)) ShownPopUps::showingRatingPopUp = up;
    else if (holds_alternative<ScreenRequest::Reward>(request)) ShownPopUps::showingReward = up;
    else ShownPopUps::inAwards = up;
}

// The user closed the pop-up of the request.
void Close(const ScreenRequestVariant& request)
{
    // The flag goes down before HeadlineRead, since a following headline may raise it again and
    // must not be wiped afterwards.
    MarkShown(request, false);
    // A page put down may bring in the day's next headline on the other paper.
    if (const auto* page = std::get_if<ScreenRequest::NewspaperPage>(&request))
        Newspaper::HeadlineRead(page->headline);
}

} // namespace

const ScreenLayout& StandInMessagePopUp::Layout()
{
    // Built on the first call and shared from then on, by Register as well as by each Create.
    static const ScreenLayout layout = MakeLayout();
    return layout;
}

void StandInMessagePopUp::Register() { DeclaredScreens::Register(Layout()); }

StandInMessagePopUp* StandInMessagePopUp::Create(host::GameObject* parent, bool landscape)
{
    BuiltLayout built = LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<StandInMessagePopUp>();
    // The button is bound while the built parts are still held here; the move into the pop-up
    // comes last because it empties the local.
    built.Bind("Message Okay", [popUp] { popUp->Dismiss(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

void StandInMessagePopUp::Show(const ScreenRequestVariant& request)
{
    // Marked before it is known whether the notice can appear, so a request that has to wait
    // already counts as up.
    MarkShown(request, true);
    m_queue.push_back(request);
    if (!m_shown) ShowNext();
}

void StandInMessagePopUp::ShowNext()
{
    // Outside every group it cannot be shown: the notices wait.
    if (m_queue.empty() || !HasParentGroup()) return;
    m_shown = m_queue.front();
    m_queue.pop_front();
    // The flag belongs to the kind, not to the single request. With two ticker messages queued,
    // closing the first lowers it, so it is raised again for the second.
    MarkShown(*m_shown, true);
    const Notice notice = NoticeFor(*m_shown);
    m_layout.Get<host::Text>("Message Title")->SetText(notice.title);
    m_layout.Get<host::Text>("Message Speaker")->SetText(notice.speaker);
    m_layout.Get<host::Text>("Message Text")->SetText(notice.text);
    if (GameController::Instance) GameController::Instance->HaltAdvance();
    BringIn();
}

std::string StandInMessagePopUp::ShownTitle() const { return ShownPart("Message Title"); }
std::string StandInMessagePopUp::ShownSpeaker() const { return ShownPart("Message Speaker"); }
std::string StandInMessagePopUp::ShownText() const { return ShownPart("Message Text"); }

std::string StandInMessagePopUp::ShownPart(const char* part) const
{
    const auto* text = m_layout.Get<host::Text>(part);
    // The text parts keep their last words after closing, so m_shown decides whether there is
    // anything to report.
    return m_shown && text ? text->text() : std::string();
}

void StandInMessagePopUp::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    if (!m_shown) return;
    const ScreenRequestVariant closed = std::move(*m_shown);
    // Moving the request out leaves the optional engaged, so it needs this reset before ShowNext
    // and the check below can tell that nothing is on screen.
    m_shown.reset();
    Close(closed);
    ShowNext();
    // The ticker tape gets its turn only when no further notice came up.
    if (!m_shown) TickerTapeList::ShowNextMessage();
}

void StandInMessagePopUp::OnDestroy()
{
    // Leaving the scene takes the notices away: the scheduler must not wait for them.
    if (m_shown) MarkShown(*m_shown, false);
    // Show raised the flags for waiting requests too, so lowering just the shown one's would leave
    // the others up.
    for (const ScreenRequestVariant& waiting : m_queue) MarkShown(waiting, false);
    BasePanel::OnDestroy();
}

} // namespace ui

/*
 * Runs the window in which a speaker's ticker message is typed out letter by letter and answered.
 * ShowTickerMessage fills it from the entry held by ShownPopUps, Update feeds time to the
 * typewriter, and an answer goes through TickerAnswers, whose outcome End turns into a scene
 * change, the buy-coins panel, another screen or the next message. GoOn swaps in a next message
 * that can share the window; otherwise Close dismisses it and DismissCompleteEvent hands back to
 * TickerTapeList. thisEntry, m_closing and the shared tickerTapeShowingMsg flag together say
 * whether a message is open, so they must be kept in step.
 */
#include "screens/messages/TickerTapePopUp.h"

#include "screens/career/MyStaffDataCard.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/markets/TalkView.h"
#include "services/Avatar.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

// These names are the keys that tie a part to its portrait override, its handler and its later
// lookups, so each is spelled once here.
constexpr const char* kMessage = "Ticker Message";
constexpr const char* kTop = "Ticker Title Top";
constexpr const char* kBottom = "Ticker Title Bottom";
constexpr const char* kBack = "Ticker Back";
constexpr const char* kQuit = "Ticker Quit";
constexpr const char* kTouch = "Ticker Message Touch";

// Counts from zero: ActionPart(2) gives "Ticker Action 2", the third answer.
std::string ActionPart(int index) { return "Ticker Action " + std::to_string(index); }

// The parts carry the landscape placements; the portrait list moves the same parts by name.
ui::ScreenLayout MakeLayout()
{
    // The touch button shares the message label's centre and is 40 wider and 20 higher, so a press
    // on the text area finishes the typing.
    std::vector<ui::Part> parts{
        ui::MakePart(ui::PartKind::Rect, "Ticker Face", At({0.5f, 0.5f}, {-600, 230}, {280, 280})),
        Label(kTop, At({0.5f, 0.5f}, {150, 330}, {1100, 70})),
        Label(kBottom, At({0.5f, 0.5f}, {150, 260}, {1100, 60})),
        ui::MakePart(ui::PartKind::Button, kTouch, At({0.5f, 0.5f}, {150, 10}, {1140, 400})).Style("Paper"),
        Label(kMessage, At({0.5f, 0.5f}, {150, 10}, {1100, 380})),
        Press(kBack, At({0.5f, 0.5f}, {-560, -390}, {340, 90}), "Back", "ButtonBlue"),
        Press(kQuit, At({0.5f, 0.5f}, {560, -390}, {340, 90}), "TickerQuit", "ButtonBlue"),
    };
    std::vector<ui::PartOverride> portrait{
        {"Ticker Face", At({0.5f, 0.5f}, {-330, 560}, {280, 280})},
        {kTop, At({0.5f, 0.5f}, {150, 620}, {640, 70})},
        {kBottom, At({0.5f, 0.5f}, {150, 540}, {640, 60})},
        {kTouch, At({0.5f, 0.5f}, {0, 40}, {960, 520})},
        {kMessage, At({0.5f, 0.5f}, {0, 40}, {920, 500})},
        {kBack, At({0.5f, 0.5f}, {-245, -640}, {440, 100})},
        {kQuit, At({0.5f, 0.5f}, {245, -640}, {440, 100})},
    };
    // Names the controls that Create binds; a button added to one place belongs in the other too.
    std::vector<std::string> handlers{kBack, kQuit, kTouch};
    for (int i = 0; i < TickerAnswers::ActionButtons; ++i) {
        // Landscape puts the answers in one row: x is -555, -185, 185 and 555 for indexes 0 to 3,
        // and a width of 340 leaves gaps of 30.
        parts.push_back(Press(ActionPart(i), At({0.5f, 0.5f}, {-555.0f + 370.0f * i, -260}, {340, 100}), "ButtonOkay"));
        // Portrait uses two columns and two rows: even indexes go left and odd ones right, 0 and 1
        // at -330, 2 and 3 at -460, above the back and quit buttons at -640.
        const float x = i % 2 == 0 ? -245.0f : 245.0f;
        const float y = i < 2 ? -330.0f : -460.0f;
        portrait.push_back({ActionPart(i), At({0.5f, 0.5f}, {x, y}, {440, 100})});
        handlers.push_back(ActionPart(i));
    }
    return TalkView::TalkLayout("Ticker Tape", std::move(parts), std::move(portrait), std::move(handlers));
}

// A label is a term key, or shown as it is (the bonus percentages).
std::string LabelText(const std::string& label)
{
    return host::Localisation::HasTerm(label) ? host::Localisation::Get(label) : label;
}

// The caption of a button, found while the window is still closed.
void SetLabel(host::GameObject* button, const std::string& label)
{
    if (auto* caption = button->GetComponentInChildren<host::Text>(true)) caption->SetText(LabelText(label));
}

// A part that is not in the layout counts as hidden. Only the part's own flag is read, not whether
// the window around it is open.
bool Shown(const ui::BuiltLayout& built, std::string_view part)
{
    const host::GameObject* object = built.Find(part);
    return object && object->activeSelf();
}

std::string TextOf(const ui::BuiltLayout& built, std::string_view part)
{
    const auto* text = built.Get<host::Text>(part);
    return text ? text->text() : std::string();
}

} // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const ui::ScreenLayout& TickerTapePopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void TickerTapePopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

TickerTapePopUp* TickerTapePopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<TickerTapePopUp>();
    // The back key answers only while the back button shows (Update decides).
    popUp->m_allowBackOnEsc = true;
    for (int i = 0; i < TickerAnswers::ActionButtons; ++i)
        built.Bind(ActionPart(i), [popUp, i] { popUp->OnAccept(i); });
    built.Bind(kBack, [popUp] { popUp->OnDecline(); });
    // Quit closes the window without passing a decline to TickerAnswers, and does not try to reuse
    // the window for the next message.
    built.Bind(kQuit, [popUp] { popUp->DismissThisPanel(); });
    built.Bind(kTouch, [popUp] { popUp->OnClickThrough(); });
    popUp->avatar = Avatar::Create(built.Find("Ticker Face"), 280.0f);
    // Moved last, because the Bind and Find calls above still work on built.
    popUp->m_layout = std::move(built);
    return popUp;
}

// Returns false when no entry is held or the window has no parent group; the window is then left
// as it was, though the game's advance has already been halted.
bool TickerTapePopUp::ShowTickerMessage(const ScreenRequest::TickerMessage& message)
{
    if (GameController::Instance) GameController::Instance->HaltAdvance();
    const std::optional<TickerTapeEntry>& entry = ShownPopUps::ShownEntry();
    if (!entry || !HasParentGroup()) return false;
    ShownPopUps::tickerTapeShowingMsg = true;
    // The titles go in before Present, because DrawSpeaker may replace the bottom one for a player
    // retiring through injury.
    TalkView::SetText(m_layout, kTop, message.speaker);
    TalkView::SetText(m_layout, kBottom, message.speakerRole);
    Present(*entry, message.text, true);
    // A close without an entry leaves this flag set, and OnAccept and OnDecline ignore presses
    // while it is.
    m_closing = false;
    BringIn();
    return true;
}

// The navigation buttons go off only on the manager's call; DismissCompleteEvent turns them on
// again.
void TickerTapePopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(false);
}

// Shows the entry in the window already open, leaving face and titles alone. An entry without text
// returns false and stays in the list, and GoOn then closes the window instead.
bool TickerTapePopUp::ShowMessageFromSameAvatar(TickerTapeEntry& entry)
{
    if (GameController::Instance) GameController::Instance->HaltAdvance();
    std::optional<std::string> text = entry.GetMessage();
    if (!text) return false;
    Present(entry, std::move(*text), false);
    TickerTapeList::NoteShown(entry.panelType);
    // Removal comes last: Present has copied the entry into thisEntry and NoteShown has read its
    // type, so nothing needs the reference any more.
    TickerTapeList::RemoveEntry(&entry);
    return true;
}

void TickerTapePopUp::Present(const TickerTapeEntry& entry, std::string text, bool newSpeaker)
{
    // The copy is taken first, because DrawSpeaker needs an entry it may change and works on
    // thisEntry instead of the caller's const one.
    thisEntry = entry;
    if (newSpeaker) DrawSpeaker(*thisEntry);
    // Without back text the button is hidden, which also turns off the back key, since Update
    // checks BackShown.
    const bool back = entry.backBtnText && !entry.backBtnText->empty();
    if (host::GameObject* button = m_layout.Find(kBack)) {
        button->SetActive(back);
        if (back) SetLabel(button, *entry.backBtnText);
    }
    TalkView::Show(m_layout, kQuit, entry.showInstQuit);
    SetUpActionBtns(entry);
    typewriter.Start(std::move(text));
    StartTickerTape();
}

// The first subject found gives the face, in the order staff, player, club, agent; an agent of -1
// means there is none. When nothing matches, the avatar keeps the face it had.
void TickerTapePopUp::DrawSpeaker(TickerTapeEntry& entry)
{
    if (!avatar) return;
    if (const Staff* staff = entry.GetMsgStaff()) {
        avatar->SetFromSeed(staff->_avatarID);
        const Player* retired = World::PlayerByID(entry.param1);
        const Club* club = World::MyClub();
        // For this message param1 is the id of the retiring player. The staff member's face gets
        // my club's colours, and the bottom title becomes the player's role.
        if (entry.panelType == TickerTapePanelType::PlayerRetiresDueToInjury && retired && club) {
            avatar->SetPlayerClothes(1, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
            TalkView::SetText(m_layout, kBottom, retired->GetRoleString());
        }
    } else if (const Player* player = entry.GetMsgPlayer()) {
        avatar->SetFromSeed(player->_avatarID);
        avatar->SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));
    } else if (const Club* club = entry.GetMsgClub()) {
        avatar->SetFromSeed(Avatar::GetSeedForBoard(club));
    } else if (entry.agent != -1) {
        avatar->SetFromSeed(Utils::GetAgentAvatar(entry.agent));
    }
}

// Labels depend on the entry and the current game date. A missing or empty label hides its button
// without moving the others: with labels 0 and 2 only, the third button stays in its place and
// still reports index 2.
void TickerTapePopUp::SetUpActionBtns(const TickerTapeEntry& entry)
{
    const TickerAnswers::Labels labels = TickerAnswers::ActionLabels(entry, DateManager::GetDate());
    for (int i = 0; i < TickerAnswers::ActionButtons; ++i) {
        host::GameObject* button = m_layout.Find(ActionPart(i));
        if (!button) continue;
        const std::optional<std::string>& label = labels[static_cast<size_t>(i)];
        button->SetActive(label && !label->empty());
        if (!button->activeSelf()) continue;
        SetLabel(button, *label);
    }
}

void TickerTapePopUp::StartTickerTape()
{
    // The largest size_t is a count no message reaches, so the next call redraws even at zero
    // letters. Otherwise the previous message could stay on screen when both counts were equal.
    m_drawnLetters = static_cast<size_t>(-1);
    UpdateDisplayedText();
    m_speaking = true;
    if (avatar) avatar->Speak(true);
}

// Redraws the text only when the letter count has changed, as this runs on each Update.
void TickerTapePopUp::UpdateDisplayedText()
{
    const size_t typed = typewriter.Typed();
    if (typed != m_drawnLetters) {
        m_drawnLetters = typed;
        if (auto* text = m_layout.Get<host::Text>(kMessage)) text->SetText(typewriter.Markup(text->color()));
    }
    // m_speaking makes this happen once, at the moment the typewriter stops, so the avatar is not
    // told to be quiet on each frame.
    if (m_speaking && !typewriter.Speaking()) {
        m_speaking = false;
        if (avatar) avatar->Speak(false);
    }
}

void TickerTapePopUp::Update()
{
    // The base update handles the back key, which ends in OnDecline, so it is skipped while there
    // is no back button.
    if (BackShown()) BasePanel::Update();
    typewriter.Advance(host::Time::deltaTime);
    UpdateDisplayedText();
}

// Finishes the typing and redraws at once instead of waiting for the next Update. It answers
// nothing: the message stays until a button is pressed.
void TickerTapePopUp::OnClickThrough()
{
    typewriter.Complete();
    UpdateDisplayedText();
}

void TickerTapePopUp::OnAccept(int acceptBtnNumber)
{
    // Once closing has begun further presses are dropped, so one message cannot be answered twice
    // during the dismissal.
    if (!thisEntry || m_closing) return;
    End(TickerAnswers::Accept(*thisEntry, acceptBtnNumber));
}

void TickerTapePopUp::OnDecline()
{
    if (!thisEntry || m_closing) return;
    TickerAnswers::Decline(*thisEntry);
    GoOn();
}

void TickerTapePopUp::End(const TickerAnswers::Outcome& outcome)
{
    switch (outcome.ending) {
    case TickerAnswers::Ending::SceneChange: GoToStadium(); break;
    // The message stays open with m_closing still false, so the player can answer again after the
    // buy-coins panel.
    case TickerAnswers::Ending::CoinsShort:
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowBuyCoinsPanel(true);
        break;
    case TickerAnswers::Ending::OpenScreen: OpenScreen(outcome); break;
    case TickerAnswers::Ending::Plain: GoOn(); break;
    }
}

// Tries the next entry in this window first; when that fails, closes and lets the list show its
// next message after the dismissal.
void TickerTapePopUp::GoOn()
{
    TickerTapeEntry* next = TickerTapeList::GetNextEntry();
    // The order matters: CanSamePanelBeUsed sees the pointer before it is dereferenced, so it has
    // to refuse a null next.
    if (thisEntry && TickerAnswers::CanSamePanelBeUsed(&*thisEntry, next) && ShowMessageFromSameAvatar(*next)) return;
    Close(true);
}

// Looks for a panel first, then for a card, and returns to the conversation when neither can be
// opened.
void TickerTapePopUp::OpenScreen(const TickerAnswers::Outcome& outcome)
{
    PanelManager* manager = PanelManager::Instance.Get();
    BasePanel* screen = nullptr;
    using Screen = TickerAnswers::Screen;
    if (manager) {
        switch (outcome.screen) {
        case Screen::HintsAndTips: screen = manager->GetHintsAndTipsPanel(); break;
        case Screen::YouthAcademy: screen = manager->GetYouthAcademyPanel(); break;
        case Screen::ForceTactics: screen = manager->GetForceTacticsPopUp(); break;
        case Screen::JobsAgentMode:
            screen = manager->GetPanelByKind(ui::ScreenKind::JobsScreenPanel);
            // The jobs screen is set to agent mode before it is brought in. A panel of another
            // type counts as not found.
            if (auto* jobs = dynamic_cast<ui::JobsScreen*>(screen)) jobs->OnAgentMode(outcome.higherRated, outcome.preferredCountry);
            else screen = nullptr;
            break;
        default:
            // Tests the first character of the name: an empty name means no panel to look up,
            // which leaves the choice to OpenCard.
            if (*TickerAnswers::ScreenName(outcome.screen)) screen = manager->GetPanelByName(TickerAnswers::ScreenName(outcome.screen));
            break;
        }
    }
    // The card is opened before the window closes, so a card that fails to open leaves the message
    // in place for GoOn.
    if (!screen && OpenCard(outcome)) {
        Close(false);
        return;
    }
    if (!screen) {
        // The screen is not on this scene: the conversation goes on.
        host::Log::Info("Ticker answer: no screen to open here");
        GoOn();
        return;
    }
    // Closing with false keeps the list from putting its next message over the screen being
    // opened.
    Close(false);
    screen->BringIn();
}

// Youth players share the player card. Any other screen gives false, which sends OpenScreen to
// GoOn.
bool TickerTapePopUp::OpenCard(const TickerAnswers::Outcome& outcome)
{
    using Screen = TickerAnswers::Screen;
    if (outcome.screen == Screen::StaffCard) return MyStaffDataCard::Open(World::StaffByID(outcome.staffID));
    if (outcome.screen == Screen::PlayerCard || outcome.screen == Screen::YouthPlayerCard)
        return PlayerInfo_Panel::Open(World::PlayerByID(outcome.playerID));
    return false;
}

void TickerTapePopUp::GoToStadium()
{
    // The change of scene takes the pop-up away with it.
    ChangeScene::GoToScene(SceneID::Stadium);
}

void TickerTapePopUp::DismissThisPanel() { Close(true); }

void TickerTapePopUp::Close(bool advanceQueue)
{
    // Both flags are set before the dismissal, because DismissCompleteEvent reads
    // m_advanceOnDismiss and runs at once when the window is not active.
    m_closing = true;
    m_advanceOnDismiss = advanceQueue;
    if (IsActive()) Dismiss();
    else DismissCompleteEvent();
}

// Turns false as soon as closing starts, while the shared flag stays set until the dismissal
// completes.
bool TickerTapePopUp::IsShowingMsg() const { return ShownPopUps::tickerTapeShowingMsg && thisEntry && !m_closing; }

void TickerTapePopUp::DismissCompleteEvent()
{
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(true);
    BasePanel::DismissCompleteEvent();
    // Without an entry there is nothing to hand over, so a repeated completion does not ask for
    // another message.
    if (!thisEntry) return;
    thisEntry.reset();
    ShownPopUps::tickerTapeShowingMsg = false;
    m_closing = false;
    // Comes after the state is cleared: the next message may open in this same window, and
    // clearing later would wipe it.
    if (m_advanceOnDismiss) TickerTapeList::ShowNextMessage();
}

void TickerTapePopUp::OnDisable()
{
    // Taken away mid-message (a change of scene): the scheduler must not wait for it. A closing
    // window hands over when its dismissal completes.
    if (thisEntry && !m_closing) {
        ShownPopUps::tickerTapeShowingMsg = false;
        thisEntry.reset();
    }
    BasePanel::OnDisable();
}

// Reads the widget, so during typing this is the markup as last drawn.
std::string TickerTapePopUp::MessageMarkup() const { return TextOf(m_layout, kMessage); }
std::string TickerTapePopUp::TitleTop() const { return TextOf(m_layout, kTop); }
std::string TickerTapePopUp::TitleBottom() const { return TextOf(m_layout, kBottom); }
bool TickerTapePopUp::BackShown() const { return Shown(m_layout, kBack); }
bool TickerTapePopUp::QuitShown() const { return Shown(m_layout, kQuit); }

std::string TickerTapePopUp::ActionLabel(int index) const
{
    const host::GameObject* button = m_layout.Find(ActionPart(index));
    // A hidden button keeps the caption of an earlier message, so the active check has to come
    // before reading it.
    if (!button || !button->activeSelf()) return {};
    const auto* caption = button->GetComponentInChildren<host::Text>(true);
    return caption ? caption->text() : std::string();
}

/*
 * Runs a conversation page by page. The entry points store the club and the interview type,
 * BringIn picks the face and the opening page, and SetState turns a page into text, button
 * captions and a fresh typing run. The two buttons ask the Interview rules for the next page or a
 * way out, and Leave closes the panel before it opens whatever follows. Update moves the typing on
 * each frame. Club and type must be stored before BringIn, which reads both.
 */
#include "screens/media/InterviewPanel.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "services/Avatar.h"

namespace {

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

constexpr int32_t kBoardSeeds = 99999999;

ui::Part Button(const std::string& name, ui::Placement place)
{
    return MakePart(PartKind::Button, name, place).Sprite("RoundedPanel").Style("ButtonGold").Children({
        MakePart(PartKind::Text, name + " Text", Fill()).Style("Body"),
    });
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "InterviewPanel";
    layout.root = MakePart(PartKind::Image, "Interview PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Interview Card", At({0.5f, 0.5f}, {0, 0}, {1400, 640}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Rect, "Interview Face", At({0, 0.5f}, {180, 60}, {260, 260})),
                MakePart(PartKind::Text, "Interview Text", At({0.5f, 0.5f}, {220, 60}, {900, 420})).Style("Body"),
                Button("Interview Back", At({0.5f, 0}, {-220, 30}, {380, 100})),
                Button("Interview Next", At({0.5f, 0}, {220, 30}, {380, 100})),
            }),
    });
    // The two buttons are not listed and keep their places: centred at -220 and 220 and 380 wide,
    // they span 820 of the narrower card's 1000.
    layout.portrait = {{"Interview Card", At({0.5f, 0.5f}, {0, 0}, {1000, 1200})},
                       {"Interview Face", At({0.5f, 1}, {0, -130}, {260, 260})},
                       {"Interview Text", At({0.5f, 0.5f}, {0, -40}, {900, 620})}};
    layout.handlers = {"Interview Back", "Interview Next"};
    return layout;
}

} // namespace

const ui::ScreenLayout& InterviewPanel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void InterviewPanel::Register() { ui::DeclaredScreens::Register(Layout()); }

InterviewPanel* InterviewPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<InterviewPanel>();
    built.Bind("Interview Back", [panel] { panel->OnDecline(); });
    built.Bind("Interview Next", [panel] { panel->OnAccept(); });
    panel->avatar = Avatar::Create(built.Find("Interview Face"), 190.0f);
    panel->messageText = built.Get<host::Text>("Interview Text");
    // UpdateDisplayedText writes the typewriter's markup, which needs rich text to be on.
    panel->messageText->SetSupportRichText(true);
    panel->actionBtns = {built.Find("Interview Back"), built.Find("Interview Next")};
    panel->actionBtnsText = {built.Get<host::Text>("Interview Back Text"), built.Get<host::Text>("Interview Next Text")};
    // Moving the layout out comes last because every look-up above still goes through it.
    panel->m_layout = std::move(built);
    return panel;
}

void InterviewPanel::StartInterview(Club* club, int32_t jobInterviewType, int32_t termOffered)
{
    interviewingForClub = club;
    interviewType = static_cast<InterviewType>(jobInterviewType);
    term = termOffered;
    BringIn();
}

void InterviewPanel::StartGameIntroduction()
{
    interviewingForClub = nullptr;
    interviewType = InterviewType::GameIntroduction;
    BringIn();
}

void InterviewPanel::BringInBadgeWarning(Club* club)
{
    interviewingForClub = club;
    BringIn();
    // Face and page are set after BringIn, which may itself open an introduction page; in the
    // other order that page would replace checkTier.
    SetFaceOfClub();
    SetState(InterviewState::checkTier);
}

void InterviewPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Without this flag the conversation keeps its present page and face.
    if (!calledByManager) return;
    if (interviewType == InterviewType::GameIntroduction) {
        // The introduction has no club to derive a face from, so a random number picks the board
        // member.
        if (avatar) avatar->SetFromSeed(Avatar::GetSeedForBoard(host::Random::Range(0, kBoardSeeds)));
        SetState(InterviewState::GameIntro1);
        return;
    }
    SetFaceOfClub();
    SetState(InterviewState::intro);
}

void InterviewPanel::SetFaceOfClub()
{
    if (avatar) avatar->SetFromSeed(Avatar::GetSeedForBoard(interviewingForClub));
}

void InterviewPanel::SetState(InterviewState newState)
{
    // The state is stored first because GetDisplayText reads it, and the text is stored before
    // StartTickerTape hands it to the typewriter.
    currentState = newState;
    displayText = GetDisplayText();
    const Interview::Buttons buttons = Interview::ButtonsFor(newState);
    ShowButton(0, buttons.back);
    ShowButton(1, buttons.advance);
    StartTickerTape();
}

void InterviewPanel::ShowButton(int index, const char* caption)
{
    host::GameObject* button = actionBtns[static_cast<size_t>(index)];
    if (!button) return;
    // An empty caption means the page has no such button; its old text stays on the hidden object.
    const bool shown = caption[0] != '\0';
    button->SetActive(shown);
    host::Text* text = actionBtnsText[static_cast<size_t>(index)];
    if (shown && text) text->SetText(host::Localisation::Get(caption));
}

std::string InterviewPanel::GetDisplayText() const
{
    return Interview::GetDisplayText(interviewingForClub, interviewType, currentState);
}

void InterviewPanel::OnAccept()
{
    const Interview::Step step = Interview::Accept(currentState, interviewType);
    if (step.leave == Interview::Leave::Stay) {
        // Staying on the same page changes nothing, so its text is not typed out again.
        if (step.next != currentState) SetState(step.next);
        return;
    }
    Leave(step.leave);
}

void InterviewPanel::OnDecline() { Leave(Interview::Decline(currentState, interviewType)); }

void InterviewPanel::Leave(Interview::Leave leave)
{
    // The interview is dismissed before the next screen is brought in.
    Dismiss();
    if (leave == Interview::Leave::ShowJob) ShowJob();
    if (leave != Interview::Leave::CareerOptions) return;
    BasePanel* options = careerOptionsPanel;
    // A configured panel takes precedence; the look-up by name is the fallback.
    if (!options && PanelManager::Instance) options = PanelManager::Instance->GetPanelByName("Career Options");
    if (options) options->BringIn();
}

void InterviewPanel::ShowJob()
{
    if (!interviewingForClub) return;
    BasePanel* target = jobTargetPanel;
    if (!target) {
        PanelManager* manager = PanelManager::Instance.Get();
        target = manager ? manager->GetPanelByKind(ui::ScreenKind::ClubOverviewPanel) : nullptr;
    }
    // ShowClubJobID belongs to the interface, not to BasePanel, hence the cast. It yields null
    // both for a missing target and for a panel of another kind, and then nothing opens.
    auto* overview = dynamic_cast<ui::ClubOverviewScreen*>(target);
    if (!overview) return;
    // The overview gets its club and job type before it comes in.
    overview->ShowClubJobID(interviewingForClub->_clubID, static_cast<int32_t>(interviewType));
    target->BringIn();
}

void InterviewPanel::StartTickerTape()
{
    timeOnScreen = 0.0f;
    m_typewriter.Start(displayText);
    if (avatar) avatar->Speak(true);
    // A page without a text must not keep the last page's words.
    if (messageText && displayText.empty()) messageText->SetText("");
    UpdateDisplayedText();
}

void InterviewPanel::UpdateDisplayedText()
{
    if (!messageText || displayText.empty()) return;
    // This runs every frame, so the face stops talking in the first frame after the typewriter has
    // finished.
    if (!m_typewriter.Speaking() && avatar) avatar->Speak(false);
    messageText->SetText(m_typewriter.Markup(messageText->color()));
}

void InterviewPanel::OnBackKeyInPopUp()
{
    if (actionBtns[0] && actionBtns[0]->activeSelf()) OnDecline();
}

void InterviewPanel::Update()
{
    BasePanel::Update();
    // Typing and the page's clock stand still while the panel is not active.
    if (!IsActive()) return;
    timeOnScreen += host::Time::deltaTime;
    m_typewriter.Advance(host::Time::deltaTime);
    UpdateDisplayedText();
}

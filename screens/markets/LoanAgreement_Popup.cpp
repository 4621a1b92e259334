/*
 * Shows a club's loan offer as two options with a reject button, and hands the user's presses to
 * the LoanTalk, which holds all the state. The layout is declared as landscape parts plus portrait
 * overrides, and Create builds it and binds the buttons. From then on data runs one way: a press
 * or the passing of time changes the talk, and Refresh rewrites the texts and buttons from it. The
 * speech is shown again on every active frame, because it is typed out over time.
 */
#include "screens/markets/LoanAgreement_Popup.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "model/Utils.h"

namespace {

using TalkView::Label;
using ui::At;

// Used as suffixes: with the prefix "opt1" they name parts such as "opt1LoanExpiry". AddOption
// walks this array and kCaptions with one index, so both must keep the same order and length, and
// its row count of 4 must match.
constexpr const char* kFields[] = {"WageContribution", "LoanExpiry", "RecallOption", "OptionToBuy"};
// Each value beside its caption: the figures alone do not say which is the wage and which the recall.
constexpr const char* kCaptions[] = {"LoanWageCaption", "LoanExpiryCaption", "LoanRecallCaption", "LoanBuyCaption"};

// Both the layout and ShowOption get the name from here, so a caption is found again under the
// name it was made with.
std::string CaptionPart(const std::string& field) { return field + "Caption"; }

// One option's column: its wage, expiry, recall and buy, and the button that takes it.
void AddOption(std::vector<ui::Part>& parts, std::vector<ui::PartOverride>& portrait, int number, float x, float y)
{
    const std::string prefix = "opt" + std::to_string(number);
    // x matters only in landscape and y only in portrait, where the options stand one above the
    // other. Rows go down by 60: in landscape at -10, -70, -130 and -190, and for option 1 in
    // portrait (y = 220) at 220, 160, 100 and 40.
    for (int i = 0; i < 4; ++i) {
        const std::string field = prefix + kFields[i];
        parts.push_back(Label(CaptionPart(field), At({0.5f, 0.5f}, {x - 180, -10.0f - 60.0f * i}, {400, 56})).Term(kCaptions[i]));
        parts.push_back(Label(field, At({0.5f, 0.5f}, {x + 190, -10.0f - 60.0f * i}, {300, 56})));
        portrait.push_back({CaptionPart(field), At({0.5f, 0.5f}, {-220, y - 60.0f * i}, {440, 56})});
        portrait.push_back({field, At({0.5f, 0.5f}, {220, y - 60.0f * i}, {440, 56})});
    }
    const std::string button = "option" + std::to_string(number);
    // Above the reject button, with room between them.
    parts.push_back(TalkView::Press(button, At({0.5f, 0.5f}, {x, -265}, {420, 90}), "LoanOption" + std::to_string(number)));
    // Below the four rows: with y = 220 the last row is at 40 and the button at -30.
    portrait.push_back({button, At({0.5f, 0.5f}, {0, y - 250}, {420, 90})});
}

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts = {
        Label("managersName", At({0.5f, 1}, {0, -60}, {1400, 70})),
        Label("budgetRemaining", At({0.5f, 1}, {0, -130}, {1400, 60})),
        ui::MakePart(ui::PartKind::Rect, "avatar", At({0.5f, 1}, {-640, -250}, {140, 170})),
        Label("dialog", At({0.5f, 1}, {90, -250}, {1220, 170})),
    };
    std::vector<ui::PartOverride> portrait = {
        {"managersName", At({0.5f, 1}, {0, -60}, {940, 70})},
        {"budgetRemaining", At({0.5f, 1}, {0, -130}, {940, 60})},
        {"avatar", At({0.5f, 1}, {-400, -290}, {120, 160})},
        {"dialog", At({0.5f, 1}, {70, -290}, {800, 240})},
    };
    AddOption(parts, portrait, 1, -380, 220);
    AddOption(parts, portrait, 2, 380, -180);
    parts.push_back(TalkView::Press("rejectBtn", At({0.5f, 0}, {0, 40}, {420, 90}), "Reject", "ButtonBlue"));
    // The handler names are the three that Create binds; a button added here needs its binding
    // there.
    return TalkView::TalkLayout("LoanAgreement_Popup", std::move(parts), std::move(portrait),
                                {"option1", "option2", "rejectBtn"});
}

std::string YesNo(bool yes) { return host::Localisation::Get(yes ? "BtnYes" : "BtnNo"); }

// Fills one option's column or hides it whole. When an option is not offered, its captions, values
// and button are all switched off and the old texts stay in the hidden parts; they are rewritten
// in the same call that shows them again.
void ShowOption(const ui::BuiltLayout& view, int number, const LoanTalk::Option& option)
{
    const std::string prefix = "opt" + std::to_string(number);
    for (const char* field : kFields) {
        TalkView::Show(view, prefix + field, option.offered);
        TalkView::Show(view, CaptionPart(prefix + field), option.offered);
    }
    TalkView::Show(view, "option" + std::to_string(number), option.offered);
    if (!option.offered) return;
    TalkView::SetText(view, prefix + "WageContribution", Utils::GetFormattedCurrency(option.wage));
    TalkView::SetText(view, prefix + "LoanExpiry", option.expiry.ToString());
    TalkView::SetText(view, prefix + "RecallOption", YesNo(option.canRecall));
    TalkView::SetText(view, prefix + "OptionToBuy", YesNo(option.canBuy));
}

} // namespace

const ui::ScreenLayout& LoanAgreement_Popup::Layout()
{
    // Made on the first call and kept, so Register and Create work from the same layout and the
    // returned reference stays valid.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void LoanAgreement_Popup::Register() { ui::DeclaredScreens::Register(Layout()); }

LoanAgreement_Popup* LoanAgreement_Popup::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<LoanAgreement_Popup>();
    // The handlers keep a plain pointer to the pop-up, which is a component on the root of the
    // layout that holds these buttons.
    built.Bind("option1", [popUp] { popUp->Press(&LoanTalk::OnAcceptOption1); });
    built.Bind("option2", [popUp] { popUp->Press(&LoanTalk::OnAcceptOption2); });
    built.Bind("rejectBtn", [popUp] { popUp->Press(&LoanTalk::OnRejectOptions); });
    popUp->m_speaker.Attach(built, "avatar", "dialog", 120.0f);
    // Moved last, since the bindings and the speaker still need `built` above. Refresh reads
    // m_layout, so this must be done before the pop-up is brought in.
    popUp->m_layout = std::move(built);
    return popUp;
}

void LoanAgreement_Popup::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only the manager's call opens the talk; any other call leaves the negotiation and its texts
    // as they stand.
    if (!calledByManager) return;
    talk.Open();
    Refresh();
}

// The one path for all three buttons: act on the talk, redraw, then leave if the talk has ended.
void LoanAgreement_Popup::Press(void (LoanTalk::*action)())
{
    (talk.*action)();
    Refresh();
    if (talk.dismissed && IsActive()) Dismiss();
}

void LoanAgreement_Popup::Update()
{
    BasePanel::Update();
    if (!IsActive()) return;
    // Kept from before the update so that the whole view is redrawn only when the state changes,
    // not on every frame.
    const LoanTalk::LoanNegState before = talk.negState;
    talk.Update(host::Time::deltaTime);
    if (talk.negState != before) Refresh();
    m_speaker.Show(talk.speech);
    // The talk can also end by itself, without a press. The check is repeated on each active
    // frame, so an ending that falls within a transition is acted on once the transition is over.
    if (talk.dismissed && !IsTransitioning()) Dismiss();
}

void LoanAgreement_Popup::Refresh()
{
    TalkView::SetText(m_layout, "managersName", talk.managersName);
    TalkView::SetText(m_layout, "budgetRemaining",
                      Utils::StringFormat(host::Localisation::Get("RemainingWageBudgetAmount"),
                                          Utils::GetFormattedCurrency(talk.budgetRemaining)));
    ShowOption(m_layout, 1, talk.option1);
    ShowOption(m_layout, 2, talk.option2);
    // The options follow their own `offered` flags, but rejecting is possible only while the talk
    // is showing its offers.
    TalkView::Show(m_layout, "rejectBtn", talk.negState == LoanTalk::LoanNegState::showOffers);
    m_speaker.SetFace(talk.managersAvatar);
    m_speaker.Show(talk.speech);
}

/*
 * Puts a contract negotiation with a staff member or a player on screen: the offered wage, signing
 * fee and term with their change buttons, the costs that follow, a morale icon and the typed
 * speech. ContractTalk holds the offer and decides; this class only turns presses into calls on it
 * and copies the result back. Every button goes through Press, which acts, refreshes and then
 * carries out what the talk has asked for: leaving, a notice or the home screen. Update moves the
 * talk on in time and refreshes only when its state changes.
 */
#include "screens/markets/StaffRenewContractPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

#include <array>

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

// The position in this array is the morale index that Refresh compares with, so the order matters.
// The same names serve as part names in the layout.
constexpr std::array<const char*, 5> kMoraleIcons = {"morale0", "morale1", "morale2", "morale3", "morale4"};

// The three adjusted values, each with its minus and plus button, in one row at height y.
void AddAdjuster(std::vector<ui::Part>& parts, const std::string& value, const std::string& down, const std::string& up,
                 float x, float y)
{
    // The buttons stand 200 to either side of the value. For the wage at x = -520 the minus is at
    // -720 and the plus at -320, while the next minus, for the signing fee at x = 0, is at -200.
    parts.push_back(Label(value, At({0.5f, 0}, {x, y}, {280, 70})));
    parts.push_back(TalkView::Adjust(down, At({0.5f, 0}, {x - 200, y}, {100, 80}), false));
    parts.push_back(TalkView::Adjust(up, At({0.5f, 0}, {x + 200, y}, {100, 80}), true));
}

ui::ScreenLayout MakeLayout()
{
    // Parts placed from height 1 hang from the card's top, those from 0 stand on its bottom edge
    // and those from 0.5 keep to its middle. A new text must fit its own group here and again in
    // the portrait list below.
    std::vector<ui::Part> parts = {
        Label("titleText", At({0.5f, 1}, {0, -50}, {1400, 70})),
        Label("memberName", At({0.5f, 1}, {-380, -130}, {700, 60})),
        Label("avatarName", At({0.5f, 1}, {380, -130}, {700, 60})),
        Label("memberDetailsText1", At({0.5f, 1}, {0, -200}, {1400, 60})),
        Label("memberDetailsText2", At({0.5f, 1}, {0, -260}, {1400, 60})),
        ui::MakePart(ui::PartKind::Rect, "avatar", At({0.5f, 0.5f}, {-640, 150}, {120, 150})),
        Label("avatarText", At({0.5f, 0.5f}, {90, 110}, {1220, 170})),
        Label("availableWage", At({0.5f, 0.5f}, {-380, -10}, {700, 50})),
        Label("signingFeeFunds", At({0.5f, 0.5f}, {380, -10}, {700, 50})),
        Label("annualWage", At({0.5f, 0}, {-560, 340}, {400, 50})),
        Label("agentsFee", At({0.5f, 0}, {-120, 340}, {400, 50})),
        Label("year1Cost", At({0.5f, 0}, {440, 340}, {680, 50})),
        Label("signingFee", At({0.5f, 0}, {-560, 290}, {400, 50})),
        Label("totalContractCost", At({0.5f, 0}, {-120, 290}, {400, 50})),
        // The widest: the expiry's words and its date on one line.
        Label("contractExpiryText", At({0.5f, 0}, {440, 290}, {680, 50})),
    };
    // The three adjusters far enough apart that one's plus never covers the next one's minus.
    AddAdjuster(parts, "wageOffer", "decreaseWageBtn", "increaseWageBtn", -520, 180);
    AddAdjuster(parts, "signingFeeOffer", "decreaseSigningFeeBtn", "increaseSigningFeeBtn", 0, 180);
    AddAdjuster(parts, "termOffer", "decreaseTermBtn", "increaseTermBtn", 520, 180);
    // The five icons lie on the same spot, and Refresh shows at most one of them. Icons 0 and 1
    // are gold, 2 is blue, 3 and 4 use the dark style. They have no portrait entry, so the top
    // right corner serves both shapes.
    for (size_t i = 0; i < kMoraleIcons.size(); ++i)
        parts.push_back(ui::MakePart(ui::PartKind::Image, kMoraleIcons[i], At({1, 1}, {-80, -60}, {60, 60}))
                            .Style(i < 2 ? "ButtonGold" : i < 3 ? "ButtonBlue" : "Scrim"));
    // The captions of these two buttons are only a start: Refresh replaces them with the keys the
    // talk gives.
    parts.push_back(Press("backBtn", At({0.5f, 0}, {-300, 50}, {420, 100}), "No_Thanks", "ButtonBlue"));
    parts.push_back(Press("acceptBtn", At({0.5f, 0}, {300, 50}, {420, 100}), "SubmitOffer"));
    // Portrait stacks the adjusters at heights 360, 260 and 160. In one row their outer buttons
    // would be centred at -720 and 720, beyond a card that is 1020 wide.
    std::vector<ui::PartOverride> portrait = {
        {"titleText", At({0.5f, 1}, {0, -50}, {940, 70})},
        {"memberName", At({0.5f, 1}, {0, -130}, {940, 60})},
        {"avatarName", At({0.5f, 1}, {0, -190}, {940, 60})},
        {"memberDetailsText1", At({0.5f, 1}, {0, -260}, {940, 60})},
        {"memberDetailsText2", At({0.5f, 1}, {0, -345}, {940, 110})},
        // The face below the board's two-line recommendation, the speech below the face.
        {"avatar", At({0.5f, 0.5f}, {0, 235}, {100, 130})},
        {"avatarText", At({0.5f, 0.5f}, {0, 105}, {940, 130})},
        {"availableWage", At({0.5f, 0.5f}, {0, 15}, {940, 50})},
        {"signingFeeFunds", At({0.5f, 0.5f}, {0, -45}, {940, 50})},
        {"annualWage", At({0.5f, 0}, {-240, 620}, {460, 50})},
        {"agentsFee", At({0.5f, 0}, {240, 620}, {460, 50})},
        {"year1Cost", At({0.5f, 0}, {-240, 560}, {460, 50})},
        {"signingFee", At({0.5f, 0}, {240, 560}, {460, 50})},
        {"totalContractCost", At({0.5f, 0}, {0, 500}, {940, 50})},
        {"contractExpiryText", At({0.5f, 0}, {0, 440}, {940, 50})},
        {"wageOffer", At({0.5f, 0}, {0, 360}, {300, 70})},
        {"decreaseWageBtn", At({0.5f, 0}, {-260, 360}, {100, 80})},
        {"increaseWageBtn", At({0.5f, 0}, {260, 360}, {100, 80})},
        {"signingFeeOffer", At({0.5f, 0}, {0, 260}, {300, 70})},
        {"decreaseSigningFeeBtn", At({0.5f, 0}, {-260, 260}, {100, 80})},
        {"increaseSigningFeeBtn", At({0.5f, 0}, {260, 260}, {100, 80})},
        {"termOffer", At({0.5f, 0}, {0, 160}, {300, 70})},
        {"decreaseTermBtn", At({0.5f, 0}, {-260, 160}, {100, 80})},
        {"increaseTermBtn", At({0.5f, 0}, {260, 160}, {100, 80})},
        {"backBtn", At({0.5f, 0}, {-240, 50}, {420, 100})},
        {"acceptBtn", At({0.5f, 0}, {240, 50}, {420, 100})},
    };
    // The handlers are the six adjusting buttons and the two answers, the same eight that Create
    // binds.
    return TalkView::TalkLayout("StaffRenewContractPopUp", std::move(parts), std::move(portrait),
                                {"decreaseWageBtn", "increaseWageBtn", "decreaseSigningFeeBtn", "increaseSigningFeeBtn",
                                 "decreaseTermBtn", "increaseTermBtn", "backBtn", "acceptBtn"});
}

// Paired by position with the actions in Create: a change of order here without the same change
// there would bind a button to the wrong action.
constexpr std::array<const char*, 6> kAdjustButtons = {"decreaseWageBtn",       "increaseWageBtn", "decreaseSigningFeeBtn",
                                                       "increaseSigningFeeBtn", "decreaseTermBtn", "increaseTermBtn"};

std::string Money(int64_t amount) { return Utils::GetFormattedCurrency(amount); }

} // namespace

const ui::ScreenLayout& StaffRenewContractPopUp::Layout()
{
    // Made once, on the first call; Register and Create share it.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void StaffRenewContractPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

StaffRenewContractPopUp* StaffRenewContractPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<StaffRenewContractPopUp>();
    using Action = void (ContractTalk::*)();
    // Same order as kAdjustButtons, minus before plus for each value: index 3, for example, joins
    // "increaseSigningFeeBtn" to IncreaseSigningFee.
    const std::array<Action, 6> actions = {&ContractTalk::DecreaseWage,       &ContractTalk::IncreaseWage,
                                           &ContractTalk::DecreaseSigningFee, &ContractTalk::IncreaseSigningFee,
                                           &ContractTalk::DecreaseTerm,       &ContractTalk::IncreaseTerm};
    for (size_t i = 0; i < actions.size(); ++i) {
        const Action action = actions[i];
        // The action is captured by value, because the array it comes from is gone when Create
        // returns.
        built.Bind(kAdjustButtons[i], [popUp, action] { popUp->Press(action); });
    }
    built.Bind("backBtn", [popUp] { popUp->Press(&ContractTalk::OnDecline); });
    built.Bind("acceptBtn", [popUp] { popUp->Press(&ContractTalk::OnAccept); });
    popUp->m_speaker.Attach(built, "avatar", "avatarText", 90.0f);
    // Only after the bindings and the speaker have used `built`; from here on Refresh finds its
    // parts through m_layout.
    popUp->m_layout = std::move(built);
    return popUp;
}

void StaffRenewContractPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // A call that does not come from the manager must not open the talk again, as that would
    // disturb a negotiation already under way.
    if (!calledByManager) return;
    talk.Open();
    Refresh();
}

// Runs one step of the talk and then its consequences. The order counts: the view is redrawn from
// the new state first, then the pop-up leaves, and the notice and the move to the home screen come
// after that.
void StaffRenewContractPopUp::Press(void (ContractTalk::*action)())
{
    (talk.*action)();
    Refresh();
    if (talk.dismissed && IsActive()) Dismiss();
    // Each is shown once: the talk keeps its flags until it opens again.
    if (talk.notice.shown) {
        TalkView::ShowNotice(talk.notice.title, talk.notice.text);
        // Without this the next press would post the same notice again.
        talk.notice.shown = false;
    }
    if (talk.homeScreenRequested) {
        // Cleared before the manager is looked up, so the request is used up even when there is no
        // manager to carry it out.
        talk.homeScreenRequested = false;
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->GoToHomeScreenPanel();
    }
}

// Requests to leave, to show a notice or to go home are carried out in Press, not here.
void StaffRenewContractPopUp::Update()
{
    BasePanel::Update();
    if (!IsActive()) return;
    // Compared after the update: a full redraw is needed only when time has moved the talk to
    // another state.
    const ContractTalk::WageOfferState before = talk.currentState;
    talk.Update(host::Time::deltaTime);
    if (talk.currentState != before) Refresh();
    // Needed on every active frame, since the speech's time on screen decides how many letters are
    // visible.
    m_speaker.Show(talk.speech);
}

// Copies the whole talk into the view, so it can be called at any time after Create and as often
// as needed. The one thing it changes in the talk is the speech, which it has composed afresh.
void StaffRenewContractPopUp::Refresh()
{
    const Club* club = World::MyClub();
    const ui::BuiltLayout& view = m_layout;
    // A staff member goes before a player if both are set; with neither, the name is empty.
    const std::string name = talk.staff ? talk.staff->_name : talk.player ? talk.player->_playerName : std::string();
    // An empty key gives an empty title instead of being looked up as a term.
    TalkView::SetText(view, "titleText", talk.titleKey.empty() ? std::string() : host::Localisation::Get(talk.titleKey));
    TalkView::SetText(view, "memberName", name);
    TalkView::SetText(view, "avatarName", talk.agentName);
    TalkView::SetText(view, "memberDetailsText1", talk.agentDemandsText);
    TalkView::SetText(view, "memberDetailsText2", talk.boardRecommendation);
    // Without a club the two budget lines keep the text they had.
    if (club) {
        const FinanceController& finance = club->GetFinanceController();
        TalkView::SetText(view, "availableWage", Utils::StringFormat(host::Localisation::Get("AvailableWages"),
                                                                      Money(finance.GetRemainingWageBudget(true))));
        TalkView::SetText(view, "signingFeeFunds", Utils::StringFormat(host::Localisation::Get("AvailableFundsAmount"),
                                                                        Money(finance.GetRemainingTransferBudget(true))));
    }
    TalkView::SetText(view, "wageOffer", Money(talk.GetActualWageOffer()));
    TalkView::SetText(view, "signingFeeOffer", Money(talk.signingOnFeeAmount));
    TalkView::SetText(view, "termOffer", Utils::StringFormat(host::Localisation::Get("NumYears"), talk.term));
    // Taken once, so the five cost texts below all come from the same calculation.
    const ContractTalk::Costs costs = talk.GetCosts();
    TalkView::SetText(view, "annualWage", Money(costs.annualWage));
    TalkView::SetText(view, "agentsFee", Money(costs.agentsFee));
    TalkView::SetText(view, "signingFee", Money(costs.signingFee));
    TalkView::SetText(view, "year1Cost", Money(costs.year1Cost));
    TalkView::SetText(view, "totalContractCost", Money(costs.totalContractCost));
    // The expiry date needs a person to be negotiated with; without one the line is left as it
    // was.
    if (talk.staff || talk.player)
        TalkView::SetText(view, "contractExpiryText",
                          host::Localisation::Get("ContractWillExpire") + " " + talk.GetExpiryDate().ToString());
    // The six change buttons come and go together, on a single flag.
    for (const char* button : kAdjustButtons) TalkView::Show(view, button, talk.adjustButtonsShown);
    const int icon = talk.GetMoraleIndex();
    // Shows the icon whose position equals the index and hides the rest: index 2 leaves only
    // "morale2". An index outside 0 to 4 hides all five.
    for (size_t i = 0; i < kMoraleIcons.size(); ++i) TalkView::Show(view, kMoraleIcons[i], static_cast<int>(i) == icon);
    // An empty key hides the button, which is how the talk can take an answer away from the user.
    TalkView::SetCaption(view, "backBtn", talk.backButtonKey);
    TalkView::SetCaption(view, "acceptBtn", talk.acceptButtonKey);
    // Must come before the speech is shown below, so that the speaker gets the words for the
    // present state.
    talk.ComposeSpeech();
    m_speaker.SetFace(talk.agentAvatar);
    m_speaker.Show(talk.speech);
}

#include "PanelFixture.h"

#include "host/core/Input.h"
#include "ui/hub/HomeScreen_Panel.h"

namespace {

// A hub-like screen that replaces the per-frame hook: the back key quits, unless a pop-up was in
// front when the press began.
class QuittingHub : public BasePanel {
public:
    int quits = 0;

protected:
    void Update() override
    {
        if (host::Input::GetKeyUp(host::KeyCode::Escape) && !PanelManager::PopUpInFront()) ++quits;
    }
};

void PressBack()
{
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::Step();
}

} // namespace

class BackKeyTest : public PanelFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The pop-up's object comes first or last, so its per-frame hook runs before or after the
    // screens behind it.
    bool PopUpFirst() const { return GetParam(); }

    // A hub of type `Hub` with a pop-up brought in over it; `popUps` is the pop-up's group.
    template <typename Hub>
    Hub* HubBehindPopUp(PanelGroup*& popUps)
    {
        BasePanel* popUp = PopUpFirst() ? AddPanel("Question") : nullptr;
        auto* hub = AddPanel<Hub>("Home Screen");
        if (!popUp) popUp = AddPanel("Question");
        hub->m_startActive = true;
        AddGroup("MainNav", {hub});
        popUps = &AddGroup("QuestionPopUp", {popUp});
        Bind();
        popUp->BringIn();
        return hub;
    }
};

TEST_P(BackKeyTest, OnePressClosesOnlyThePopUpOverAScreen)
{
    BasePanel* popUp = PopUpFirst() ? AddPanel("Question") : nullptr;
    BasePanel* home = AddPanel("Home");
    BasePanel* squad = AddPanel("Squad");
    if (!popUp) popUp = AddPanel("Question");
    home->m_startActive = true;
    PanelGroup& main = AddGroup("Main", {home, squad});
    PanelGroup& popUps = AddGroup("QuestionPopUp", {popUp});
    Bind();
    squad->BringIn();  // history: Home
    popUp->BringIn();

    PressBack();
    EXPECT_EQ(popUps.m_activePanelIndex, -1) << "the pop-up is dismissed";
    EXPECT_EQ(main.m_activePanelIndex, 1) << "the screen behind stays where it was";

    PressBack();
    EXPECT_EQ(main.m_activePanelIndex, 0) << "the next press goes back";
}

TEST_P(BackKeyTest, OnePressClosesOnlyThePopUpOverAQuittingHub)
{
    PanelGroup* popUps = nullptr;
    auto* hub = HubBehindPopUp<QuittingHub>(popUps);

    PressBack();
    EXPECT_EQ(popUps->m_activePanelIndex, -1);
    EXPECT_EQ(hub->quits, 0);
    PressBack();
    EXPECT_EQ(hub->quits, 1);
}

// The hub itself: the press that closes a pop-up over it does not also quit the app.
TEST_P(BackKeyTest, OnePressClosesOnlyThePopUpOverTheHub)
{
    PanelGroup* popUps = nullptr;
    HubBehindPopUp<HomeScreen_Panel>(popUps);

    PressBack();
    EXPECT_EQ(popUps->m_activePanelIndex, -1);
    EXPECT_FALSE(host::App::IsQuitting());
    PressBack();
    EXPECT_TRUE(host::App::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(HookOrders, BackKeyTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PopUpFirst" : "PopUpLast"; });

using BackKeyRulesTest = PanelFixture;

TEST_F(BackKeyRulesTest, EveryShownPopUpAndUserCreationWarningIsDismissed)
{
    BasePanel* warning = AddPanel("Warning");
    BasePanel* question = AddPanel("Question");
    BasePanel* iap = AddPanel("Creation Warning");
    PanelGroup& warnings = AddGroup("WarningPopup", {warning});
    PanelGroup& questions = AddGroup("popups", {question});
    PanelGroup& creation = AddGroup("IapWarnings", {iap});
    Bind();
    warning->BringIn();
    question->BringIn();
    iap->BringIn();
    PressBack();
    EXPECT_EQ(warnings.m_activePanelIndex, -1);
    EXPECT_EQ(questions.m_activePanelIndex, -1);
    EXPECT_EQ(creation.m_activePanelIndex, -1);
}

TEST_F(BackKeyRulesTest, TransitioningOrRefusingPanelsIgnoreTheKey)
{
    BasePanel* moving = AddPanel("Moving", 1.0f);
    BasePanel* refusing = AddPanel("Refusing");
    refusing->m_allowBackOnEsc = false;
    PanelGroup& popUps = AddGroup("MovingPopUp", {moving});
    PanelGroup& others = AddGroup("OtherPopUp", {refusing});
    Bind();
    moving->BringIn();
    refusing->BringIn();
    PressBack();
    EXPECT_EQ(popUps.m_activePanelIndex, 0) << "still arriving";
    EXPECT_EQ(others.m_activePanelIndex, 0) << "does not act on the back key";
    host::App::RunFrames(70);
    PressBack();
    EXPECT_EQ(popUps.m_activePanelIndex, -1);
}

// A screen the back key returns to may run its per-frame hook later in the same frame: it must
// not take the same press as a second step back.
TEST_F(BackKeyRulesTest, OnePressGoesBackOneScreenWhateverTheHookOrder)
{
    BasePanel* summary = AddPanel("Summary");
    BasePanel* live = AddPanel("Live");
    BasePanel* result = AddPanel("Result");
    live->m_startActive = true;
    PanelGroup& match = AddGroup("Match", {summary, live, result});
    Bind();
    result->BringIn();   // history: Live
    summary->BringIn();  // history: Live, Result

    PressBack();
    EXPECT_EQ(match.ActivePanel(), result) << "back to the screen that opened it, no further";
    PressBack();
    EXPECT_EQ(match.ActivePanel(), live);
}

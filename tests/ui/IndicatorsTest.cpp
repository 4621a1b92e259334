/*
 * Tests for the processing panel, the saving pop-up and the hub's buttons, driven by raising the
 * stage event, calling the panel manager or calling the button handlers directly. Screens are made
 * under the fixture's root, put in groups and bound before they are brought in. Frames are then
 * run by hand, so a check can fall in the middle of a fade or after it. The message queues and the
 * recorded screen requests are shared static state, which is why they are cleared on both sides of
 * each test.
 */
#include "PanelFixture.h"
#include "TestScreens.h"

#include "host/core/Files.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/PrefKeys.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "simulation/GameController.h"
#include "support/WorldBuilder.h"
#include "ui/framework/AdvancingPopUp.h"
#include "ui/framework/Debugger.h"
#include "ui/framework/MainHubManager.h"
#include "ui/framework/ProcessingPanel.h"

class IndicatorsTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        ResetMessages();
        ScreenRequests::HardReset();
        EmptyMessageQueues();
    }
    // The shared queues are emptied first and the base fixture comes down last, the reverse of the
    // set-up.
    void TearDown() override
    {
        ResetMessages();
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        PanelFixture::TearDown();
    }

    // The queue empty, and a ticker-tape pop-up up, so that what is queued stays to be read.
    static void ResetMessages()
    {
        TickerTapeList::HardReset();
        ShownPopUps::HardReset();
        ShownPopUps::tickerTapeShowingMsg = true;
    }

    // With a fade of 0 no transition is added, so the panel can leave within the call that
    // dismisses it. A positive fade keeps it leaving over several frames, with the input locked
    // meanwhile.
    ProcessingPanel* MakeProcessing(float fade)
    {
        ProcessingPanel* panel = ProcessingPanel::Create(root, true);
        if (fade > 0) AddFade(panel->gameObject(), fade);
        AddGroup("Processing", {panel});
        Bind();
        return panel;
    }

    static std::string Shown(const ProcessingPanel* panel) { return panel->_currentStage->text(); }
    static std::string Term(const char* key) { return host::Localisation::Get(key); }
};

TEST_F(IndicatorsTest, EachStageShowsItsWordsAndTheLastSendsThePanelAway)
{
    ProcessingPanel* panel = MakeProcessing(0.0f);
    panel->BringIn();
    ASSERT_TRUE(panel->IsActive());
    struct Case { int stage; const char* term; };
    // Stage 0 after stage 4 shows that the words follow the number raised, not the order. Numbers
    // outside the known stages, here 6 and -1, get the general waiting words. Stage 5 is left for
    // the end because it dismisses the panel.
    for (const Case c : {Case{1, "Initialising Budgets"}, Case{2, "Resolving Contracts"}, Case{3, "Updating Rosters"},
                         Case{4, "Cleaning Up"}, Case{0, "Preparing Fixtures"}, Case{6, "Please Wait Processing"},
                         Case{-1, "Please Wait Processing"}}) {
        SCOPED_TRACE(c.stage);
        GameController::ProcessingStageChanged.Invoke(c.stage);
        EXPECT_EQ(Shown(panel), Term(c.term));
        // A lookup that handed back its key would satisfy the check above, both sides being equal;
        // this one rules that out.
        EXPECT_NE(Shown(panel), c.term) << "the words, not the key";
    }
    GameController::ProcessingStageChanged.Invoke(5);
    // No frame is run after stage 5: without a fade the panel is inactive and the lock free as
    // soon as the event returns.
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(lock->InputLocked());
}

// The arrival starts again from the first stage, and stages raised while hidden are not heard.
TEST_F(IndicatorsTest, TheProcessingPanelHearsStagesOnlyWhileShown)
{
    ProcessingPanel* panel = MakeProcessing(0.2f);
    GameController::ProcessingStageChanged.Invoke(1);
    panel->BringIn();
    EXPECT_EQ(Shown(panel), Term("Preparing Fixtures"));
    // Enough frames for the fade in to end, so that stage 5 finds the panel fully in.
    host::App::RunFrames(30);
    GameController::ProcessingStageChanged.Invoke(5);
    EXPECT_TRUE(lock->InputLocked()) << "leaving as any panel does";
    host::App::RunFrames(30);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(lock->InputLocked());
    GameController::ProcessingStageChanged.Invoke(1);
    // Still the words of the arrival: stage 5 wrote none of its own, and the stage 1 raised after
    // the panel left changed nothing.
    EXPECT_EQ(Shown(panel), Term("Preparing Fixtures"));
    EXPECT_FALSE(panel->IsActive());
}

// The save runs once the pop-up is fully in; a failing save is warned of and the lock still freed.
TEST_F(IndicatorsTest, TheAdvancingPopUpSavesOnArrivalAndFreesTheLockWhenTheSaveFails)
{
    auto* store = host::GameObject::Create("DataManager")->AddComponent<DataManager>();
    store->CurrentUser = std::make_unique<TRVUser>();
    AdvancingPopUp* popUp = AdvancingPopUp::Create(root, true);
    AddFade(popUp->gameObject(), 0.2f);
    AddGroup("AdvancingPopUp", {popUp});
    Bind();
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        // Read again in each pass, so that the second pass compares with the save made by the
        // first.
        const int lastSave = PrefKeys::LastSave.Get();
        if (fails) host::Files::FailNthWrite(1);
        manager->ShowAdvancingPopUp();
        // Two frames begin the 0.2 second fade without ending it.
        host::App::RunFrames(2);
        EXPECT_TRUE(lock->InputLocked());
        EXPECT_EQ(PrefKeys::LastSave.Get(), lastSave) << "no save before the pop-up is in";
        host::App::RunFrames(30);
        EXPECT_FALSE(lock->InputLocked());
        EXPECT_TRUE(popUp->IsActive());
        EXPECT_EQ(PrefKeys::LastSave.Get() != lastSave, !fails);
        // Nothing clears the recorded requests between the passes, so the succeeding pass has to
        // come first for its count to be 0.
        EXPECT_EQ(ScreenRequests::RecordedOf<ScreenRequest::Warning>().size(), fails ? 1u : 0u);
        manager->HideAdvancingPopUp();
        host::App::RunFrames(30);
        EXPECT_FALSE(popUp->IsActive());
    }
    Debugger::Print(std::string("BringIn : ") + popUp->gameObject()->name());
    Debugger::Print(3);
}

TEST_F(IndicatorsTest, TheHubButtonsPostThePhilosophyOnlyForAClubAndOpenTheirPopUps)
{
    auto* question = AddPanel<QuestionProbe>("Question");
    auto* resign = AddPanel("Resign");
    AddGroup("PopUps", {question, resign});
    host::GameObject* layoutButton = host::GameObject::Create("Layout Button", root);
    layoutButton->SetActive(false);
    host::GameObject* hub = host::GameObject::Create("Hub", root);
    // Kept inactive until its fields are set, since the manager turns the layout button on when
    // its object wakes.
    hub->SetActive(false);
    auto* buttons = hub->AddComponent<MainHubManager>();
    buttons->resignPopUp = resign;
    buttons->orientationBtn = layoutButton;
    hub->SetActive(true);
    EXPECT_TRUE(layoutButton->activeSelf());
    Bind();

    auto* controller = host::GameObject::Create("Game Manager")->AddComponent<GameController>();
    controller->Initialise();
    buttons->OnChangePhilosophy();
    EXPECT_TRUE(TickerTapeList::Messages().empty()) << "an unemployed user has no philosophy to set";

    Club club;
    club._playingStyle = 3;
    controller->_myClub = &club;
    buttons->OnChangePhilosophy();
    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    TickerTapeEntry& posted = *TickerTapeList::Messages()[0];
    EXPECT_EQ(posted.GetMsgClub(), &club);
    EXPECT_EQ(posted.panelType, TickerTapePanelType::BoardSetPhilosophy);
    EXPECT_EQ(posted.backBtnText, std::nullopt);
    EXPECT_EQ(posted.advanceBtnText, "ButtonOkay");
    EXPECT_EQ(posted.delay, -1);
    EXPECT_EQ(posted.param1, 3);
    EXPECT_EQ(posted.param2, -1);
    EXPECT_EQ(posted.param3, -1);
    EXPECT_FALSE(posted.showInstQuit);
    // The club is a local of this test and the controller outlives it, so the pointer is dropped
    // before the club goes.
    controller->_myClub = nullptr;

    buttons->OnRestartGame();
    EXPECT_EQ(question->question, 0);
    EXPECT_TRUE(question->IsActive());
    buttons->OnResign();
    EXPECT_TRUE(resign->IsActive());
}

/*
 * Panels, their groups and history, the shared backdrop, the input lock, sounds, title colours and
 * the back button are tested by building small scenes and reading their state back. A test makes
 * panels and groups through the fixture, sets their fields and calls Bind, and the groups act on
 * those fields while binding. It then asks a panel or group to show, hide or step. A panel given a
 * duration needs frames to pass before its completions fire, while one without finishes inside the
 * call. Logged warnings and errors are compared word for word.
 */
#include "PanelFixture.h"

#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "ui/framework/BackButtonHandler.h"
#include "ui/framework/SoundManager.h"

#include <stdexcept>

namespace {

// Counts what a panel's completions report.
struct Completions {
    int bringIn = 0;
    int dismiss = 0;
    // Keeps the answer from the latest dismissal. It also reads false when no dismissal came, so
    // tests check the count beside it.
    bool activeDuringDismiss = false;

    // The listeners hold this object's address, so it must stay in place and outlive any
    // completion the panel can still fire.
    void Watch(BasePanel* panel)
    {
        panel->BringInComplete.Subscribe([this] { ++bringIn; });
        panel->DismissComplete.Subscribe([this, panel] {
            ++dismiss;
            activeDuringDismiss = panel->IsActive();
        });
    }
};

} // namespace

using PanelsTest = PanelFixture;

// Nothing is brought in by hand here: the flags set before Bind decide the whole outcome. Group
// indices follow the order of the list given to AddGroup, so "Second" gets index 1.
TEST_F(PanelsTest, StartActivePanelIsShownAndTheOthersHidden)
{
    BasePanel* first = AddPanel("First");
    BasePanel* second = AddPanel("Second");
    BasePanel* kept = AddPanel("Kept");
    first->m_startActive = true;
    kept->m_hideInactive = false;
    PanelGroup& group = AddGroup("Main", {first, second, kept});
    Bind();

    EXPECT_EQ(group.m_activePanelIndex, 0);
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(kept->gameObject()->activeSelf()) << "a panel that does not hide stays active";
    EXPECT_EQ(second->GetParentGroup(), &group);
    EXPECT_EQ(second->GetGroupIndex(), 1);
}

// The clash is settled by list order: "First" keeps index 0, and the second flagged panel ends up
// inactive rather than replacing it.
TEST_F(PanelsTest, TwoStartActivePanelsWarnAndTheFirstStays)
{
    BasePanel* first = AddPanel("First");
    BasePanel* second = AddPanel("Second");
    first->m_startActive = second->m_startActive = true;
    PanelGroup& group = AddGroup("Main", {first, second});
    Bind();

    EXPECT_EQ(group.m_activePanelIndex, 0);
    EXPECT_EQ(LastWarning(), "Multiple panels in same group set to start active, Group ID: Main");
    EXPECT_FALSE(second->IsActive());
}

TEST_F(PanelsTest, BringingInTheShownPanelDoesNothing)
{
    // A duration is given so that a needless arrival would show: it would still be transitioning
    // and holding the lock when the checks below run.
    BasePanel* shown = AddPanel("Shown", 0.3f);
    shown->m_startActive = true;
    PanelGroup& group = AddGroup("Main", {shown, AddPanel("Other")});
    Bind();
    Completions seen;
    seen.Watch(shown);

    shown->BringIn();
    EXPECT_FALSE(shown->IsTransitioning());
    EXPECT_FALSE(lock->InputLocked());
    EXPECT_EQ(group.HistorySize(), 0u);
    EXPECT_EQ(seen.bringIn, 0);
}

// Twelve arrivals send away panels 0 to 10, eleven in all. With room for ten, the oldest entry, 0,
// drops out, so the walk back gives 10, 9 and so on down to 1.
TEST_F(PanelsTest, HistoryKeepsTheTenNewestAndGoingBackWalksThemNewestFirst)
{
    std::vector<BasePanel*> panels;
    for (int i = 0; i < 12; ++i) panels.push_back(AddPanel("Panel " + std::to_string(i)));
    PanelGroup& group = AddGroup("Main", panels);
    Bind();
    for (BasePanel* panel : panels) panel->BringIn();  // 0..10 are sent away in turn
    ASSERT_EQ(group.m_activePanelIndex, 11);
    EXPECT_EQ(group.HistorySize(), 10u);

    for (int expected = 10; expected >= 1; --expected) {
        group.PreviousPanel();
        EXPECT_EQ(group.m_activePanelIndex, expected);
    }
    EXPECT_EQ(group.HistorySize(), 0u) << "going back records nothing";
    // Eleventh step back after ten recorded ones. Panel 1 stays shown instead of the group being
    // left without a panel.
    group.PreviousPanel();
    EXPECT_EQ(group.m_activePanelIndex, 1) << "an empty history goes nowhere";
}

TEST_F(PanelsTest, HistorySkipsAPanelDestroyedSinceItWasLeft)
{
    BasePanel* a = AddPanel("A");
    BasePanel* b = AddPanel("B");
    BasePanel* c = AddPanel("C");
    PanelGroup& group = AddGroup("Main", {a, b, c});
    Bind();
    a->BringIn();
    b->BringIn();
    c->BringIn();  // history: A, B
    // B is the newest entry, so going back meets it first. Its object is gone by then, and the
    // step must carry on to A at index 0 rather than stop or touch the dead panel.
    host::Object::DestroyImmediate(b->gameObject());
    group.PreviousPanel();
    EXPECT_EQ(group.m_activePanelIndex, 0);
}

// From no shown panel the first step lands on 0, the next on 1, and the one after the last panel
// wraps to 0.
TEST_F(PanelsTest, NextPanelWrapsAndStartsAtTheFirst)
{
    BasePanel* a = AddPanel("A");
    BasePanel* b = AddPanel("B");
    PanelGroup& group = AddGroup("Main", {a, b});
    Bind();
    group.NextPanel();
    EXPECT_EQ(group.m_activePanelIndex, 0);
    group.NextPanel();
    EXPECT_EQ(group.m_activePanelIndex, 1);
    group.NextPanel();
    EXPECT_EQ(group.m_activePanelIndex, 0);
}

TEST_F(PanelsTest, ToggleShowsHidesAndIgnoresAnotherGroupsPanel)
{
    BasePanel* a = AddPanel("A");
    BasePanel* other = AddPanel("Other");
    PanelGroup& group = AddGroup("Main", {a});
    PanelGroup& second = AddGroup("Side", {other});
    Bind();
    a->Toggle();
    EXPECT_EQ(group.m_activePanelIndex, 0);
    a->Toggle();
    EXPECT_EQ(group.m_activePanelIndex, -1);
    // The panel handed over belongs to "Side". The call on "Main" must not show it, so the index
    // of "Side" keeps its -1, the value for no panel shown.
    group.TogglePanel(other);
    EXPECT_EQ(second.m_activePanelIndex, -1);
}

// The backdrop counts the groups that show it: one after A, two after B, one after A leaves and
// none after B leaves. It comes up on the first and goes down on the last.
TEST_F(PanelsTest, SharedBackdropStaysUpUntilTheLastGroupHides)
{
    auto* backdropObject = host::GameObject::Create("Backdrop", root);
    TransitionManager* backdropMoves = AddFade(backdropObject, 0.2f);
    auto* backdrop = backdropObject->AddComponent<PanelBackground>();
    BasePanel* a = AddPanel("A");
    BasePanel* b = AddPanel("B");
    AddGroup("Main", {a}, backdrop);
    AddGroup("Side", {b}, backdrop);
    Bind();
    auto* fade = backdropObject->GetComponent<host::CanvasGroup>();

    a->BringIn();
    // Lets the 0.2 fade finish. Otherwise the first arrival would still be running and the check
    // after B's arrival could not tell it from a second one.
    host::App::RunFrames(20);
    b->BringIn();
    EXPECT_FALSE(backdropMoves->IsTransitioning()) << "a backdrop already up is not brought in again";
    EXPECT_TRUE(backdrop->IsUp());
    EXPECT_EQ(backdrop->ShowCount(), 2);
    host::App::RunFrames(20);
    EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
    a->Dismiss();
    EXPECT_TRUE(backdrop->IsUp());
    b->Dismiss();
    // IsUp turns false with the request, before the fade has run. The alpha reaches 0 after the
    // frames that follow.
    EXPECT_FALSE(backdrop->IsUp());
    host::App::RunFrames(20);
    EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
}

TEST_F(PanelsTest, BackdropOfAStartActiveGroupIsShownOnce)
{
    auto* backdrop = host::GameObject::Create("Backdrop", root)->AddComponent<PanelBackground>();
    BasePanel* a = AddPanel("A");
    a->m_startActive = true;
    AddGroup("Main", {a, AddPanel("B")}, backdrop);
    // This group shares the backdrop but has no panel that starts active, so it must add nothing
    // to the count.
    AddGroup("Empty", {AddPanel("C")}, backdrop);
    Bind();
    EXPECT_TRUE(backdrop->IsUp());
    EXPECT_EQ(backdrop->ShowCount(), 1);
}

TEST_F(PanelsTest, PanelWithoutTransitionsLocksAndUnlocksWithinTheCall)
{
    BasePanel* a = AddPanel("A");
    AddGroup("Main", {a});
    Bind();
    bool lockedDuringCompletion = false;
    // Samples the lock from inside the completion. The flag also stays false if the listener never
    // runs, which is why the count of one below matters.
    a->BringInComplete.Subscribe([&] { lockedDuringCompletion = lock->InputLocked(); });
    Completions seen;
    seen.Watch(a);
    a->BringIn();
    EXPECT_EQ(seen.bringIn, 1) << "completed before BringIn returned";
    EXPECT_FALSE(lockedDuringCompletion) << "the lock is given back before the listeners run";
    EXPECT_FALSE(lock->InputLocked());
}

// With a duration of 0.5, fifteen frames are too few to finish and thirty-five are enough. The
// panel counts as active from the request on, long before its completion fires.
TEST_F(PanelsTest, ArrivalHoldsOneLockUntilItCompletes)
{
    BasePanel* a = AddPanel("A", 0.5f);
    AddGroup("Main", {a});
    Bind();
    Completions seen;
    seen.Watch(a);
    a->BringIn();
    EXPECT_EQ(lock->LockCount(), 1);
    EXPECT_TRUE(a->IsActive());
    host::App::RunFrames(15);
    EXPECT_TRUE(lock->InputLocked());
    EXPECT_EQ(seen.bringIn, 0);
    host::App::RunFrames(20);
    EXPECT_EQ(seen.bringIn, 1);
    EXPECT_FALSE(lock->InputLocked());
}

// Reversing a panel halfway must not lose the departure's completion or leak its lock. The order
// inside BringIn is: finish the departure, run its listeners, return its lock, then start the
// arrival with a lock of its own.
TEST_F(PanelsTest, ArrivalDuringADepartureCompletesTheDepartureFirst)
{
    BasePanel* a = AddPanel("A", 0.5f);
    a->m_startActive = true;
    PanelGroup& group = AddGroup("Main", {a, AddPanel("B")});
    Bind();
    Completions seen;
    seen.Watch(a);
    a->Dismiss();
    host::App::RunFrames(5);
    EXPECT_EQ(lock->LockCount(), 1);
    a->BringIn();
    EXPECT_EQ(seen.dismiss, 1) << "the departure's listeners ran first";
    EXPECT_TRUE(seen.activeDuringDismiss);
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(lock->LockCount(), 1) << "the departure's lock was given back, the arrival holds one";
    // Enough frames for the whole arrival. A count of 0 shows that both locks were returned, since
    // a leaked one would leave input blocked.
    host::App::RunFrames(40);
    EXPECT_EQ(lock->LockCount(), 0);
    EXPECT_EQ(group.m_activePanelIndex, 0);
}

// The completion runs before the panel is marked inactive, so a listener can still ask IsActive
// and get true. By the time Dismiss returns, the flag and the object are both off.
TEST_F(PanelsTest, DismissListenersStillSeeThePanelActive)
{
    BasePanel* a = AddPanel("A");
    a->m_startActive = true;
    AddGroup("Main", {a});
    Bind();
    Completions seen;
    seen.Watch(a);
    a->Dismiss();
    EXPECT_EQ(seen.dismiss, 1);
    EXPECT_TRUE(seen.activeDuringDismiss);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

// The calls differ in how they treat a missing group: BringIn logs an error and throws, Toggle
// logs a warning, and GoToLastPanel and Dismiss return without throwing. None of them may leave
// the panel active or the input locked.
TEST_F(PanelsTest, PanelOutsideEveryGroupReportsAndChangesNothing)
{
    BasePanel* loose = AddPanel("Loose");
    Bind();
    try {
        loose->BringIn();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Panel has no parent group on Loose");
    }
    EXPECT_EQ(loose->GetParentGroup(), nullptr);
    EXPECT_EQ(LastError(), "Loose has not been assigned to a panel group");
    loose->Toggle();
    EXPECT_EQ(LastWarning(), "Panel has no parent group Loose");
    loose->GoToLastPanel();
    loose->Dismiss();
    EXPECT_FALSE(loose->IsActive());
    EXPECT_FALSE(lock->InputLocked());
}

TEST_F(PanelsTest, CompletionThatSwapsPanelsAtOnceLeavesTheGroupConsistent)
{
    BasePanel* a = AddPanel("A");
    BasePanel* b = AddPanel("B");
    a->m_startActive = true;
    PanelGroup& group = AddGroup("Main", {a, b});
    Bind();
    // Without animations both completions run inside the requests.
    a->DismissComplete.Subscribe([b] { b->BringIn(); });
    // Together the two listeners nest three requests: A's dismissal brings in B, whose arrival
    // dismisses B again. The outer calls finish last and must not write back a stale index, so the
    // group ends at -1.
    b->BringInComplete.Subscribe([b] { b->Dismiss(); });
    a->Dismiss();
    EXPECT_EQ(group.m_activePanelIndex, -1);
    EXPECT_FALSE(b->IsActive());

    group.ShowPanel(a, false);
    a->DismissComplete.Subscribe([] {});
    // Takes away B's dismissal of itself, while A's first listener still brings B in. This time B
    // must stay the active panel after A's dismissal returns.
    b->BringInComplete.Clear();
    a->Dismiss();
    EXPECT_EQ(group.ActivePanel(), b);
    EXPECT_TRUE(b->IsActive());
}

TEST_F(PanelsTest, GroupSoundsStartOnlyWhenNotAlreadyPlaying)
{
    SoundManager* sound = SoundManager::CreateInstance();
    ASSERT_NE(sound, nullptr);
    BasePanel* a = AddPanel("A");
    BasePanel* b = AddPanel("B");
    PanelGroup& group = AddGroup("Main", {a, b});
    group.m_playTransitionSound = true;
    group.m_inSound = Korvel_Enums::SFX::panelin;
    group.m_outSound = Korvel_Enums::SFX::panelout;
    AddGroup("Quiet", {AddPanel("C")});
    Bind();

    // Starting a sound adds one live object, so the rise in the count tells how many started.
    // Without the check for a playing sound, the second arrival would give three instead of two.
    const int before = host::GameObject::LiveCount();
    a->BringIn();
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Korvel_Enums::SFX::panelin));
    EXPECT_EQ(host::GameObject::LiveCount(), before + 1);
    b->BringIn();  // the out sound starts; the in sound is still playing and is not doubled
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Korvel_Enums::SFX::panelout));
    EXPECT_EQ(host::GameObject::LiveCount(), before + 2);
    manager->GetPanelGroup("Quiet")->m_panels[0]->BringIn();
    EXPECT_EQ(host::GameObject::LiveCount(), before + 2) << "a group without sounds plays none";
}

TEST_F(PanelsTest, TitleBarTakesTheUsersClubColoursOnEveryBringIn)
{
    BasePanel* a = AddPanel("A");
    auto* bar = host::GameObject::Create("Bar", a->gameObject())->AddComponent<host::Image>();
    auto* label = host::GameObject::Create("Label", a->gameObject())->AddComponent<host::Text>();
    a->primaryColTitleBarImage = bar;
    // The null entry stands for a text slot left unset; painting has to pass over it and still
    // colour the label.
    a->secondaryColText = {label, nullptr};
    AddGroup("Main", {a});
    Bind();
    a->BringIn();
    EXPECT_EQ(bar->color(), host::Color::White()) << "no club: nothing painted";
    a->Dismiss();

    Club club;
    club._color1 = "C81E1E";
    club._color2 = "1E64C8";
    // The controller comes after the first arrival, so that one ran with no club. The second
    // arrival must read the club afresh: the first colour goes to the bar, the second to the
    // label.
    auto* controller = host::GameObject::Create("Game Manager")->AddComponent<GameController>();
    controller->Initialise();
    controller->_myClub = &club;
    a->BringIn();
    EXPECT_EQ(bar->color(), Utils::HexToColor("C81E1E"));
    EXPECT_EQ(label->color(), Utils::HexToColor("1E64C8"));
    // The controller holds the address of a local club, so it has to go before that club leaves
    // scope.
    host::Object::DestroyImmediate(controller->gameObject());
}

// Known panels and history are separate: setting the current panel makes one panel known but gives
// nothing to go back to. The click logs an error and the group keeps showing A.
TEST_F(PanelsTest, BackButtonWithAnEmptyHistoryOnlyReportsIt)
{
    BasePanel* a = AddPanel("A");
    a->m_startActive = true;
    PanelGroup& group = AddGroup("Main", {a});
    auto* handler = root->AddComponent<BackButtonHandler>();
    handler->SetCurrentPanel(a);
    Bind();
    EXPECT_EQ(BackButtonHandler::Instance(), handler);
    EXPECT_EQ(handler->KnownPanelCount(), 1u);
    handler->OnBackButtonClick();
    EXPECT_EQ(LastError(), "No element found in BackButtonHistory!");
    EXPECT_EQ(group.m_activePanelIndex, 0);
}

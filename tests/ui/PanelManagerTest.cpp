/*
 * Checks how PanelManager finds, remembers and moves between the panels of a scene. A test adds
 * panels and groups through the fixture, usually calls Bind, and then compares what the manager
 * answers with the pointers it got back from AddPanel. Screens are also made, copied and destroyed
 * between two calls of the same getter, so an answer remembered too long shows up as a wrong
 * pointer. Errors() and LastError() tell apart a getter that logs its failure from one that
 * returns null silently.
 */
#include "PanelFixture.h"
#include "TestScreens.h"

#include "host/core/SceneManager.h"

#include <functional>

using PanelManagerTest = PanelFixture;

TEST_F(PanelManagerTest, GroupKindsAreReadFromTheIdInAnyCase)
{
    struct Case {
        const char* id;
        bool popUp;
        bool userCreationWarning;
    };
    // The ids pin a match on part of the text: "WarningPopup" and "popups" both contain "popup"
    // once case is ignored, while the spaces in "Warning Pop up" break the match. "IAPWarning" and
    // "iap" share only "iap", so the word "Warning" decides neither kind.
    const Case cases[] = {
        {"WarningPopup", true, false}, {"popups", true, false},      {"Warning Pop up", false, false},
        {"MainNav", false, false},     {"IAPWarning", false, true}, {"iap", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PanelManager::IsPopUpGroup(c.id), c.popUp) << c.id;
        EXPECT_EQ(PanelManager::IsUserCreationWarningGroup(c.id), c.userCreationWarning) << c.id;
    }
}

TEST_F(PanelManagerTest, LookupsOfGroupsAndPanels)
{
    BasePanel* team = AddPanel("Team Main Screen");
    BasePanel* staff = AddPanel("Staff Main");
    BasePanel* loose = AddPanel("Loose");
    PanelGroup& nav = AddGroup("MainNav", {team, staff});
    PanelGroup& popUps = AddGroup("WarningPopUp", {AddPanel("Warning")});
    Bind();

    EXPECT_EQ(manager->GetPanelGroup("MainNav"), &nav);
    EXPECT_EQ(manager->GetPanelGroup("mainnav"), nullptr) << "ids match exactly";
    EXPECT_EQ(manager->GetGroupContainingPanel(staff), &nav);
    EXPECT_EQ(manager->GetGroupContainingPanel(loose), nullptr);
    EXPECT_EQ(manager->GetPanelByName("Team Main"), team) << "a part of the object's name is enough";
    EXPECT_EQ(manager->GetPanelByName("team main"), nullptr);
    EXPECT_EQ(loose->GetParentGroup(), nullptr);

    // Two steps forward end on index 1, the second of the two panels, and one step back gives 0.
    manager->MoveToNextPanel("MainNav");
    manager->MoveToNextPanel("MainNav");
    EXPECT_EQ(nav.m_activePanelIndex, 1);
    manager->MoveToLastPanel("MainNav");
    EXPECT_EQ(nav.m_activePanelIndex, 0);
    // An unknown group id has to be tolerated; nothing is asserted, the call just has to return.
    manager->MoveToLastPanel("Nowhere");

    EXPECT_FALSE(manager->IsPopUpActive());
    // The pop-up is brought in on the panel itself, not through the manager, so IsPopUpActive has
    // to notice panels it did not open. The group id holds no "iap", which keeps the user creation
    // check false.
    popUps.m_panels[0]->BringIn();
    EXPECT_TRUE(manager->IsPopUpActive());
    EXPECT_FALSE(manager->IsUserCreationWarningActive());
}

TEST_F(PanelManagerTest, CachedGettersKeepTheirScreenAndFindItAgainOnceDestroyed)
{
    auto* first = AddPanel<KindPanel<ui::ScreenKind::TickerTapePopUp>>("Ticker");
    first->gameObject()->SetActive(false);
    Bind();
    EXPECT_EQ(manager->GetTickerTapePopUp(), first) << "inactive screens are found";
    EXPECT_EQ(manager->GetTickerTapePopUp(), first);
    // A kind missed before is found once its screen is made, built or copied.
    EXPECT_EQ(manager->GetMessagePopUp(), nullptr);
    // Asked twice so that a remembered miss is exercised too; the panel added next must still
    // replace it.
    EXPECT_EQ(manager->GetMessagePopUp(), nullptr);
    auto* later = AddPanel<KindPanel<ui::ScreenKind::MessagePopUp>>("Message");
    EXPECT_EQ(manager->GetMessagePopUp(), later);
    // Clone is overridden so that Instantiate yields a Rewards again. The copy comes from the copy
    // constructor and not from AddPanel, which makes it a separate way for a screen to appear.
    struct Rewards : KindPanel<ui::ScreenKind::RewardsPopUp> {
        std::unique_ptr<host::Component> Clone() const override { return std::make_unique<Rewards>(*this); }
    };
    auto* original = AddPanel<Rewards>("Rewards", 0.0f, host::GameObject::Create("Outside"));
    EXPECT_EQ(manager->GetRewardsPopUp(), nullptr) << "not below the manager";
    host::GameObject* copy = host::GameObject::Instantiate(*original->gameObject(), manager->gameObject());
    host::Object::DestroyImmediate(original->gameObject());
    ASSERT_NE(manager->GetRewardsPopUp(), nullptr) << "the copy is found";
    EXPECT_EQ(manager->GetRewardsPopUp()->gameObject(), copy);

    auto* second = AddPanel<KindPanel<ui::ScreenKind::TickerTapePopUp>>("Ticker Again");
    EXPECT_EQ(manager->GetTickerTapePopUp(), first) << "kept while it lives";
    // No frame runs between the destruction and the next getter, so the manager must drop the dead
    // screen at the call itself.
    host::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(manager->GetTickerTapePopUp(), second);

    auto* configured = AddPanel<KindPanel<ui::ScreenKind::RecordsPanel>>("Records Elsewhere");
    // A screen set by hand must hold against another of its kind added afterwards.
    manager->SetScreen(ui::ScreenKind::RecordsPanel, configured);
    AddPanel<KindPanel<ui::ScreenKind::RecordsPanel>>("Records");
    EXPECT_EQ(manager->GetRecordsPanel(), configured);
    EXPECT_EQ(manager->GetRecordsPanel(), configured);
}

TEST_F(PanelManagerTest, GettersWithoutTheirScreenLogTheirText)
{
    struct Case {
        std::function<BasePanel*(PanelManager&)> get;
        const char* error;
    };
    const Case cases[] = {
        {[](PanelManager& m) { return m.GetForceTacticsPopUp(); }, "Force Tactics popup does not exist"},
        {[](PanelManager& m) { return m.GetManagersAdvicePanel(); }, "Managers Advice Panel does not exist"},
        {[](PanelManager& m) { return m.GetRecordsPanel(); }, "Records Panel does not exist"},
        {[](PanelManager& m) { return m.GetPurchaseCoinsPanel(); }, "Purchase Coins Panel does not exist"},
        {[](PanelManager& m) { return m.GetEarnCoinsPanel(); }, "Earn Coins Panel does not exist"},
        {[](PanelManager& m) { return m.GetSquadListEditorPanel(); }, "Squad list editor panel does not exist"},
    };
    Bind();
    for (const Case& c : cases) {
        // Read anew for each getter, so that each one has to log exactly one error of its own.
        const int before = Errors();
        EXPECT_EQ(c.get(*manager), nullptr) << c.error;
        EXPECT_EQ(Errors(), before + 1);
        EXPECT_EQ(LastError(), c.error);
    }
    const int before = Errors();
    EXPECT_EQ(manager->GetWarningPopUp(), nullptr);
    EXPECT_EQ(manager->GetSquadListPanel(), nullptr);
    EXPECT_EQ(Errors(), before) << "the others answer none without a word";
}

TEST_F(PanelManagerTest, SquadAndStaffScreensAreFoundOnTheirNamedPanels)
{
    std::vector<BasePanel*> nav;
    for (int i = 0; i < 36; ++i) nav.push_back(AddPanel("Nav " + std::to_string(i)));
    // Same kind as the "Team Main" panel and made before it, so a getter that took the first
    // screen of the kind would return this one.
    auto* editor = AddPanel<KindPanel<ui::ScreenKind::SquadListPanel>>("Squad Editor");
    auto* squad = AddPanel<KindPanel<ui::ScreenKind::SquadListPanel>>("Team Main");
    auto* staff = AddPanel<StaffProbe>("Staff Main");
    AddGroup("Short", {AddPanel("Only")});
    AddGroup("Hub", {squad, staff});
    // Asked before Bind and before the group exists: the answer is null plus the logged error.
    EXPECT_EQ(manager->GetSquadListEditorPanel(), nullptr) << "no MainNav";
    EXPECT_EQ(LastError(), "Squad list editor panel does not exist");
    PanelGroup& group = AddGroup("MainNav", nav);
    Bind();
    EXPECT_EQ(manager->GetSquadListPanel(), squad);
    EXPECT_EQ(manager->GetStaffPanel(), staff);
    const int errors = Errors();
    // The editor is looked up by position: "Nav 0" to "Nav 35" fill indices 0 to 35, so index 36
    // lies past the end and must be reported, not read.
    EXPECT_EQ(manager->GetSquadListEditorPanel(), nullptr) << "36 panels: no 37th";
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_EQ(LastError(), "Squad list editor panel does not exist");

    // Pushed straight into the group with no second Bind; it lands on index 36, and the getter
    // must see the list as it is now.
    group.m_panels.push_back(editor);
    EXPECT_EQ(manager->GetSquadListEditorPanel(), editor);
}

TEST_F(PanelManagerTest, NewspapersFollowScreensMadeAndDestroyedInactiveOnesIncluded)
{
    auto* paper = AddPanel<KindPanel<ui::ScreenKind::Newspaper>>("Paper");
    paper->gameObject()->SetActive(false);
    Bind();
    EXPECT_EQ(manager->GetNewsPapers(), (std::vector<BasePanel*>{paper}));
    auto* second = AddPanel<KindPanel<ui::ScreenKind::Newspaper>>("Paper 2");
    // Comparing vectors checks the order as well: the older paper comes first, even though it is
    // inactive.
    EXPECT_EQ(manager->GetNewsPapers(), (std::vector<BasePanel*>{paper, second}));
    host::Object::DestroyImmediate(paper->gameObject());
    EXPECT_EQ(manager->GetNewsPapers(), (std::vector<BasePanel*>{second}));
}

// Screen look-ups and the newspapers share one walk: what one of them walked for, the other sees.
TEST_F(PanelManagerTest, ScreenLookUpsAndNewspapersSeeTheSameWalk)
{
    auto* warning = AddPanel<KindPanel<ui::ScreenKind::WarningsPopUp>>("Warning");
    auto* paper = AddPanel<KindPanel<ui::ScreenKind::Newspaper>>("Paper");
    Bind();
    EXPECT_EQ(manager->GetWarningPopUp(), warning);
    EXPECT_EQ(manager->GetNewsPapers(), (std::vector<BasePanel*>{paper}));
    auto* second = AddPanel<KindPanel<ui::ScreenKind::Newspaper>>("Paper 2");
    // The message kind is still missing, but this search must also pick up "Paper 2" for the
    // newspaper list.
    EXPECT_EQ(manager->GetMessagePopUp(), nullptr) << "walked again: a screen was made";
    EXPECT_EQ(manager->GetNewsPapers(), (std::vector<BasePanel*>{paper, second}));
    // Now the other way round: the newspapers are asked first, and the null remembered for the
    // message kind must not outlive that walk.
    auto* message = AddPanel<KindPanel<ui::ScreenKind::MessagePopUp>>("Message");
    EXPECT_EQ(manager->GetNewsPapers(), (std::vector<BasePanel*>{paper, second}));
    EXPECT_EQ(manager->GetMessagePopUp(), message) << "found by the newspapers' walk";
    host::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(manager->GetNewsPapers(), (std::vector<BasePanel*>{paper}));
    // Refreshing after a newspaper is destroyed must not lose screens found earlier.
    EXPECT_EQ(manager->GetWarningPopUp(), warning);
}

TEST_F(PanelManagerTest, HomeNavigationDoorsReachTheHomeScreen)
{
    // Both a screen of the home kind and the receiver of the navigation switch; enabled starts
    // true, so a false later proves that the manager's call arrived.
    struct Home : KindPanel<ui::ScreenKind::HomeScreen>, ui::HomeNavigation {
        bool enabled = true;
        void EnableNavButtons(bool enable) override { enabled = enable; }
    };
    manager->GoToHomeScreenPanel();
    EXPECT_EQ(LastError(), "Home Screen Panel does not exist");
    manager->GoToLoginPanel();
    EXPECT_EQ(LastError(), "Login Panel does not exist");
    // With no home screen there is nothing to switch, and the call must simply return.
    manager->EnableNavButtons(false);

    auto* home = AddPanel<Home>("Home");
    PanelGroup& main = AddGroup("Main", {home});
    Bind();
    manager->EnableNavButtons(false);
    EXPECT_FALSE(home->enabled);
    // Going home works through the group that holds the screen: home is its only panel, so the
    // active index becomes 0.
    manager->GoToHomeScreenPanel();
    EXPECT_EQ(main.m_activePanelIndex, 0);
}

TEST_F(PanelManagerTest, InstanceIsAbsentOnceItsSceneIsUnloaded)
{
    Bind();
    // Establishes that Instance was set, so the null after the load means it was cleared.
    EXPECT_EQ(PanelManager::Instance.Get(), manager);
    host::SceneManager::RegisterScene("Empty", [] {});
    host::SceneManager::LoadScene("Empty");
    // Gives the scene load frames to take effect before Instance is read. The new scene builds
    // nothing, so no other manager can take its place.
    host::App::RunFrames(2);
    EXPECT_EQ(PanelManager::Instance.Get(), nullptr);
    EXPECT_FALSE(PanelManager::PopUpInFront());
    PanelManager::ShowProcessingMessage();  // nothing to reach, nothing reached
}

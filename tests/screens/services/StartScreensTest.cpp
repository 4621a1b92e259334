/*
 * Tests the way into a new career: the preference wipe, the warning that precedes it, and the step
 * from the start screen to the name entry. The first fixture works on bare panels that each test
 * groups and registers with the manager, so a test controls exactly what is on screen. The second
 * builds the real scene and drives it by button clicks and the back key, once per layout. Both
 * swap the installed storage permission checker to reach the refused path, and both put it back in
 * TearDown.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/Localisation.h"
#include "host/core/Prefs.h"
#include "host/core/StoragePermission.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/PrefKeys.h"
#include "screens/services/NewGame_Panel.h"
#include "screens/services/SmallSettingsScreens.h"
#include "screens/services/StartScreens.h"
#include "screens/services/UserCreationScene.h"
#include "ui/framework/PanelGroup.h"

#include <filesystem>
#include <optional>

namespace {

class StartScreensTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        MakeScreens();
    }

    void TearDown() override
    {
        // A test installs the address of a checker on its own stack, and a failed ASSERT leaves
        // the test body before any reset there. Clearing it here keeps a dead pointer from
        // reaching the next test.
        host::StoragePermission::Install(nullptr);
        HubWorld::TearDown();
    }

    // A plain screen in a group of its own.
    BasePanel* MakePanel(const std::string& name)
    {
        // Registers nothing with the manager: the caller puts the panel into a PanelGroup and
        // pushes that itself.
        host::RectTransform* rect = host::RectTransform::CreateObject(name, screens->gameObject());
        return rect->gameObject()->AddComponent<BasePanel>();
    }
};

TEST_F(StartScreensTest, TheWipeKeepsTheCarriedOverValuesThatWereHeld)
{
    // An empty optional means the key is never written, which is different from a key that holds
    // zero.
    struct Case {
        std::optional<int> coins;
        std::optional<float> reputation;
    };
    // Zero appears once for each key, as 0 coins and as 0.0 reputation. A wipe that tested the
    // value instead of the key's existence would lose both.
    for (const Case c : {Case{0, 62.5f}, Case{std::nullopt, std::nullopt}, Case{1200, 0.0f}}) {
        SCOPED_TRACE(c.coins ? *c.coins : -1);
        // Without this the second case, which sets neither key, would still find the first case's
        // 0 and 62.5.
        host::Prefs::DeleteAll();
        if (c.coins) PrefKeys::BackedUpCoins.Set(*c.coins);
        if (c.reputation) PrefKeys::BackedUpRep.Set(*c.reputation);
        PrefKeys::LastSave.Set(2);
        // No career to carry over: only what the keys held comes through.
        store.CurrentUser.reset();
        StartNewGameWarning::WipeKeepingCarriedOver();
        EXPECT_FALSE(PrefKeys::LastSave.Exists()) << "the old career's preferences are gone";
        EXPECT_EQ(PrefKeys::BackedUpCoins.Exists(), c.coins.has_value());
        if (c.coins) {
            EXPECT_EQ(PrefKeys::BackedUpCoins.Get(), *c.coins);
        }
        EXPECT_EQ(PrefKeys::BackedUpRep.Exists(), c.reputation.has_value());
        if (c.reputation) {
            EXPECT_EQ(PrefKeys::BackedUpRep.Get(), *c.reputation);
        }
        // No case sets this key, so the wipe must not create it with a default.
        EXPECT_FALSE(PrefKeys::BackedUpManRating.Exists());
    }
}

TEST_F(StartScreensTest, TheWarningsBackKeyGoesBackWipingNothing)
{
    BasePanel* before = MakePanel("Load Save");
    StartNewGameWarning* warning = StartNewGameWarning::Create(screens->gameObject(), true);
    PanelGroup group;
    group.m_groupID = "LoadSave";
    group.m_panels = {before, warning};
    manager->m_panelGroups.push_back(group);
    host::App::Step();
    // A marker value: it must still read 7 after the back key.
    PrefKeys::BackedUpCoins.Set(7);
    before->BringIn();
    host::App::RunFrames(2);
    warning->BringIn();
    host::App::RunFrames(2);
    // If the warning never opened, the check below that it is closed would pass without proving
    // anything.
    ASSERT_TRUE(warning->IsActive());
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::RunFrames(3);
    EXPECT_FALSE(warning->IsActive());
    EXPECT_TRUE(before->IsActive());
    EXPECT_EQ(PrefKeys::BackedUpCoins.Get(), 7);
    EXPECT_NE(store.CurrentUser, nullptr);
}

// Refuses every permission and keeps the name of the last one asked for, so a test can check which
// it was.
class RefusedStorage final : public host::StoragePermission {
public:
    bool HasPermission(const std::string& permission) override
    {
        asked = permission;
        return false;
    }
    std::string asked;
};

// Stores the continuation instead of running it, so the test decides when the player goes on from
// the permission screen.
class PermissionsProbe : public BasePanel, public PermissionsScreen {
public:
    void SetCallback(std::function<void()> done) override { callback = std::move(done); }
    std::function<void()> callback;
};

TEST_F(StartScreensTest, TheNameEntryWaitsForTheStoragePermission)
{
    BasePanel* names = MakePanel("Names");
    auto* permissions = host::RectTransform::CreateObject("Permissions", screens->gameObject())
                            ->gameObject()
                            ->AddComponent<PermissionsProbe>();
    // The cast gives both list elements the same type, which the braced list needs for its type to
    // be deduced.
    for (BasePanel* panel : {names, static_cast<BasePanel*>(permissions)}) {
        PanelGroup group;
        group.m_groupID = panel->gameObject()->name();
        group.m_panels = {panel};
        manager->m_panelGroups.push_back(group);
    }
    host::App::Step();
    auto* start = host::GameObject::Create("Start", screens->gameObject())->AddComponent<StartScreenPanel>();
    start->newGamePanel = names;
    start->permissionsPanel = permissions;

    RefusedStorage refused;
    host::StoragePermission::Install(&refused);
    start->OnStartNewGame();
    host::App::RunFrames(2);
    EXPECT_EQ(refused.asked, "android.permission.WRITE_EXTERNAL_STORAGE");
    EXPECT_TRUE(permissions->IsActive());
    EXPECT_FALSE(names->IsActive());
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(permissions->callback);
    // The checker still refuses at this point, so the name entry opens because of the callback and
    // not because a later check succeeded.
    permissions->callback();
    host::App::RunFrames(2);
    EXPECT_TRUE(names->IsActive());

    // Held, as on a desktop: straight to the name entry.
    names->Dismiss();
    permissions->Dismiss();
    host::App::RunFrames(2);
    host::StoragePermission::Install(nullptr);
    // Emptied so that the last check can tell whether the second start set a callback again.
    permissions->callback = nullptr;
    start->OnStartNewGame();
    host::App::RunFrames(2);
    EXPECT_TRUE(names->IsActive());
    EXPECT_FALSE(permissions->callback);
}

// The new game's scene as the game builds it, drawn in the test's layout: the start screen first.
class StartScreenScene : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2026, 12, 28}, 10, 15, 0});
        MakeLeagueOfThree({2020, 10, 3});
        MakeScreens();
        UserCreationScene::Build(*manager, landscape);
        host::App::RunFrames(30);
        // The order within the group matters: the start screen is panel 0 and the name entry panel
        // 1. A panel of another type makes the dynamic_cast null, which the asserts below catch.
        start = Group("UserCreation").m_panels.at(0);
        names = dynamic_cast<NewGame_Panel*>(Group("UserCreation").m_panels.at(1));
        permissions = dynamic_cast<AndroidPermissionsPanel*>(Group("PermissionsPopUp").m_panels.at(0));
        ASSERT_NE(names, nullptr);
        ASSERT_NE(permissions, nullptr);
    }

    // Returns a reference into the manager's own list, so don't hold it while groups are being
    // added. An unknown id throws instead of returning an empty group.
    PanelGroup& Group(const std::string& id)
    {
        for (PanelGroup& group : manager->m_panelGroups)
            if (group.m_groupID == id) return group;
        throw std::runtime_error("no group " + id);
    }

    void TearDown() override
    {
        host::StoragePermission::Install(nullptr);
        DrawnHubWorld::TearDown();
    }

    // Invokes the click handler directly, without pointer input, so it doesn't show that the
    // button can be reached on screen. The named object must exist and carry a Button.
    static void Press(const char* button)
    {
        host::GameObject::Find(button)->GetComponent<host::Button>()->onClick.Invoke();
        host::App::RunFrames(30);
    }

    static void BackKey()
    {
        host::Input::InjectKeyPress(host::KeyCode::Escape);
        host::App::RunFrames(30);
    }

    BasePanel* start = nullptr;
    NewGame_Panel* names = nullptr;
    AndroidPermissionsPanel* permissions = nullptr;
};

TEST_P(StartScreenScene, NewGameLeadsToTheNameEntryAndTheBackKeyReturns)
{
    ASSERT_TRUE(start->IsActive());
    EXPECT_FALSE(names->IsActive());
    ExpectGolden(std::filesystem::path(__FILE__).parent_path() / "golden", "start-screen");

    Press("Start Screen New Game");
    EXPECT_TRUE(names->IsActive());
    EXPECT_FALSE(start->IsActive());
    EXPECT_FALSE(permissions->IsActive()) << "the permission is held: nothing to ask";

    BackKey();
    EXPECT_TRUE(start->IsActive());
    EXPECT_FALSE(names->IsActive());
    // The second press shows that the start screen still works after being returned to.
    Press("Start Screen New Game");
    EXPECT_TRUE(names->IsActive());
}

TEST_P(StartScreenScene, ARefusedStorageCheckAsksFirstAndGoesOnOnlyFromItsScreen)
{
    // Stays installed to the end of the test, so both presses of New Game meet a refusal; TearDown
    // removes it.
    RefusedStorage refused;
    host::StoragePermission::Install(&refused);
    Press("Start Screen New Game");
    ASSERT_TRUE(permissions->IsActive());
    EXPECT_EQ(permissions->permissionsText->text(), host::Localisation::Get("PermissionsText"));
    EXPECT_TRUE(start->IsActive()) << "the start screen stays behind the question";
    EXPECT_FALSE(names->IsActive());

    // The back key closes the question and the start screen waits.
    BackKey();
    EXPECT_FALSE(permissions->IsActive());
    EXPECT_TRUE(start->IsActive());
    EXPECT_FALSE(names->IsActive());

    // Closing the question with the back key doesn't count as an answer, so the next press must
    // ask again.
    Press("Start Screen New Game");
    ASSERT_TRUE(permissions->IsActive());
    Press("OnContinue");
    EXPECT_FALSE(permissions->IsActive());
    EXPECT_TRUE(names->IsActive());
    EXPECT_FALSE(start->IsActive());
}

// Runs each scene test twice; the parameter false gives the suffix Landscape and true gives
// Portrait.
INSTANTIATE_TEST_SUITE_P(Layouts, StartScreenScene, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace

/*
 * Drives the start menu's screens over the hub world fixture: the warning shown before a new game
 * and the start panel that leads to the name entry. The tests build panels, put them in
 * PanelGroups on the manager and run frames between an action and the check of which panel is
 * active. Preferences, the current user and the installed storage permission are shared state, so
 * the tests set them up themselves and TearDown removes the permission object.
 */
#include "ui/HubWorld.h"

#include "host/core/Prefs.h"
#include "host/core/StoragePermission.h"
#include "model/PrefKeys.h"
#include "screens/services/StartScreens.h"
#include "ui/framework/PanelGroup.h"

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
        // A test installs a pointer to an object on its own stack, and a failed ASSERT leaves the
        // test body early. Clearing it here keeps that pointer from outliving the object, and it
        // happens before the base fixture is taken down.
        host::StoragePermission::Install(nullptr);
        HubWorld::TearDown();
    }

    // A plain screen in a group of its own.
    BasePanel* MakePanel(const std::string& name)
    {
        host::RectTransform* rect = host::RectTransform::CreateObject(name, screens->gameObject());
        return rect->gameObject()->AddComponent<BasePanel>();
    }
};

TEST_F(StartScreensTest, TheWipeKeepsTheCarriedOverValuesThatWereHeld)
{
    struct Case {
        std::optional<int> coins;
        std::optional<float> reputation;
    };
    // Zero coins and a reputation of 0.0 are held values and must come through the wipe, while an
    // absent key must stay absent. A wipe that tested the value instead of the key's presence
    // would fail the first and third cases.
    for (const Case c : {Case{0, 62.5f}, Case{std::nullopt, std::nullopt}, Case{1200, 0.0f}}) {
        SCOPED_TRACE(c.coins ? *c.coins : -1);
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
        // This key is not set in any case, so the wipe must not create it with a default.
        EXPECT_FALSE(PrefKeys::BackedUpManRating.Exists());
    }
}

TEST_F(StartScreensTest, TheWarningsBackKeyGoesBackWipingNothing)
{
    BasePanel* before = MakePanel("Load Save");
    StartNewGameWarning* warning = StartNewGameWarning::Create(screens->gameObject(), true);
    PanelGroup group;
    group.m_groupID = "LoadSave";
    // Both panels share one group, which gives the back key an earlier panel to return to.
    group.m_panels = {before, warning};
    manager->m_panelGroups.push_back(group);
    host::App::Step();
    PrefKeys::BackedUpCoins.Set(7);
    before->BringIn();
    host::App::RunFrames(2);
    warning->BringIn();
    host::App::RunFrames(2);
    ASSERT_TRUE(warning->IsActive());
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::RunFrames(3);
    EXPECT_FALSE(warning->IsActive());
    EXPECT_TRUE(before->IsActive());
    // The coins of 7 and the current user both outlive the back key, so neither the preferences
    // nor the career was wiped.
    EXPECT_EQ(PrefKeys::BackedUpCoins.Get(), 7);
    EXPECT_NE(store.CurrentUser, nullptr);
}

// Refuses whatever is asked and remembers the last permission name, so the test can check which
// one was requested.
class RefusedStorage final : public host::StoragePermission {
public:
    bool HasPermission(const std::string& permission) override
    {
        asked = permission;
        return false;
    }
    std::string asked;
};

// Keeps the callback instead of asking for anything, so the test decides when the permission step
// ends.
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
    // The cast gives the braced list a single element type, which the range loop needs to deduce
    // it. Each panel gets a group named after its own object.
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
    permissions->callback();
    host::App::RunFrames(2);
    EXPECT_TRUE(names->IsActive());

    // Held, as on a desktop: straight to the name entry.
    names->Dismiss();
    permissions->Dismiss();
    host::App::RunFrames(2);
    host::StoragePermission::Install(nullptr);
    // The callback of the first run would still be set and make the last check fail, so it is
    // emptied before the second start.
    permissions->callback = nullptr;
    start->OnStartNewGame();
    host::App::RunFrames(2);
    EXPECT_TRUE(names->IsActive());
    EXPECT_FALSE(permissions->callback);
}

} // namespace

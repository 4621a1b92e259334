/*
 * Checks the counted input lock that UIManager keeps on a scene's root, and which manager the
 * static calls reach. Locks add to a count, and whatever lies below the root can be touched only
 * while that count is zero. The tests watch this through a button under the root, across delayed
 * unlocks, panel arrivals, scene changes and the manager's destruction.
 */
#include "support/HostFixture.h"

#include "host/core/Time.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UIManager.h"

namespace {

// A scene with the lock on its screen root and one button below it.
void BuildScene()
{
    host::GameObject* root = host::GameObject::Create("UI Root");
    root->AddComponent<host::CanvasGroup>();
    root->AddComponent<UIManager>();
    // Has no group of its own, so whether it can be touched follows from the root's.
    host::GameObject::Create("Advance Button", root);
}

// Finds the button afresh on each call, because a scene change replaces the object.
bool ButtonTouchable()
{
    return host::CanvasGroup::EffectiveInteractable(host::GameObject::Find("Advance Button"));
}

} // namespace

class UIManagerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host::App::SetFixedDeltaTime(0.125f);
        host::SceneManager::RegisterScene("Game Hub", BuildScene);
        host::SceneManager::RegisterScene("Stadium", BuildScene);
        host::SceneManager::LoadScene("Game Hub");
        // The instance is read only after a step, once the loaded scene's root is in place.
        host::App::Step();
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
    }

    // Belongs to the first scene; after that scene or its root is gone, a test may compare the
    // address but not call through it.
    UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, CountedLock)
{
    EXPECT_TRUE(ButtonTouchable());
    ui->LockInput();
    EXPECT_FALSE(ButtonTouchable());
    ui->UnlockInput();
    ui->UnlockInput();  // a surplus unlock stays at zero
    EXPECT_EQ(ui->LockCount(), 0);
    EXPECT_TRUE(ButtonTouchable());
    // Had the surplus unlock taken the count to -1, this lock would only bring it back to 0 and
    // the button would stay touchable.
    ui->LockInput();
    EXPECT_EQ(ui->LockCount(), 1);
    EXPECT_TRUE(ui->InputLocked());
    EXPECT_FALSE(ButtonTouchable());
    ui->LockInput();
    ui->UnlockInput();
    EXPECT_FALSE(ButtonTouchable());
    ui->UnlockInput();
    EXPECT_TRUE(ButtonTouchable());
    EXPECT_FALSE(ui->InputLocked());
}

// Two panels arriving at once, each holding a lock until its arrival completes.
TEST_F(UIManagerTest, TouchableOnlyAfterEveryArrival)
{
    std::vector<TransitionManager*> panels;
    // Two and four frames, so the arrivals complete at different times.
    for (float time : {0.25f, 0.5f}) {
        host::RectTransform* rect = host::RectTransform::CreateObject("Panel", host::GameObject::Find("UI Root"));
        auto* manager = rect->gameObject()->AddComponent<TransitionManager>();
        Transition t;
        t.m_endVec2 = {10, 0};
        t.m_time = time;
        manager->Transitions(TransitionPlacement::BringIn).push_back(t);
        panels.push_back(manager);
    }
    for (TransitionManager* panel : panels) {
        // The lock comes before the play because a play can complete within the call, as one with
        // an empty placement does. An unlock that came first would be dropped at zero, and the
        // lock after it would never be released.
        UIManager::Lock();
        panel->PlayTransition(TransitionPlacement::BringIn, [] { UIManager::Unlock(); });
    }
    // The first arrival has given back its lock, which takes the count from 2 to 1.
    host::App::RunFrames(2);
    EXPECT_FALSE(panels[0]->IsTransitioning());
    EXPECT_FALSE(ButtonTouchable());
    host::App::RunFrames(2);
    EXPECT_TRUE(ButtonTouchable());
}

TEST_F(UIManagerTest, DelayedUnlockWaitsForGameTime)
{
    host::Time::timeScale = 0.5f;  // two game seconds take four real ones: 32 frames
    ui->LockInput();
    ui->UnlockInput(2.0f);
    // 31 frames are 3.875 s of real time and 1.9375 s of game time, just short of the two seconds.
    host::App::RunFrames(31);
    EXPECT_TRUE(ui->InputLocked());
    host::App::RunFrames(1);
    EXPECT_FALSE(ui->InputLocked());
    EXPECT_TRUE(ButtonTouchable());
}

TEST_F(UIManagerTest, HideAndShowLeaveTheLock)
{
    ui->LockInput();
    ui->Hide();
    EXPECT_EQ(host::CanvasGroup::EffectiveAlpha(host::GameObject::Find("Advance Button")), 0.0f);
    EXPECT_TRUE(ui->InputLocked());
    ui->Show();
    EXPECT_EQ(host::CanvasGroup::EffectiveAlpha(host::GameObject::Find("Advance Button")), 1.0f);
    EXPECT_TRUE(ui->InputLocked());
}

// A scene change drops every lock: the next scene starts unlocked, and a delayed unlock of the
// last scene never reaches it.
TEST_F(UIManagerTest, EachSceneStartsUnlocked)
{
    ui->LockInput();
    ui->LockInput();
    // Due after two frames, well within the four run in the next scene.
    ui->UnlockInput(0.25f);
    host::SceneManager::LoadScene("Stadium");
    host::App::Step();
    UIManager* next = UIManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, ui);
    EXPECT_FALSE(next->InputLocked());
    // Gives a stray unlock something to remove; at a count of zero it would change nothing and go
    // unnoticed.
    next->LockInput();
    host::App::RunFrames(4);
    EXPECT_TRUE(next->InputLocked());
}

TEST_F(UIManagerTest, NoLockWithoutAManager)
{
    host::Object::Destroy(host::GameObject::Find("UI Root"));
    host::App::Step();
    EXPECT_EQ(UIManager::Instance(), nullptr);
    // With no instance the static calls do nothing, and none of them leaves a lock behind for a
    // later manager.
    UIManager::Lock();
    UIManager::Unlock(1.0f);
    UIManager::Unlock();
    EXPECT_FALSE(UIManager::Locked());
}

// Instance follows the newest lock and is cleared only by its own destruction.
TEST_F(UIManagerTest, InstanceIsTheNewestLock)
{
    host::GameObject* second = host::GameObject::Create("Pop-up Root");
    auto* popUps = second->AddComponent<UIManager>();
    EXPECT_EQ(UIManager::Instance(), popUps);
    EXPECT_NE(second->GetComponent<host::CanvasGroup>(), nullptr);  // the lock needs its group
    // The older manager goes while the newer one is the instance, so its destruction must leave
    // the instance alone.
    host::Object::DestroyImmediate(ui->gameObject());
    EXPECT_EQ(UIManager::Instance(), popUps);
    UIManager::Lock();
    EXPECT_TRUE(popUps->InputLocked());
    host::Object::DestroyImmediate(second);
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

/*
 * Takes host::GameObject through creation, activation, reparenting, destruction and cloning, and
 * checks what its components go through. Small component types journal their hooks, count updates,
 * throw or destroy their own object; the tests attach them, advance time with host::App::RunFrames
 * and compare the outcome. Awake, OnEnable and OnDisable reach the journal during the call that
 * causes them, while Start and Update need a frame. Where an object may be gone, the tests ask an
 * ObjectRef rather than the raw pointer.
 */
#include "host/core/GameObject.h"
#include "host/core/ObjectRef.h"

#include "support/HostFixture.h"

#include <string>
#include <vector>

using host::GameObject;

namespace {

// Records every hook call into a shared journal as "<name>.<hook>".
class Recorder : public host::Component {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string label = "r")
        : m_journal(journal), m_label(std::move(label)) {}
    Recorder(const Recorder&) = default;
    // The copy shares the journal pointer and label, so a clone of "orig" also writes "orig.Awake"
    // to the same journal. The public counters are copied as they stand.
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<Recorder>(*this); }

    int updates = 0;
    bool sawChildInAwake = false;

protected:
    void Awake() override
    {
        Note("Awake");
        // Reads the hierarchy at the moment of waking, which shows whether children were attached
        // before the hook ran.
        sawChildInAwake = gameObject()->childCount() > 0;
    }
    void Start() override { Note("Start"); }
    void Update() override
    {
        ++updates;
        Note("Update");
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { m_journal->push_back(m_label + "." + hook); }
    std::vector<std::string>* m_journal;
    std::string m_label;
};

class Thrower : public host::Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public host::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class SelfDestroyer : public host::Component {
public:
    bool immediate = false;

protected:
    // With the immediate flag the object goes away while its own component is still inside Update,
    // so nothing may touch members after the call.
    void Update() override
    {
        if (immediate) DestroyImmediate(gameObject());
        else Destroy(gameObject());
    }
};

using Journal = std::vector<std::string>;

} // namespace

class GameObjectTest : public HostFixture {
protected:
    Journal j; // outlives the objects, which go in TearDown
};

TEST_F(GameObjectTest, HooksRunInLifecycleOrder)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));

    // Start comes once, ahead of the first Update, so two frames add three entries.
    host::App::RunFrames(2);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));

    j.clear();
    go->SetActive(false);
    // This frame must add nothing, and waking again brings OnEnable without a second Awake or
    // Start.
    host::App::RunFrames(1);
    go->SetActive(true);
    host::App::RunFrames(1);
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnEnable", "r.Update"}));

    j.clear();
    // Disables the component alone; the object stays active, yet the hook is the same as for a
    // deactivated object.
    r->SetEnabled(false);
    host::App::RunFrames(1);
    EXPECT_EQ(j, (Journal{"r.OnDisable"}));
}

TEST_F(GameObjectTest, ComponentUnderInactiveParentWakesOnFirstActivation)
{
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    // Even Awake is held back here, though the child's own flag is on, because activity also
    // depends on the ancestors.
    child->AddComponent<Recorder>(&j);
    host::App::RunFrames(1);
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    host::App::RunFrames(1);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));

    // Moving under an inactive parent disables too.
    j.clear();
    GameObject* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    // No frame runs before the check, so OnDisable has to come from within SetParent.
    child->SetParent(hidden);
    EXPECT_EQ(j, (Journal{"r.OnDisable"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredToEndOfFrameAndHandlesReadAbsent)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    auto* r = child->AddComponent<Recorder>(&j, "child");
    // Taken before the destruction, since the raw pointers must not be followed once the frame has
    // ended.
    host::ObjectRef<GameObject> parentRef(parent);
    host::ObjectRef<Recorder> compRef(r);

    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    host::App::RunFrames(1);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    // Counts parent and child alike: destroying the parent takes its children with it.
    EXPECT_EQ(GameObject::LiveCount(), 0);
    EXPECT_EQ(j.back(), "child.OnDestroy");
}

TEST_F(GameObjectTest, DelayedDestroyWaitsForScaledTime)
{
    host::ObjectRef<GameObject> ref(GameObject::Create("Effect"));
    GameObject::Destroy(ref.Get(), 0.5f);
    // The counts fit a step of 1/60 s: 29 frames give about 0.483 s, short of the 0.5 s delay, and
    // the 30th reaches it.
    host::App::RunFrames(29);
    EXPECT_TRUE(ref);
    host::App::RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(GameObjectTest, DestroyingOneComponentLeavesTheObject)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&j);
    auto* c = go->AddComponent<Counter>();
    host::ObjectRef<Recorder> ref(r);
    // Takes effect within the call, without a frame, so from here on r dangles and only the
    // reference may be asked.
    GameObject::DestroyImmediate(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    host::App::RunFrames(2);
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(go->GetAllComponents().size(), 1u);
}

TEST_F(GameObjectTest, ObjectsMayDestroyThemselvesDuringUpdate)
{
    for (bool immediate : {false, true}) {
        GameObject* go = GameObject::Create("Self");
        go->AddComponent<SelfDestroyer>()->immediate = immediate;
        // Sits behind the destroyer on the same object, so the object goes while a component is
        // still due its update. The raw pointer is not used after the frames run; the reference
        // tells whether it is gone.
        auto* after = go->AddComponent<Counter>();
        host::ObjectRef<Counter> ref(after);
        host::App::RunFrames(2);
        EXPECT_FALSE(ref) << "immediate=" << immediate;
    }
}

TEST_F(GameObjectTest, FailingUpdateIsLoggedAndOthersStillRun)
{
    GameObject::Create("Bad")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("Good")->AddComponent<Counter>();
    host::App::RunFrames(3);
    EXPECT_EQ(counter->updates, 3);
    // One error per frame: a throwing component is not switched off and is called again the next
    // frame.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 3);
    EXPECT_NE(host::Log::LastMessage(host::Log::Level::Error).find("boom"), std::string::npos);
}

TEST_F(GameObjectTest, FindSkipsInactiveObjectsAndTagsAreMatched)
{
    GameObject* a = GameObject::Create("DataManager");
    a->SetTag("Player");
    GameObject* b = GameObject::Create("Other");
    b->SetTag("Player");
    GameObject* c = GameObject::Create("Hidden");
    c->SetTag("Player");
    c->SetActive(false);

    EXPECT_EQ(GameObject::Find("DataManager"), a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    // Both active objects come in creation order; the third carries the tag but is inactive and
    // left out.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(GameObject::FindWithTag("None"), nullptr);
}

TEST_F(GameObjectTest, ComponentsInChildrenRespectIncludeInactive)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* shown = GameObject::Create("Shown", root);
    GameObject* hidden = GameObject::Create("Hidden", root);
    // Deep stays active itself and is hidden only through its parent, so the search has to weigh
    // the whole chain.
    GameObject* deep = GameObject::Create("Deep", hidden);
    auto* c1 = shown->AddComponent<Counter>();
    auto* c2 = deep->AddComponent<Counter>();
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponentsInChildren<Counter>(), (std::vector<Counter*>{c1}));
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true), (std::vector<Counter*>{c1, c2}));
    // The inactive filter holds even when the search starts at the inactive object itself.
    EXPECT_EQ(hidden->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Counter>(true), c2);
    // The upward search begins at the component's own object, so it finds itself, here even under
    // an inactive parent.
    EXPECT_EQ(c2->GetComponentInParent<Counter>(), c2);
}

TEST_F(GameObjectTest, ParentCannotBecomeChildOfItsDescendant)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    // Would close a loop, A under B under A. The call is refused with one logged error and both
    // links stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
}

TEST_F(GameObjectTest, InstantiateCopiesHierarchyAndWakesWhenComplete)
{
    GameObject* original = GameObject::Create("Item");
    original->SetTag("Row");
    original->AddComponent<Recorder>(&j, "orig");
    // Added after the Recorder woke, so the original's sawChildInAwake stays false.
    GameObject::Create("Label", original);

    j.clear();
    GameObject* copy = GameObject::Instantiate(*original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Item");
    EXPECT_EQ(copy->tag(), "Row");
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->name(), "Label");
    auto* r = copy->GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, original->GetComponent<Recorder>());
    // The original's flag is false, so true can only come from the clone's own Awake, run once its
    // child was attached.
    EXPECT_TRUE(r->sawChildInAwake);
    EXPECT_EQ(j, (Journal{"orig.Awake", "orig.OnEnable"}));
}

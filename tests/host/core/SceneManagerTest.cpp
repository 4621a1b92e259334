/*
 * Checks when a scene change takes effect, what survives it and how bad requests are answered. A
 * load is only a request: the scene's build function runs in a later frame, so the tests call
 * RunFrames between asking and looking. Objects of the old scene are destroyed then, apart from
 * those marked to be kept and their children. The order in which scenes are registered gives them
 * their index, which is why the fixture registers "Startup" before "Game Hub".
 */
#include "host/core/AsyncOperation.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectRef.h"
#include "host/core/SceneManager.h"

#include "support/HostFixture.h"

using host::GameObject;
using host::SceneManager;

namespace {

// Asks for a scene from a coroutine that belongs to the scene being replaced. The target is read
// after a frame's wait, so it can be set once AddComponent has returned.
class Loader : public host::Component {
public:
    std::string target;

protected:
    void Start() override { StartCoroutine(Load()); }

    host::Task Load()
    {
        co_await host::NextFrame();
        SceneManager::LoadScene(target);
        // The task is still waiting here when the load destroys its object, which is the case the
        // last test is after.
        co_await host::NextFrame();
    }
};

class SceneManagerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        SceneManager::RegisterScene("Startup", [] {
            GameObject* store = GameObject::Create("DataManager");
            GameObject::DontDestroyOnLoad(store);
            GameObject::Create("Splash");
        });
        SceneManager::RegisterScene("Game Hub", [] { GameObject::Create("Hub"); });
    }
};

} // namespace

TEST_F(SceneManagerTest, LoadReplacesSceneButKeepsSurvivors)
{
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded.Subscribe([&](const host::Scene& s) { loaded.push_back(s.name); });

    SceneManager::LoadScene("Startup");
    host::App::RunFrames(1);
    GameObject* store = GameObject::Find("DataManager");
    ASSERT_NE(store, nullptr);
    // The child is not marked itself; it survives because its parent does.
    GameObject* child = GameObject::Create("Child", store);
    // A raw pointer would dangle after the load, while this reference turns false once the object
    // is destroyed.
    host::ObjectRef<GameObject> splash(GameObject::Find("Splash"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Startup");

    SceneManager::LoadScene("Game Hub");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Startup") << "takes effect next frame";
    host::App::RunFrames(1);

    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game Hub");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // The same address shows that the object was kept, not built again.
    EXPECT_EQ(GameObject::Find("DataManager"), store);
    EXPECT_EQ(GameObject::Find("Child"), child);
    EXPECT_FALSE(splash);
    EXPECT_NE(GameObject::Find("Hub"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Startup", "Game Hub"}));
}

TEST_F(SceneManagerTest, AsyncLoadWaitsForActivation)
{
    SceneManager::LoadScene(0);
    host::App::RunFrames(1);
    auto op = SceneManager::LoadSceneAsync("Game Hub");
    ASSERT_NE(op, nullptr);
    // With activation held back, progress stops at 0.9 and the old scene stays in place however
    // many of these frames pass.
    op->allowSceneActivation = false;
    host::App::RunFrames(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(GameObject::Find("Splash"), nullptr);

    op->allowSceneActivation = true;
    host::App::RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game Hub");
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAndChangesNothing)
{
    SceneManager::LoadScene("Startup");
    host::App::RunFrames(1);
    SceneManager::LoadScene("Nowhere");
    // The fixture registers two scenes, with indices 0 and 1, so 7 names none.
    SceneManager::LoadScene(7);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    host::App::RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Startup");
    // One error for each of the three refused requests: two by name and one by index.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 3);
}

TEST_F(SceneManagerTest, SceneThatLoadsItselfWaitsAFrameEachTime)
{
    int builds = 0;
    SceneManager::RegisterScene("Loop", [&] {
        ++builds;
        // The request made during the build waits for the next frame, so three frames give three
        // builds. Loading at once would recurse without end.
        SceneManager::LoadScene("Loop");
    });
    SceneManager::LoadScene("Loop");
    host::App::RunFrames(3);
    EXPECT_EQ(builds, 3);
}

TEST_F(SceneManagerTest, TaskOfTheOldSceneMayAskForTheLoad)
{
    SceneManager::RegisterScene("Loading", [] { GameObject::Create("Loading")->AddComponent<Loader>()->target = "Game Hub"; });
    SceneManager::LoadScene("Loading");
    // The frames have to cover building "Loading", the task's wait and the load it then asks for.
    host::App::RunFrames(4);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game Hub");
    EXPECT_EQ(GameObject::Find("Loading"), nullptr);
}

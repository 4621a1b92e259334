/*
 * Puts a server in front of the screen-request channel. Scene loads and screen turns are carried
 * out here, and other requests go on to the server installed before, or into the channel's record
 * when there was none. A warning raised while no panel manager exists is also kept by a carrier
 * object that outlives scene loads and posts it again later. None of this takes effect until
 * ServeSceneRequests has run.
 */
#include "ui/framework/ChangeScene.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "model/ScreenRequests.h"
#include "ui/framework/LoadingScene.h"
#include "ui/framework/PanelManager.h"

#include <vector>

namespace {

// Warnings that arrived while no scene had a panel manager, posted again once one has been up for
// a frame (its groups are bound when it starts).
class HeldWarnings : public host::Component {
public:
    static void Hold(const ScreenRequest::Warning& warning)
    {
        // The carrier is made on the first held warning and survives scene loads, so the list is
        // still there when the next scene comes up.
        if (!s_carrier) {
            host::GameObject* object = host::GameObject::Create("Held Warnings");
            host::Object::DontDestroyOnLoad(object);
            s_carrier = object->AddComponent<HeldWarnings>();
        }
        s_carrier->m_warnings.push_back(warning);
    }

protected:
    void Update() override
    {
        if (!PanelManager::Instance.Get()) {
            m_managerSeenFrame = -1;
            return;
        }
        // If the manager is first seen in frame 100, that frame only notes the number and frame
        // 101 posts. Losing the manager resets the wait.
        if (m_managerSeenFrame < 0) m_managerSeenFrame = host::Time::frameCount;
        if (host::Time::frameCount == m_managerSeenFrame) return;
        // The list is taken out first, so a Hold reached through a Post cannot grow the vector
        // being looped over.
        std::vector<ScreenRequest::Warning> warnings = std::move(m_warnings);
        m_warnings.clear();
        host::Object::Destroy(gameObject());
        for (ScreenRequest::Warning& warning : warnings) ScreenRequests::Post(std::move(warning));
    }
    void OnDestroy() override
    {
        // Without this the next Hold would push into a destroyed carrier instead of making a new
        // one.
        if (s_carrier == this) s_carrier = nullptr;
    }

private:
    static inline HeldWarnings* s_carrier = nullptr;
    std::vector<ScreenRequest::Warning> m_warnings;
    int m_managerSeenFrame = -1;
};

class SceneRequestServer : public ScreenRequestServer {
public:
    ScreenRequestServer* fallback = nullptr;

    void Serve(const ScreenRequestVariant& request) override
    {
        if (const auto* load = std::get_if<ScreenRequest::LoadScene>(&request)) {
            ChangeScene::GoToScene(load->scene);
        } else if (const auto* turn = std::get_if<ScreenRequest::Orientation>(&request)) {
            ChangeScene::TurnScreen(turn->landscape);
        } else if (const auto* warning = std::get_if<ScreenRequest::Warning>(&request); warning && !PanelManager::Instance.Get()) {
            HeldWarnings::Hold(*warning);
            PassOn(request);
        } else {
            PassOn(request);
        }
    }
    bool CalendarStripActive() override { return fallback && fallback->CalendarStripActive(); }
    bool NotifiedSavePending() override { return fallback && fallback->NotifiedSavePending(); }
    bool RewardPopUpOpen(bool badge) override { return fallback && fallback->RewardPopUpOpen(badge); }
    bool RewardPopUpReady() override { return fallback && fallback->RewardPopUpReady(); }
    // With no server below, the requests are recorded as the plain channel records them.
    bool HasMessagePopUp() override { return !fallback || fallback->HasMessagePopUp(); }

private:
    void PassOn(const ScreenRequestVariant& request)
    {
        if (fallback) fallback->Serve(request);
        else ScreenRequests::Record(request);
    }
};

SceneRequestServer s_server;

} // namespace

void ChangeScene::Start()
{
    if (!host::GameObject::Find("DataManager")) host::SceneManager::LoadScene(0);
}

void ChangeScene::GoToScene(const std::string& sceneName)
{
    if (!host::SceneManager::HasScene(sceneName)) {
        host::Log::Error(sceneName + " does not exist");
        return;
    }
    host::SceneManager::LoadScene(sceneName);
}

void ChangeScene::GoToScene(SceneID target)
{
    LoadingScene::s_nextScene = target;
    host::SceneManager::LoadScene(SceneName(SceneID::Loading));
}

void ChangeScene::ServeSceneRequests()
{
    ScreenRequestServer* current = ScreenRequests::Server();
    // The test keeps a second call from making the server its own fallback, which would send
    // PassOn round in an endless recursion.
    if (current != &s_server) s_server.fallback = current;
    ScreenRequests::SetServer(&s_server);
}

void ChangeScene::TurnScreen(bool landscape)
{
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
}

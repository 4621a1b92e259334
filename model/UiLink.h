#pragma once

#include "host/ServiceLink.h"

#include <string>

// What the game model and the season simulation call of the screen framework, hub and club screens (subsystem 6). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class UiLink : public host::ServiceLink<UiLink> {
public:
    // Stands for turning the screen: Screen.orientation = landscape-left (true) or portrait (false).
    virtual void ScreenSetOrientation(bool landscape) { (void)landscape; }
    // LoadingScene::s_nextScene = scene (a SceneID value): where the scene "Loading" goes next.
    virtual void LoadingSceneSetNextScene(int scene) { s_standInNextScene = scene; }
    // LoadingScene::s_nextScene.
    virtual int LoadingSceneGetNextScene() { return s_standInNextScene; }
    // CalendarDisplay::_isActive = false.
    virtual void CalendarDisplayClearActive() {}
    // PanelManager::ShowWarning(title, text): queues a warning pop-up (term keys or texts).
    virtual void PanelManagerShowWarning(const std::string& /*title*/, const std::string& /*text*/) {}

    // Where the default keeps the next scene until the loading scene exists.
    static inline int s_standInNextScene = 0;
};

#pragma once

#include "host/core/ServiceLink.h"

#include <cstdint>
#include <string>
#include <string_view>

class Club;
class Staff;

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
    // Whether PanelManager::Instance exists in the current scene.
    virtual bool PanelManagerExists() { return false; }
    // PanelManager::ShowTickerTapeMessage about a club (panelType a
    // TickerTapeEntry::TickerTapePanelType value; an empty button text: no button).
    virtual void PanelManagerShowTickerTapeMessageClub(Club* /*subject*/, int32_t /*panelType*/,
                                                       const std::string& /*backBtnText*/,
                                                       const std::string& /*advanceBtnText*/, int /*delay*/,
                                                       int /*param1*/, int /*param2*/, int /*param3*/)
    {
    }
    // PanelManager::ShowTickerTapeMessage from a staff member.
    virtual void PanelManagerShowTickerTapeMessageStaff(Staff* /*subject*/, int32_t /*panelType*/,
                                                        const std::string& /*backBtnText*/,
                                                        const std::string& /*advanceBtnText*/, int /*delay*/,
                                                        int /*param1*/, int /*param2*/, int /*param3*/)
    {
    }
    // PanelManager::ShowTickerTapeMessage about an agent (by number).
    virtual void PanelManagerShowTickerTapeMessageAgent(int /*agent*/, int32_t /*panelType*/,
                                                        const std::string& /*backBtnText*/,
                                                        const std::string& /*advanceBtnText*/, int /*delay*/,
                                                        int /*param1*/, int /*param2*/, int /*param3*/)
    {
    }
    // PanelManager::DoNotifiedSave: the saving pop-up, which saves half a second later.
    virtual void PanelManagerDoNotifiedSave() {}
    // Whether a notified save asked for has not been written yet.
    virtual bool PanelManagerIsNotifiedSavePending() { return false; }
    // PanelManager::ShowAwardsPanel(immediate)
    virtual void PanelManagerShowAwardsPanel(bool /*immediate*/) {}
    // PanelManager::ShowProcessingPanel
    virtual void PanelManagerShowProcessingPanel() {}
    // LoadingScene::s_nextScene := the SceneID number, then the scene "Loading" is loaded.
    virtual void LoadingSceneLoad(int /*sceneID*/) {}
    // CalendarDisplay::_isActive: the hub's calendar strip is shown.
    virtual bool CalendarDisplayIsActive() { return false; }
};

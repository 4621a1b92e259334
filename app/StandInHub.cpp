/*
 * Sets up the hub as a bare canvas whose panel manager holds one group, the warning pop-up.
 * Register ties the scene name of each orientation to a builder, and that builder calls Build with
 * the same orientation.
 */
#include "app/StandInHub.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "model/SceneID.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/StandInWarningPopUp.h"
#include "ui/framework/UIManager.h"

void StandInHub::Register()
{
    // The flag is captured by value, so each builder keeps its own orientation after the loop
    // ends.
    for (bool landscape : {true, false})
        host::SceneManager::RegisterScene(SceneName(SceneID::Hub, landscape), [landscape] { Build(landscape); });
}

void StandInHub::Build(bool landscape)
{
    host::RectTransform* canvas = host::RectTransform::CreateObject("Hub Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();
    canvas->gameObject()->AddComponent<host::CanvasGroup>();
    canvas->gameObject()->AddComponent<UIManager>();
    host::RectTransform* screens = host::RectTransform::CreateObject("Panel Manager", canvas->gameObject());
    // Corner-to-corner anchors with no extra size make it fill the canvas.
    screens->SetAnchors({0, 0}, {1, 1});
    screens->SetSizeDelta({0, 0});
    auto* manager = screens->gameObject()->AddComponent<PanelManager>();
    PanelGroup warnings;
    warnings.m_groupID = "WarningPopUp";
    warnings.m_panels = {ui::StandInWarningPopUp::Create(screens->gameObject(), landscape)};
    manager->m_panelGroups.push_back(warnings);
}

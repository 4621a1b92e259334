/*
 * Builds a scene's root canvas object in code, together with the components it carries. Create
 * makes the root, and AddPanelManager hangs a child under it that holds the PanelManager.
 * CreateWithPanelManager chains the two and returns the manager, not the canvas.
 */
#include "ui/framework/SceneCanvas.h"

#include "ui/framework/ChangeScene.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UIManager.h"

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

host::RectTransform* SceneCanvas::Create(const std::string& name)
{
    host::RectTransform* canvas = host::RectTransform::CreateObject(name);
    canvas->gameObject()->AddComponent<host::Canvas>();
    canvas->gameObject()->AddComponent<host::CanvasGroup>();
    canvas->gameObject()->AddComponent<UIManager>();
    canvas->gameObject()->AddComponent<ChangeScene>();
    return canvas;
}

PanelManager* SceneCanvas::AddPanelManager(host::RectTransform* canvas)
{
    host::RectTransform* screens = host::RectTransform::CreateObject("Panel Manager", canvas->gameObject());
    // Anchors at opposite corners with a zero size delta make the child follow the canvas's size.
    screens->SetAnchors({0, 0}, {1, 1});
    screens->SetSizeDelta({0, 0});
    return screens->gameObject()->AddComponent<PanelManager>();
}

PanelManager* SceneCanvas::CreateWithPanelManager(const std::string& name) { return AddPanelManager(Create(name)); }

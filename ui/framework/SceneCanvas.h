#pragma once

#include <string>

class PanelManager;
namespace host {
class RectTransform;
}

// The canvas a scene's screens stand on: drawn, faded and locked by the UI manager, and sent back
// to the start-up when the scene is opened without the data store.
namespace SceneCanvas {
host::RectTransform* Create(const std::string& name);
// The panel manager filling the canvas, on the object the scene's screens are made under.
PanelManager* AddPanelManager(host::RectTransform* canvas);
// Both at once.
PanelManager* CreateWithPanelManager(const std::string& name);
} // namespace SceneCanvas

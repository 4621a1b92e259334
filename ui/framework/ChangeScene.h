#pragma once

#include "host/core/Component.h"
#include "model/SceneID.h"

#include <string>

// Sends a scene opened without the data store (a scene started on its own) back to the first scene
// of the build, and changes scene for the buttons that carry it.
class ChangeScene : public host::Component {
public:
    // Loads the named scene synchronously.
    void GoToScene(const std::string& sceneName);
    // A change of scene through the loading scene, which saves on the way.
    static void GoToScene(SceneID target);

    // Serves the logic's scene changes and screen turns (over the server installed before, which
    // gets every other request). A warning raised while no scene can show it, such as a save that
    // failed in the loading scene, is held until the next scene with a panel manager.
    static void ServeSceneRequests();
    // Turns the screen to the layout's orientation.
    static void TurnScreen(bool landscape);

    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<ChangeScene>(*this); }

protected:
    void Start() override;
};

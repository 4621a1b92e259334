#pragma once

#include "host/core/Component.h"
#include "host/core/Task.h"
#include "model/SceneID.h"

namespace ui {
struct ScreenLayout;
}

// The component of the "Loading" scene, which every change of scene between the start-up and the
// match passes: it waits for a running day advance, saves, turns the screen for the layout and
// loads the target. The scene shows the game's badge and "Loading" meanwhile.
class LoadingScene : public host::Component {
public:
    // The target of the next load, set by the caller before it loads "Loading"; it keeps its value.
    static inline SceneID s_nextScene = SceneID::Hub;

    // The scene's screen: backdrop, badge and the word.
    static const ui::ScreenLayout& Layout();
    // Registers the "Loading" scene (over a stand-in) and its screen.
    static void Register();
    static void Build();

    // How the screen is turned in the portrait layout on the way to a target (the landscape
    // layout never turns it).
    static void TurnScreenForPortrait(SceneID target);

protected:
    void Start() override;

private:
    host::Task Load();
};

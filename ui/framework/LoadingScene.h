#pragma once

#include "model/SceneID.h"

// The component of the "Loading" scene: it waits for a running day advance, saves, turns the
// screen for the layout and loads the target.
class LoadingScene {
public:
    // The target of the next load, set by the caller before it loads "Loading"; it keeps its value.
    static inline SceneID s_nextScene = SceneID::Hub;
};

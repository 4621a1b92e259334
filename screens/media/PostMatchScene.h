#pragma once

#include "ui/framework/ScreenLayout.h"

class PMResults_Panel;
namespace host {
class GameObject;
}

// "Post Match" and "Post Match Port": today's results and the rotating league tables while the
// result is saved and the hub loads.
class PostMatchScene {
public:
    static const ui::ScreenLayout& ResultsLayout();
    static void Register();
    static void Build(bool landscape);
    // The results screen under `root`.
    static PMResults_Panel* CreateResults(host::GameObject* root, bool landscape);
    // Leaves the match-day scene for the post-match scene of the current layout.
    static void Enter();
};

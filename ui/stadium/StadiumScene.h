#pragma once

#include "ui/framework/ScreenLayout.h"

namespace host {
class GameObject;
} // namespace host

class StadiumController;
class Stadium_Panel;

// The "Stadium" scene: the club's grounds, the stadium screen beneath its building windows, the
// upgrade pop-ups and the warnings; one scene, laid out for the layout in use.
class StadiumScene {
public:
    static const ui::ScreenLayout& PanelLayout();
    static const ui::ScreenLayout& UpgradePopUpLayout();
    static const ui::ScreenLayout& StadiumUpgradeLayout();

    static void Register();
    static void Build();
    // The club's grounds drawn in `view` under the orbit camera, the stadium controller set up
    // with the model filled in.
    static StadiumController* BuildGrounds(host::GameObject* view, Stadium_Panel* panel);
};

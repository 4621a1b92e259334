#pragma once

#include "ui/framework/ScreenLayout.h"

// The "Stadium" scene: the club's grounds, the stadium screen beneath its building windows, the
// upgrade pop-ups and the warnings; one scene, laid out for the layout in use.
class StadiumScene {
public:
    static const ui::ScreenLayout& PanelLayout();
    static const ui::ScreenLayout& UpgradePopUpLayout();
    static const ui::ScreenLayout& StadiumUpgradeLayout();

    static void Register();
    static void Build();
};

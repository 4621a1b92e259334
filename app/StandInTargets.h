#pragma once

#include "ui/framework/LayoutBuilder.h"

#include <string>

class PanelManager;

// The scenes the loading scene leads to that are not built yet: each says so and has a button
// back to the hub. The user creation gets its canvas and warnings here and its screens from the
// services' screens (or starts the command line's new career at once). The start-up scene gets its
// screens here too: the input lock, the warnings and the corrupt-data pop-up.
class StandInTargets {
public:
    static const ui::ScreenLayout& Layout();
    static const ui::ScreenLayout& CorruptDataLayout();
    // Registers the layouts and the scenes over the empty stand-ins.
    static void Register();

    // A canvas with the input lock, the card of a layout (none: no card) and over it a panel
    // manager holding the warning pop-up.
    struct Screens {
        PanelManager* manager = nullptr;
        ui::BuiltLayout card;
    };
    static Screens BuildScreens(bool landscape, const ui::ScreenLayout* card);
    static void BuildStartupScreens();
    static void BuildUserCreation();
    // A scene that is not built yet, named as in its layout; the match day plays the fixture first.
    static void BuildStandIn(const std::string& sceneName);

    // The command line asked for a career at this club (0 the default one) without the click.
    static inline bool newCareerAtStart = false;
    static inline int newCareerClub = 0;
    // Why the command line's career was refused; empty when it was not.
    static inline std::string newCareerRefusal;
};

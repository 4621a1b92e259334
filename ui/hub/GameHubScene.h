#pragma once

#include "ui/framework/ScreenLayout.h"

// The hub scenes, "Game Hub" and "Game Hub Port": the home screen with its parts, the screens it
// opens (placeholders until they are built), the calendar strip, the pop-ups of the day and the
// panel manager over them all.
class GameHubScene {
public:
    static constexpr int FormSlots = 5;

    // The home screen as laid out in each scene.
    static const ui::ScreenLayout& Layout(bool landscape);
    // Registers the layouts and both scenes.
    static void Register();
    static void Build(bool landscape);
};

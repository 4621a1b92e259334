#pragma once

#include "ui/framework/ScreenKind.h"
#include "ui/framework/ScreenLayout.h"

#include <functional>
#include <string>

class BasePanel;
namespace host {
class GameObject;
}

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

    // A screen of another folder, made by the hub's scenes under `parent`.
    using ScreenMaker = std::function<BasePanel*(host::GameObject* parent, bool landscape)>;
    // In place of the placeholder of that kind: the same object name and place in its group.
    static void RegisterScreen(ui::ScreenKind kind, ScreenMaker make);
    // In a group of its own.
    static void RegisterScreen(const std::string& groupID, ScreenMaker make);
    // In the group `groupID` ("MainNav": after the navigation's own screens, so that their back
    // buttons go back through the group's history), one screen of each kind.
    static void RegisterScreen(const std::string& groupID, ui::ScreenKind kind, ScreenMaker make);
    // At index `slot` of "MainNav"; the indexes no screen claims hold plain placeholders.
    static void RegisterScreen(int slot, ui::ScreenKind kind, ScreenMaker make);
    // For a fresh start: the placeholders only.
    static void ClearScreens();
};

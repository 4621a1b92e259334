#pragma once

#include "ui/framework/LayoutBuilder.h"

class BasePanel;
class PanelBackground;
class PanelManager;
class UIManager;

namespace ui {
struct ScreenLayout;
}

// A scene for the framework's tests, not part of the game: groups "Main" (squad and club
// screens) and "Side" (news) share one backdrop; "QuestionPopUp" holds a pop-up with an okay
// button. Screens slide in and out, the pop-up grows and the backdrop fades.
struct PanelTestScene {
    static constexpr float SlideTime = 0.4f;

    PanelManager* manager = nullptr;
    UIManager* lock = nullptr;
    PanelBackground* backdrop = nullptr;
    BasePanel* squad = nullptr;
    BasePanel* club = nullptr;
    BasePanel* news = nullptr;
    BasePanel* question = nullptr;
    ui::BuiltLayout layout;

    static const ui::ScreenLayout& Layout();
    static void Register();
    // Builds the scene under a new canvas; the groups bind on the next frame (the manager's start).
    static PanelTestScene Build(bool landscape);
};

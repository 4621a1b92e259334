#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

namespace host {
class GameObject;
}

// The screen the highlight scene is tried out on; no button of the game leads to it.
class HighlightTest_Panel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::HighlightTest; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static HighlightTest_Panel* Create(host::GameObject* parent, bool landscape);
};

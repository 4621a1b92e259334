#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

namespace host {
class Text;
}

// A pop-up that saves the game once it is fully on screen; input stays locked until then.
class AdvancingPopUp : public BasePanel {
public:
    // Configured; nothing writes it.
    host::Text* dateText = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::AdvancingPopUp; }
    // Saves, then completes the arrival; a save that fails is warned of and the lock still given back.
    void BringInCompleteEvent() override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static AdvancingPopUp* Create(host::GameObject* parent, bool landscape);
};

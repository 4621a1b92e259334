#pragma once

#include "screens/career/PhysioPlayerButton.h"
#include "ui/framework/ScreenLayout.h"

namespace host {
class GameObject;
}

// A scholar's button in a staff card: his name, and a press that opens the physio's window on him.
class YouthPlayerBtn : public PhysioPlayerButton {
public:
    Player* youthPlayer = nullptr;

    void UpdateButton() override;

    static const ui::ScreenLayout& Layout();
    static YouthPlayerBtn* Create(host::GameObject* parent);

protected:
    Player*& ShownPlayer() override { return youthPlayer; }
};

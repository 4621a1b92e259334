#pragma once

#include "host/core/Component.h"
#include "model/Korvel_Enums.h"

// Placed on buttons: the common button sound and the switch between the two layouts.
class CommonButtonFunctions : public host::Component {
public:
    bool m_useCommonButtonSound = true;
    Korvel_Enums::SFX m_buttonSound = Korvel_Enums::SFX::buttonclick;

    // Plays the button's effect once; a pause does not hold it.
    void PlayButtonSound();
    // Switches to the other layout and reloads the hub in it, through the loading scene (which saves).
    static void ChangeOrientation();

    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<CommonButtonFunctions>(*this); }
};

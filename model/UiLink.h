#pragma once

#include "host/ServiceLink.h"

// What the game model and the season simulation call of the screen framework, hub and club screens (subsystem 6). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class UiLink : public host::ServiceLink<UiLink> {
public:
    // Stands for turning the screen: Screen.orientation = landscape-left (true) or portrait (false).
    virtual void ScreenSetOrientation(bool landscape) { (void)landscape; }
};

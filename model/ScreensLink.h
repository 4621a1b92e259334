#pragma once

#include "host/core/ServiceLink.h"

// What the game model and the season simulation call of the match-day, competition, career, player and staff screens (subsystems 9 and 10). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class ScreensLink : public host::ServiceLink<ScreensLink> {
public:
};

#pragma once

#include "host/ServiceLink.h"

// What the game model and the season simulation call of the competitions and fixtures (subsystem 3). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class CompetitionsLink : public host::ServiceLink<CompetitionsLink> {
public:
};

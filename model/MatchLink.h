#pragma once

#include "host/ServiceLink.h"

// What the game model and the season simulation call of the match engine (subsystem 4). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MatchLink : public host::ServiceLink<MatchLink> {
public:
};

#pragma once

#include "host/ServiceLink.h"

// What the game model and the season simulation call of the season simulation (subsystem 2), for the records of the model that call it. The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class SimulationLink : public host::ServiceLink<SimulationLink> {
public:
};

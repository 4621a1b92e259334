#pragma once

#include "host/ServiceLink.h"

// What the game model and the season simulation call of news, press and club messages (subsystem 8). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MediaLink : public host::ServiceLink<MediaLink> {
public:
};

#pragma once

#include "host/ServiceLink.h"

class Club;

// What the game model and the season simulation call of news, press and club messages (subsystem 8). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MediaLink : public host::ServiceLink<MediaLink> {
public:
    // Club::CheckDailyMessage: the user club's daily advisory messages.
    virtual void ClubCheckDailyMessage(Club* /*club*/) {}
};

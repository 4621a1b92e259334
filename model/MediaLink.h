#pragma once

#include "host/ServiceLink.h"

#include <cstdint>
#include <string>

class Club;

// What the game model and the season simulation call of news, press and club messages (subsystem 8). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MediaLink : public host::ServiceLink<MediaLink> {
public:
    // Club::CheckDailyMessage: the user club's daily advisory messages.
    virtual void ClubCheckDailyMessage(Club* /*club*/) {}
    // Newspaper::SetPendingNewspaper: queues a headline of that kind with its parameters, shown after the delay in days.
    virtual void NewspaperSetPendingNewspaper(int32_t /*pendingHeadline*/, int32_t /*intparam1*/, const std::string& /*stringParam*/,
                                              int32_t /*intparam2*/, int32_t /*intparam3*/, int32_t /*delay*/)
    {
    }
};

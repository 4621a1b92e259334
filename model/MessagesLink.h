#pragma once

#include "host/ServiceLink.h"

// What the game model and the season simulation call of mail, ticker tape and advice (subsystem 7). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MessagesLink : public host::ServiceLink<MessagesLink> {
public:
    // MailManager::AdvanceDate: delivers and expires mails as the days pass.
    virtual void MailManagerAdvanceDate(int /*days*/) {}
    // TickerTapeList::AdvanceDay: moves the queued ticker-tape messages on by a day.
    virtual void TickerTapeListAdvanceDay() {}
};

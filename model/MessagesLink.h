#pragma once

#include "host/core/ServiceLink.h"

#include <cstdint>
#include <string>
#include <string_view>

class Club;
class Player;
class Staff;

// What the game model and the season simulation call of mail, ticker tape and advice (subsystem 7). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MessagesLink : public host::ServiceLink<MessagesLink> {
public:
    // MailManager::AdvanceDate: delivers and expires mails as the days pass.
    virtual void MailManagerAdvanceDate(int /*days*/) {}
    // TickerTapeList::AdvanceDay: moves the queued ticker-tape messages on by a day.
    virtual void TickerTapeListAdvanceDay() {}
    // Whether a delivered mail (MailManager::GetMail(false)) still has the action flag -1 or 0.
    virtual bool MailManagerAnyMailAwaitingAnswer() { return false; }
    // NotificationPopUp::s_lossForced
    virtual bool NotificationPopUpGetLossForced() { return m_lossForced; }
    virtual void NotificationPopUpSetLossForced(bool value) { m_lossForced = value; }

private:
    bool m_lossForced = false;
};

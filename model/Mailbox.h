#pragma once

#include "host/core/Role.h"

#include <cstdint>
#include <string>
#include <string_view>

class Club;
class Player;
class Staff;

// The inbox and the ticker tape as the calendar and the day loop ask of them (posting a mail is a
// screen request). The messages register the mailbox; the default holds no mail.
class Mailbox : public host::Role<Mailbox> {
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

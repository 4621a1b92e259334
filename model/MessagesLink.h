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
    // MailManager::AddMail(mailType, sender, expiry, delay, actionFlag, player, staff, club, value1,
    // fixedText, value2, value3, value4, value5): posts a mail (mailType a Mail::MailType value).
    virtual void MailManagerAddMail(int32_t /*mailType*/, const std::string& /*sender*/, int32_t /*expiry*/,
                                    int32_t /*delay*/, int32_t /*actionFlag*/, Player* /*player*/, Staff* /*staff*/,
                                    Club* /*club*/, int32_t /*value1*/, const std::string& /*fixedText*/,
                                    int32_t /*value2*/, int32_t /*value3*/, int32_t /*value4*/, int32_t /*value5*/)
    {
    }
    // MailManager::AddMail(type, sender, mailExpiry, mailDelay, requiresAction) naming no player,
    // staff member or club and no values; type is the Mail::MailType's name, fixedString the text.
    virtual void MailManagerAddMail(std::string_view /*type*/, const std::string& /*sender*/, int /*mailExpiry*/,
                                    int /*mailDelay*/, int /*requiresAction*/, const std::string& /*fixedString*/)
    {
    }
    // Whether a delivered mail (MailManager::GetMail(false)) still has the action flag -1 or 0.
    virtual bool MailManagerAnyMailAwaitingAnswer() { return false; }
    // NotificationPopUp::s_lossForced
    virtual bool NotificationPopUpGetLossForced() { return m_lossForced; }
    virtual void NotificationPopUpSetLossForced(bool value) { m_lossForced = value; }

private:
    bool m_lossForced = false;
};

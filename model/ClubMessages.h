#pragma once

#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/MailType.h"
#include "model/TickerTapePanelType.h"

// The club's own ticker-tape messages and mails, handed to the messages' queues.
namespace ClubMessages {

struct Params {
    int32_t param1 = -1;
    int32_t param2 = -1;
    int32_t param3 = -1;
};

// From the club, with an advance button and, where named, a back button.
inline void FromClub(const Club& club, TickerTapePanelType type, const char* advance, int32_t delay, const Params& params = {},
                     TickerTapeList::Caption back = std::nullopt)
{
    TickerTapeList::NewMessage(&club, type, std::move(back), advance, delay, params.param1, params.param2, params.param3);
}

inline void FromStaff(const Staff& staff, TickerTapePanelType type, const char* advance, int32_t delay, const Params& params = {},
                      TickerTapeList::Caption back = std::nullopt)
{
    TickerTapeList::NewMessage(&staff, type, std::move(back), advance, delay, params.param1, params.param2, params.param3);
}

// A mail from "The Board" that needs no answer.
inline NewMail FromTheBoard(MailType type, int32_t expiry, int32_t delay)
{
    NewMail mail;
    mail.mailType = type;
    mail.sender = "The Board";
    mail.expiry = expiry;
    mail.delay = delay;
    mail.actionFlag = -1;
    return mail;
}

} // namespace ClubMessages

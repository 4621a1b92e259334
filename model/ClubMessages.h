#pragma once

#include "model/Club.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/TickerTapePanelType.h"

#include <string>

// The club's own ticker-tape messages and mails, posted on the screen-request channel.
namespace ClubMessages {

struct Params {
    int32_t param1 = -1;
    int32_t param2 = -1;
    int32_t param3 = -1;
};

inline void Post(ScreenRequest::TickerTape ticker, const Params& params)
{
    ticker.param1 = params.param1;
    ticker.param2 = params.param2;
    ticker.param3 = params.param3;
    ScreenRequests::Post(std::move(ticker));
}

// From the club, with an advance button and, where named, a back button.
inline void FromClub(const Club& club, TickerTapePanelType type, const char* advance, int32_t delay,
                     const Params& params = {}, const char* back = "")
{
    Post(ScreenRequest::TickerAboutClub(club, static_cast<int32_t>(type), back, advance, delay), params);
}

inline void FromStaff(const Staff& staff, TickerTapePanelType type, const char* advance, int32_t delay,
                      const Params& params = {}, const char* back = "")
{
    Post(ScreenRequest::TickerFromStaff(staff, static_cast<int32_t>(type), back, advance, delay), params);
}

// A mail from "The Board" that needs no answer.
inline ScreenRequest::Mail FromTheBoard(MailType type, int32_t expiry, int32_t delay)
{
    ScreenRequest::Mail mail;
    mail.mailType = static_cast<int32_t>(type);
    mail.sender = "The Board";
    mail.expiry = expiry;
    mail.delay = delay;
    mail.actionFlag = -1;
    return mail;
}

} // namespace ClubMessages

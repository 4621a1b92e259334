#include "model/ScreenRequests.h"

#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"

namespace ScreenRequest {

namespace {
TickerTape Ticker(TickerSubject subject, int32_t subjectID, int32_t panelType, std::string backBtnText,
                  std::string advanceBtnText, int32_t delay)
{
    TickerTape ticker;
    ticker.subject = subject;
    ticker.subjectID = subjectID;
    ticker.panelType = panelType;
    ticker.backBtnText = std::move(backBtnText);
    ticker.advanceBtnText = std::move(advanceBtnText);
    ticker.delay = delay;
    return ticker;
}
} // namespace

TickerTape TickerAboutClub(const Club& club, int32_t panelType, std::string backBtnText, std::string advanceBtnText,
                           int32_t delay)
{
    return Ticker(TickerSubject::Club, club._clubID, panelType, std::move(backBtnText), std::move(advanceBtnText), delay);
}

TickerTape TickerFromStaff(const Staff& staff, int32_t panelType, std::string backBtnText, std::string advanceBtnText,
                           int32_t delay)
{
    return Ticker(TickerSubject::Staff, staff._staffID, panelType, std::move(backBtnText), std::move(advanceBtnText), delay);
}

TickerTape TickerAboutPlayer(const Player& player, int32_t panelType, std::string backBtnText,
                             std::string advanceBtnText, int32_t delay)
{
    return Ticker(TickerSubject::Player, player._pID, panelType, std::move(backBtnText), std::move(advanceBtnText), delay);
}

TickerTape TickerFromAgent(int32_t agent, int32_t panelType, std::string backBtnText, std::string advanceBtnText,
                           int32_t delay)
{
    return Ticker(TickerSubject::Agent, agent, panelType, std::move(backBtnText), std::move(advanceBtnText), delay);
}

} // namespace ScreenRequest

void ScreenRequests::Post(ScreenRequestVariant request)
{
    if (s_server)
        s_server->Serve(request);
    else
        Record(std::move(request));
}

void ScreenRequests::Record(ScreenRequestVariant request)
{
    // A long headless run posts without end: only the latest requests are of use to a reader.
    if (s_recorded.size() >= MaxRecorded) s_recorded.pop_front();
    s_recorded.push_back(std::move(request));
}

void ScreenRequests::HardReset() { s_recorded.clear(); }

#include "model/ScreenRequests.h"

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

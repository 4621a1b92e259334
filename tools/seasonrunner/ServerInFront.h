#pragma once

#include "model/ScreenRequests.h"

// A server of the headless run standing in front of the one installed before it: what it does not
// take, and every question, goes on there.
class ServerInFront : public ScreenRequestServer {
public:
    bool CalendarStripActive() override { return m_next && m_next->CalendarStripActive(); }
    bool NotifiedSavePending() override { return m_next && m_next->NotifiedSavePending(); }
    bool HasMessagePopUp() override { return !m_next || m_next->HasMessagePopUp(); }
    bool RewardPopUpOpen(bool badge) override { return m_next && m_next->RewardPopUpOpen(badge); }
    bool RewardPopUpReady() override { return m_next && m_next->RewardPopUpReady(); }

protected:
    void StepInFront()
    {
        m_next = ScreenRequests::Server();
        ScreenRequests::SetServer(this);
    }
    void StepAside()
    {
        if (ScreenRequests::Server() == this) ScreenRequests::SetServer(m_next);
        m_next = nullptr;
    }
    void PassOn(const ScreenRequestVariant& request)
    {
        if (m_next) m_next->Serve(request);
        else ScreenRequests::Record(request);
    }

private:
    ScreenRequestServer* m_next = nullptr;
};

#pragma once

#include "host/core/Role.h"
#include "model/ScreenRequests.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Club;
class Player;
class Staff;

// A warning as WarningPopUpList::NewWarning takes it.
struct WarningEntry {
    std::string title;
    std::string message;
    int32_t avatar = -1;
    bool isPlayer = false;
    bool offerTierUpgrade = false;
    Player* player = nullptr;
    Staff* staff = nullptr;
};

// A ticker-tape message as TickerTapeList::NewMessage takes it: one of staff, player and club is
// the subject, or none of them in the agent form.
struct TickerTapeMessage : ScreenRequest::TickerTapeText {
    Staff* staff = nullptr;
    Player* player = nullptr;
    Club* club = nullptr;
    int32_t agent = -1;
};

// A call as PhoneCallPopUp::StartPhoneCall takes it, in one of its three forms.
struct PhoneCallStart {
    enum class Form { OwnClub, StaffCaller, Caller };
    Form form = Form::OwnClub;
    int32_t callType = 0;
    Staff* staffCaller = nullptr;
    Player* playerArg = nullptr;
    int32_t callerArg = -1;
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    int32_t arg3 = 0;
    int32_t arg4 = 0;
};

// What is left of the messages' doors; the default holds no mail.
class Mailbox : public host::Role<Mailbox> {
public:
    // NotificationPopUp::s_lossForced
    virtual bool NotificationPopUpGetLossForced() { return m_lossForced; }
    virtual void NotificationPopUpSetLossForced(bool value) { m_lossForced = value; }

    // The queues behind the panel manager's doors. Until the messages own them, the defaults
    // keep what was posted, in order, for the screens' stand-ins and the tests to read.
    virtual void WarningPopUpListNewWarning(const WarningEntry& warning) { Keep(m_warnings, warning); }
    // Whether the warnings have a queue of their own (else the screens show them as they come).
    virtual bool WarningPopUpListExists() { return false; }
    virtual void TickerTapeListNewMessage(const TickerTapeMessage& message) { Keep(m_tickerTape, message); }
    virtual void PhoneCallPopUpStartPhoneCall(const PhoneCallStart& call) { Keep(m_calls, call); }

    const std::vector<WarningEntry>& RecordedWarnings() const { return m_warnings; }
    const std::vector<TickerTapeMessage>& RecordedTickerTape() const { return m_tickerTape; }
    const std::vector<PhoneCallStart>& RecordedCalls() const { return m_calls; }
    void ClearRecorded()
    {
        m_warnings.clear();
        m_tickerTape.clear();
        m_calls.clear();
    }

private:
    // A long session posts without end: only the latest are of use to a reader.
    static constexpr size_t MaxRecorded = 1024;
    template <typename T>
    static void Keep(std::vector<T>& kept, const T& item)
    {
        if (kept.size() >= MaxRecorded) kept.erase(kept.begin());
        kept.push_back(item);
    }

    bool m_lossForced = false;
    std::vector<WarningEntry> m_warnings;
    std::vector<TickerTapeMessage> m_tickerTape;
    std::vector<PhoneCallStart> m_calls;
};

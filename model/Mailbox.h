#pragma once

#include "host/core/Event.h"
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
    // The queues that the logic posts into through the screen channel: MailManager::AddMail,
    // TickerTapeList::NewMessage and Newspaper::SetPendingNewspaper. False when nothing took the
    // request (no messages installed): the channel then hands it on to the screens.
    virtual bool AddMail(const ScreenRequest::Mail& /*mail*/) { return false; }
    virtual bool TickerTapeListNewMessage(const ScreenRequest::TickerTape& /*message*/) { return false; }
    virtual bool NewspaperSetPendingNewspaper(const ScreenRequest::Headline& /*headline*/) { return false; }
    // MailManager::DoesMailExist(mailType): a delivered or pending mail of that kind is in the inbox.
    virtual bool MailManagerDoesMailExist(int32_t /*mailType*/) { return false; }
    // MatchDayPrePressConference::SetPendingPreMatchQuestion(question, param): asked at the next
    // pre-match press conference (question the number of a PressConfQ term).
    virtual void MatchDayPrePressConferenceSetPendingPreMatchQuestion(int32_t /*question*/, int32_t /*param*/) {}
    // What the hub and the panel manager ask of the queues.
    virtual void TickerTapeListShowNextMessage() {}
    // Queued ticker-tape messages that are due now.
    virtual int TickerTapeListGetAvailableEntries() { return 0; }
    virtual int MailManagerUnreadMailCount() { return 0; }
    // The id of the first delivered mail still to be read or answered; -1 for none.
    virtual int64_t MailManagerFirstMailAwaitingAnswer() { return -1; }
    // MailManager::MailBoxUpdated: raised after a mail is posted, delivered or read.
    virtual host::Event<>& MailManagerMailBoxUpdated() { return m_noMail; }
    // The clean-ups the rest of the game asks for: MailManager::ClearMail when the user's job or role
    // changes (with the pending mails by default), TickerTapeList::ClearAllMessages,
    // Newspaper::ClearNewspaperHeadlines, and the removal of queued messages of a kind (-1 matches
    // any parameter) or spoken by a player or staff member who leaves.
    virtual void MailManagerClearMail(bool /*includingPending*/) {}
    virtual void TickerTapeListClearAllMessages() {}
    virtual void NewspaperClearNewspaperHeadlines() {}
    // Newspaper::ClearNewspaperHeadline: the pending headline of that kind is dropped.
    virtual void NewspaperClearNewspaperHeadline(int32_t /*headline*/) {}
    virtual void TickerTapeListRemoveEntriesOfType(int32_t /*panelType*/, int32_t /*param1*/, int32_t /*param2*/,
                                                   int32_t /*param3*/) {}
    virtual void TickerTapeListRemoveEntriesFromPlayer(const Player* /*player*/) {}
    virtual void TickerTapeListRemoveEntriesFromStaff(const Staff* /*staff*/) {}
    virtual bool TickerTapeListIsTickerTapePending(int32_t /*panelType*/) { return false; }
    // MailManager::ClearMailForPlayer: every mail of that type about the player, delivered or pending.
    virtual void MailManagerClearMailForPlayer(int32_t /*mailType*/, const Player* /*player*/) {}
    // MailManager::ClearMailForRole: every mail of that type about a post of that staff role.
    virtual void MailManagerClearMailForRole(int32_t /*mailType*/, int32_t /*role*/) {}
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
    host::Event<> m_noMail;
    std::vector<WarningEntry> m_warnings;
    std::vector<TickerTapeMessage> m_tickerTape;
    std::vector<PhoneCallStart> m_calls;
};

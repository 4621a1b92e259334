#pragma once

#include "host/core/Event.h"
#include "host/core/Role.h"
#include "model/ScreenRequests.h"

#include <cstdint>
#include <string>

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

private:
    host::Event<> m_noMail;
};

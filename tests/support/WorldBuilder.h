#pragma once

// Small builders of real world state for the tests, and readers of what it became.

#include "messages/MailManager.h"
#include "messages/MessageCounts.h"
#include "messages/MessagePopUps.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/NewspaperData.h"
#include "model/TickerTapePanelType.h"

#include <algorithm>
#include <string>
#include <vector>

// ---- The messages' queues.

// A scene without the ticker-tape pop-up: nothing is shown, so what the logic hands to the
// messages stays in their queues for a test to read.
struct NoTickerTapePopUp : MessagePopUps {
    bool HasTickerTapePopUp() override { return false; }
};

// The inbox, the ticker tape and the pending headlines empty, as a new career finds them, in a
// scene that shows none of them.
inline void EmptyMessageQueues()
{
    static NoTickerTapePopUp screens;
    MessagePopUps::Set(&screens);
    MailManager::HardReset();
    TickerTapeList::HardReset();
    Newspaper::ClearNewspaperHeadlines();
    Newspaper::HardReset();
    MessageCounts::Reset();
}

// The delivered and the pending mails, in the order they were posted.
inline std::vector<const Mail*> AllMail()
{
    std::vector<const Mail*> all;
    for (const auto& mail : MailManager::MailBox()) all.push_back(mail.get());
    for (const auto& mail : MailManager::PendingMail()) all.push_back(mail.get());
    std::sort(all.begin(), all.end(), [](const Mail* a, const Mail* b) { return a->_mailID < b->_mailID; });
    return all;
}

// The mails of one type, in the order they were posted.
inline std::vector<const Mail*> MailsOfType(MailType type)
{
    std::vector<const Mail*> found;
    for (const Mail* mail : AllMail())
        if (mail->_mailType == type) found.push_back(mail);
    return found;
}

// The queued ticker-tape messages, in queue order.
inline std::vector<const TickerTapeEntry*> TickerMessages()
{
    std::vector<const TickerTapeEntry*> all;
    for (const auto& entry : TickerTapeList::Messages()) all.push_back(entry.get());
    return all;
}

// The queued ticker-tape messages of one kind.
inline std::vector<const TickerTapeEntry*> TickerMessagesOfKind(TickerTapePanelType kind)
{
    std::vector<const TickerTapeEntry*> found;
    for (const TickerTapeEntry* entry : TickerMessages())
        if (entry->panelType == kind) found.push_back(entry);
    return found;
}

// The user's pending newspaper headlines, oldest first (none without a user).
inline std::vector<NewspaperData> PendingHeadlines()
{
    const std::vector<NewspaperData>* pending = Newspaper::Pending(false);
    return pending ? *pending : std::vector<NewspaperData>{};
}

// A mail as the tests compare it, read back from the inbox: what it says by value, its records by
// id, its delay in days from today.
struct PostedMail {
    int32_t mailType = 0;
    std::string sender;
    int32_t expiry = 0;
    int32_t delay = 0;
    int32_t actionFlag = 0;
    int32_t playerID = -1;
    int32_t staffID = -1;
    int32_t clubID = -1;
    int32_t value1 = 0;
    std::string fixedText;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// Every mail held, delivered or pending, in the order they were posted.
inline std::vector<PostedMail> PostedMails()
{
    std::vector<PostedMail> posted;
    for (const Mail* m : AllMail()) {
        int32_t delay = 0;
        while (delay < 366 && DateManager::gameDate.AddDays(delay) < m->_appearDate) ++delay;
        posted.push_back(PostedMail{static_cast<int32_t>(m->_mailType), m->_sender, m->_mailExpiry, delay,
                                    m->_requiresAction, m->_playerID, m->_staffID, m->_clubID, m->_value1,
                                    m->_fixedString1.value_or(std::string()), m->_value2, m->_value3, m->_value4,
                                    m->_value5});
    }
    return posted;
}

// Who a queued ticker-tape message is from.
enum class TickerSubject { Club, Staff, Player, Agent };

// A queued ticker-tape message as the tests compare it: no button is an empty text.
struct QueuedTicker {
    int32_t panelType = 0;
    std::string backBtnText;
    std::string advanceBtnText;
    int32_t delay = 0;
    int32_t param1 = -1;
    int32_t param2 = -1;
    int32_t param3 = -1;
    bool showInstQuit = false;
    TickerSubject subject = TickerSubject::Club;
    int32_t subjectID = -1;
};

// The ticker-tape queue in order.
inline std::vector<QueuedTicker> QueuedTickers()
{
    std::vector<QueuedTicker> queued;
    for (const TickerTapeEntry* e : TickerMessages()) {
        QueuedTicker t{static_cast<int32_t>(e->panelType), e->backBtnText.value_or(std::string()),
                       e->advanceBtnText.value_or(std::string()), e->delay, e->param1, e->param2, e->param3,
                       e->showInstQuit};
        if (e->staffID != -1 || e->CachedStaff()) {
            // A caretaker by his own id, -1, as the record he stands for.
            t.subject = TickerSubject::Staff;
            t.subjectID = e->CachedStaff() ? e->CachedStaff()->_staffID : e->staffID;
        } else if (e->playerID != -1) {
            t.subject = TickerSubject::Player;
            t.subjectID = e->playerID;
        } else if (e->clubID != -1) {
            t.subject = TickerSubject::Club;
            t.subjectID = e->clubID;
        } else {
            t.subject = TickerSubject::Agent;
            t.subjectID = e->agent;
        }
        queued.push_back(t);
    }
    return queued;
}

// A pending headline as the tests compare it.
struct PendingHeadline {
    int32_t headline = 0;
    int32_t intparam1 = -1;
    std::string stringParam;
    int32_t intparam2 = -1;
    int32_t intparam3 = -1;
    int32_t delay = 1;
};

// The user's pending headlines, oldest first.
inline std::vector<PendingHeadline> PendingHeadlineRecords()
{
    std::vector<PendingHeadline> pending;
    for (const NewspaperData& d : PendingHeadlines())
        pending.push_back(PendingHeadline{d.PendingNewsPaperHeadline, d.PendingNewsIntPaperParam1,
                                          d.PendingNewsStringPaperParam1, d.PendingNewsIntPaperParam2,
                                          d.PendingNewsIntPaperParam3, d.PendingNewsDayIdx});
    return pending;
}

#pragma once

#include "model/Mailbox.h"

// The messages' answer to the mailbox role: the day loop's daily steps, the mails, ticker-tape
// messages and headlines that the logic posts on the screen channel, and what the hub asks of the
// queues. Install registers it and the saved parts of the mail and the ticker tape.
class MessagesService : public Mailbox {
public:
    static void Install();

    void MailManagerAdvanceDate(int days) override;
    void TickerTapeListAdvanceDay() override;
    bool MailManagerAnyMailAwaitingAnswer() override;

    bool AddMail(const ScreenRequest::Mail& mail) override;
    bool TickerTapeListNewMessage(const ScreenRequest::TickerTape& message) override;
    bool NewspaperSetPendingNewspaper(const ScreenRequest::Headline& headline) override;
    bool MailManagerDoesMailExist(int32_t mailType) override;

    void TickerTapeListShowNextMessage() override;
    int TickerTapeListGetAvailableEntries() override;
    int MailManagerUnreadMailCount() override;
    int64_t MailManagerFirstMailAwaitingAnswer() override;
    host::Event<>& MailManagerMailBoxUpdated() override;

    void MailManagerClearMail(bool includingPending) override;
    void TickerTapeListClearAllMessages() override;
    void NewspaperClearNewspaperHeadlines() override;
    void NewspaperClearNewspaperHeadline(int32_t headline) override;
    void TickerTapeListRemoveEntriesOfType(int32_t panelType, int32_t param1, int32_t param2, int32_t param3) override;
    void TickerTapeListRemoveEntriesFromPlayer(const Player* player) override;
    void TickerTapeListRemoveEntriesFromStaff(const Staff* staff) override;
    bool TickerTapeListIsTickerTapePending(int32_t panelType) override;
};

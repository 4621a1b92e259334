#pragma once

#include "model/MailType.h"
#include "simulation/SimulationWorld.h"

#include <algorithm>
#include <string>
#include <vector>

// An inbox and a ticker-tape queue that keep what is posted until they are cleared, and log each
// clean-up by name ("ClearMail:pending", "ClearAllTickers").
class KeepingMessages : public RecordingMessages {
public:
    using RecordingMessages::RecordingMessages;
    using RecordingMessages::TickerTapeListNewMessage;

    bool AddMail(const ScreenRequest::Mail& mail) override
    {
        mails.push_back(mail);
        log.Hit(Mail(mail.mailType));
        return true;
    }
    bool TickerTapeListNewMessage(const ScreenRequest::TickerTape& message) override
    {
        tickers.push_back(message);
        return true;
    }
    void MailManagerClearMail(bool includingPending) override
    {
        log.Hit(includingPending ? "ClearMail:pending" : "ClearMail");
        mails.clear();
    }
    void TickerTapeListClearAllMessages() override
    {
        log.Hit("ClearAllTickers");
        tickers.clear();
    }

    std::vector<ScreenRequest::Mail> MailsOf(MailType type) const
    {
        std::vector<ScreenRequest::Mail> found;
        std::copy_if(mails.begin(), mails.end(), std::back_inserter(found),
                     [type](const ScreenRequest::Mail& mail) { return mail.mailType == static_cast<int32_t>(type); });
        return found;
    }

    std::vector<ScreenRequest::Mail> mails;
    std::vector<ScreenRequest::TickerTape> tickers;
};

// A simulation world whose inbox keeps the mails.
class CareerWorld : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        Mailbox::Set(&inbox);
        JobManager::JobsUpdated.Subscribe([this] { log.Hit("JobsUpdated"); });
    }

    // A manager whose rating (the mean of reputation and managerial rating) is `rating`.
    void SetUserRating(int rating)
    {
        user().reputation = static_cast<float>(rating);
        user().managerialRating = rating;
    }

    // The clubs the offers of one type name, in the order they were posted.
    std::vector<int32_t> OfferedClubs(MailType type) const
    {
        std::vector<int32_t> clubs;
        for (const ScreenRequest::Mail& mail : inbox.MailsOf(type)) clubs.push_back(mail.clubID);
        return clubs;
    }

    KeepingMessages inbox{log};
};

#pragma once

#include "model/MailType.h"
#include "simulation/SimulationWorld.h"
#include "support/WorldBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

// The user's inbox and ticker tape as the career tests read them: the real queues.
struct Inbox {
    // Every mail still held, delivered or pending, in the order they were posted.
    std::vector<PostedMail> Mails() const { return PostedMails(); }
    std::vector<PostedMail> MailsOf(MailType type) const
    {
        std::vector<PostedMail> found;
        for (const PostedMail& mail : PostedMails())
            if (mail.mailType == static_cast<int32_t>(type)) found.push_back(mail);
        return found;
    }
    bool NoTickers() const { return TickerMessages().empty(); }
    void Clear() const { MailManager::ClearMail(true); }
};

// A simulation world whose inbox keeps the mails.
class CareerWorld : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        // The job offers come from agents and clubs, not only the board.
        watch.checkMails = false;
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
        for (const PostedMail& mail : inbox.MailsOf(type)) clubs.push_back(mail.clubID);
        return clubs;
    }

    Inbox inbox;
};

#pragma once

#include "messages/MailManager.h"
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Counts the day steps that ran and the calls the day loop makes into the parts around it, by name
// ("ClubWeeklyUpdate", "Mail:MonthlyAwards", "Ticker:LoanWatch"), in the order they happened, and
// lets a test act when a chosen one happens.
class StepLog {
public:
    void Hit(const std::string& name)
    {
        if (watch) watch();
        Note(name);
    }
    // A name noted without looking at the messages first.
    void Note(const std::string& name)
    {
        ++calls[name];
        sequence.push_back(name);
        if (auto it = actions.find(name); it != actions.end()) it->second();
    }
    void Clear()
    {
        if (watch) watch();
        calls.clear();
        sequence.clear();
    }
    // Run before each hit and each read: names the messages that arrived since it last looked.
    std::function<void()> watch;
    // Whether the names happened in this order (others may come between them).
    bool InOrder(const std::vector<std::string>& names)
    {
        if (watch) watch();
        size_t next = 0;
        for (const std::string& name : sequence)
            if (next < names.size() && name == names[next]) ++next;
        return next == names.size();
    }
    int Count(const std::string& name)
    {
        if (watch) watch();
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }
    std::map<std::string, int> calls;
    std::vector<std::string> sequence;
    std::map<std::string, std::function<void()>> actions;
};

// Log names of the kinds the loop posts.
inline std::string MailName(int32_t type)
{
    static const std::map<MailType, std::string> names = {
        {MailType::TransferWindowOpenSummer, "TransferWindowOpenSummer"},
        {MailType::TransferWindowOpenWinter, "TransferWindowOpenWinter"},
        {MailType::TransferWindowClosing, "TransferWindowClosing"},
        {MailType::TransferWindowClosed, "TransferWindowClosed"},
        {MailType::EndOfYearFinance, "EndOfYearFinance"},
        {MailType::MonthlyAwards, "MonthlyAwards"},
    };
    auto it = names.find(static_cast<MailType>(type));
    return "Mail:" + (it == names.end() ? std::to_string(type) : it->second);
}

inline std::string Ticker(int32_t type)
{
    using enum TickerTapePanelType;
    static const std::map<TickerTapePanelType, std::string> names = {
        {ManagersSquadReport, "ManagersSquadReport"},
        {ScoutRequestInfo, "ScoutRequestInfo"},
        {FriendlyGameSelect, "FriendlyGameSelect"},
        {ManagerNotImpressedWithSquadInvestment, "ManagerNotImpressedWithSquadInvestment"},
        {ManagerQuitsNoInvestmentAndBehindTarget, "ManagerQuitsNoInvestmentAndBehindTarget"},
        {ManagerImpressedWithRecruitment, "ManagerImpressedWithRecruitment"},
        {LoanWatch, "LoanWatch"},
    };
    auto it = names.find(static_cast<TickerTapePanelType>(type));
    return "Ticker:" + (it == names.end() ? std::to_string(type) : it->second);
}

// The screens: every request the day loop posts, by kind.
class RecordingUi : public ScreenRequestServer {
public:
    explicit RecordingUi(StepLog& log) : log(log) {}
    void Serve(const ScreenRequestVariant& request) override
    {
        served.push_back(request);
        if (std::holds_alternative<ScreenRequest::NotifiedSave>(request)) {
            log.Hit("DoNotifiedSave");
            savePending = holdSaves;
        } else if (const auto* panel = std::get_if<ScreenRequest::ShowPanel>(&request)) {
            if (panel->panel == ScreenRequest::Panel::Awards) log.Hit("ShowAwardsPanel");
        } else if (const auto* warning = std::get_if<ScreenRequest::Warning>(&request)) {
            log.Hit("Warning:" + warning->text);
        } else if (const auto* load = std::get_if<ScreenRequest::LoadScene>(&request)) {
            log.Hit("LoadScene:" + std::to_string(static_cast<int>(load->scene)));
        }
    }

    StepLog& log;
    bool holdSaves = false;
    bool savePending = false;
    bool stripActive = false;
    // Every request served, in order.
    std::vector<ScreenRequestVariant> served;

    // The requests of one kind served so far, in order.
    template <typename T>
    std::vector<T> ServedOf() const
    {
        std::vector<T> found;
        for (const ScreenRequestVariant& request : served)
            if (const T* typed = std::get_if<T>(&request)) found.push_back(*typed);
        return found;
    }
    bool NotifiedSavePending() override { return savePending; }
    bool CalendarStripActive() override { return stripActive; }
};

// Names in the log each mail, ticker-tape message of a club or staff member, and headline that
// reached the messages' queues since it last looked, checking each mail's sender and flag on the way.
class MessagesWatch {
public:
    explicit MessagesWatch(StepLog& log) : log(log)
    {
        log.watch = [this] { Look(); };
    }
    ~MessagesWatch() { log.watch = nullptr; }
    MessagesWatch(const MessagesWatch&) = delete;
    MessagesWatch& operator=(const MessagesWatch&) = delete;

    void Look()
    {
        std::vector<const Mail*> fresh;
        for (const auto* list : {&MailManager::MailBox(), &MailManager::PendingMail()})
            for (const auto& mail : *list)
                if (m_seenMails.insert(mail->_mailID).second) fresh.push_back(mail.get());
        std::sort(fresh.begin(), fresh.end(), [](const Mail* a, const Mail* b) { return a->_mailID < b->_mailID; });
        for (const Mail* mail : fresh) {
            if (checkMails) CheckMail(*mail);
            log.Note(MailName(static_cast<int32_t>(mail->_mailType)));
        }
        std::set<const TickerTapeEntry*> queued;
        for (const auto& entry : TickerTapeList::Messages()) {
            queued.insert(entry.get());
            if (m_seenTickers.count(entry.get())) continue;
            // From a club or a staff member: neither a player nor an agent.
            if (entry->playerID < 0 && entry->agent < 0) log.Note(Ticker(static_cast<int32_t>(entry->panelType)));
        }
        m_seenTickers = std::move(queued);
        const std::vector<NewspaperData>* pending = Newspaper::Pending(false);
        // The counts start again when a test empties the queues.
        const int64_t arrived = MessageCounts::headlinesQueued - std::min(m_headlinesSeen, MessageCounts::headlinesQueued);
        m_headlinesSeen = MessageCounts::headlinesQueued;
        if (!pending || arrived <= 0) return;
        const size_t first = pending->size() > static_cast<size_t>(arrived) ? pending->size() - static_cast<size_t>(arrived) : 0;
        for (size_t i = first; i < pending->size(); ++i) {
            lastHeadlineParam1 = (*pending)[i].PendingNewsIntPaperParam1;
            log.Note("Headline:" + std::to_string((*pending)[i].PendingNewsPaperHeadline));
        }
    }

    int32_t LastHeadlineParam1()
    {
        Look();
        return lastHeadlineParam1;
    }
    // Whether each mail's sender and flag are checked as it arrives.
    bool checkMails = true;

private:
    static void CheckMail(const Mail& m)
    {
        const MailType type = m._mailType;
        const auto mailType = static_cast<int32_t>(type);
        // Sponsors, advertisers and campaign reports write through the user's commercial
        // manager, some asking for a reply; computer clubs get none of them.
        if (StaffContractMail(type) && m._playerID < 0) {
            // The staff's own mails come from their agent or, asking about a colleague, the manager.
            const Club* club = World::MyClub();
            const Staff* manager = club ? club->_allStaff[static_cast<size_t>(StaffType::Manager)] : nullptr;
            const bool fromManager = type == MailType::ManagerNewStaffDealRequest ||
                                     type == MailType::ManagerNoNewStaffDealRequest_EmailB;
            if (fromManager) {
                EXPECT_TRUE(manager && m._sender == manager->_name) << mailType;
            } else {
                EXPECT_TRUE(IsAgentName(m._sender)) << mailType << " from " << m._sender;
            }
            EXPECT_GE(m._staffID, 0) << mailType;
            const bool answered = fromManager || type == MailType::PlayerUnhappyNoDeal;
            EXPECT_EQ(m._requiresAction, answered ? -2 : -1) << mailType;
        } else if (PlayerMail(type)) {
            // A player's contract and loan mails come from his agent or a club's manager.
            EXPECT_GE(m._playerID, 0) << mailType;
            EXPECT_TRUE(IsAgentName(m._sender) || IsStaffName(m._sender)) << mailType << " from " << m._sender;
        } else if (type == MailType::YouthPlayerPromoted) {
            // The manager's word, or his assistant's while the user is the manager.
            Club* club = World::MyClub();
            EXPECT_TRUE(club && club->GetStaffMember(StaffType::Manager)) << mailType;
            EXPECT_EQ(m._requiresAction, -2) << mailType;
        } else if (FromCommercialManager(type)) {
            Club* club = World::MyClub();
            EXPECT_NE(club, nullptr) << "commercial mail " << mailType << " without the user's club";
            if (club) {
                // A test club may have had no one in the post when the mail was written: then the
                // mail is at least not the board's.
                const Staff* manager = club->GetStaffMember(StaffType::CommercialManager);
                if (manager && !m._sender.empty()) {
                    EXPECT_EQ(m._sender, manager->_name) << mailType;
                    EXPECT_EQ(m._staffID, manager->_staffID) << mailType;
                } else {
                    EXPECT_NE(m._sender, "The Board") << mailType;
                }
                if (!SeasonAdvertisingMail(type)) {
                    EXPECT_EQ(m._clubID, club->_clubID) << mailType;
                }
            }
            EXPECT_TRUE(m._requiresAction == -1 || m._requiresAction == 0) << mailType;
        } else if (type == MailType::YouthPlayerReleased) {
            // The academy manager writes of each scholar let go; no reply is needed.
            Club* club = World::MyClub();
            const Staff* academyManager = club ? club->GetStaffMember(StaffType::AcademyManager) : nullptr;
            EXPECT_TRUE(academyManager && m._sender == academyManager->_name) << m._sender;
            EXPECT_EQ(m._requiresAction, -2);
        } else {
            EXPECT_EQ(m._sender, "The Board");
            // The board's tax and dividend notices and its word on the manager are the ones that
            // need no reply at all.
            const bool notice = type == MailType::AnnualTaxPaid || type == MailType::AnnualTaxRebate ||
                                type == MailType::Dividends || type == MailType::BoardConfInManager1 ||
                                type == MailType::BoardConfInManager2 || type == MailType::BoardSacksManager;
            EXPECT_EQ(m._requiresAction, notice ? -2 : -1);
        }
    }

    // The mails a staff member's contract raises, in his or his manager's name.
    static bool StaffContractMail(MailType type)
    {
        using enum MailType;
        return type == PlayerUnhappyNoDeal || type == PlayerWantsDeal || type == PlayeDoesntWantDeal ||
               type == PersonRetiring || type == ManagerNewStaffDealRequest || type == ManagerNoNewStaffDealRequest_EmailB;
    }
    // The mails about a player that an agent or a manager writes, not the board.
    static bool PlayerMail(MailType type)
    {
        using enum MailType;
        return type == PlayerUnhappyNoDeal || type == PlayerWantsDeal || type == PersonRetiring ||
               type == ManagerNewPlayerDealRequest || type == ManagerKeyPlayerDealRequest ||
               type == PlayerWantsImprovedContract || type == PlayerWantsToEndCareerWithClub || type == LoanToBuy ||
               type == LoanToBuyOutOfContract;
    }
    static bool IsStaffName(const std::string& name)
    {
        for (const auto& staff : World::StaffList())
            if (staff && staff->_name == name) return true;
        return false;
    }
    static bool IsAgentName(const std::string& name)
    {
        for (int style = 0; style <= 4; ++style)
            if (name == Utils::GetAgentName(style, false)) return true;
        return false;
    }
    // The mails the day loop sends in the commercial manager's name.
    static bool FromCommercialManager(MailType type)
    {
        using enum MailType;
        static const std::set<MailType> types = {
            SponsorshipExpired,      SponsorNoRenewal,      SponsorRenewal,        SponsorOfferGood,
            SponsorOfferNotGood,     SponsorOfferFinal,     AdvertisingEmailGreat, AdvertisingEmailGood,
            AdvertisingEmailBad,     AdvertisingOffer,      AdvertisingSpaceAvailable, PremiumAdvertisingOffer,
            NamingRightsOffer,       CommManagerAgreesAdvertisingOffer, CampaignReport};
        return types.count(type) > 0;
    }
    // The season's advertising outlook names no club.
    static bool SeasonAdvertisingMail(MailType type)
    {
        return type == MailType::AdvertisingEmailGreat || type == MailType::AdvertisingEmailGood ||
               type == MailType::AdvertisingEmailBad;
    }

    StepLog& log;
    int32_t lastHeadlineParam1 = -1;
    std::set<uint32_t> m_seenMails;
    std::set<const TickerTapeEntry*> m_seenTickers;
    int64_t m_headlinesSeen = 0;
};


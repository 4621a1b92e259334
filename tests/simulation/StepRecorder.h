#pragma once

#include "model/Club.h"
#include "model/MailType.h"
#include "model/Mailbox.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"

#include <gtest/gtest.h>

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
        ++calls[name];
        sequence.push_back(name);
        if (auto it = actions.find(name); it != actions.end()) it->second();
    }
    void Clear()
    {
        calls.clear();
        sequence.clear();
    }
    // Whether the names happened in this order (others may come between them).
    bool InOrder(const std::vector<std::string>& names) const
    {
        size_t next = 0;
        for (const std::string& name : sequence)
            if (next < names.size() && name == names[next]) ++next;
        return next == names.size();
    }
    int Count(const std::string& name) const
    {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }
    std::map<std::string, int> calls;
    std::vector<std::string> sequence;
    std::map<std::string, std::function<void()>> actions;
};

// Log names of the kinds the loop posts.
inline std::string Mail(int32_t type)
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
        if (const auto* ticker = std::get_if<ScreenRequest::TickerTape>(&request)) {
            if (ticker->subject == ScreenRequest::TickerSubject::Club || ticker->subject == ScreenRequest::TickerSubject::Staff)
                log.Hit(Ticker(ticker->panelType));
        } else if (std::holds_alternative<ScreenRequest::NotifiedSave>(request)) {
            log.Hit("DoNotifiedSave");
            savePending = holdSaves;
        } else if (const auto* panel = std::get_if<ScreenRequest::ShowPanel>(&request)) {
            if (panel->panel == ScreenRequest::Panel::Awards) log.Hit("ShowAwardsPanel");
        } else if (const auto* warning = std::get_if<ScreenRequest::Warning>(&request)) {
            log.Hit("Warning:" + warning->text);
        } else if (const auto* load = std::get_if<ScreenRequest::LoadScene>(&request)) {
            log.Hit("LoadScene:" + std::to_string(static_cast<int>(load->scene)));
        } else if (const auto* mail = std::get_if<ScreenRequest::Mail>(&request)) {
            const auto type = static_cast<MailType>(mail->mailType);
            // Sponsors, advertisers and campaign reports write through the user's commercial
            // manager, some asking for a reply; computer clubs get none of them.
            if (StaffContractMail(type) && mail->playerID < 0) {
                // The staff's own mails come from their agent or, asking about a colleague, the manager.
                const Club* club = World::MyClub();
                const Staff* manager = club ? club->_allStaff[static_cast<size_t>(StaffType::Manager)] : nullptr;
                const bool fromManager = type == MailType::ManagerNewStaffDealRequest ||
                                         type == MailType::ManagerNoNewStaffDealRequest_EmailB;
                if (fromManager) {
                    EXPECT_TRUE(manager && mail->sender == manager->_name) << mail->mailType;
                } else {
                    EXPECT_TRUE(IsAgentName(mail->sender)) << mail->mailType << " from " << mail->sender;
                }
                EXPECT_GE(mail->staffID, 0) << mail->mailType;
                const bool answered = fromManager || type == MailType::PlayerUnhappyNoDeal;
                EXPECT_EQ(mail->actionFlag, answered ? -2 : -1) << mail->mailType;
            } else if (PlayerMail(type)) {
                // A player's contract and loan mails come from his agent or a club's manager.
                EXPECT_GE(mail->playerID, 0) << mail->mailType;
                EXPECT_TRUE(IsAgentName(mail->sender) || IsStaffName(mail->sender)) << mail->mailType << " from " << mail->sender;
            } else if (type == MailType::YouthPlayerPromoted) {
                // The manager's word, or his assistant's while the user is the manager.
                Club* club = World::MyClub();
                EXPECT_TRUE(club && club->GetStaffMember(StaffType::Manager)) << mail->mailType;
                EXPECT_EQ(mail->actionFlag, -2) << mail->mailType;
            } else if (FromCommercialManager(type)) {
                Club* club = World::MyClub();
                EXPECT_NE(club, nullptr) << "commercial mail " << mail->mailType << " without the user's club";
                if (club) {
                    // A test club may have no one in the post: then the mail is at least not the board's.
                    if (const Staff* manager = club->GetStaffMember(StaffType::CommercialManager)) {
                        EXPECT_EQ(mail->sender, manager->_name) << mail->mailType;
                        EXPECT_EQ(mail->staffID, manager->_staffID) << mail->mailType;
                    } else {
                        EXPECT_NE(mail->sender, "The Board") << mail->mailType;
                    }
                    if (!SeasonAdvertisingMail(type)) {
                        EXPECT_EQ(mail->clubID, club->_clubID) << mail->mailType;
                    }
                }
                EXPECT_TRUE(mail->actionFlag == -1 || mail->actionFlag == 0) << mail->mailType;
            } else if (type == MailType::YouthPlayerReleased) {
                // The academy manager writes of each scholar let go; no reply is needed.
                Club* club = World::MyClub();
                const Staff* academyManager = club ? club->GetStaffMember(StaffType::AcademyManager) : nullptr;
                EXPECT_TRUE(academyManager && mail->sender == academyManager->_name) << mail->sender;
                EXPECT_EQ(mail->actionFlag, -2);
            } else {
                EXPECT_EQ(mail->sender, "The Board");
                // The board's tax and dividend notices and its word on the manager are the ones that
                // need no reply at all.
                const bool notice = type == MailType::AnnualTaxPaid || type == MailType::AnnualTaxRebate ||
                                    type == MailType::Dividends || type == MailType::BoardConfInManager1 ||
                                    type == MailType::BoardConfInManager2 || type == MailType::BoardSacksManager;
                EXPECT_EQ(mail->actionFlag, notice ? -2 : -1);
            }
            log.Hit(Mail(mail->mailType));
        } else if (const auto* headline = std::get_if<ScreenRequest::Headline>(&request)) {
            lastHeadlineParam1 = headline->intparam1;
            log.Hit("Headline:" + std::to_string(headline->headline));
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
    bool holdSaves = false;
    bool savePending = false;
    bool stripActive = false;
    int32_t lastHeadlineParam1 = -1;
    // Every request served, in order.
    std::vector<ScreenRequestVariant> served;
};

class RecordingMessages : public Mailbox {
public:
    explicit RecordingMessages(StepLog& log) : log(log) {}
    bool MailManagerAnyMailAwaitingAnswer() override { return mailAwaitingAnswer; }
    // Kept apart from the log: the calendar tests compare the log's sequence whole.
    void MailManagerAdvanceDate(int days) override { mailDays.push_back(days); }
    // Kept apart from the log as well: the pending pre-match questions, in order.
    void MatchDayPrePressConferenceSetPendingPreMatchQuestion(int32_t question, int32_t) override
    {
        pressQuestions.push_back(question);
    }
    std::vector<int32_t> pressQuestions;
    // The mails cleared for a staff role: (mail type, role).
    void MailManagerClearMailForRole(int32_t mailType, int32_t role) override { clearedForRole.emplace_back(mailType, role); }
    std::vector<std::pair<int32_t, int32_t>> clearedForRole;
    // The pending headlines dropped, by kind.
    void NewspaperClearNewspaperHeadline(int32_t headline) override { clearedHeadlines.push_back(headline); }
    std::vector<int32_t> clearedHeadlines;

    StepLog& log;
    bool mailAwaitingAnswer = false;
    // The days each call of the mail's date advance moved it by.
    std::vector<int> mailDays;
};


#pragma once

#include "model/CompetitionsLink.h"
#include "model/MarketsLink.h"
#include "model/MatchLink.h"
#include "model/MediaLink.h"
#include "model/MessagesLink.h"
#include "model/OnlineLink.h"
#include "model/ScreenRequests.h"
#include "simulation/GameMessageIds.h"
#include "simulation/ModelSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Counts the calls the day loop makes into the parts around it, by name ("Mail:MonthlyAwards",
// "Ticker:LoanWatch"), and lets a test act when a chosen call happens.
class StepLog {
public:
    void Hit(const std::string& name)
    {
        ++calls[name];
        if (auto it = actions.find(name); it != actions.end()) it->second();
    }
    int Count(const std::string& name) const
    {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }
    std::map<std::string, int> calls;
    std::map<std::string, std::function<void()>> actions;
};

// Log names of the kinds the loop posts.
inline std::string Mail(int32_t type)
{
    static const std::map<int32_t, std::string> names = {
        {MailType::TransferWindowOpenSummer, "TransferWindowOpenSummer"},
        {MailType::TransferWindowOpenWinter, "TransferWindowOpenWinter"},
        {MailType::TransferWindowClosing, "TransferWindowClosing"},
        {MailType::TransferWindowClosed, "TransferWindowClosed"},
        {MailType::EndOfYearFinance, "EndOfYearFinance"},
        {MailType::MonthlyAwards, "MonthlyAwards"},
    };
    auto it = names.find(type);
    return "Mail:" + (it == names.end() ? std::to_string(type) : it->second);
}

inline std::string Ticker(int32_t type)
{
    using namespace TickerTapePanelType;
    static const std::map<int32_t, std::string> names = {
        {ManagersSquadReport, "ManagersSquadReport"},
        {ScoutRequestInfo, "ScoutRequestInfo"},
        {FriendlyGameSelect, "FriendlyGameSelect"},
        {ManagerNotImpressedWithSquadInvestment, "ManagerNotImpressedWithSquadInvestment"},
        {ManagerQuitsNoInvestmentAndBehindTarget, "ManagerQuitsNoInvestmentAndBehindTarget"},
        {ManagerImpressedWithRecruitment, "ManagerImpressedWithRecruitment"},
        {LoanWatch, "LoanWatch"},
    };
    auto it = names.find(type);
    return "Ticker:" + (it == names.end() ? std::to_string(type) : it->second);
}

class RecordingModel : public ModelSteps {
public:
    explicit RecordingModel(StepLog& log) : log(log) {}
    void ClubStartOfSeasonContractsUpdate(Club&) override { log.Hit("ClubStartOfSeasonContractsUpdate"); }
    void ClubMonthlyUpdate(Club&) override { log.Hit("ClubMonthlyUpdate"); }
    void ClubWeeklyUpdate(Club&) override { log.Hit("ClubWeeklyUpdate"); }
    void ClubDailyUpdate(Club&, int) override { log.Hit("ClubDailyUpdate"); }
    void ClubEndOfYearUpdate(Club&) override { log.Hit("ClubEndOfYearUpdate"); }
    void ClubAwardFinalTvMoney(Club&) override { log.Hit("ClubAwardFinalTvMoney"); }
    void PlayerApplyGrowth(Player&) override { log.Hit("PlayerApplyGrowth"); }
    void PlayerNewSeason(Player&) override { log.Hit("PlayerNewSeason"); }
    std::pair<int, int> ClubGetGoalsScoredAndConceededThisSeason(const Club&) override { return goals; }
    int ClubGetExpectedFinishLowerBound(const Club&) override { return expectedFinishLowerBound; }
    int StaffGetRemainingContractMonths(const Staff&) override { return contractMonths; }
    void PlayerFreeAgentRetirementCheck(Player&, bool overPopulated) override
    {
        log.Hit(overPopulated ? "FreeAgentCheck:crowded" : "FreeAgentCheck");
    }
    void UtilsUpdateAllAgentsConfidenceInYou() override { log.Hit("UtilsUpdateAllAgentsConfidenceInYou"); }
    void FanbaseCampaignControllerDailyUpdate(TRVUser&, Club*) override { log.Hit("FanbaseDaily"); }

    StepLog& log;
    std::pair<int, int> goals{0, 0};
    int expectedFinishLowerBound = 0;
    int contractMonths = 12;
};

class RecordingMarkets : public MarketsLink {
public:
    explicit RecordingMarkets(StepLog& log) : log(log) {}
    void TransferMarketReset() override { log.Hit("TransferMarketReset"); }
    void TransferMarketTransferWindowUpdate() override { log.Hit("TransferMarketTransferWindowUpdate"); }
    void TransferMarketWipeSearches() override { log.Hit("TransferMarketWipeSearches"); }
    void StaffTransferMarketProcessSearches() override { log.Hit("StaffTransferMarketProcessSearches"); }
    std::optional<std::vector<int32_t>> TransferMarketGetTransferHistoryDestinations() override { return history; }

    StepLog& log;
    std::optional<std::vector<int32_t>> history = std::vector<int32_t>{};
};

// The screens: every request the day loop posts, by kind.
class RecordingUi : public ScreenRequestServer {
public:
    explicit RecordingUi(StepLog& log) : log(log) {}
    void Serve(const ScreenRequestVariant& request) override
    {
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
            EXPECT_EQ(mail->sender, "The Board");
            EXPECT_EQ(mail->actionFlag, -1);
            log.Hit(Mail(mail->mailType));
        } else if (const auto* headline = std::get_if<ScreenRequest::Headline>(&request)) {
            lastHeadlineParam1 = headline->intparam1;
            log.Hit("Headline:" + std::to_string(headline->headline));
        }
    }
    bool NotifiedSavePending() override { return savePending; }
    bool CalendarStripActive() override { return stripActive; }

    StepLog& log;
    bool holdSaves = false;
    bool savePending = false;
    bool stripActive = false;
    int32_t lastHeadlineParam1 = -1;
};

class RecordingMessages : public MessagesLink {
public:
    explicit RecordingMessages(StepLog& log) : log(log) {}
    bool MailManagerAnyMailAwaitingAnswer() override { return mailAwaitingAnswer; }

    StepLog& log;
    bool mailAwaitingAnswer = false;
};

class RecordingMedia : public MediaLink {
public:
    explicit RecordingMedia(StepLog& log) : log(log) {}
    void ClubCheckTrainingFocus(Club*, Fixture*) override { log.Hit("ClubCheckTrainingFocus"); }

    StepLog& log;
};

class RecordingOnline : public OnlineLink {
public:
    explicit RecordingOnline(StepLog& log) : log(log) {}
    void RewardsListNewReward(int32_t type, int) override { log.Hit("Reward:" + std::to_string(type)); }
    void AchievementManagerUnlockAchievement(int32_t achievement) override
    {
        log.Hit("Achievement:" + std::to_string(achievement));
    }

    StepLog& log;
};

class RecordingCompetitions : public CompetitionsLink {
public:
    explicit RecordingCompetitions(StepLog& log) : log(log) {}
    void CompetitionManagerCheckInternationalSchedule(const host::Date&) override { log.Hit("CheckInternationalSchedule"); }

    StepLog& log;
};

#pragma once

#include "model/CompetitionsLink.h"
#include "model/MarketsLink.h"
#include "model/MatchLink.h"
#include "model/MediaLink.h"
#include "model/MessagesLink.h"
#include "model/OnlineLink.h"
#include "model/UiLink.h"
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

class RecordingUi : public UiLink {
public:
    explicit RecordingUi(StepLog& log) : log(log) {}
    bool PanelManagerExists() override { return true; }
    void PanelManagerShowTickerTapeMessageClub(Club*, int32_t type, const std::string&, const std::string&, int, int,
                                               int, int) override
    {
        log.Hit(Ticker(type));
    }
    void PanelManagerShowTickerTapeMessageStaff(Staff*, int32_t type, const std::string&, const std::string&, int, int,
                                                int, int) override
    {
        log.Hit(Ticker(type));
    }
    void PanelManagerDoNotifiedSave() override
    {
        log.Hit("DoNotifiedSave");
        savePending = holdSaves;
    }
    bool PanelManagerIsNotifiedSavePending() override { return savePending; }
    void PanelManagerShowAwardsPanel(bool) override { log.Hit("ShowAwardsPanel"); }
    void PanelManagerShowWarning(const std::string&, const std::string& text) override { log.Hit("Warning:" + text); }
    void LoadingSceneSetNextScene(int scene) override { log.Hit("LoadScene:" + std::to_string(scene)); }
    bool CalendarDisplayIsActive() override { return stripActive; }

    StepLog& log;
    bool holdSaves = false;
    bool savePending = false;
    bool stripActive = false;
};

class RecordingMessages : public MessagesLink {
public:
    explicit RecordingMessages(StepLog& log) : log(log) {}
    void MailManagerAddMail(int32_t type, const std::string& sender, int32_t, int32_t, int32_t actionFlag, Player*,
                            Staff*, Club*, int32_t, const std::string&, int32_t, int32_t, int32_t, int32_t) override
    {
        EXPECT_EQ(sender, "The Board");
        EXPECT_EQ(actionFlag, -1);
        log.Hit(Mail(type));
    }
    bool MailManagerAnyMailAwaitingAnswer() override { return mailAwaitingAnswer; }

    StepLog& log;
    bool mailAwaitingAnswer = false;
};

class RecordingMedia : public MediaLink {
public:
    explicit RecordingMedia(StepLog& log) : log(log) {}
    void ClubCheckTrainingFocus(Club*, Fixture*) override { log.Hit("ClubCheckTrainingFocus"); }
    void NewspaperSetPendingNewspaper(int32_t headline, int32_t param1, const std::string&, int32_t, int32_t,
                                      int32_t) override
    {
        lastParam1 = param1;
        log.Hit("Headline:" + std::to_string(headline));
    }

    StepLog& log;
    int32_t lastParam1 = -1;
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

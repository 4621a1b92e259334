#include "simulation/CareerRecorders.h"

#include "markets/transfers/TransferMarket.h"
#include "model/Achievement.h"
#include "model/Utils.h"
#include "support/WorldBuilder.h"

#include <string>

namespace {

class SetClubTest : public CareerWorld {
protected:
    void SetUp() override
    {
        CareerWorld::SetUp();
        old = &AddClub(Country::England, 1, 60);
        next = &AddClub(Country::England, 1, 70);
        other = &AddClub(Country::England, 1, 50);
        AddLeague({old, next, other});
        DateManager::SetDate({2020, 9, 12});
        SetMyClub(*old);
        SetUserRating(70);
        controller = &CreateController();
        user()._currentClubRecords = TRVUser::ClubRecord();
        user()._currentClubRecords->_clubID = old->_clubID;
        user()._currentClubRecords->_startDate = "7/1/2019";
        user()._playerClubRecords.emplace();
        user()._currentManagerRecords = TRVUser::ClubRecord();
    }

    // Everything a job leaves behind in the user record, set to what a new job must undo.
    void DirtyTheJob()
    {
        // Word of the old job in the inbox and on the ticker tape.
        MailManager::AddMail(MailType::TVMoney, "The Board", 7, 2, -2);
        TickerTapeList::NewMessage(1, TickerTapePanelType::AgentRenewal, "Decline", "Accept", 3);
        TRVUser& u = user();
        u.ForceManagerToMatchYourPlayStyle = 1;
        u.ForceCoachToMatchYourPlayStyle = 1;
        u.RelegatedLastSeason = true;
        u.U23OpponentClubID = 7;
        u.reviewScoreOneYearAgo = 3;
        u.reviewScoreTwoYearsAgo = 4;
        u.upgradesThisSeason.fill(true);
        u.loanOffers.push_back({});
        u.loanedPlayerData.push_back({});
        u.gatePrice = 120;
        u.userMoraleData.BoardMorale(20.0f);
        u.userMoraleData.agentConfidenceInYou.fill(20.0f);
        u.userMessageData.NumberWageBudgetRequests = 2;
        u.campaignController.lastMonthsFanbase = 1;
        u.targets.targets[0] = TargetsController::TargetType::WageBill;
        u.currentAgent = 0;
        // The market's word on the old job: a move in the user's history, the manager's open request.
        TransferMarket::transferHistory.emplace_back();
        TransferMarket::_currentManagerRequest.playerID = 1;
    }

    Club* old = nullptr;
    Club* next = nullptr;
    Club* other = nullptr;
    GameController* controller = nullptr;
};

TEST_F(SetClubTest, TakingAClubClosesTheOldJobAndOpensTheNewOne)
{
    Player& leaving = AddPlayer(old);
    leaving._morale = 10.0f;
    Staff& oldManager = AddStaff(*old, StaffType::Manager, 60);
    oldManager._name = "Old Boss";
    user()._currentManagerRecords->_played = 10;
    user()._currentManagerRecords->_points = 25;
    Player& arriving = AddPlayer(next);
    arriving._totalMatchesPlayedForClub = 5;
    Staff& coach = AddStaff(*next, StaffType::Coach, 60);
    coach._morale = 60.0f;
    next->_fanbase = 123456;
    DirtyTheJob();
    // No agent's boost on his rating of 70.
    user().currentAgent = -1;
    Staff* newBoss = next->GetStaffMember(StaffType::Manager);
    ASSERT_NE(newBoss, nullptr);
    const float newBossMorale = newBoss->_morale;

    next->_boardType = 2;
    next->_expectedRank = 4;

    controller->SetClub(next, false, false, false);
    const TRVUser& u = user();

    // The old job ends: its squad's mood is reset and its manager's spell is weighed for the records,
    // before the records are archived.
    EXPECT_GE(leaving._morale, 70.0f);
    EXPECT_LE(leaving._morale, 80.0f);
    ASSERT_EQ(u._playerClubRecords->size(), 1u);
    const TRVUser::ClubRecord& archived = u._playerClubRecords->back();
    EXPECT_EQ(archived._clubID, old->_clubID);
    EXPECT_EQ(archived._endDate, "9/12/2020");
    EXPECT_EQ(archived.mostSuccessfulManagerName, "Old Boss");
    EXPECT_EQ(u._currentClubRecords->_clubID, next->_clubID);
    EXPECT_EQ(u._currentClubRecords->_startDate, "9/12/2020");

    // The new job.
    EXPECT_EQ(controller->GetMyClub(), next);
    EXPECT_EQ(World::MyClub(), next);
    EXPECT_EQ(u._club, next->_clubID);
    EXPECT_EQ(u.CustomClub, TRVUser::NoCustomClub);
    EXPECT_FALSE(u.playingAnyClubMode);
    EXPECT_FALSE(u.PlayingInManagerRole);
    EXPECT_EQ(u.contractExpiry, 2022);
    EXPECT_EQ(u.monthlyWage, next->GetMonthlyWageCalc());
    EXPECT_EQ(u.winBonus, next->GetWinBonusCalc());
    EXPECT_EQ(u.hitTargetBonus, next->GetHitTargetBonusCalc());
    EXPECT_FALSE(controller->IsMatchDay());
    // The new board sets its season's targets at once, the old club's gone; the advertising round
    // waits for the season's start in June.
    int leagueTargets = 0;
    for (size_t i = 0; i < u.targets.targets.size(); ++i) {
        if (u.targets.targets[i] != TargetsController::TargetType::LeagueTarget) continue;
        ++leagueTargets;
        EXPECT_EQ(u.targets.targetValues[i], 4);
    }
    EXPECT_EQ(leagueTargets, 1);
    EXPECT_EQ(inbox.MailsOf(MailType::AdvertisingEmailGreat).size() + inbox.MailsOf(MailType::AdvertisingEmailGood).size() +
                  inbox.MailsOf(MailType::AdvertisingEmailBad).size(),
              0u);

    // Nothing of the old job is left in the record.
    EXPECT_EQ(u.ForceManagerToMatchYourPlayStyle, 0);
    EXPECT_EQ(u.ForceCoachToMatchYourPlayStyle, 0);
    EXPECT_FALSE(u.RelegatedLastSeason);
    EXPECT_EQ(u.U23OpponentClubID, -1);
    EXPECT_EQ(u.reviewScoreOneYearAgo, 0);
    EXPECT_EQ(u.reviewScoreTwoYearsAgo, 0);
    for (bool upgraded : u.upgradesThisSeason) EXPECT_FALSE(upgraded);
    EXPECT_TRUE(u.loanOffers.empty());
    EXPECT_TRUE(u.loanedPlayerData.empty());
    EXPECT_EQ(u.gatePrice, 100);
    EXPECT_FLOAT_EQ(u.userMoraleData.BoardMorale(), 75.0f);
    for (float confidence : u.userMoraleData.agentConfidenceInYou) EXPECT_FLOAT_EQ(confidence, 70.0f);
    EXPECT_EQ(u.userMessageData.NumberWageBudgetRequests, 0);
    EXPECT_EQ(u.campaignController.lastMonthsFanbase, 123456);

    // The new club's people judge the manager by his rating against the club's (70 against 70).
    EXPECT_EQ(u.userMessageData.SquadRatingAtStartOfTransferWindow, 70);
    EXPECT_FLOAT_EQ(u.userMoraleData.FansConfidenceInYou(), 75.0f);
    EXPECT_FLOAT_EQ(coach._morale, 60.0f);
    EXPECT_EQ(arriving._totalMatchesPlayedForClub, 0);

    // A full academy, and the hub of the new club.
    int scholars = 0;
    for (const auto& player : World::Players()) scholars += player->_clubID < -9 ? 1 : 0;
    EXPECT_EQ(scholars, 16);
    EXPECT_TRUE(inbox.MailsOf(MailType::TVMoney).empty()) << "the old job's mail goes, pending or not";
    EXPECT_TRUE(TickerMessagesOfKind(TickerTapePanelType::AgentRenewal).empty());
    EXPECT_TRUE(log.InOrder({
                             "LoadScene:" + std::to_string(static_cast<int>(SceneID::Hub)), "JobsUpdated"}));
    EXPECT_TRUE(TransferMarket::transferHistory.empty());
    EXPECT_FALSE(TransferMarket::IsManagerReqActive());
    EXPECT_FLOAT_EQ(newBoss->_morale, newBossMorale) << "the old request is dropped without a word on his mood";
    // A job taken today is too new for the agent's offers.
    EXPECT_TRUE(inbox.MailsOf(MailType::AgentJobOffer).empty());
    EXPECT_FALSE(services.Unlocked(Achievement::ManageClubInDifferentCountry));
    EXPECT_FALSE(controller->IsAdvancing());
}

// Leaving with no club to go to: the same resets, then the day runs to its end and the jobs screen
// opens; the fresh vacancies come before the agent's offers. Also when no club was held.
TEST_F(SetClubTest, LeavingRunsTheResetsAndOpensTheJobsScreen)
{
    // Enough clubs for the twelve vacancies and for the agent besides.
    std::vector<Club*> lower;
    for (int i = 0; i < 16; ++i) lower.push_back(&AddClub(Country::England, 2, 55));
    AddLeague(lower, Country::England, 2);
    // Sacked from a club, then leaving again while out of work.
    for (bool hadClub : {true, false}) {
        SCOPED_TRACE(hadClub);
        log.Clear();
        inbox.Clear();
        ui.served.clear();
        EmptyMessageQueues();
        DirtyTheJob();
        user().SetFiredFromJob(hadClub);
        user().contractExpiry = 2021;
        user()._currentClubRecords->_clubID = hadClub ? old->_clubID : -1;
        const size_t archivedBefore = user()._playerClubRecords->size();

        controller->SetClub(nullptr, false, false, false);
        const TRVUser& u = user();
        EXPECT_EQ(controller->GetMyClub(), nullptr);
        EXPECT_EQ(u._club, TRVUser::Unemployed);
        EXPECT_EQ(u.contractExpiry, 2021) << "no contract without a club";
        EXPECT_EQ(u._playerClubRecords->size(), archivedBefore + (hadClub ? 1 : 0));
        EXPECT_EQ(u._currentClubRecords->_clubID, -1);
        EXPECT_TRUE(u.loanOffers.empty());
        EXPECT_EQ(u.U23OpponentClubID, -1);
        EXPECT_EQ(u.gatePrice, 100);
        EXPECT_EQ(u.campaignController.lastMonthsFanbase, 0);
        // The agents keep their view of him until he takes a club.
        for (float confidence : u.userMoraleData.agentConfidenceInYou) EXPECT_FLOAT_EQ(confidence, 20.0f);

        EXPECT_TRUE(controller->IsAdvancing());
        EXPECT_TRUE(controller->_haltAdvancement);
        bool jobsScreen = false;
        for (const ScreenRequestVariant& request : ui.served) {
            EXPECT_FALSE(std::holds_alternative<ScreenRequest::LoadScene>(request));
            if (const auto* panel = std::get_if<ScreenRequest::ShowPanel>(&request))
                jobsScreen = jobsScreen || (panel->panel == ScreenRequest::Panel::JobScreen && panel->flag == hadClub);
        }
        EXPECT_TRUE(jobsScreen) << "the jobs screen with the agent's word for a sacked manager";
        EXPECT_TRUE(inbox.MailsOf(MailType::TVMoney).empty()) << "the old job's mail goes, pending or not";
        EXPECT_TRUE(TickerMessagesOfKind(TickerTapePanelType::AgentRenewal).empty());
        EXPECT_TRUE(log.InOrder({"JobsUpdated", MailName(static_cast<int32_t>(MailType::AgentJobOffer))}));
        EXPECT_TRUE(TransferMarket::transferHistory.empty());
        for (const PostedMail& mail : inbox.MailsOf(MailType::AgentJobOffer))
            EXPECT_EQ(mail.sender, Utils::GetAgentName(1, false));
        ASSERT_TRUE(RunUntilStopped());
    }
}

TEST_F(SetClubTest, TheContractRunsByTheMonthAndTheKindOfJob)
{
    struct Case {
        int month;
        bool customClub;
        bool anyClubMode;
        int years;
    };
    const Case cases[] = {
        {11, false, false, 3}, {12, false, false, 3}, {10, false, false, 2}, {1, false, false, 2},
        {7, true, false, 100}, {11, true, false, 100}, {11, false, true, 1}, {3, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " founded " << c.customClub << " any club " << c.anyClubMode);
        DateManager::SetDate({2021, c.month, 10});
        user().AnyClubModePurchased = true;
        controller->SetClub(next, c.customClub, c.anyClubMode, false);
        const TRVUser& u = user();
        EXPECT_EQ(u.contractExpiry, 2021 + c.years);
        EXPECT_EQ(u.CustomClub, c.customClub ? next->_clubID : TRVUser::NoCustomClub);
        EXPECT_EQ(u.playingAnyClubMode, c.anyClubMode);
        EXPECT_EQ(u.AnyClubModePurchased, !c.anyClubMode) << "a job in any-club mode uses the purchase up";
        EXPECT_EQ(u.monthlyWage, c.anyClubMode ? 0 : next->GetMonthlyWageCalc());
        EXPECT_EQ(u.winBonus, c.anyClubMode ? 0 : next->GetWinBonusCalc());
        EXPECT_EQ(u.hitTargetBonus, next->GetHitTargetBonusCalc());
    }
}

// The gap between the user's rating and the club's moves the fans', the board's, the staff's and
// the squad's view of him, never beyond 45 to 85.
TEST_F(SetClubTest, ANewClubsConfidenceStaysWithinItsBand)
{
    Staff& coach = AddStaff(*next, StaffType::Coach, 60);
    Player& player = AddPlayer(next);
    struct Case {
        int userRating;
        int clubRating;
        float confidence;
        float staffMorale;
    };
    const Case cases[] = {{30, 90, 45.0f, 45.0f}, {90, 30, 85.0f, 85.0f}, {75, 70, 80.0f, 65.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userRating - c.clubRating);
        next->_clubRating = c.clubRating;
        // Back at the old club first: leaving a club resets its squad's morale. The move there
        // costs reputation, so the rating is set after it.
        controller->SetClub(old, false, false, false);
        SetUserRating(c.userRating);
        coach._morale = 60.0f;
        player._morale = 60.0f;
        controller->SetClub(next, false, false, false);
        EXPECT_FLOAT_EQ(user().userMoraleData.FansConfidenceInYou(), c.confidence);
        EXPECT_FLOAT_EQ(user().userMoraleData.BoardConfidenceInYou(), c.confidence);
        EXPECT_FLOAT_EQ(coach._morale, c.staffMorale);
        EXPECT_FLOAT_EQ(player._morale, c.staffMorale) << "the squad, not only in any-club mode";
    }
}

TEST_F(SetClubTest, ManagingInAnotherCountryIsAnAchievement)
{
    Club& abroad = AddClub(Country::France, 1, 60);
    controller->SetClub(&abroad, false, false, false);
    EXPECT_TRUE(services.Unlocked(Achievement::ManageClubInDifferentCountry));
}

} // namespace

/*
 * Checks the rules that move the morale of staff and players and the confidence of fans and board,
 * and the messages those rules send. Most tests start from a club in the fixture where morale and
 * confidence stand at 60, call one MoraleManager rule and compare the new values, the queued
 * mails, tickers and headlines, and the pending press question. Two effects recur in the numbers:
 * a gain is capped at 15 above the manager's morale, and the part of a change leading away from
 * the band 25 to 75 is divided by 3.5. Week marks in the user's message data keep messages from
 * repeating, so tests set or reset them between steps.
 */
#include "host/core/Random.h"
#include "media/MatchDayPrePressConference.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/TickerTapePanelType.h"
#include "services/StoreManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SimulationWorld.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

// What the morale rules left in the messages' queues and the press conference.
struct MoraleRecorder {
    static std::vector<PostedMail> Mails() { return PostedMails(); }
    static std::vector<QueuedTicker> Tickers() { return QueuedTickers(); }
    static std::vector<int32_t> Headlines()
    {
        std::vector<int32_t> kinds;
        for (const PendingHeadline& headline : PendingHeadlineRecords()) kinds.push_back(headline.headline);
        return kinds;
    }
    // The pending pre-match question, none when nothing is pending.
    static std::vector<int32_t> Questions()
    {
        const PreConferenceType question = MatchDayPrePressConference::PendingQuestion();
        if (question == PreConferenceType::None) return {};
        // A question pending here must carry no parameter, so the check runs wherever a test reads
        // the questions.
        EXPECT_EQ(MatchDayPrePressConference::PendingParam(), -1);
        return {static_cast<int32_t>(question)};
    }
    static int Tickers(TickerTapePanelType type) { return static_cast<int>(TickerMessagesOfKind(type).size()); }
    static int Mails(MailType type) { return static_cast<int>(MailsOfType(type).size()); }
    // Empties the queues and the pending question only. Week marks and warning stages stay, which
    // lets a test clear the messages and still check that a repeat is held back.
    static void Clear()
    {
        EmptyMessageQueues();
        if (TRVUser* user = World::CurrentUser()) user->userMessageData.PendingPreMatchQuestion = 0;
    }
};

} // namespace

class MoraleManagerTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        // The base sets up the user first; the lines below write to his records and message data.
        SimulationWorld::SetUp();
        MoraleRecorder::Clear();
        club = &AddClub(Country::England, 1, 60);
        club->_boardStyle = 3;
        SetMyClub(*club);
        World::SetMyClub(club);
        manager = &AddStaff(*club, StaffType::Manager, 60);
        manager->_morale = 60.0f;
        assistant = &AddStaff(*club, StaffType::AssistantManager, 60);
        assistant->_morale = 60.0f;
        user()._currentClubRecords = TRVUser::ClubRecord();
        // By 12 October 2021 this is 492 days in the job, long enough for the board to act against
        // him. Tests on a short spell write an earlier or later date into this record.
        user()._currentClubRecords->_startDate = "2020-06-07";
        DateManager::SetDate(host::Date(2021, 10, 12));
        SetAllConfidence(60.0f);
    }

    // Writes the values directly instead of through the update rules, so no warning or sacking is
    // expected from it.
    void SetAllConfidence(float value)
    {
        UserMoraleData& data = user().userMoraleData;
        data.FansConfidenceInYou(value);
        data.FansConfidenceInManager(value);
        data.BoardConfidenceInYou(value);
        data.BoardConfidenceInFinances(value);
        data.BoardConfidenceInManager(value);
    }

    Player& AddSquadPlayer(float morale)
    {
        Player& player = AddPlayer(club);
        player._morale = morale;
        return player;
    }

    UserMoraleData& confidence() { return user().userMoraleData; }
    UserMessageData& flags() { return user().userMessageData; }

    MoraleRecorder recorder;
    Club* club = nullptr;
    Staff* manager = nullptr;
    Staff* assistant = nullptr;
};

TEST(MoraleDamping, OnlyTheStretchAwayFromTheBandIsSlowed)
{
    struct Case {
        float current, change, expected;
    };
    // The band runs from 25 to 75. A change is split at the edge: from 30, a loss of 10 takes 5 in
    // full down to 25 and the other 5 divided by 3.5. Moving towards the band is never slowed, so
    // 10 + 80 counts 65 in full up to 75 and slows only the last 15.
    const Case cases[] = {
        {20, -6, -6 / 3.5f},           // below the band, moving away
        {30, -10, -5 - 5 / 3.5f},      // crossing the lower edge
        {10, 0, 0},                    // no change is no change
        {10, 1, 1},                    // towards the band from below
        {90, 0, 0},
        {90, -5, -5},                  // towards the band from above
        {50, 50, 25 + 25 / 3.5f},      // the morale camp's manager: to 82.14
        {70, 27.142857f, 5 + 22.142857f / 3.5f}, // the camp's player: +11.33
        {80, 10, 10 / 3.5f},
        {50, -10, -10},
        {10, 80, 65 + 15 / 3.5f},      // across the whole band
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MoraleManager::GetAdjustedMoraleChange(c.current, c.change), c.expected, 1e-3f)
            << c.current << " / " << c.change;
    EXPECT_NEAR(50 + MoraleManager::GetAdjustedMoraleChange(50, 50), 82.14f, 0.01f);
    EXPECT_NEAR(MoraleManager::GetAdjustedMoraleChange(70, 27.14f), 11.33f, 0.01f);
}

TEST_F(MoraleManagerTest, TheObjectPersistsOnceWithTheDefaultWindows)
{
    CreateController();
    MoraleManager* morale = MoraleManager::Instance;
    ASSERT_NE(morale, nullptr);
    EXPECT_TRUE(morale->CompareTag("DestroyOnRestart"));
    EXPECT_TRUE(morale->gameObject()->IsKeptAcrossScenes());
    EXPECT_EQ(morale->startAddingBiWeeklyMorale, (DayMonthType{1, 8}));
    EXPECT_EQ(morale->stopAddingBiWeeklyMorale, (DayMonthType{31, 5}));
    EXPECT_EQ(morale->startAddingExpectationMorale, (DayMonthType{1, 10}));
    EXPECT_EQ(morale->stopAddingExpectationMorale, (DayMonthType{31, 5}));
    EXPECT_FLOAT_EQ(morale->emailLevels[4][1], 40.0f);

    // A second component must not take over Instance. One frame runs before the check so that the
    // outcome is seen after the host has handled the duplicate.
    MoraleManager* extra = morale->gameObject()->AddComponent<MoraleManager>();
    extra->Initialise();
    host::App::RunFrames(1);
    EXPECT_EQ(MoraleManager::Instance, morale);
    // The objects are gone after this, so `morale` and `extra` must not be used below.
    host::GameObject::DestroyAll();
    EXPECT_EQ(MoraleManager::Instance, nullptr);
    // Without the object the rules still run on the defaults.
    EXPECT_FLOAT_EQ(MoraleManager::Tuning().maxPlayerMoraleRelativeToManager, 15.0f);
}

TEST_F(MoraleManagerTest, StaffAndPlayerGainsAreHeldNearTheManager)
{
    Staff& coach = AddStaff(*club, StaffType::Coach, 50);
    coach._morale = 80.0f;
    MoraleManager::UpdateStaffMorale(&coach, manager, 10.0f);
    // The ceiling is the manager's 60 + 15 = 75. Someone already above it gains nothing but is not
    // pulled down to it either.
    EXPECT_FLOAT_EQ(coach._morale, 80.0f);
    coach._morale = 50.0f;
    MoraleManager::UpdateStaffMorale(&coach, manager, 40.0f);
    // 50 + 40 would be 90; the ceiling cuts the gain to 25.
    EXPECT_FLOAT_EQ(coach._morale, 75.0f);
    MoraleManager::UpdateStaffMorale(&coach, nullptr, 5.0f);
    // Without a manager the gain is dropped whole: even a slowed 5 would have shown as 76.43.
    EXPECT_FLOAT_EQ(coach._morale, 75.0f);

    Player& player = AddSquadPlayer(70.0f);
    MoraleManager::UpdatePlayersMorale(&player, manager, 20.0f);
    EXPECT_FLOAT_EQ(player._morale, 75.0f);
    // Without a manager (a camp at a club with nobody in the post) nobody gains.
    MoraleManager::UpdatePlayersMorale(&player, nullptr, 40.0f);
    EXPECT_FLOAT_EQ(player._morale, 75.0f);
}

TEST_F(MoraleManagerTest, AnInjuredPlayerIsNotPushedBelowForty)
{
    struct Case {
        float morale, change, expected;
        bool injured;
    };
    // The floor of 40 only stops a fall. From 45 an injured player loses 5 of the 8, from 38 he
    // loses nothing and is not lifted to 40, and a fit player drops to 37.
    for (const Case& c : {Case{45, -8, 40, true}, Case{38, -8, 38, true}, Case{45, -8, 37, false}}) {
        Player& player = AddSquadPlayer(c.morale);
        player._injuryIndex = c.injured ? 1 : -1;
        MoraleManager::UpdatePlayersMorale(&player, manager, c.change);
        EXPECT_FLOAT_EQ(player._morale, c.expected) << c.morale;
    }
}

TEST_F(MoraleManagerTest, AManagerFallingBelowFortyIsQuestionedAtMostEverySixWeeks)
{
    manager->_morale = 42.0f;
    MoraleManager::UpdateStaffMorale(manager, manager, -5.0f);
    // The fall from 42 to 37 crosses 40, and that crossing raises the question.
    EXPECT_EQ(recorder.Questions(), std::vector<int32_t>{21});

    recorder.Clear();
    // The mark holds a week number. Five weeks since the last question is still too soon.
    flags().PreMatchManagerMoraleQuestioned = DateManager::GetWeek() - 5;
    manager->_morale = 42.0f;
    MoraleManager::UpdateStaffMorale(manager, manager, -5.0f);
    EXPECT_TRUE(recorder.Questions().empty());

    // Six weeks have now passed, so it is the user's own role as manager that keeps the question
    // away.
    flags().PreMatchManagerMoraleQuestioned = DateManager::GetWeek() - 6;
    user().PlayingInManagerRole = true;
    manager->_morale = 42.0f;
    MoraleManager::UpdateStaffMorale(manager, manager, -5.0f);
    EXPECT_TRUE(recorder.Questions().empty());
}

TEST_F(MoraleManagerTest, PostMatchMoraleFollowsTheResultAndTheLineUp)
{
    Club& rival = AddClub(Country::England, 1, 66);
    Player& starter = AddSquadPlayer(50.0f);
    starter._lastMatchStats._yellowCards = 1;
    Player& sub = AddSquadPlayer(50.0f);
    Player& outside = AddSquadPlayer(50.0f);
    // The starter and the substitute are entered in the last line-up, while `outside` is in the
    // squad but in neither list, so the three players cover the three ways to be treated.
    club->_squad._lastStartingEleven = {&starter};
    club->_squad._lastStartingSubs = {&sub};
    Fixture& fixture = AddFixture(*club, rival, DateManager::GetDate());
    fixture._homeScore = 1;
    fixture._played = true;
    manager->_morale = 50.0f;
    assistant->_morale = 50.0f;

    MoraleManager::UpdateMoralePostMatch(&fixture);
    // o = 0.5 (capped), C = 4.5; a clean sheet adds 0.5 to those who took part.
    EXPECT_FLOAT_EQ(manager->_morale, 54.5f);
    EXPECT_FLOAT_EQ(assistant->_morale, 54.5f);
    EXPECT_FLOAT_EQ(starter._morale, 57.5f);
    EXPECT_FLOAT_EQ(sub._morale, 54.0f);
    // The 4.5 of the win less 3 for being left out, the same 3 that the test of a lost match below
    // charges a reserve.
    EXPECT_FLOAT_EQ(outside._morale, 51.5f);
    EXPECT_FLOAT_EQ(confidence().FansConfidenceInYou(), 64.5f);
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInManager(), 64.5f);
    // While the user is not the manager, the board credits him with 0.4 of the change, here 1.8.
    // The fans credit him in full.
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 60.0f + 0.4f * 4.5f);

    user().PlayingInManagerRole = true;
    MoraleManager::UpdateMoralePostMatch(&fixture);
    // Applying the same match again starts from 61.8. In the manager's role the whole 4.5 counts,
    // which makes 66.3.
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 61.8f + 4.5f);

    // Nothing for a match the user's club did not play.
    Club& other = AddClub();
    Fixture& elsewhere = AddFixture(other, rival, DateManager::GetDate());
    const float before = manager->_morale;
    MoraleManager::UpdateMoralePostMatch(&elsewhere);
    EXPECT_FLOAT_EQ(manager->_morale, before);
}

TEST_F(MoraleManagerTest, AProspectLeftOutOfALossSulksHalfAsMuch)
{
    Club& rival = AddClub(Country::England, 1, 66);
    Player& prospect = AddSquadPlayer(50.0f);
    prospect.SetSquadStatus(SquadStatus::Prospects);
    Player& reserve = AddSquadPlayer(50.0f);
    Fixture& fixture = AddFixture(*club, rival, DateManager::GetDate());
    fixture._awayScore = 1;
    fixture._played = true;
    MoraleManager::UpdateMoralePostMatch(&fixture);
    const float lossTerm = 0.5f - 4.0f;
    // Only the 3 for being left out is halved for a prospect; the loss term of -3.5 is halved for
    // both. He drops 1.5 + 1.75 = 3.25 to 46.75, and the reserve drops 3 + 1.75 = 4.75 to 45.25.
    EXPECT_FLOAT_EQ(prospect._morale, 50.0f + -3.0f * 0.5f + lossTerm * 0.5f);
    EXPECT_FLOAT_EQ(reserve._morale, 50.0f + -3.0f + lossTerm * 0.5f);
}

TEST_F(MoraleManagerTest, TheBoardWarnsTwiceThenMaySackTheManager)
{
    // Style 3: levels 26 and 22.
    confidence().BoardConfidenceInManager(30.0f);
    // 30 - 5 = 25 falls below the first level of 26 but stays above the second of 22, so just the
    // first warning goes out.
    MoraleManager::UpdateBoardConfidenceInManager(-5.0f);
    EXPECT_EQ(recorder.Mails(MailType::BoardConfInManager1), 1);
    EXPECT_EQ(flags().ConfidenceInManagerQuestioned, 1);
    EXPECT_EQ(recorder.Headlines(), std::vector<int32_t>{static_cast<int32_t>(NewsPaperHeadline::ManagerSackingRumour)});
    EXPECT_EQ(recorder.Questions(), std::vector<int32_t>{24});
    ASSERT_EQ(recorder.Mails().size(), 1u);
    EXPECT_EQ(recorder.Mails()[0].sender, "The Board");
    EXPECT_EQ(recorder.Mails()[0].actionFlag, -2);
    EXPECT_EQ(recorder.Mails()[0].staffID, manager->_staffID);

    // The second warning waits for another week.
    MoraleManager::UpdateBoardConfidenceInManager(-5.0f);
    EXPECT_EQ(recorder.Mails(MailType::BoardConfInManager2), 0);
    DateManager::SetDate(DateManager::GetDate().AddDays(7));
    MoraleManager::UpdateBoardConfidenceInManager(-8.0f);
    EXPECT_EQ(recorder.Mails(MailType::BoardConfInManager2), 1);
    EXPECT_EQ(flags().ConfidenceInManagerQuestioned, 2);
    EXPECT_EQ(recorder.Questions().back(), 25);
    EXPECT_EQ(recorder.Tickers(TickerTapePanelType::ManagerRequestsSupport), 1);
    EXPECT_TRUE(flags().ManagerRequestedSupport);

    // After the second warning, a poor result the week after may cost the manager his job.
    host::Random::InitState(7);
    Club& rival = AddClub(Country::England, 1, 66);
    Fixture& fixture = AddFixture(*club, rival, DateManager::GetDate());
    fixture._awayScore = 1;
    fixture._played = true;
    // Moves the clock into the week after the second warning; a sacking is only expected once a
    // week has passed.
    DateManager::SetDate(DateManager::GetDate().AddDays(7));
    club->_boardStyle = 5;
    // Below style 5's first level of 47 already, and the lost match takes it lower still.
    confidence().BoardConfidenceInManager(46.0f);
    MoraleManager::UpdateMoralePostMatch(&fixture);
    EXPECT_EQ(recorder.Mails(MailType::BoardSacksManager), 1);
    EXPECT_EQ(flags().ConfidenceInManagerQuestioned, 3);
    EXPECT_EQ(flags().LastBoardActionOnManager, DateManager::GetWeek());
}

TEST_F(MoraleManagerTest, NoWarningAboutACaretakerOrAMidSeasonAppointment)
{
    confidence().BoardConfidenceInManager(30.0f);
    // With the flag set no mail goes out although 30 - 10 lies well under both warning levels. The
    // confidence itself still falls.
    flags().ManagerHiredMidSeason = true;
    MoraleManager::UpdateBoardConfidenceInManager(-10.0f);
    EXPECT_TRUE(recorder.Mails().empty());
    EXPECT_LT(confidence().BoardConfidenceInManager(), 30.0f);
}

TEST_F(MoraleManagerTest, ADamagedBoardStyleIsTakenAsTheMostErratic)
{
    for (int8_t style : {int8_t{0}, int8_t{9}, int8_t{-3}}) {
        recorder.Clear();
        // The first warning of the previous pass raised this stage; unless it goes back to 0, the
        // next style would send no first warning.
        flags().ConfidenceInManagerQuestioned = 0;
        club->_boardStyle = style;
        confidence().BoardConfidenceInManager(50.0f);
        // 46 is below style 5's first level (47) and above every other style's.
        MoraleManager::UpdateBoardConfidenceInManager(-4.0f);
        EXPECT_EQ(recorder.Mails(MailType::BoardConfInManager1), 1) << int(style);
    }
}

TEST_F(MoraleManagerTest, TheBoardSacksTheUserByItsStyle)
{
    struct Case {
        int8_t style;
        float confidence;
        host::Date date;
        const char* start;
        bool sacked;
    };
    // Around 23 lies style 5's limit in October: 22.5 gets the user sacked, 23.5 does not. The
    // next two cases keep 22.5 and change only the date or the start of the job, so each shows one
    // rule holding the board back.
    const Case cases[] = {
        {1, 5, {2021, 10, 12}, "2020-06-07", false},  // a loyal board never does
        {5, 22.5f, {2021, 10, 12}, "2020-06-07", true},
        {5, 23.5f, {2021, 10, 12}, "2020-06-07", false},
        {5, 22.5f, {2021, 7, 12}, "2020-06-07", false},  // not from June to September
        {5, 22.5f, {2021, 10, 12}, "2021-07-01", false}, // 103 days in the job
        {2, 17.5f, {2022, 3, 1}, "2020-06-07", true},
        {4, 21.5f, {2022, 3, 1}, "2020-06-07", false},
    };
    for (const Case& c : cases) {
        club->_boardStyle = c.style;
        // A call left pending by an earlier case would otherwise be read as a sacking in the next.
        flags().PendingPhoneCall = 0;
        DateManager::SetDate(c.date);
        user()._currentClubRecords->_startDate = c.start;
        confidence().BoardConfidenceInYou(c.confidence);
        // A change of zero leaves the value as set and just makes the rule look at it.
        MoraleManager::UpdateBoardConfidenceInYou(0.0f);
        EXPECT_EQ(flags().PendingPhoneCall, c.sacked ? 3 : 0) << int(c.style) << " " << c.confidence;
    }
}

TEST_F(MoraleManagerTest, EventsMoveTheWholeClubAndTheConfidenceValues)
{
    Player& player = AddSquadPlayer(50.0f);
    Staff& signing = AddStaff(*club, StaffType::Coach, 70);
    signing._morale = 50.0f;
    MoraleManager::UpdateMoraleAfterHiringStaff(signing);
    // The signing lifts the manager, the player and the board's confidence in the manager by 5
    // each.
    EXPECT_FLOAT_EQ(manager->_morale, 65.0f);
    EXPECT_FLOAT_EQ(player._morale, 55.0f);
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInManager(), 65.0f);

    Player& star = AddPlayer(nullptr);
    // A player of such low potential is not missed, so losing him raises morale: 55 + 8. He
    // belongs to no club here, so the squad that reacts does not include him.
    star._potential = 10.0f;
    MoraleManager::UpdateMoraleAfterLosingPlayer(star);
    EXPECT_FLOAT_EQ(player._morale, 63.0f); // clamped at +8

    Player& veteran = AddSquadPlayer(10.0f);
    veteran._dateOfBirth = "1990-01-01";
    veteran._overall = 70.0f;
    MoraleManager::UpdateMoraleAfterHiringPlayer(veteran);
    EXPECT_FLOAT_EQ(player._morale, 68.0f);
    // The newcomer's old morale of 10 is replaced by a fresh value from 70 to 80 instead of being
    // raised step by step, and no change is left on record for him.
    EXPECT_GE(veteran._morale, 70.0f);
    EXPECT_LE(veteran._morale, 80.0f);
    EXPECT_FLOAT_EQ(veteran._moraleChange, 0.0f);

}

TEST_F(MoraleManagerTest, PromotionLiftsTheUserByHisRole)
{
    for (bool managerRole : {false, true}) {
        user().PlayingInManagerRole = managerRole;
        // The first pass has raised the values, so they go back to 20 before the next. Promotion
        // adds 50 for the manager; the user gets 25, or 50 when he holds that role.
        SetAllConfidence(20.0f);
        MoraleManager::UpdateConfidenceImmediatlyAfterPromotion();
        EXPECT_FLOAT_EQ(confidence().BoardConfidenceInManager(), 70.0f);
        EXPECT_FLOAT_EQ(confidence().FansConfidenceInManager(), 70.0f);
        EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), managerRole ? 70.0f : 45.0f);
        EXPECT_FLOAT_EQ(confidence().FansConfidenceInYou(), managerRole ? 70.0f : 45.0f);
    }
}

TEST_F(MoraleManagerTest, InvestmentsLiftTheBoardAndTheFans)
{
    struct Case {
        int type;
        float boost;
    };
    // Type 0 adds 30, types 1 and 4 add 20, and types 5 and 9 add nothing. Starting at 40, the
    // largest ends at 70, still inside the band, so no boost is slowed.
    for (const Case& c : {Case{0, 30}, Case{1, 20}, Case{4, 20}, Case{5, 0}, Case{9, 0}}) {
        confidence().BoardConfidenceInYou(40.0f);
        confidence().FansConfidenceInYou(40.0f);
        MoraleManager::IncreaseMoraleAfterInvestment(c.type);
        EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 40.0f + c.boost) << c.type;
        EXPECT_FLOAT_EQ(confidence().FansConfidenceInYou(), 40.0f + c.boost) << c.type;
    }
}

TEST_F(MoraleManagerTest, SackingTheManagerResetsTheDressingRoom)
{
    Player& player = AddSquadPlayer(40.0f);
    assistant->_morale = 50.0f;
    confidence().BoardConfidenceInManager(20.0f);
    confidence().FansConfidenceInManager(30.0f);
    DateManager::dayIndex = 120;
    MoraleManager::UpdateMoraleAfterSackingManager(true, 50.0f, true);
    // a = 25 > 0 and the board did it: no change for the user; the fans' by 45 - 30.
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 60.0f);
    EXPECT_FLOAT_EQ(confidence().FansConfidenceInYou(), 75.0f);
    EXPECT_FLOAT_EQ(confidence().FansConfidenceInManager(), 70.0f);
    // Both values about the manager return to 70 from 20 and 30, whatever they were, as a new man
    // starts afresh.
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInManager(), 70.0f);
    EXPECT_GE(manager->_morale, 70.0f);
    EXPECT_LE(manager->_morale, 80.0f);
    EXPECT_FLOAT_EQ(assistant->_morale, 60.0f);
    EXPECT_FLOAT_EQ(player._morale, 55.0f);

    // The first call left the confidence in the manager at 70, so this one starts from another
    // state: here the user loses 5, from 60 to 55.
    MoraleManager::UpdateMoraleAfterSackingManager(false, 50.0f, false);
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 55.0f);
    DateManager::dayIndex = 30;
    MoraleManager::UpdateMoraleAfterSackingManager(false, 52.0f, true);
    // Early in the season, with other arguments, the same rule adds 8 to the 55 left by the call
    // before.
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 63.0f);
}

TEST_F(MoraleManagerTest, FinesAndBustUpsMoveTheManagerAndThePlayer)
{
    Player& player = AddSquadPlayer(60.0f);
    MoraleManager::OnAcceptPlayerFine(player, -10);
    // Backing the manager costs the player 10 and lifts the manager by the same amount; the board
    // adds 5.
    EXPECT_FLOAT_EQ(manager->_morale, 70.0f);
    EXPECT_FLOAT_EQ(player._morale, 50.0f);
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 65.0f);
    MoraleManager::OnRejectPlayerFine(player, -11);
    // Continues from the values above: the manager drops 30 from 70, the player 5 from 50 and the
    // board 5 from 65.
    EXPECT_FLOAT_EQ(manager->_morale, 40.0f);
    EXPECT_FLOAT_EQ(player._morale, 45.0f);
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 60.0f);
}

TEST(MoraleWindows, TheWindowWrapsOverTheNewYear)
{
    const DayMonthType start{1, 8};
    const DayMonthType stop{31, 5};
    // The start on 1 August comes after the stop on 31 May, so the window spans the new year and
    // leaves out only June and July. Both end days belong to it.
    EXPECT_FALSE(MoraleManager::IsDateValidForBiWeeklyChecks(host::Date(2021, 6, 15), start, stop));
    EXPECT_FALSE(MoraleManager::IsDateValidForBiWeeklyChecks(host::Date(2021, 7, 31), start, stop));
    EXPECT_TRUE(MoraleManager::IsDateValidForBiWeeklyChecks(host::Date(2021, 5, 31), start, stop));
    EXPECT_TRUE(MoraleManager::IsDateValidForBiWeeklyChecks(host::Date(2021, 8, 1), start, stop));
    EXPECT_TRUE(MoraleManager::IsDateValidForBiWeeklyChecks(host::Date(2021, 1, 10), start, stop));
    // A zero day or month on either end switches the window off, and 15 June, refused above, is
    // accepted.
    for (DayMonthType zero : {DayMonthType{0, 8}, DayMonthType{1, 0}})
        EXPECT_TRUE(MoraleManager::IsDateValidForBiWeeklyChecks(host::Date(2021, 6, 15), zero, stop));
    EXPECT_TRUE(MoraleManager::IsDateValidForBiWeeklyChecks(host::Date(2021, 6, 15), start, DayMonthType{31, 0}));
}

TEST_F(MoraleManagerTest, TheSeasonResetFollowsTheFinish)
{
    Club& rival = AddClub();
    // Listed first, the club ranks 1st against an expected 10th, so this first reset rewards a
    // season better than hoped for.
    AddLeague({club, &rival});
    club->_expectedRank = 10;
    Player& player = AddSquadPlayer(20.0f);
    confidence().BoardConfidenceInYou(50.0f);
    confidence().BoardConfidenceInManager(30.0f);
    confidence().FansConfidenceInYou(90.0f);
    confidence().FansConfidenceInManager(20.0f);
    // Set to values other than zero so that the reset of both marks can be seen.
    flags().ConfidenceInManagerQuestioned = 2;
    flags().LastManagerMoraleMessage = 7;
    MoraleManager::UpdateMoraleAfterSeasonFinish();
    for (float morale : {manager->_morale, assistant->_morale, player._morale}) {
        EXPECT_GE(morale, 68.0f);
        EXPECT_LE(morale, 72.0f);
    }
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 75.0f);
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInManager(), 60.0f);
    EXPECT_FLOAT_EQ(confidence().FansConfidenceInYou(), 75.0f);
    EXPECT_FLOAT_EQ(confidence().FansConfidenceInManager(), 50.0f);
    EXPECT_EQ(flags().ConfidenceInManagerQuestioned, 0);
    EXPECT_EQ(flags().LastManagerMoraleMessage, 0);

    // A club that missed its expectation: the board is held at 60.
    club->_expectedRank = 1;
    club->SetCurrentRank(2);
    confidence().BoardConfidenceInYou(50.0f);
    MoraleManager::UpdateMoraleAfterSeasonFinish();
    // Finishing 2nd when 1st was expected gives 60 where the good season gave 75, and the squad
    // resets near 60 instead of near 70.
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInYou(), 60.0f);
    EXPECT_GE(player._morale, 58.0f);
    EXPECT_LE(player._morale, 62.0f);
}

TEST_F(MoraleManagerTest, SquadMoraleMessagesNeedAClearMean)
{
    Club& rival = AddClub();
    AddFixture(*club, rival, DateManager::GetDate().AddDays(3));
    struct Case {
        float morale;
        TickerTapePanelType expected;
        int count;
    };
    // The two players stand one below and one above, so their mean is the given value. A mean of
    // exactly 70 says nothing, 71 brings praise and 49 the request for a camp.
    for (const Case& c : {Case{70, TickerTapePanelType::SquadMoraleHigh, 0}, Case{71, TickerTapePanelType::SquadMoraleHigh, 1},
                          Case{49, TickerTapePanelType::ManagerRequestMoraleCamp, 1}}) {
        recorder.Clear();
        flags().LastSquadMoraleMessage = 0;
        // Without this the pairs of earlier cases would pull the mean.
        club->_squad._allPlayers.clear();
        AddSquadPlayer(c.morale - 1);
        AddSquadPlayer(c.morale + 1);
        MoraleManager::CheckAverageSquadMorale(club);
        EXPECT_EQ(recorder.Tickers().size(), static_cast<size_t>(c.count)) << c.morale;
        EXPECT_EQ(recorder.Tickers(c.expected), c.count) << c.morale;
    }
    // Each pass clears the queue first, so what is left is the camp request of the last case, for
    // 49.
    ASSERT_EQ(recorder.Tickers().size(), 1u);
    EXPECT_EQ(recorder.Tickers()[0].subjectID, manager->_staffID);
    EXPECT_EQ(recorder.Tickers()[0].param1, StoreManager::GetBasePrice(StoreManager::PurchaseID::MoraleCamp))
        << "the camp's coin price";
    EXPECT_EQ(recorder.Tickers()[0].backBtnText, "BtnNo");
    EXPECT_EQ(recorder.Tickers()[0].advanceBtnText, "BtnYes");
    // Twelve weeks pass before the squad speaks again.
    recorder.Clear();
    // The queue is empty again but the week mark is not reset, so the same low mean stays silent.
    MoraleManager::CheckAverageSquadMorale(club);
    EXPECT_TRUE(recorder.Tickers().empty());
}

TEST_F(MoraleManagerTest, ALowManagerAsksForATripOnceInNineWeeks)
{
    manager->_morale = 39.9f;
    int sent = 0;
    for (int week = 0; week < 9; ++week) {
        // Moves the day index on by one week a pass, from 140 to 196. Only the first of the nine
        // checks may send a request.
        DateManager::dayIndex = 140 + week * 7;
        recorder.Clear();
        MoraleManager::CheckManagerMorale(club);
        sent += recorder.Tickers(TickerTapePanelType::ManagerMoraleLow);
    }
    EXPECT_EQ(sent, 1);
    // Day 203 is exactly nine weeks after the first request, so the second one is due. The
    // assistant speaks for the manager, hence his ID as the subject.
    DateManager::dayIndex = 140 + 9 * 7;
    MoraleManager::CheckManagerMorale(club);
    EXPECT_EQ(recorder.Tickers(TickerTapePanelType::ManagerMoraleLow), 1);
    EXPECT_EQ(recorder.Tickers().back().subjectID, assistant->_staffID);
    EXPECT_EQ(recorder.Tickers().back().param1, StoreManager::GetBasePrice(StoreManager::PurchaseID::ManagerAwayTrip))
        << "the trip's coin price";
}

TEST_F(MoraleManagerTest, AMoraleCampLiftsTheManagerFirst)
{
    manager->_morale = 50.0f;
    assistant->_morale = 90.0f;
    Player& player = AddSquadPlayer(70.0f);
    // The manager must move first, because the ceiling for the others uses his new morale: 82.14 +
    // 15 = 97.14. With his old 50 it would be 65, and neither the assistant nor the player could
    // gain.
    MoraleManager::SendStaffAndPlayersOnMoraleCamp();
    EXPECT_NEAR(manager->_morale, 82.14f, 0.01f);
    // Capped at 97.14: of the +50 offered, 7.14 remains, damped.
    EXPECT_NEAR(assistant->_morale, 90.0f + 7.142857f / 3.5f, 0.01f);
    // The ceiling leaves 27.14 of the gain: 5 in full up to 75, then 22.14 / 3.5 = 6.33. The
    // ceiling applies before the slowing; the other way round the result would differ.
    EXPECT_NEAR(player._morale, 81.33f, 0.01f);
}

TEST_F(MoraleManagerTest, AnAwayTripHalvesTheDistanceAndNamesTheMood)
{
    manager->_morale = 30.0f;
    const std::string text = MoraleManager::GetManagerMoraleStringAfterSendManagerAway();
    EXPECT_FALSE(text.empty());
    MoraleManager::SendManagerAway();
    // 45 lies half way between 30 and 60.
    EXPECT_FLOAT_EQ(manager->_morale, 45.0f);
}

TEST_F(MoraleManagerTest, UnhappyPlayersSpeakUpButProspectsDoNot)
{
    AddSquadPlayer(20.0f);
    AddSquadPlayer(30.0f);
    AddSquadPlayer(10.0f).SetSquadStatus(SquadStatus::Prospects);
    MoraleManager::SeasonPlayerMoraleChecks();
    // Two players are unhappy but only one message goes out. The prospect is the unhappiest of the
    // three and is still passed over.
    ASSERT_EQ(recorder.Tickers(TickerTapePanelType::PlayerUnhappy), 1);
    EXPECT_EQ(recorder.Tickers()[0].backBtnText, "Refuse");
    EXPECT_EQ(recorder.Tickers()[0].advanceBtnText, "AGREE");
}

TEST_F(MoraleManagerTest, TheFortnightlyCheckWeighsTheStaffAndTheClub)
{
    // The expectation checks start on 1 October, so on this date their share stays out of the sums
    // below.
    DateManager::SetDate(host::Date(2021, 9, 5)); // inside the fortnightly window, before the expectations'
    Club& rival = AddClub(Country::England, 1, 70);
    AddLeague({club, &rival});
    club->_expectedRank = 2;
    club->GetFinanceController()._financialHealth = 3;
    club->_trainingLevel = club->_youthLevel = club->_facilitiesLevel = 6;
    user().reputation = 60.0f;
    user().managerialRating = 60;
    manager->_rating = 70;
    manager->_morale = 60.0f;
    assistant->_morale = 60.0f;
    AddStaff(*club, StaffType::Coach, 60)._morale = 60.0f;
    Player& player = AddSquadPlayer(50.0f);
    MoraleManager::UpdateMoraleBiWeekly();
    // The manager: the coach's and the assistant's styles 0.5 each + facilities 3 + F 1 + Q 0.25
    // (second by rating, expected second).
    EXPECT_FLOAT_EQ(manager->_morale, 60.0f + 0.5f + 0.5f + 3.0f + 1.0f + 0.25f);
    // The assistant: mR 5 + mM 0 + style 1 + three adequate facilities + E 0 + F 1.
    EXPECT_FLOAT_EQ(assistant->_morale, 60.0f + 5.0f + 1.0f + 3.0f + 1.0f);
    // The player: mR 5 + style 1 + the coach's and the assistant's styles 0.5 each + training 1 + very
    // intense training -0.5.
    EXPECT_FLOAT_EQ(player._morale, 50.0f + 5.0f + 1.0f + 0.5f + 0.5f + 1.0f - 0.5f);
}

TEST_F(MoraleManagerTest, TheFansBooAManagerFallingThroughTwentyFourAfterAMatch)
{
    Club& rival = AddClub();
    // The match of the day before is what makes this a time just after a match.
    AddFixture(*club, rival, DateManager::GetDate().AddDays(-1));
    confidence().FansConfidenceInManager(25.0f);
    // 4 / 3.5 = 1.14 is taken off 25, giving 23.86, just under 24. A start at the edge of the band
    // slows the whole loss.
    MoraleManager::UpdateFansConfidenceInManager(-4.0f);
    EXPECT_EQ(recorder.Headlines(), std::vector<int32_t>{static_cast<int32_t>(NewsPaperHeadline::FansBooManager)});
    EXPECT_EQ(flags().FansBooManagerHeadline, DateManager::GetWeek());
    EXPECT_NEAR(confidence().FansConfidenceInManager(), 25.0f - 4.0f / 3.5f, 1e-4f);

    // Not again within four weeks.
    DateManager::SetDate(DateManager::GetDate().AddDays(21));
    // Gives the second fall a recent match too, so that the three weeks since the first headline,
    // and not a missing match, keep it away.
    AddFixture(*club, rival, DateManager::GetDate());
    confidence().FansConfidenceInManager(25.0f);
    MoraleManager::UpdateFansConfidenceInManager(-4.0f);
    EXPECT_EQ(recorder.Headlines().size(), 1u);
}

TEST_F(MoraleManagerTest, AComputerClubsPeopleMoveUnderTheirOwnManagerAndTellTheUserNothing)
{
    Club& other = AddClub();
    Staff& theirManager = AddStaff(other, StaffType::Manager, 50);
    theirManager._morale = 20.0f;
    Staff& theirCoach = AddStaff(other, StaffType::Coach, 50);
    theirCoach._morale = 50.0f;
    // The rule finds the manager through the club of the person concerned, and here that must not
    // be the user's club.
    theirCoach.SetClub(&other);
    Player& theirPlayer = AddPlayer(&other);
    theirPlayer._morale = 30.0f;
    MoraleManager::UpdateStaffMoraleAfterRefusedTransferOrContract(theirCoach);
    MoraleManager::UpdatePlayerMoraleAfterGettingNewContract(theirPlayer);
    // A fall of 30: 25 in full down to the edge of the band, and the remaining 5 slowed.
    EXPECT_FLOAT_EQ(theirCoach._morale, 25.0f - 5.0f / 3.5f);
    // Capped at their manager's 20 + 15.
    EXPECT_FLOAT_EQ(theirPlayer._morale, 35.0f);
    EXPECT_TRUE(recorder.Mails().empty());
    EXPECT_TRUE(recorder.Tickers().empty());
    EXPECT_TRUE(recorder.Headlines().empty());
    EXPECT_FLOAT_EQ(confidence().BoardConfidenceInManager(), 60.0f);
}

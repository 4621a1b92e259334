/*
 * Answers ticker messages through TickerAnswers, with Accept for a numbered button and Decline for
 * the back button, and checks what comes of it. An answer shows its effect in the returned ending
 * and screen, in follow-ups added to the TickerTapeList queue, and in changes to the user, club,
 * staff, players and mail. The entries answered are built by hand and handed over directly, so
 * they are not in the queue themselves. The ticker is held during set-up, which keeps follow-ups
 * queued where Queued() and First() can read them. Where chance decides a reaction, a scripted
 * draw replaces it.
 */
#include "MessagesWorld.h"

#include "markets/transfers/TransferMarket.h"
#include "messages/TickerAnswers.h"
#include "model/Utils.h"
#include "model/FinanceController.h"
#include "model/PrefKeys.h"
#include "host/core/Platform.h"
#include "host/core/Random.h"
#include "host/core/RatingPrompt.h"
#include "services/CommunityLinks.h"
#include "simulation/SquadController.h"
#include "support/FixedDraws.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

namespace {

using K = TickerTapePanelType;
using Ending = TickerAnswers::Ending;
using Screen = TickerAnswers::Screen;

// Sets up a user who has a club with a manager and a ticker that shows nothing by itself. Tests
// that need a user without a club, an agent or another staff member change this world themselves.
class TickerAnswersTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        // FollowUpsOfTheSimpleRows compares the count of answers given with its exact number of
        // cases, so answers from an earlier test must not be carried over.
        TickerAnswers::HardReset();
        club = &AddClub();
        manager = &AddStaff(*club, StaffType::Manager);
        World::SetMyClub(club);
        // The user's club is held in two places, World and GameController. A test that takes the
        // club away has to clear both, or part of the code would still find it.
        GameController::Instance->_myClub = club;
        HoldTickerMessages();
    }

    void TearDown() override
    {
        // A script points to a FixedDraws on a test's stack. Taking it off here keeps a dangling
        // pointer from reaching the next test if a test ends before doing so itself.
        host::Random::SetScript(nullptr);
        MessagesWorld::TearDown();
    }

    // Makes an entry as if the staff member had sent it, with -1 in the ids and parameters that
    // are not given. With a null staff member it is the blank form that FromClub and FromAgent
    // fill in.
    TickerTapeEntry From(const Staff* staff, K kind, int32_t param1 = -1)
    {
        TickerTapeEntry entry;
        entry.SetMsgStaff(staff);
        entry.staffID = staff ? staff->_staffID : -1;
        entry.agent = -1;
        entry.panelType = kind;
        entry.param1 = param1;
        entry.param2 = -1;
        entry.param3 = -1;
        entry.advanceBtnText = "ButtonOkay";
        return entry;
    }

    // Sets the club both as speaker and by id, as From does for staff. It reads the fixture's club
    // pointer, so that must not be null.
    TickerTapeEntry FromClub(K kind, int32_t param1 = -1)
    {
        TickerTapeEntry entry = From(nullptr, kind, param1);
        entry.SetMsgClub(club);
        entry.clubID = club->_clubID;
        return entry;
    }

    // The agent is a position in the agents' table, valid from 0 to Utils::AgentCount - 1. Values
    // outside it are accepted here on purpose, to build messages that name no agent.
    TickerTapeEntry FromAgent(int agent, K kind, int32_t param1 = -1)
    {
        TickerTapeEntry entry = From(nullptr, kind, param1);
        entry.agent = agent;
        return entry;
    }

    // Lists the kinds from the front of the queue to its back. Comparing the whole list therefore
    // checks the order and also that nothing extra was queued.
    static std::vector<K> Queued()
    {
        std::vector<K> kinds;
        for (const auto& entry : TickerTapeList::Messages()) kinds.push_back(entry->panelType);
        return kinds;
    }

    // Needs a queue with something in it, as front() of an empty one is undefined.
    static const TickerTapeEntry& First() { return *TickerTapeList::Messages().front(); }

    TRVUser& User() { return *store.CurrentUser; }

    Club* club = nullptr;
    Staff* manager = nullptr;
};

// ---- Buttons ----

TEST_F(TickerAnswersTest, TheManagerTalkOffersTwoAnswersFromJuneToMidAugust)
{
    const TickerTapeEntry talk = From(manager, K::TalkToManagerIntro);
    struct Case {
        host::Date date;
        bool four;
    };
    // Both ends of the period belong to it: 1 June and 15 August give two answers, while the days
    // just outside, 31 May and 16 August, give four. The playstyle button is there on all four
    // dates.
    for (const Case& c : {Case{host::Date(2020, 5, 31), true}, Case{host::Date(2020, 6, 1), false},
                          Case{host::Date(2020, 8, 15), false}, Case{host::Date(2020, 8, 16), true}}) {
        const TickerAnswers::Labels labels = TickerAnswers::ActionLabels(talk, c.date);
        EXPECT_EQ(labels[1], "TM_ForcePlaystyle") << c.date;
        EXPECT_EQ(labels[2].has_value(), c.four) << c.date;
        EXPECT_EQ(labels[3].has_value(), c.four) << c.date;
    }
}

TEST_F(TickerAnswersTest, ButtonsFollowTheKindTheClubAndTheParameter)
{
    const host::Date day(2020, 10, 1);
    TickerTapeEntry resigns = From(&AddStaff(*club, StaffType::AssistantManager), K::AssistantResigns);
    EXPECT_EQ(TickerAnswers::ActionLabels(resigns, day)[1], "OfferImprovedContract");
    // The same entry is asked again with the manager's post empty. The label then turns from a
    // better contract into an offer of that post, so labels depend on the club's present state and
    // not just on the message.
    club->_staffController->SetStaffMember(StaffType::Manager, nullptr);
    EXPECT_EQ(TickerAnswers::ActionLabels(resigns, day)[1], "OfferManager");
    // Without a club the default layout, not whatever was up before.
    World::SetMyClub(nullptr);
    GameController::Instance->_myClub = nullptr;
    const TickerAnswers::Labels plain = TickerAnswers::ActionLabels(resigns, day);
    EXPECT_EQ(plain[0], "ButtonOkay");
    EXPECT_FALSE(plain[1]);

    // Here param1 chooses the wording of the first button: 0 demands improvements and 1 praises.
    TickerTapeEntry monthly = From(manager, K::TalkToManagerMonthly, 0);
    EXPECT_EQ(TickerAnswers::ActionLabels(monthly, day)[0], "TM_DemandImprovements");
    monthly.param1 = 1;
    EXPECT_EQ(TickerAnswers::ActionLabels(monthly, day)[0], "TM_PraisePerformance");
    const TickerAnswers::Labels bonus = TickerAnswers::ActionLabels(From(manager, K::ManagerRequestsBonus), day);
    EXPECT_EQ(bonus[1], "5%");
    EXPECT_EQ(bonus[2], "10%");
}

// ---- Same speaker ----

TEST_F(TickerAnswersTest, TheSameSpeakerKeepsTheWindow)
{
    Staff* coach = &AddStaff(*club, StaffType::Coach);
    Player* player = &AddPlayer(club);
    TickerTapeEntry byManager = From(manager, K::ManagerThanks);
    TickerTapeEntry byCoach = From(coach, K::ManagerThanks);
    TickerTapeEntry byPlayer = From(nullptr, K::PlayerUnhappy);
    byPlayer.SetMsgPlayer(player);
    byPlayer.playerID = player->_pID;
    TickerTapeEntry byBoard = FromClub(K::BoardBudgetsSet);
    TickerTapeEntry byAgent = FromAgent(2, K::AgentOffer);
    TickerTapeEntry byOtherAgent = FromAgent(1, K::AgentOffer);

    // The manager's and the coach's entries are of the same kind and differ in the speaker alone,
    // so the refusal between them comes from who speaks. The two agents' entries work the same
    // way. A null second entry means there is nothing to keep the window for.
    EXPECT_TRUE(TickerAnswers::CanSamePanelBeUsed(&byManager, &byManager));
    EXPECT_FALSE(TickerAnswers::CanSamePanelBeUsed(&byManager, &byCoach));
    EXPECT_TRUE(TickerAnswers::CanSamePanelBeUsed(&byPlayer, &byPlayer));
    EXPECT_TRUE(TickerAnswers::CanSamePanelBeUsed(&byBoard, &byBoard));
    EXPECT_FALSE(TickerAnswers::CanSamePanelBeUsed(&byBoard, &byManager));
    EXPECT_TRUE(TickerAnswers::CanSamePanelBeUsed(&byAgent, &byAgent));
    EXPECT_FALSE(TickerAnswers::CanSamePanelBeUsed(&byAgent, &byOtherAgent));
    EXPECT_FALSE(TickerAnswers::CanSamePanelBeUsed(&byAgent, nullptr));
}

// ---- Endings ----

TEST_F(TickerAnswersTest, ScreensCardsAndTheStadium)
{
    Player& player = AddPlayer(club);
    Player& youth = AddPlayer(nullptr);
    // The two players are looked up in the same way, through param1. They differ in their club id,
    // -10 for this one, and with it in the card that opens.
    youth._clubID = -10;
    struct Case {
        K kind;
        int32_t param1;
        Ending ending;
        Screen screen;
    };
    const Case cases[] = {
        {K::UpgradeFacReq, -1, Ending::SceneChange, Screen::None},
        {K::ManagementChangesNeeded, -1, Ending::OpenScreen, Screen::StaffMain},
        {K::ManagersSquadReport, -1, Ending::OpenScreen, Screen::ManagerRecommendations},
        {K::Setticketpriceing, -1, Ending::OpenScreen, Screen::CommercialOverview},
        {K::AgentOffer, -1, Ending::OpenScreen, Screen::HireAgentPopUp},
        {K::ManagerIntroduction, -1, Ending::OpenScreen, Screen::StaffCard},
        {K::ManagerPlayerNotInPlans, player._pID, Ending::OpenScreen, Screen::PlayerCard},
        {K::ManagerPlayerNotInPlans, youth._pID, Ending::OpenScreen, Screen::YouthPlayerCard},
        // No such player, no physiotherapist: nothing opens.
        {K::ManagerPlayerNotInPlans, 999, Ending::Plain, Screen::None},
        {K::PhysioPlayerReturn, -1, Ending::Plain, Screen::None},
    };
    for (const Case& c : cases) {
        TickerTapeEntry entry = From(manager, c.kind, c.param1);
        const TickerAnswers::Outcome outcome = TickerAnswers::Accept(entry, 0);
        EXPECT_EQ(outcome.ending, c.ending) << static_cast<int>(c.kind);
        EXPECT_EQ(outcome.screen, c.screen) << static_cast<int>(c.kind);
    }
    EXPECT_STREQ(TickerAnswers::ScreenName(Screen::TheBoardMain), "The Board - Main");
}

TEST_F(TickerAnswersTest, ABadButtonOrAnUnknownKindDoesNothing)
{
    TickerTapeEntry entry = From(manager, K::ManagerRequestsBonus);
    User().hittingTargetBonus = 0.5f;
    // This message has its answers on buttons 0 to 2, so 3 is the first one past them. The bonus
    // was set to 0.5 beforehand because a refused button must leave it alone, whereas button 0
    // would set it to 0.
    for (int button : {-1, 3, 4}) EXPECT_EQ(TickerAnswers::Accept(entry, button).ending, Ending::Plain);
    EXPECT_FLOAT_EQ(User().hittingTargetBonus, 0.5f);
    entry.panelType = static_cast<K>(4000);
    EXPECT_EQ(TickerAnswers::Accept(entry, 0).ending, Ending::Plain);
    EXPECT_EQ(TickerAnswers::Decline(entry).ending, Ending::Plain);
    // Checked once at the end, this covers the bad buttons as well as the unknown kind: none of
    // them may leave a follow-up.
    EXPECT_TRUE(Queued().empty());
}

TEST_F(TickerAnswersTest, TooFewCoinsChangeNothing)
{
    User()._coins = 1999;
    TickerTapeEntry bribe = FromAgent(1, K::AgentBribe, 77);
    // The message comes from the user's own agent, which sets the price at 2000. With 1999 coins
    // the answer is CoinsShort and nothing is taken; with exactly 2000 it goes through and leaves
    // 0.
    User().currentAgent = 1;
    EXPECT_EQ(TickerAnswers::Accept(bribe, 0).ending, Ending::CoinsShort);
    EXPECT_EQ(User()._coins, 1999);
    User()._coins = 2000;
    EXPECT_EQ(TickerAnswers::Accept(bribe, 0).ending, Ending::Plain);
    EXPECT_EQ(User()._coins, 0);
    EXPECT_EQ(User().paidToApproachPlayerStaff, 77);
    EXPECT_FALSE(User().paidToApproachIsStaff);
    EXPECT_TRUE(User().SetupPaidForBid);

    // A bribe for a staff member marks the paid id as a staff member's.
    User()._coins = 2000;
    User().SetupPaidForBid = false;
    bribe.param2 = 1;
    EXPECT_EQ(TickerAnswers::Accept(bribe, 0).ending, Ending::Plain);
    EXPECT_TRUE(User().paidToApproachIsStaff);
    EXPECT_TRUE(User().SetupPaidForBid);
    // Back to a bribe for a player. The staff flag from the purchase before has to be cleared, or
    // the paid id would be read as a staff member's.
    bribe.param2 = -1;
    User()._coins = 2000;
    EXPECT_EQ(TickerAnswers::Accept(bribe, 0).ending, Ending::Plain);
    EXPECT_FALSE(User().paidToApproachIsStaff);

    // A message naming no agent of the table takes no coins.
    User()._coins = 10000;
    // The two values lie just below the table and just past its end. The 10000 coins would cover a
    // bribe at either price, 2000 or 4000, so an unchanged purse comes from the missing agent and
    // not from a shortage.
    for (int agent : {-1, Utils::AgentCount}) {
        TickerTapeEntry nobody = FromAgent(agent, K::AgentBribe, 78);
        EXPECT_EQ(TickerAnswers::Accept(nobody, 0).ending, Ending::Plain);
    }
    EXPECT_EQ(User()._coins, 10000);
    EXPECT_EQ(User().paidToApproachPlayerStaff, 77);
}

TEST_F(TickerAnswersTest, TheScoutsReportIsBoughtWithCoinsAndShortlistsThePlayer)
{
    // The price grows with the user's club's rating.
    for (int i = 0; i < 15; ++i) {
        Player& rated = AddPlayer(club);
        rated._overall = 80.0f;
        club->_squad._allPlayers.push_back(&rated);
    }
    // The players were put straight into the squad list, which does not work out the rating. It
    // has to be brought up to date before the price is asked, since the price depends on it.
    club->UpdateClubRating();
    Club& other = AddClub();
    Player& player = AddPlayer(&other);
    const int32_t cost = TransferMarket::GetScoutReportCost(&player);
    // A price of 0 would make cost - 1 negative and the shortage below meaningless, so the test
    // stops here if there is nothing to pay.
    ASSERT_GT(cost, 0);
    TickerTapeEntry offer = From(manager, K::ScoutPlayer);
    offer.param1 = player._pID;
    User()._coins = cost - 1;
    EXPECT_EQ(TickerAnswers::Accept(offer, 0).ending, Ending::CoinsShort);
    EXPECT_EQ(User()._coins, cost - 1);
    EXPECT_FALSE(TransferMarket::IsShortlisted(player));
    User()._coins = cost;
    EXPECT_EQ(TickerAnswers::Accept(offer, 0).ending, Ending::Plain);
    EXPECT_EQ(User()._coins, 0);
    EXPECT_TRUE(TransferMarket::IsShortlisted(player));
    // Empties the shortlist, which is kept by TransferMarket and not by the fixture, so that this
    // player does not linger in it.
    TransferMarket::HardReset();
}

TEST_F(TickerAnswersTest, NothingToBuyIsNoShortageOfCoins)
{
    // 4500000 fans is the ceiling. At the ceiling there is no boost to sell, so even a user with 0
    // coins gets a plain ending; one fan fewer and the same user is short of coins. The ceiling
    // must therefore be checked before the purse.
    club->_fanbase = 4500000;
    User()._coins = 0;
    TickerTapeEntry boost = FromClub(K::FanBoostRequest);
    EXPECT_EQ(TickerAnswers::Accept(boost, 0).ending, Ending::Plain);
    club->_fanbase = 4499999;
    EXPECT_EQ(TickerAnswers::Accept(boost, 0).ending, Ending::CoinsShort);
}

TEST_F(TickerAnswersTest, PaidQuestionsQuoteTheirPrice)
{
    User().currentAgent = 1;
    TickerTapeEntry own = FromAgent(1, K::AgentBribe);
    TickerTapeEntry other = FromAgent(2, K::AgentBribe);
    // The user's own agent asks 2000 and another agent 4000. If there is no text, value_or gives
    // an empty string and the search fails as an ordinary expectation instead of throwing.
    EXPECT_NE(own.GetMessage().value_or("").find("2000"), std::string::npos) << own.GetMessage().value_or("");
    EXPECT_NE(other.GetMessage().value_or("").find("4000"), std::string::npos) << other.GetMessage().value_or("");
    // No player has the id 999, so the question cannot be put into words and has no text at all.
    EXPECT_FALSE(From(manager, K::ScoutPlayer, 999).GetMessage());
}

// ---- Follow-ups ----

TEST_F(TickerAnswersTest, FollowUpsOfTheSimpleRows)
{
    User().currentAgent = 2;
    struct Case {
        TickerTapeEntry entry;
        int button;  // -1 the back button
        K followUp;
    };
    const Case cases[] = {
        {FromClub(K::BoardBudgetsSet), 0, K::BoardTargetsAgreed},
        {FromClub(K::BoardBudgetsSet), -1, K::BoardTargetNotHappy},
        {FromClub(K::BoardTargetsResign), -1, K::BoardBudgetsSet},
        {FromClub(K::TalkToBoardIntro), 0, K::TalkToBoardIncreaseFunds},
        {FromClub(K::TalkToBoardIntro), 1, K::TalkToBoardNewContract},
        {From(manager, K::ManagerAdoptPlaystyle), 0, K::ManagerAdoptPlaystyleYes},
        {From(manager, K::ManagerAdoptPlaystyle), -1, K::ManagerAdoptPlaystyleNo},
        {From(manager, K::TalkToManagerIntro), 2, K::TalkToManagerPerformance},
        {From(manager, K::TalkToManagerIntro), 3, K::TalkToManagerDiscipline},
        {From(manager, K::TalkToManagerMonthly), 3, K::ManagerNothing},
        {FromClub(K::ContractNew2YearOffer), 0, K::ContractOfferWithAgent},
        {FromClub(K::ContractOfferWithoutAgent), -1, K::ContractOfferBest},
        {FromAgent(2, K::AgentAdviceSackingWithAgent), 0, K::AgentJobSearchIntro},
        {FromAgent(2, K::AgentOffer), -1, K::AgentNo},
    };
    for (const Case& c : cases) {
        // Without this the follow-ups of earlier cases would still be queued, and the comparison
        // with a single kind would fail.
        TickerTapeList::ClearAllMessages();
        TickerTapeEntry entry = c.entry;
        // Accept treats -1 as a bad button and does nothing, so the back button has to go through
        // Decline.
        if (c.button < 0) TickerAnswers::Decline(entry);
        else TickerAnswers::Accept(entry, c.button);
        EXPECT_EQ(Queued(), std::vector<K>{c.followUp}) << static_cast<int>(entry.panelType);
    }
    // Accepting and declining both count as one answer given, so the 14 cases make 14.
    EXPECT_EQ(TickerAnswers::AnswersGiven(), static_cast<int32_t>(std::size(cases)));
}

// The contract chain: the agent's offer declined asks for his improvement; the club's best offer
// declined ends the talks, as the improved one does.
TEST_F(TickerAnswersTest, TheContractTalksEndAfterTheBestOrTheImprovedOfferIsDeclined)
{
    // Which farewell is due depends on whether the user still has contract years left. It is
    // worked out from the fixture's user, so the test holds for either state.
    const K ending = User().GetRemainingContractYears() != 0 ? K::ContractOfferDeclineUnderContract
                                                             : K::ContractOfferDeclineNoContract;
    const std::pair<K, K> cases[] = {
        {K::ContractOfferWithAgent, K::ContractOfferAgentImprove},
        {K::ContractOfferBest, ending},
        {K::ContractOfferAgentImprove, ending},
    };
    for (const auto& [kind, followUp] : cases) {
        TickerTapeList::ClearAllMessages();
        TickerTapeEntry entry = FromClub(kind);
        TickerAnswers::Decline(entry);
        EXPECT_EQ(Queued(), std::vector<K>{followUp}) << static_cast<int>(kind);
    }
}

TEST_F(TickerAnswersTest, AFollowUpHasTheDefaultsUnlessTheRowSaysOtherwise)
{
    TickerTapeEntry intro = FromClub(K::TalkToBoardIntro);
    TickerAnswers::Accept(intro, 0);
    EXPECT_EQ(First().advanceBtnText, "ButtonOkay");
    EXPECT_FALSE(First().backBtnText);
    // A delay of -1 puts a message at the front of the queue, so by default a follow-up comes
    // before whatever is already waiting.
    EXPECT_EQ(First().delay, -1);
    EXPECT_TRUE(First().showInstQuit);

    TickerTapeList::ClearAllMessages();
    // The message names no agent, yet the follow-up carries agent 3: it is taken from the user's
    // current agent and not copied from the message answered.
    TickerTapeEntry job = FromAgent(-1, K::AgentJobSearchIntro);
    User().currentAgent = 3;
    TickerAnswers::Accept(job, 0);
    ASSERT_EQ(Queued(), std::vector<K>{K::AgentCountryRequest});
    EXPECT_EQ(First().agent, 3);
    EXPECT_EQ(First().param1, 1);
}

TEST_F(TickerAnswersTest, TheAgentsCountryQuestionMailsWithAClubAndOpensTheJobSearchWithout)
{
    User().currentAgent = 3;
    TickerTapeEntry withClub = FromAgent(3, K::AgentCountryRequest, 1);
    EXPECT_EQ(TickerAnswers::Accept(withClub, 0).ending, Ending::Plain);
    // The request is looked for among the pending mail, as no day has passed to deliver it. Other
    // mail may be waiting too, hence a search and not a look at one position.
    const auto& pending = MailManager::PendingMail();
    EXPECT_TRUE(std::any_of(pending.begin(), pending.end(), [](const auto& m) {
        return m->_mailType == Mail::MailType::AgentJobFind && m->_value1 == 1 && m->_value2 == 1;
    }));
    EXPECT_EQ(Queued(), std::vector<K>{K::AgentConfirm});

    World::SetMyClub(nullptr);
    GameController::Instance->_myClub = nullptr;
    // Without a club no mail is sent and the choice travels in the outcome itself. With param1 at
    // 1 higherRated is true for both buttons, while preferredCountry is true for button 0 alone.
    for (const int button : {0, 1}) {
        TickerTapeEntry unemployed = FromAgent(3, K::AgentCountryRequest, 1);
        const TickerAnswers::Outcome out = TickerAnswers::Accept(unemployed, button);
        EXPECT_EQ(out.ending, Ending::OpenScreen);
        EXPECT_EQ(out.screen, Screen::JobsAgentMode);
        EXPECT_TRUE(out.higherRated);
        EXPECT_EQ(out.preferredCountry, button == 0);
    }
}

TEST_F(TickerAnswersTest, NoBonusComplaintWaitsBehindTheQueue)
{
    // This message is already waiting, so that the place of each reply can be seen. The complaint
    // after button 0 lines up behind it; the thanks after button 2, the 10% bonus, go in front.
    TickerTapeList::NewMessage(manager, K::ManagerThanks, std::nullopt, std::string("ButtonOkay"), 0);
    TickerTapeEntry bonus = From(manager, K::ManagerRequestsBonus);
    TickerAnswers::Accept(bonus, 0);
    EXPECT_EQ(Queued(), (std::vector<K>{K::ManagerThanks, K::ManagerNotHappyNoBonus}));
    EXPECT_FLOAT_EQ(User().hittingTargetBonus, 0.0f);
    TickerAnswers::Accept(bonus, 2);
    EXPECT_EQ(Queued().front(), K::ManagerThanksSupport);
    EXPECT_FLOAT_EQ(User().hittingTargetBonus, 0.1f);
}

TEST_F(TickerAnswersTest, RefusingASackingAngersOrThreatensByTheRatingGap)
{
    manager->_rating = 70;
    Staff& coach = AddStaff(*club, StaffType::Coach);
    struct Case {
        int8_t coachRating;
        K followUp;
    };
    // Against the manager's 70, a coach rated 66 is 4 points below and makes him furious; at 65
    // the gap is 5 and he threatens to leave. The change lies between 4 and 5 points.
    for (const Case& c : {Case{66, K::ManagerFuriousWithNoStaffTermination}, Case{65, K::ManagerThreatensQuitStaffTermination}}) {
        TickerTapeList::ClearAllMessages();
        coach._rating = c.coachRating;
        TickerTapeEntry demand = From(manager, K::ManagerDemandsStaffTermination, coach._staffID);
        TickerAnswers::Decline(demand);
        EXPECT_EQ(Queued(), std::vector<K>{c.followUp}) << int(c.coachRating);
        // The coach's id is handed on in param1, so the follow-up still knows whose sacking was
        // refused.
        EXPECT_EQ(First().param1, coach._staffID);
    }
}

TEST_F(TickerAnswersTest, FinesAreOneOrTwoWagesAndSomeDrawAReaction)
{
    Player& player = AddPlayer(club);
    player._wage(1000);
    player._morale = 80.0f;
    struct Case {
        K kind;
        double draw;
        int64_t fine;
        bool reaction;
    };
    // With a wage of 1000, a fine of 1000 is one wage and 2000 is two. For PlayerBehaviour3 a draw
    // of 51 brings a reaction and 50 does not, so the draw has to be above 50. Kinds 2, 4 and 6
    // stay quiet even at 99.
    const Case cases[] = {
        {K::PlayerBehaviour3, 51, 2000, true},  {K::PlayerBehaviour3, 50, 2000, false},
        {K::PlayerBehaviour6, 99, 2000, false}, {K::PlayerBehaviour4, 99, 2000, false},
        {K::PlayerBehaviour2, 99, 1000, false}, {K::PlayerBehaviour1, 51, 1000, true},
        {K::PlayerBehaviour5, 99, 1000, true},
    };
    for (const Case& c : cases) {
        TickerTapeList::ClearAllMessages();
        FixedDraws draws(c.draw);
        host::Random::SetScript(&draws);
        // The fines add up over the cases because they share one club, so each case is measured as
        // the difference from this starting sum.
        const int64_t before = club->GetFinanceController()._lwWageFines;
        TickerTapeEntry entry = From(manager, c.kind, player._pID);
        TickerAnswers::Accept(entry, 0);
        // The draws object ends with this pass of the loop, so the script has to be taken off
        // before then.
        host::Random::SetScript(nullptr);
        EXPECT_EQ(club->GetFinanceController()._lwWageFines - before, c.fine) << static_cast<int>(c.kind);
        // The reaction is queued last, first in line.
        std::vector<K> expected{K::ManagerThanksSupport};
        if (c.reaction) expected.insert(expected.begin(), K::PlayerFineReaction);
        EXPECT_EQ(Queued(), expected) << static_cast<int>(c.kind) << " draw " << c.draw;
    }
}

TEST_F(TickerAnswersTest, ReleasingAPlayerAtExactlyTheBudget)
{
    Player& player = AddPlayer(club);
    player._wage(1000);
    player._morale = 80.0f;
    player.SetContract(host::Date(2019, 7, 1), host::Date(2022, 6, 30));
    club->_squad._allPlayers.push_back(&player);
    // The budget is set against the severance itself. One below it, the board refuses by mail and
    // the player stays; at exactly the severance he is released. The assertion keeps severance - 1
    // from being negative.
    const int32_t severance = SquadController::GetDefaultSeverence(&player);
    ASSERT_GE(severance, 1);
    FinanceController& finances = club->GetFinanceController();
    finances._transferBudget = severance - 1;
    TickerTapeEntry entry = From(manager, K::ManagerPlayerTerminateRequest, player._pID);
    TickerAnswers::Accept(entry, 0);
    EXPECT_TRUE(MailManager::DoesMailExist(Mail::MailType::TerminateContractBoardRefusal3));
    EXPECT_EQ(player._clubID, club->_clubID);
    finances._transferBudget = severance;
    TickerAnswers::Accept(entry, 0);
    EXPECT_TRUE(MailManager::DoesMailExist(Mail::MailType::TerminateContractAgreed));
    EXPECT_NE(player._clubID, club->_clubID);
}

// ---- Talking to the manager ----

TEST_F(TickerAnswersTest, EqualStylesNeedNoPersuasion)
{
    manager->_personality = 5;
    manager->_preferredPlaystyle(2);
    User().PreferredPlaystyle = 2;
    TickerTapeEntry talk = From(manager, K::TalkToManagerIntro);
    TickerAnswers::Accept(talk, 1);
    EXPECT_EQ(Queued(), std::vector<K>{K::TalkToManagerMatchPlaystyle});
    TickerTapeList::ClearAllMessages();
    // The same manager turns down style 3. His agreement on style 2 therefore came from the styles
    // being equal and not from an easy temper.
    User().PreferredPlaystyle = 3;
    TickerAnswers::Accept(talk, 1);
    EXPECT_EQ(Queued(), std::vector<K>{K::ManagerWontAdoptPlaystyle});
}

TEST_F(TickerAnswersTest, PraiseMovesMoraleOnlyOnce)
{
    manager->_morale = 50.0f;
    TickerTapeEntry talk = From(manager, K::TalkToManagerPerformance);
    TickerAnswers::Accept(talk, 0);
    // The morale after the first praise is kept for comparison, so the test does not depend on how
    // large the rise is.
    const float once = manager->_morale;
    EXPECT_GT(once, 50.0f);
    TickerAnswers::Accept(talk, 0);
    EXPECT_FLOAT_EQ(manager->_morale, once);
    // The reply comes every time.
    EXPECT_EQ(Queued().size(), 2u);
}

// ---- The board ----

class BoardTargetsTest : public TickerAnswersTest {
protected:
    // The user's club last by wage budget in a league of richerClubs + 1.
    void MakeLeague(int richerClubs)
    {
        std::vector<Club*> clubs{club};
        club->GetFinanceController()._wageBudget = 1000;
        // The other budgets start at 2000 and differ by one, all above the club's 1000. There are
        // no ties, so the club's place is exactly richerClubs + 1: five richer clubs put it 6th.
        for (int i = 0; i < richerClubs; ++i) {
            Club& other = AddClub();
            other.GetFinanceController()._wageBudget = 2000 + i;
            clubs.push_back(&other);
        }
        club->_currentLeague = &AddBuiltInLeague(Country::England, 1, clubs);
    }

    // Presses the first button on the board's complaint and returns the kind at the front of the
    // queue, or -1 cast to a kind if there is no reply. It clears the queue first, so it can be
    // called again after changing the club.
    K ReplyToNotEnoughBudget()
    {
        TickerTapeList::ClearAllMessages();
        TickerTapeEntry entry = FromClub(K::BoardTargetNotHappy);
        TickerAnswers::Accept(entry, 0);
        return Queued().empty() ? static_cast<K>(-1) : Queued().front();
    }
};

TEST_F(BoardTargetsTest, NotEnoughBudgetByHealthAndWagePlace)
{
    club->_expectedRank = 2;
    club->_boardStyle = 1;
    club->GetFinanceController()._financialHealth = 3;
    EXPECT_EQ(ReplyToNotEnoughBudget(), static_cast<K>(-1));  // no league: no reply
    MakeLeague(5);                                              // 6th
    EXPECT_EQ(ReplyToNotEnoughBudget(), K::BoardTargetNotHappyBudget4);
    // At health 3 and in 6th place, the board's style alone changes the reply: style 1 gives
    // Budget4, style 3 gives Budget2.
    club->_boardStyle = 3;
    EXPECT_EQ(ReplyToNotEnoughBudget(), K::BoardTargetNotHappyBudget2);
    club->_boardStyle = 1;
    Club& seventh = AddClub();
    seventh.GetFinanceController()._wageBudget = 5000;
    club->_currentLeague->_teams.push_back(&seventh);  // now 7th
    EXPECT_EQ(ReplyToNotEnoughBudget(), K::BoardTargetNotHappyBudget2);
    // Style 1 and 7th place are kept and just the health goes from 3 to 4, which turns Budget2
    // into Budget1.
    club->GetFinanceController()._financialHealth = 4;
    EXPECT_EQ(ReplyToNotEnoughBudget(), K::BoardTargetNotHappyBudget1);
}

TEST_F(TickerAnswersTest, TheWageIncreaseMailQuotesTheWeeklyBudget)
{
    club->GetFinanceController()._wageBudget = 103;
    User().userMessageData.NumberWageBudgetRequests = 3;
    TickerTapeEntry offer = FromClub(K::BoardWageIncreaseOffer);
    TickerAnswers::Accept(offer, 0);
    // The mail is expected in the box itself, not among the pending mail, so it has to arrive with
    // the answer and without a day passing.
    const auto& mails = MailManager::MailBox();
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back()->_mailType, Mail::MailType::WageBudgetIncreaseRequest);
    EXPECT_EQ(mails.back()->_value1, 1);
}

// ---- The user's contract ----

TEST_F(TickerAnswersTest, TheOneYearRenewalRaisesPayOnlyWithAnAgent)
{
    User().monthlyWage = 1000;
    User().winBonus = 200;
    User().hitTargetBonus = 400;
    const int32_t year = User().contractExpiry;
    TickerTapeEntry renewal = FromClub(K::EndSeasonExpireNewDeal1Year);
    TickerAnswers::Accept(renewal, 0);
    EXPECT_EQ(User().contractExpiry, year + 1);
    EXPECT_EQ(User().monthlyWage, 1000);
    // Until now the user had no agent, and the renewal added a year without touching the pay. With
    // one, wage and both bonuses rise by 15%: 1000 to 1150, 200 to 230 and 400 to 460.
    User().currentAgent = 1;
    TickerAnswers::Accept(renewal, 0);
    EXPECT_EQ(User().monthlyWage, 1150);
    EXPECT_EQ(User().winBonus, 230);
    EXPECT_EQ(User().hitTargetBonus, 460);
}

TEST_F(TickerAnswersTest, TheBenefitDealCutsPayTowardZero)
{
    User().monthlyWage = 1001;
    TickerTapeEntry deal = FromClub(K::EndOfSeasonBoardBenefit1YearDeal);
    TickerAnswers::Accept(deal, 0);
    // A quarter off 1001 leaves 750.75. The fraction is dropped, where rounding would have given
    // 751.
    EXPECT_EQ(User().monthlyWage, 750);
}

TEST_F(TickerAnswersTest, DismissalWithNoCompensationStillDismisses)
{
    User()._coins = 10;
    // The 0 in param1 is the compensation. Having nothing to pay must not stop the dismissal
    // itself: the coins stay at 10, but the user loses the job and the club.
    TickerTapeEntry dismissal = FromClub(K::ContractDismissCompensation, 0);
    TickerAnswers::Accept(dismissal, 0);
    EXPECT_EQ(User()._coins, 10);
    EXPECT_TRUE(User().firedFromJob);
    EXPECT_EQ(GameController::Instance->GetMyClub(), nullptr);
}

// ---- Services ----

TEST_F(TickerAnswersTest, TheRatingReminderIsWrittenInOneFormForEveryLanguage)
{
    DateManager::SetDate(host::Date(2020, 9, 3));
    TickerTapeEntry rate = FromClub(K::RateApp);
    // Button 1 puts the question off by six months, from 3 September 2020 to 3 March 2021. The
    // stored text has to be one that Date::Parse reads back to the same day.
    TickerAnswers::Accept(rate, 1);
    EXPECT_EQ(PrefKeys::RateAppReminder.Get(), "3/3/2021 12:00:00 AM");
    EXPECT_EQ(host::Date::Parse(PrefKeys::RateAppReminder.Get()), host::Date(2021, 3, 3));
}

// Stands in for the store and counts how often its page is opened. The other calls are accepted
// without effect, so a wrong call to one of them would not show in the count.
struct CountingStore : host::RatingPrompt {
    int opened = 0;
    bool ConditionsMet() override { return false; }
    void OpenStorePage() override { ++opened; }
    void UserRefused() override {}
    void AddToCustomCounter(int) override {}
};

TEST_F(TickerAnswersTest, TheRatingAndCommunityButtonsOpenTheirPagesAndNothingElse)
{
    // This local hides the fixture's member of the same name. User() is a member function and
    // still reads the fixture's one.
    CountingStore store;
    host::OfflinePlatform browser;
    host::RatingPrompt::Install(&store);
    host::Platform::Install(&browser);
    // Both messages get the same five buttons, including -1. Over all of them the store page may
    // open once, and the community message may open three links, in the order they were pressed.
    for (int button : {0, 1, 2, 3, -1}) {
        TickerTapeEntry rate = FromClub(K::RateApp);
        TickerAnswers::Accept(rate, button);
        TickerTapeEntry join = FromClub(K::CommunityJoin);
        TickerAnswers::Accept(join, button);
    }
    host::RatingPrompt::Install(nullptr);
    host::Platform::Install(nullptr);
    EXPECT_EQ(store.opened, 1);
    EXPECT_EQ(browser.OpenedLinks(), (std::vector<std::string>{CommunityLinks::kSocialPage, CommunityLinks::kShortMessagePage,
                                                               CommunityLinks::kForum}));
}

} // namespace

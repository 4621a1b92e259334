/*
 * Checks the advice a club gives its user about players to sell and buy: ticker requests to
 * release surplus players, the manager's mail of transfer targets, and the agent's mail of free or
 * expiring players. The fixture sets up one user club with a manager, a scout and plenty of money;
 * a test then shapes squad and market, calls a Club method and reads back the queued tickers or
 * posted mails. Those queues, the date, the user record and the shortlist are shared state, so
 * loops empty the queues before each case. The manager's and agent's tests depend on a squad
 * without enough keepers, which leaves a post to fill.
 */
#include "simulation/SimulationWorld.h"

#include "markets/transfers/TransferMarket.h"
#include "messages/ManagerAdvice.h"
#include "model/FinanceController.h"
#include "model/FormationManager.h"
#include "model/MailType.h"
#include "model/PlayStyle.h"
#include "model/SquadStatus.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Pos = PlayingPosition;
constexpr FormationID kFormation = FormationID::_442;

// The user's club of England's top tier, rated 60, its manager playing 4-4-2 in the direct style
// with a scout; a seller of the same tier; 30 June 2021. No screen is up.
class TransferAdviceTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate({2021, 6, 30});
        club = &AddClub(Country::England, 1, 60);
        seller = &AddClub(Country::England, 1, 60);
        SetMyClub(*club);
        World::SetMyClub(club);
        manager = &AddStaff(*club, StaffType::Manager, 60);
        manager->_name = "The Gaffer";
        manager->_preferredFormation = kFormation;
        // The field is called with a value to set it, as _wage is below, while a player's
        // _preferredPlaystyle is assigned.
        manager->_preferredPlaystyle(static_cast<int8_t>(PlayStyle::Direct));
        scout = &AddStaff(*club, StaffType::Scout, 60);
        FinanceController& finance = club->GetFinanceController();
        finance._transferBudget = 1000000000;
        finance._initialTransferBudget = 1000000000;
        // At health 3 the keeper of another style in the health test goes unnamed, so with this
        // default a target has to suit the manager's style.
        finance._financialHealth = 3;
        // Advice and shortlist live outside the fixture, so names left by an earlier test would
        // count here unless both are cleared.
        ManagerAdvice::HardReset();
        TransferMarket::ClearShortlistedPlayers();
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: the advice goes first, while the world it was made
        // from still stands.
        ManagerAdvice::HardReset();
        SimulationWorld::TearDown();
    }

    // A player of the user's club with every outfield skill equal to his overall, at a wage of
    // 20,000 and under contract for three years after the start date. Tests change the returned
    // reference to make him surplus, expiring and so on.
    Player& Own(Pos position, float overall = 60.0f)
    {
        Player& p = AddPlayer(club);
        p._position = position;
        p._overall = overall;
        p._defending = p._midfielding = p._attacking = p._finishing = overall;
        // Outfielders get 10 in goal, so that none of the twenty can pass for a keeper.
        p._goalkeeping = position == Pos::GK ? overall : 10.0f;
        p._dateOfBirth = "1/1/1995";
        p._contractEndDate = host::Date(2024, 6, 30);
        p._wage(20000);
        p._countryID = Country::England;
        p._squadStatus = SquadStatus::FirstString;
        return p;
    }
    // Two of every outfield slot of the formation, and no keeper: the keeper's post needs filling.
    void SquadWithoutKeepers()
    {
        // Slot 0 is left out because it is the keeper's; slots 1 to 10 taken twice give 20
        // players.
        for (int copy = 0; copy < 2; ++copy)
            for (int slot = 1; slot < 11; ++slot) Own(FormationManager::GetRoleForPos(kFormation, slot));
    }
    // A keeper at the seller (or free) who suits list 3: a little better than the club, cheap, of the style.
    Player& Keeper(float overall = 62.0f, PlayStyle style = PlayStyle::Direct, bool free = false)
    {
        Player& p = AddPlayer(free ? nullptr : seller);
        p._countryID = Country::England;
        p._position = Pos::GK;
        p._overall = overall;
        p._goalkeeping = overall;
        p._dateOfBirth = "1/1/1996";
        p._contractEndDate = host::Date(2023, 6, 30);
        p._wage(5000);
        p._personality = 55.0f;
        p._preferredPlaystyle = static_cast<int8_t>(style);
        return p;
    }
    // Splits a mail's id list at its commas. Empty text gives no ids and a comma at the end adds
    // none, but an empty piece between two commas stays as an empty string, on which std::stoi
    // would throw.
    static std::vector<std::string> Ids(const std::string& text)
    {
        std::vector<std::string> ids;
        std::stringstream in(text);
        for (std::string id; std::getline(in, id, ',');) ids.push_back(id);
        return ids;
    }
    // Copies out the posted mails of one type, in the order they were posted; an empty result
    // means none was sent.
    static std::vector<PostedMail> Of(MailType type)
    {
        std::vector<PostedMail> found;
        for (const PostedMail& m : PostedMails())
            if (m.mailType == static_cast<int>(type)) found.push_back(m);
        return found;
    }

    Club* club = nullptr;
    Club* seller = nullptr;
    Staff* manager = nullptr;
    Staff* scout = nullptr;
};

// Requests come only while enough players remain. With 22 in the squad and 5 surplus, three are
// asked for, which fits a test for at least twenty before each request: 22, 21 and 20 pass, 19
// does not. A squad of 19 gets none, and 25 with 2 surplus is limited by the surplus. In the
// manager role nothing is asked.
TEST_F(TransferAdviceTest, TheWinterWindowReleasesSurplusWhileTwentyStay)
{
    const struct {
        int squad;
        int surplus;
        bool managerRole;
        size_t requests;
    } cases[] = {{22, 5, false, 3}, {22, 5, true, 0}, {19, 5, false, 0}, {25, 2, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.squad);
        EmptyMessageQueues();
        // Only the club's list is emptied, so that the squad size of this case counts just the
        // players added below.
        club->_squad._allPlayers.clear();
        user().PlayingInManagerRole = c.managerRole;
        std::vector<Player*> surplus;
        // Two of the squad stay whatever: one on loan, one on a long contract.
        for (int i = 0; i < c.squad - 2; ++i) {
            Player& p = Own(Pos::CM);
            if (i >= c.surplus) continue;
            p._squadStatus = SquadStatus::Surplus;
            // Eleven months after 30 June 2021, which is near enough for a release; the long
            // contract below ends after thirteen months.
            p._contractEndDate = host::Date(2022, 5, 31);
            // Kept in the order of adding, because the requests are compared with this list index
            // by index.
            surplus.push_back(&p);
        }
        Player& loaned = Own(Pos::CM);
        loaned._squadStatus = SquadStatus::Surplus;
        loaned._contractEndDate = host::Date(2022, 5, 31);
        // His status and contract end match those of the surplus players, so the transfer state
        // alone keeps him from being asked about.
        loaned._transferState = 3;
        Player& long_ = Own(Pos::CM);
        long_._squadStatus = SquadStatus::Surplus;
        long_._contractEndDate = host::Date(2022, 7, 31);

        club->TransferWindowOpenCheckSquad();
        const std::vector<QueuedTicker> asked = QueuedTickers();
        // Must stop the test on a mismatch: the loop below indexes surplus by request, and the
        // expected counts do not exceed it.
        ASSERT_EQ(asked.size(), c.requests);
        for (size_t i = 0; i < asked.size(); ++i) {
            EXPECT_EQ(asked[i].panelType, static_cast<int>(TickerTapePanelType::ManagerPlayerTerminateRequest));
            EXPECT_EQ(asked[i].param1, surplus[i]->_pID);
            EXPECT_EQ(asked[i].param2, SquadController::GetDefaultSeverence(surplus[i]));
            EXPECT_EQ(asked[i].backBtnText, "Decline");
            EXPECT_EQ(asked[i].advanceBtnText, "PROCEED");
            // A request also puts the player on the transfer list, before the user has answered
            // it.
            EXPECT_TRUE(surplus[i]->IsTransferListed());
        }
        EXPECT_FALSE(long_.IsTransferListed());
    }
}

// The two flags choose shortlisting and scouting, and the last argument caps the list. With a cap
// of 2, the third keeper is neither in the text nor on the shortlist.
TEST_F(TransferAdviceTest, APlayerListBecomesIdsAndTheFirstFewAreShortlisted)
{
    Player& a = Keeper();
    Player& b = Keeper();
    Player& c = Keeper();
    const std::vector<Player*> list = {&a, &b, &c};
    EXPECT_EQ(Club::GetPlayersStringFromPlayerList(list, true, false, 2), std::to_string(a._pID) + "," + std::to_string(b._pID));
    EXPECT_TRUE(TransferMarket::IsShortlisted(a));
    EXPECT_FALSE(TransferMarket::IsShortlisted(c));
    EXPECT_FALSE(TransferMarket::IsScoutReportInProgress(a._pID));
    // A cap of 0 means no cap: all three ids come back.
    EXPECT_EQ(Ids(Club::GetPlayersStringFromPlayerList(list, false, true, 0)).size(), 3u);
    // A report may be finished as soon as it is ordered, so either state shows that scouting was
    // started.
    EXPECT_TRUE(TransferMarket::IsScoutReportInProgress(c._pID) || TransferMarket::IsScoutReportAvailable(c._pID));
    EXPECT_EQ(Club::GetPlayersStringFromPlayerList({}, true, true, -1), "");
}

// The expected number of targets runs from 4, at scout ratings of 58 and below, through 7 at 61 to
// 8 at 70.
TEST_F(TransferAdviceTest, TheScoutDecidesHowManyTargetsAPositionGetsWithoutAnyScreen)
{
    SquadWithoutKeepers();
    for (int i = 0; i < 12; ++i) Keeper();
    // This call adds a thirteenth keeper. Since 13 is more than the largest expected list of 8,
    // supply does not set the count.
    ASSERT_EQ(Keeper().GetRoundedOverallRating(), 62);
    const struct {
        int scoutRating;
        size_t targets;
    } cases[] = {{70, 8}, {50, 4}, {58, 4}, {61, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoutRating);
        EmptyMessageQueues();
        scout->_rating = static_cast<int8_t>(c.scoutRating);
        club->TransferWindowOpenCheckManagersThoughts();
        const std::vector<PostedMail> mails = Of(MailType::TransferTargets);
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(Ids(mails[0].fixedText).size(), c.targets);
        EXPECT_EQ(mails[0].sender, "The Gaffer");
        EXPECT_EQ(mails[0].expiry, 60);
        EXPECT_EQ(mails[0].clubID, club->_clubID);
        for (const std::string& id : Ids(mails[0].fixedText))
            EXPECT_TRUE(TransferMarket::IsShortlisted(*World::PlayerByID(std::stoi(id))));
    }
}

// Health 1 and 2 are the healthy levels here. At 3 and 4 the only keeper on offer fails on style,
// and then no mail is sent at all, rather than one with an empty list.
TEST_F(TransferAdviceTest, OnlyAHealthyClubLooksAtTheFirstListWhichIgnoresTheStyle)
{
    SquadWithoutKeepers();
    // Of another style, so only list 1 can hold him.
    Player& counter = Keeper(63.0f, PlayStyle::Counter);
    const struct {
        int health;
        bool named;
    } cases[] = {{2, true}, {1, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        EmptyMessageQueues();
        club->GetFinanceController()._financialHealth = static_cast<int8_t>(c.health);
        club->TransferWindowOpenCheckManagersThoughts();
        const std::vector<PostedMail> mails = Of(MailType::TransferTargets);
        ASSERT_EQ(mails.size(), c.named ? 1u : 0u);
        if (c.named) {
            EXPECT_EQ(mails[0].fixedText, std::to_string(counter._pID));
        }
    }
}

TEST_F(TransferAdviceTest, TheAgentNamesFreeAgentsInJuneAndExpiringContractsInApril)
{
    SquadWithoutKeepers();
    user().currentAgent = 2;
    club->_clubRating = 30;
    // The cast cuts off any fraction, for instance 41.7 to 41, so that rounding cannot lift the
    // players above what the club attracts.
    const float rating = static_cast<float>(static_cast<int>(club->GetClubAttractiveness()));
    // Attracted, rated above the club's rating - 4: a free agent, a keeper whose deal ends in
    // 2022, and the club's own keeper, whose deal ends in 2022 too.
    Player& free = Keeper(rating, PlayStyle::Direct, true);
    Player& expiring = Keeper(rating);
    expiring._contractEndDate = host::Date(2022, 6, 30);
    Player& own = Own(Pos::GK, rating);
    own._contractEndDate = host::Date(2022, 6, 30);
    for (Player* p : {&free, &expiring, &own}) p->_dateOfBirth = "1/1/1993";
    // These are conditions for being named. Checked first, so that a name absent from the mail
    // below points to the agent's choice and not to the set-up.
    for (Player* p : {&free, &expiring, &own}) {
        ASSERT_TRUE(p->IsPlayerAttractedToClub(club));
        ASSERT_GT(p->GetRoundedOverallRating(), club->GetClubRating() - 4);
        ASSERT_EQ(club->CanClubSignPlayer(*p), Utils::ForeignPlayerPolicy::NoRestriction);
    }
    // The squad now has one keeper, yet the post must still count as open, or the agent would have
    // no role to recommend for.
    const std::vector<Pos> needed = ManagerAdvice::Analyse(*club, true).rolesNeedFilling;
    ASSERT_NE(std::find(needed.begin(), needed.end(), Pos::GK), needed.end()) << "the reserve keeper's post";

    // In June 2021 only the player without a club is named. In April 2022 both contracts ending
    // that June are, the user's own keeper included.
    const struct {
        host::Date today;
        MailType type;
        std::vector<int32_t> named;
    } cases[] = {
        {{2021, 6, 30}, MailType::AgentPlayerOffers, {free._pID}},
        {{2022, 4, 30}, MailType::AgentplayersExpiring, {expiring._pID, own._pID}},
    };
    for (const auto& c : cases) {
        EmptyMessageQueues();
        // The date is set globally as well as passed in, so that both agree whichever one a check
        // reads.
        DateManager::SetDate(c.today);
        club->CheckAgentRecommendations(c.today);
        const std::vector<PostedMail> mails = PostedMails();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].mailType, static_cast<int>(c.type));
        // The mail carries the number of the agent, 2, as set in the user record above.
        EXPECT_EQ(mails[0].value1, 2);
        EXPECT_EQ(mails[0].expiry, 7);
        std::vector<std::string> ids = Ids(mails[0].fixedText);
        std::vector<int32_t> named;
        for (const std::string& id : ids) named.push_back(std::stoi(id));
        // Both sides are sorted because the order of names is not part of the rule.
        std::sort(named.begin(), named.end());
        std::vector<int32_t> expected = c.named;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(named, expected);
    }

    // No agent, or a month without a round: nothing.
    for (const auto& [agent, today] : {std::pair{-1, host::Date(2021, 6, 30)}, std::pair{2, host::Date(2021, 5, 31)}}) {
        // An agent of -1 means the user has none. The second pair has an agent, but May brings no
        // recommendations.
        EmptyMessageQueues();
        user().currentAgent = agent;
        club->CheckAgentRecommendations(today);
        EXPECT_TRUE(AllMail().empty());
    }
}

} // namespace

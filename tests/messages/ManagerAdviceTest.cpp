/*
 * Checks the advice a manager gives about a squad. An analysis sets the pool of players against
 * the formation, for a first string and for reserves, lists the roles that need filling, and gives
 * advice on the surplus players left over. From these it picks the keys of the manager's thoughts.
 * Analyse takes a club and returns its result, while InitialiseDisplay works on the user's club,
 * which is why SetUp sets one. The ratings in each test are chosen around the club's rating of 60,
 * since several limits are measured from it.
 */
#include "messages/ManagerAdvice.h"
#include "messages/MessageTexts.h"

#include "MessagesWorld.h"
#include "model/FormationManager.h"
#include "model/World.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Advice = ManagerAdvice::Advice;
using Prio = ManagerAdvice::AdvicePriority;
using Pos = PlayingPosition;

constexpr FormationID kFormation = FormationID::_442;

// A user club rated 60 whose manager plays 4-4-2, with players added by hand.
class ManagerAdviceTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        MessageTexts::Localise = [](const std::string& key) { return key; };
        // The advice keeps static state between calls, so it is cleared before and after each
        // test; otherwise an analysis from one test could show up in the next.
        ManagerAdvice::HardReset();
        club = &AddClub();
        club->_clubRating = 60;
        AddStaff(*club, StaffType::Manager)._preferredFormation = kFormation;
        World::SetMyClub(club);
    }

    void TearDown() override
    {
        ManagerAdvice::HardReset();
        MessageTexts::Localise = nullptr;
        MessagesWorld::TearDown();
    }

    // An outfield player rates about his skill anywhere outfield and cannot keep goal; a keeper
    // rates his goalkeeping + 2 in goal only.
    Player& Add(Pos position, float overall, const char* born = "1/1/1990")
    {
        Player& p = AddPlayer(club);
        p._position = position;
        p._overall = overall;
        if (position == Pos::GK) {
            // The 2 taken off here comes back in the goal rating, so a keeper added with 70 has 68
            // goalkeeping and rates 70 in goal.
            p._goalkeeping = overall - 2.0f;
        } else {
            p._defending = p._midfielding = p._attacking = p._finishing = overall;
        }
        p._dateOfBirth = born;
        // The contract ends years after the game date, so a player draws no release advice unless
        // a test shortens it.
        p._contractEndDate = host::Date(2024, 6, 30);
        // The order of adding is the order of the pool. Tests count on it when they pick players
        // by index or expect equals to keep their order.
        club->_squad._allPlayers.push_back(&p);
        return p;
    }

    // A natural player for every slot of the formation, for the first string and the reserves.
    void AddFullSquad(float overall)
    {
        // Slot 0 is the goal, so in an empty pool the two keepers land at indexes 0 and 11, and
        // the 22 players at 0 to 21.
        for (int copy = 0; copy < 2; ++copy)
            for (int slot = 0; slot < 11; ++slot) Add(FormationManager::GetRoleForPos(kFormation, slot), overall);
    }

    static bool Lists(const std::vector<Pos>& roles, Pos pos)
    {
        return std::find(roles.begin(), roles.end(), pos) != roles.end();
    }

    Club* club = nullptr;
};

TEST_F(ManagerAdviceTest, NoKeeperIsAHoleListedEvenWithFourOthers)
{
    // Weak outfield players at every outfield slot: four upgrades are listed before the keeper's slot.
    for (int copy = 0; copy < 2; ++copy)
        for (int slot = 1; slot < 11; ++slot) Add(FormationManager::GetRoleForPos(kFormation, slot), 40.0f);

    // False asks for no top-up, so each role listed below comes from a real need in the squad.
    const ManagerAdvice::Analysis a = ManagerAdvice::InitialiseDisplay(false);

    EXPECT_EQ(a.firstString[0].player, nullptr);
    EXPECT_EQ(a.firstString[0].role, Pos::GK);
    // An empty slot has priority 2.0 and a null player, so code that reads a slot has to check the
    // player first.
    EXPECT_FLOAT_EQ(a.firstString[0].upgradePriority, 2.0f);
    ASSERT_FALSE(a.priorities.empty());
    EXPECT_EQ(a.priorities.front(), Prio::FirstStringHoles);
    // The four upgrades come first and the keeper's role is added as a fifth. A limit of four that
    // also counted holes would lose the one position nobody can play.
    EXPECT_EQ(a.rolesNeedFilling.size(), 5u);
    EXPECT_EQ(a.rolesNeedFilling.back(), Pos::GK);
    EXPECT_STREQ(a.thoughts1Key, "ManagersAdvFirstStringHoles");
    EXPECT_EQ(ManagerAdvice::GetManagersThoughts1(), "ManagersAdvFirstStringHoles");
    // The reserve keeper's hole sorts first among the reserves.
    EXPECT_EQ(a.reserves[0].player, nullptr);
    EXPECT_EQ(a.reserves[0].role, Pos::GK);
}

TEST_F(ManagerAdviceTest, ACandidateReplacesTheSlotOnlyWhenMoreThanTwoBetter)
{
    struct Case {
        float goalkeeping;
        bool replaces;
    };
    // The keeper rates 58 + 2 = 60 in goal. With 60 the candidate rates 62, exactly two better,
    // and the keeper stays; with 60.5 he rates 62.5 and takes the slot.
    for (const Case c : {Case{60.0f, false}, Case{60.5f, true}}) {
        SCOPED_TRACE(c.goalkeeping);
        // Both rounds share the fixture's club, so the pool is emptied to make the indexes 0 and
        // 11 hold again.
        club->_squad._allPlayers.clear();
        AddFullSquad(70.0f);
        // One keeper only, rated 60.
        club->_squad._allPlayers.erase(club->_squad._allPlayers.begin() + 11);
        Player& keeper = *club->_squad._allPlayers[0];
        keeper._overall = 60.0f;
        keeper._goalkeeping = 58.0f;
        // An outfield player rated 50 whose goalkeeping makes him fit in goal.
        Player& candidate = Add(Pos::CB, 50.0f);
        candidate._goalkeeping = c.goalkeeping;

        const ManagerAdvice::Analysis a = ManagerAdvice::Analyse(*club, false);
        EXPECT_EQ(a.firstString[0].player, c.replaces ? &candidate : &keeper);
    }
}

TEST_F(ManagerAdviceTest, SurplusAdviceByAgeLoanAndContract)
{
    AddFullSquad(70.0f);
    Player& prospect = Add(Pos::CM, 30.0f, "1/1/2000");
    Player& loanee = Add(Pos::CM, 30.0f);
    loanee._transferState = Player::kOnLoan;
    Player& expiring = Add(Pos::CM, 30.0f);
    // This contract has less than a year to run from the game date in June 2020, which turns the
    // advice from Sell into Release.
    expiring._contractEndDate = host::Date(2021, 5, 30);
    Player& seller = Add(Pos::CM, 30.0f);
    Player& star = Add(Pos::CM, 30.0f, "1/1/2000");
    star._transferState = Player::kOnLoan;
    // Just the overall rises; his skills stay at 30, so he does not push into either team and
    // remains surplus. At 65 he is five above the club's 60 and counts as a star, although he is
    // on loan like the player who gets no advice.
    star._overall = 65.0f;

    const ManagerAdvice::Analysis a = ManagerAdvice::Analyse(*club, false);

    // Ordered by advice, lowest first, pool order among equals.
    std::vector<std::pair<const Player*, Advice>> got;
    for (const ManagerAdvice::Row& row : a.surplus) got.emplace_back(row.player, row.advice);
    const std::vector<std::pair<const Player*, Advice>> want = {
        {&prospect, Advice::OneToWatch}, {&seller, Advice::Sell}, {&expiring, Advice::Release},
        {&star, Advice::Star},           {&loanee, Advice::None}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(a.surplus[0].status, SquadStatus::Prospects);
    EXPECT_STREQ(a.thoughts2Key, "ManagersAdvProspects2");
}

TEST_F(ManagerAdviceTest, ProspectsDecideTheSecondThought)
{
    // The number in the key is not a count: three prospects choose Prospects3, while four choose
    // Prospects1.
    for (const auto& [prospects, key] : {std::pair{3, "ManagersAdvProspects3"}, std::pair{4, "ManagersAdvProspects1"}}) {
        club->_squad._allPlayers.clear();
        AddFullSquad(70.0f);
        for (int i = 0; i < prospects; ++i) Add(Pos::CM, 30.0f, "1/1/2000");
        EXPECT_STREQ(ManagerAdvice::Analyse(*club, false).thoughts2Key, key) << prospects;
    }
}

TEST_F(ManagerAdviceTest, ATopUpListsTheWeakestCoveredRolesAndRepeats)
{
    AddFullSquad(70.0f);
    // The weakest natural players at two roles decide the order of the top-up.
    const Pos weakest = FormationManager::GetRoleForPos(kFormation, 10);
    const Pos second = FormationManager::GetRoleForPos(kFormation, 1);
    // These two are the weakest natural players at their roles, and 20 against 25 fixes which role
    // comes first.
    Add(weakest, 20.0f, "1/1/1999");
    Add(second, 25.0f, "1/1/1999");

    const ManagerAdvice::Analysis found = ManagerAdvice::Analyse(*club, false);
    EXPECT_TRUE(found.rolesNeedFilling.empty());
    EXPECT_STREQ(found.thoughts1Key, "ManagersAdvHappy");

    // True asks for a top-up: a squad with no needs still gets four roles, starting with the one
    // whose weakest player is worst.
    const ManagerAdvice::Analysis topped = ManagerAdvice::Analyse(*club, true);
    ASSERT_EQ(topped.rolesNeedFilling.size(), 4u);
    EXPECT_EQ(topped.rolesNeedFilling[0], weakest);
    EXPECT_EQ(topped.rolesNeedFilling[1], second);

    // A second run must give the same lists, which would fail if the top-up added to what an
    // earlier call had left.
    const ManagerAdvice::Analysis again = ManagerAdvice::Analyse(*club, true);
    EXPECT_EQ(again.rolesNeedFilling, topped.rolesNeedFilling);
    EXPECT_EQ(again.priorities, topped.priorities);
}

TEST_F(ManagerAdviceTest, TheRowShowsAnUpgradeAStarOrNothing)
{
    struct Case {
        float overall;
        float prio;
        Advice given;
        Advice shown;
    };
    // A priority above zero shows Upgrade in place of the Sell that was given. Otherwise a player
    // five above the club's 60 shows as a star, so 65 does and 64 does not. In the remaining case
    // the given advice stands, as Release does for the player rated 50.
    for (const Case c : {Case{50.0f, 0.4f, Advice::Sell, Advice::Upgrade}, Case{65.0f, 0.0f, Advice::None, Advice::Star},
                         Case{64.0f, 0.0f, Advice::None, Advice::None}, Case{50.0f, 0.0f, Advice::Release, Advice::Release}}) {
        Player& p = Add(Pos::CM, c.overall);
        EXPECT_EQ(ManagerAdvice::AdviceShown(&p, c.prio, c.given), c.shown) << c.overall << " " << c.prio;
    }
    EXPECT_EQ(ManagerAdvice::AdviceShown(nullptr, 0.0f, Advice::Sell), Advice::None);
}

TEST_F(ManagerAdviceTest, TheReportPutsItsIntroductionFirst)
{
    HoldTickerMessages();
    TickerTapeList::NewMessage(club, TickerTapePanelType::BoardWelcome, std::nullopt, std::string("Okay"), 0);
    // The welcome is already waiting. The introduction has to go in ahead of it, while the three
    // thoughts queue up behind it.
    ManagerAdvice::OnManagersReport();
    std::vector<TickerTapePanelType> kinds;
    for (const TickerTapeEntry* entry : TickerMessages()) kinds.push_back(entry->panelType);
    using K = TickerTapePanelType;
    EXPECT_EQ(kinds, (std::vector<K>{K::ManagersThoughtsIntro, K::BoardWelcome, K::ManagersThoughts1,
                                     K::ManagersThoughts2, K::ManagersThoughts3}));
}

TEST_F(ManagerAdviceTest, WithoutAUserClubTheAnalysisIsEmpty)
{
    World::SetMyClub(nullptr);
    // Even with a top-up asked for, no user club means empty lists and an empty thought, not a
    // failure.
    const ManagerAdvice::Analysis a = ManagerAdvice::InitialiseDisplay(true);
    EXPECT_TRUE(a.rolesNeedFilling.empty());
    EXPECT_TRUE(a.surplus.empty());
    EXPECT_TRUE(ManagerAdvice::GetManagersThoughts1().empty());
}

} // namespace

/*
 * Checks the questions a club asks its squad controller: ratings, averages, notable players, the
 * split into first team and under-23s, play style and the stored line-up. The fixture builds a
 * small store of its own with one club, makes it the global data manager, and adds players
 * directly to the squad list. The order of that list matters throughout, because equal players are
 * told apart by who joined first. Staff are posted one by one, as several answers change with a
 * manager or an under-23 manager in place.
 */
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A club of a small store, its staff as a test posts them and players added in joining order.
class SquadQueriesTest : public ::testing::Test {
protected:
    SquadQueriesTest()
    {
        // The global pointer refers to this fixture's store. It has to be set before the club is
        // added and its controllers are bound.
        DataManager::Instance = &store;
        DateManager::gameDate = host::Date(2021, 6, 1);
        club = &AddClub(12);
        // The staff rules put caretakers in the empty posts; these tests post their own staff.
        club->_allStaff.fill(nullptr);
    }
    // The store dies with the fixture, so the global pointer is cleared first, and the fixed date
    // is reset for the tests that follow.
    ~SquadQueriesTest() override
    {
        DataManager::Instance = nullptr;
        DateManager::HardReset();
    }

    Club& AddClub(int16_t id)
    {
        // Ownership goes to the store when the club is added. The reference taken from the store
        // is the one to use afterwards, and the controllers are bound to that stored club.
        auto owned = std::make_unique<Club>();
        owned->_clubID = id;
        owned->_clubName = "Club " + std::to_string(id);
        Club& added = *store.world.AddClub(std::move(owned));
        BindControllers(added);
        return added;
    }
    Staff& Post(StaffType post, int8_t style = 1, int8_t rating = 60)
    {
        // The fixture owns the staff and the club holds plain pointers. Each member has its own
        // allocation, so those pointers stay good while the vector grows, and posting a second
        // person replaces just the pointer.
        staff.push_back(std::make_unique<Staff>());
        Staff& member = *staff.back();
        member._position = post;
        member._rating = rating;
        member._preferredPlaystyle(style);
        club->_allStaff[static_cast<size_t>(post)] = &member;
        return member;
    }
    // A store player of the given club id, not yet in any squad.
    Player& StorePlayer(int16_t clubID, float overall = 60.0f)
    {
        auto owned = std::make_unique<Player>();
        // Ids count up from 1 with the number of records already stored.
        owned->_pID = static_cast<int16_t>(store.world.PlayerRecords().size() + 1);
        owned->_clubID = clubID;
        owned->_overall = overall;
        owned->_dateOfBirth = "1/1/2000";
        return *store.world.AddPlayer(std::move(owned));
    }
    // Puts the player straight into the squad, without Initialise. The order of calls is the
    // joining order that decides ties.
    Player& Add(float overall, int8_t style = 1)
    {
        Player& player = StorePlayer(club->_clubID, overall);
        player._preferredPlaystyle = style;
        player.SetClub(club);
        club->_squad._allPlayers.push_back(&player);
        return player;
    }
    void AddMany(int count, float overall, int8_t style = 1)
    {
        for (int i = 0; i < count; ++i) Add(overall, style);
    }
    SquadController& squad() { return *club->_squadController; }

    DataManager store;
    Club* club = nullptr;
    // Owners of the posted staff, kept as long as the fixture, because the club does not own them.
    std::vector<std::unique_ptr<Staff>> staff;
};

TEST_F(SquadQueriesTest, InitialiseTakesTheClubsStorePlayersInStoreOrder)
{
    Player& first = StorePlayer(12);
    StorePlayer(13);
    Player& second = StorePlayer(12);
    StorePlayer(Club::FREE_AGENT);
    // A leftover from another club already sits in the squad. Initialise must build the list anew
    // and not append to it.
    club->_squad._allPlayers.push_back(&StorePlayer(14));

    squad().Initialise(*club);
    EXPECT_EQ(club->_squad._allPlayers, (std::vector<Player*>{&first, &second}));
    EXPECT_EQ(first._currentClub, club);
    EXPECT_EQ(second._currentClub, club);
}

TEST_F(SquadQueriesTest, ReregisteredLoansStayWhileTheLenderExistsAndEndWhenItIsGone)
{
    // This gives the first player's lender an existing club. No club has the id 99 of the second.
    AddClub(13);
    Player& loanee = Add(60.0f);
    loanee._lastClubID = 13;
    loanee._transferState = Player::kOnLoan;
    Player& orphan = Add(60.0f);
    orphan._lastClubID = 99;
    // Loan and not for sale are one combined state. Ending the loan takes away just the loan half,
    // so the player is still not for sale.
    orphan._transferState = Player::kOnLoanNotForSale;

    squad().ReregisterLoans();
    EXPECT_TRUE(loanee.IsOnLoan());
    EXPECT_FALSE(orphan.IsOnLoan());
    EXPECT_EQ(orphan._transferState, Player::kNotForSale);
    // A loan that ends for want of a lender leaves the player where he is.
    EXPECT_EQ(club->_squad._allPlayers.size(), 2u);
}

TEST_F(SquadQueriesTest, ClubRatingIsTheTruncatedMeanOfTheBestFifteen)
{
    struct Case {
        std::vector<float> overall;
        int32_t expected;
    };
    std::vector<float> twenty;
    // The ratings run from 60 to 79. The best fifteen, 65 to 79, average 72, while all twenty
    // would give 69.5.
    for (int i = 0; i < 20; ++i) twenty.push_back(60.0f + static_cast<float>(i));
    // A squad below fifteen is divided by its own size: ten players with a sum of 700 give 70. The
    // fraction is cut off, so 79.9 gives 79, and an empty squad gives 0 without a division.
    const std::vector<Case> cases = {
        {twenty, 72},  // 65..79 only
        {{50, 60, 70, 80, 90, 50, 60, 70, 80, 90}, 70},
        {std::vector<float>(15, 79.9f), 79},
        {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overall.size());
        club->_squad._allPlayers.clear();
        for (float overall : c.overall) Add(overall);
        EXPECT_EQ(squad().GetClubRating(), c.expected);
        // The club keeps its rating once worked out. -1 marks it as unknown, so the next call has
        // to ask the squad again.
        club->_clubRating = -1;
        EXPECT_EQ(club->GetClubRating(), c.expected);
    }
}

TEST_F(SquadQueriesTest, NotablePlayersAreTheFirstJoinedOnATie)
{
    EXPECT_EQ(squad().GetCaptain(), nullptr);
    EXPECT_EQ(squad().GetBiggestPersonality(), nullptr);
    // A lower rated player joins first, so simply taking the first in the squad would fail.
    Add(70.0f)._personality = 40.0f;
    Player& first = Add(80.2f);
    first._personality = 90.0f;
    // Higher by 0.7, yet he must not win: the comparison uses whole ratings, and the earlier
    // player keeps the place on a tie.
    Player& second = Add(80.9f);
    second._personality = 90.0f;
    // Both round down to 80.
    EXPECT_EQ(squad().GetCaptain(), &first);
    EXPECT_EQ(squad().GetHighestRatedPlayer(), &first);
    EXPECT_EQ(squad().GetBiggestPersonality(), &first);
}

TEST_F(SquadQueriesTest, AnEmptySquadGivesItsNeutralValues)
{
    EXPECT_EQ(squad().GetAverageSquadSharpness(), 0);
    EXPECT_EQ(squad().GetAverageSquadFitness(), 0);
    EXPECT_EQ(squad().GetAverageSquadCondition(), 0);
    EXPECT_EQ(squad().GetSquadMorale(), 0.0f);
    EXPECT_EQ(squad().GetSquadFitness(), 0.0f);
    EXPECT_EQ(squad().GetSquadAverageAge(), 0);
    EXPECT_EQ(squad().GetAverageWage(), 0);
    // No wage at all is reported as -1, unlike the averages, which fall back to 0.
    EXPECT_EQ(squad().GetHighestWage(), -1);
    EXPECT_EQ(squad().GetNumLoanedPlayers(), 0);
    EXPECT_TRUE(squad().GetTopPlayers().empty());
    EXPECT_EQ(squad().GetLastMatchSpokesman(true), nullptr);
}

TEST_F(SquadQueriesTest, AveragesAndCountsOverTheSquad)
{
    // The fractions are cut off: sharpness is 61 + 80 + 70 = 211 over three, so 70, and fitness is
    // 240.5 over three, so 80 as a whole number and about 80.17 as a float.
    Player& a = Add(60.0f);
    a._fitness = 90.5f;
    a._matchSharpness = 61;
    a._wage(1000);
    Player& b = Add(60.0f);
    b._fitness = 80.0f;
    b._matchSharpness = 80;
    b._wage(500);
    b._injuryIndex = 2;
    Player& c = Add(60.0f);
    c._fitness = 70.0f;
    c._matchSharpness = 70;
    // He is away and the second player is injured, which leaves one of three available. His wage
    // was never set and counts as nothing in the average.
    c._onInternationalDuty = true;
    EXPECT_EQ(squad().GetAverageSquadSharpness(), 70);
    EXPECT_EQ(squad().GetAverageSquadFitness(), 80);
    EXPECT_FLOAT_EQ(squad().GetSquadFitness(), 240.5f / 3.0f);
    EXPECT_EQ(squad().GetAverageWage(), 500);  // 1,500 over three
    EXPECT_EQ(squad().GetHighestWage(), 1000);
    EXPECT_EQ(squad().GetNumInjuredPlayers(), 1);
    EXPECT_EQ(squad().GetInjuredPlayers(), std::vector<Player*>{&b});
    EXPECT_EQ(squad().GetNumPlayersOnInternationalDuty(), 1);
    EXPECT_EQ(squad().GetAvailablePlayerCount(), 1);
}

TEST_F(SquadQueriesTest, ASecondSearchWaitsUntilTheFirstIsCleared)
{
    // The searches are the market's; the squad only compares them by identity.
    int first = 0;
    int second = 0;
    // Builds a shared pointer with no owner, so nothing is deleted when it goes. The address is
    // that of a plain int and may be compared but never read through.
    const auto request = [](int& slot) {
        return std::shared_ptr<PlayerSearchRequest>(std::shared_ptr<void>(), reinterpret_cast<PlayerSearchRequest*>(&slot));
    };
    squad().SetActiveSearch(request(first));
    // Refused without a sign, since the first is still active. The place is free again after the
    // clear.
    squad().SetActiveSearch(request(second));
    EXPECT_TRUE(squad().IsActiveRequest(request(first).get()));
    EXPECT_FALSE(squad().IsActiveRequest(request(second).get()));
    squad().ClearActiveSearch();
    EXPECT_FALSE(squad().IsActiveRequest(request(first).get()));
    squad().SetActiveSearch(request(second));
    EXPECT_TRUE(squad().IsActiveRequest(request(second).get()));
}

TEST_F(SquadQueriesTest, TargetSizeComesFromTheMoneyAndTheUnder23Places)
{
    club->GetFinanceController()._financialHealth = 3;
    EXPECT_EQ(squad().GetDefaultTargetSquadSize(), 28);
    EXPECT_EQ(squad().GetTargetSquadSize(), 28);
    // The under-23 manager adds 16 places, 28 + 16 = 44. The default target leaves them out, as
    // the first team's size is measured by it.
    Post(StaffType::U23Manager);
    EXPECT_EQ(squad().GetTargetSquadSize(), 44);
    EXPECT_EQ(squad().GetDefaultTargetSquadSize(), 28);
}

TEST_F(SquadQueriesTest, FirstTeamTakesProspectsRatedHighEnoughUpToTheDefaultTarget)
{
    club->GetFinanceController()._financialHealth = 6;  // default target 25
    for (int i = 0; i < 20; ++i) {
        Add(70.0f)._squadStatus = SquadStatus::FirstString;
    }
    // Club rating 70 (the prospects are below the best fifteen): the bar is 59.
    std::vector<Player*> prospects;
    // Six of the eight reach 59 and compete for the five places left beside the twenty. The 59.0
    // is good enough but comes sixth, while 58.9 and 58.0 fail the bar itself.
    for (float overall : {58.9f, 59.0f, 65.0f, 59.5f, 65.0f, 61.0f, 60.0f, 58.0f}) {
        Player& p = Add(overall);
        p._squadStatus = SquadStatus::Prospects;
        prospects.push_back(&p);
    }
    // Without an under-23 manager the whole squad, best first.
    EXPECT_EQ(squad().GetFirstTeamSquad().size(), 28u);
    EXPECT_TRUE(squad().GetU23Squad().empty());

    Post(StaffType::U23Manager);
    const std::vector<Player*> first = squad().GetFirstTeamSquad();
    ASSERT_EQ(first.size(), 25u);
    // Best first, equal ratings in squad order; 59.0 and 58.9 miss out once five are in.
    const std::vector<Player*> added(first.begin() + 20, first.end());
    EXPECT_EQ(added, (std::vector<Player*>{prospects[2], prospects[4], prospects[5], prospects[6], prospects[3]}));
    // Whoever is left over makes up the under-23 squad, in squad order and not by rating.
    EXPECT_EQ(squad().GetU23Squad(), (std::vector<Player*>{prospects[0], prospects[1], prospects[7]}));
}

TEST_F(SquadQueriesTest, FirstTeamOrderKeepsEqualRatingsInSquadOrder)
{
    // Enough players with few distinct ratings that an unstable sort would reorder the ties.
    std::vector<Player*> byRating[3];
    for (int i = 0; i < 40; ++i) {
        // The bands repeat as 0, 1, 2, so players of equal rating are never neighbours in the
        // squad.
        const int band = (i * 7) % 3;
        byRating[band].push_back(&Add(60.0f + static_cast<float>(band)));
    }
    std::vector<Player*> expected;
    // The highest band comes first, and inside a band the order of joining is kept.
    for (int band = 2; band >= 0; --band) expected.insert(expected.end(), byRating[band].begin(), byRating[band].end());
    EXPECT_EQ(squad().GetFirstTeamSquad(), expected);
}

TEST_F(SquadQueriesTest, PreferredPlayStyleBreaksTiesForTheManager)
{
    struct Case {
        int possession, counter;
        int managerStyle;  // -1 for no manager
        PlayStyle expected;
    };
    // Style 1 is possession and 4 is counter. On a 4 to 4 tie the manager's style wins if it is
    // one of the tied ones; a manager of style 2 is not, so the first tied style stands. A clear
    // lead of 4 to 3 beats the manager's wish. With no players all styles tie at nothing and the
    // manager decides, and without him the answer is max.
    const std::vector<Case> cases = {
        {4, 4, 4, PlayStyle::Counter},
        {4, 4, 2, PlayStyle::Possession},
        {3, 4, 1, PlayStyle::Counter},
        {0, 0, 2, PlayStyle::Direct},
        {0, 0, -1, PlayStyle::max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.possession * 100 + c.counter * 10 + c.managerStyle);
        club->_squad._allPlayers.clear();
        // The posts are emptied too, or the manager of the case before would still break the tie.
        club->_allStaff.fill(nullptr);
        if (c.managerStyle >= 0) Post(StaffType::Manager, static_cast<int8_t>(c.managerStyle));
        AddMany(c.possession, 60.0f, 1);
        AddMany(c.counter, 60.0f, 4);
        EXPECT_EQ(squad().GetSquadsPrefferedPlayStyle(), c.expected);
    }
}

TEST_F(SquadQueriesTest, StyleRatingCountsStaffAndTheFirstElevenOnly)
{
    EXPECT_EQ(squad().GetStyleRating(), 0.0f);
    // The manager sets the style that the others are measured by and adds nothing himself.
    Post(StaffType::Manager, 2);
    EXPECT_EQ(squad().GetStyleRating(), 0.0f);
    // Sharing the manager's style adds 0.2 and differing takes 0.2 off, so this post and the coach
    // cancel out.
    Post(StaffType::AssistantManager, 2);
    Post(StaffType::Coach, 3);
    AddMany(6, 60.0f, 2);
    AddMany(5, 60.0f, 1);
    // They are rated like the rest but joined later, so they fall outside the eleven. Counting
    // them would take off another 1.8.
    AddMany(9, 60.0f, 3);
    // Staff +0.2 -0.2, eleven 6 × 0.2 - 5 × 0.2; the nine after them do not count.
    EXPECT_NEAR(squad().GetStyleRating(), 0.2f, 1e-5f);
}

TEST_F(SquadQueriesTest, SpokesmanIsTheCaptainOrTheStrongestPersonalityOfTheStarters)
{
    Player& captain = Add(90.0f);
    captain._personality = 50.0f;
    Player& loud = Add(60.0f);
    loud._personality = 80.0f;
    Player& alsoLoud = Add(61.0f);
    alsoLoud._personality = 80.0f;
    // The strongest personality of the club, but in neither line-up, so he must not be chosen once
    // there is one.
    Player& absent = Add(62.0f);
    absent._personality = 99.0f;
    // Without a last line-up the captain speaks, even when he is not asked for.
    EXPECT_EQ(squad().GetLastMatchSpokesman(false), &captain);

    // The list may contain an empty slot, which has to be skipped. The flag asks for the captain
    // if he started; without it the strongest personality among the starters speaks.
    club->_squad._lastStartingEleven = {nullptr, &captain, &loud, &alsoLoud};
    EXPECT_EQ(squad().GetLastMatchSpokesman(true), &captain);
    EXPECT_EQ(squad().GetLastMatchSpokesman(false), &loud);
    // The captain did not start, so the strongest starter speaks instead. On equal personalities
    // the order of the line-up decides, not that of the squad.
    club->_squad._lastStartingEleven = {&alsoLoud, &loud};
    EXPECT_EQ(squad().GetLastMatchSpokesman(true), &alsoLoud);
}

TEST_F(SquadQueriesTest, TopPlayersAreAtMostThreeKeyPlayersAboveTheClubRating)
{
    // Rating 60 cached: a key player must be above 62.
    club->_clubRating = 60;
    const auto key = [&](float overall, SquadStatus status = SquadStatus::FirstString) -> Player& {
        Player& p = Add(overall);
        p._squadStatus = status;
        return p;
    };
    Player& a = key(70.0f);
    // Cut to 62, this is not above the bar.
    key(62.9f);
    Player& b = key(75.0f);
    // Rated high enough, but a reserve is no key player. The loanee after him fails as well, in
    // spite of his 95.
    key(90.0f, SquadStatus::Reserves);
    Player& loaned = key(95.0f);
    loaned._transferState = Player::kOnLoan;
    key(66.0f);
    key(66.5f);  // not strictly above the lowest held
    // Three are already held, 70, 75 and 66, so he pushes out the 66.
    Player& d = key(80.0f);
    const std::vector<Player*> top = squad().GetTopPlayers();
    ASSERT_EQ(top.size(), 3u);
    // The result is not sorted by rating: the 80 stands last, after the 75 and the 70.
    EXPECT_EQ(top, (std::vector<Player*>{&b, &a, &d}));
}

TEST_F(SquadQueriesTest, TopPlayersAtTheUsersClubWithoutAManagerAreNone)
{
    World::SetMyClub(club);
    club->_clubRating = 50;
    // At 80 against a club rating of 50 he would qualify at once, so the empty answer comes from
    // the missing manager.
    Add(80.0f)._squadStatus = SquadStatus::FirstString;
    EXPECT_TRUE(squad().GetTopPlayers().empty());
    Post(StaffType::Manager, 1, 70);
    EXPECT_EQ(squad().GetTopPlayers().size(), 1u);
}

TEST_F(SquadQueriesTest, StoredLineupIsTheElevenAndTheBenchOfTheMatchSquad)
{
    // Taken by reference, so what is put in here is what StoreMatchLineup reads.
    MatchSquad& match = squad().GetMatchDaySquad();
    Player& starter = Add(60.0f);
    Player& sub = Add(60.0f);
    Player& other = Add(60.0f);
    // The other places of the eleven stay empty and must not show up in the stored line-up.
    match._activePlayers[0] = &starter;
    match._reserves = {&sub};
    // A start time left from earlier. Storing the line-up sets the starter to 0 and the substitute
    // to -1, but must not touch a player outside the match squad.
    other._lastMatchStats._startTime = 40;
    squad().StoreMatchLineup();
    EXPECT_EQ(club->_squad._lastStartingEleven, std::vector<Player*>{&starter});
    EXPECT_EQ(club->_squad._lastStartingSubs, std::vector<Player*>{&sub});
    EXPECT_TRUE(squad().WasPlayerInLastStartingEleven(&starter));
    EXPECT_FALSE(squad().WasPlayerInLastStartingEleven(&sub));
    EXPECT_TRUE(squad().WasPlayerOnLastSubsBench(&sub));
    EXPECT_FALSE(squad().WasPlayerOnLastSubsBench(&other));
    EXPECT_EQ(starter._lastMatchStats._startTime, 0);
    EXPECT_EQ(sub._lastMatchStats._startTime, -1);
    EXPECT_EQ(other._lastMatchStats._startTime, 40);
}

}  // namespace

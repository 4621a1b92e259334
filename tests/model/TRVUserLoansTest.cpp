/*
 * Runs the loan and retraining side of TRVUser against a small world of three clubs, with players
 * added as each test needs them. Loan records, loan offers and retraining timers are lists on the
 * user; the tests change them through his methods and count what is left. Retraining also depends
 * on the player and the coach in the world and queues ticker messages, which the tests read back.
 */
#include "ClubTestWorld.h"
#include "host/core/Log.h"
#include "model/Player.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// Club 7 is the user's own; 8 and 9 are outsiders, used for offers and for a player who has left.
class UserLoans : public ::testing::Test {
protected:
    UserLoans()
    {
        user()._club = world.club->_clubID;
        other = world.store.world.AddClub(MadeClub(8));
        third = world.store.world.AddClub(MadeClub(9));
    }

    static std::unique_ptr<Club> MadeClub(int16_t id)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = id;
        return club;
    }
    TRVUser& user() { return world.user(); }
    Player& AddPlayer(int16_t pID, int16_t clubID, PlayingPosition position = PlayingPosition::CB)
    {
        auto player = std::make_unique<Player>();
        player->_pID = pID;
        player->_clubID = clubID;
        player->_position = position;
        // The pointer is moved into the world, so tests keep the reference handed back instead.
        return *world.store.world.AddPlayer(std::move(player));
    }
    std::vector<QueuedTicker> Tickers() { return QueuedTickers(); }

    ClubWorld world;
    Club* other = nullptr;
    Club* third = nullptr;
};

} // namespace

TEST_F(UserLoans, LoanRecordsArePerPlayer)
{
    Player& a = AddPlayer(1, 7);
    Player& b = AddPlayer(2, 7);
    user().LoanOutPlayer(a);
    // A second loan of the same player adds no record: three calls leave two.
    user().LoanOutPlayer(a);
    user().LoanOutPlayer(b);
    ASSERT_EQ(user().GetLoanPlayerData().size(), 2u);

    user().AddLoanedPlayerMatchData(a, 90, 1, 0, true, 7.5f);
    user().AddLoanedPlayerMatchData(a, 20, 0, 1, false, 6.0f);
    Player& never = AddPlayer(3, 7);
    user().AddLoanedPlayerMatchData(never, 90, 3, 0, true, 9.0f);
    EXPECT_EQ(user().GetLoanPlayerData()[0].matchStats.size(), 2u);
    EXPECT_EQ(user().GetLoanPlayerData()[0].matchStats[1].assists, 1);
    EXPECT_TRUE(user().GetLoanPlayerData()[1].matchStats.empty());
    EXPECT_EQ(user().GetLoanPlayerData().size(), 2u) << "no record for a player not on loan";

    user().RecallLoanedPlayer(a);
    ASSERT_EQ(user().GetLoanPlayerData().size(), 1u);
    EXPECT_EQ(user().GetLoanPlayerData()[0].playerID, 2);
    // Recalling a player with no record left changes nothing.
    user().RecallLoanedPlayer(a);
    EXPECT_EQ(user().GetLoanPlayerData().size(), 1u);
}

TEST_F(UserLoans, OffersOnePerClubAndPlayerForThreeDays)
{
    Player& a = AddPlayer(1, 7);
    Player& b = AddPlayer(2, 7);
    // The three-day life is set inside AddLoanOffer, not passed in: the expected record below is
    // player 1, club 8, 3 days, then the four terms as given.
    user().AddLoanOffer(&a, other, 1, 500, 50, 900);
    user().AddLoanOffer(&a, other, 5, 100, 10, 200);  // the same club again: ignored
    user().AddLoanOffer(&a, third, 1, 500, 50, 900);
    user().AddLoanOffer(&b, other, 1, 500, 50, 900);
    // A null player or club makes no offer, so six calls leave three.
    user().AddLoanOffer(nullptr, other, 1, 500, 50, 900);
    user().AddLoanOffer(&b, nullptr, 1, 500, 50, 900);
    ASSERT_EQ(user().GetLoanOffers().size(), 3u);
    EXPECT_EQ(user().GetLoanOffers()[0], (TRVUser::LoanOffer{1, 8, 3, 1, 500, 50, 900}));
    EXPECT_EQ(user().GetNumLoanOffersForPlayer(a), 2);
    EXPECT_EQ(user().GetNumLoanOffersForPlayer(b), 1);

    user().RemoveLoanOffer(&a, third);
    EXPECT_EQ(user().GetNumLoanOffersForPlayer(a), 1);
    user().ClearLoanOffersForPlayer(a);
    EXPECT_EQ(user().GetNumLoanOffersForPlayer(a), 0);
    EXPECT_EQ(user().GetNumLoanOffersForPlayer(b), 1);

    // Made today, gone on the third daily step.
    for (int day = 1; day <= 2; ++day) {
        user().AdvanceLoanOffers(1);
        EXPECT_EQ(user().GetLoanOffers().size(), 1u) << day;
    }
    user().AdvanceLoanOffers(1);
    EXPECT_TRUE(user().GetLoanOffers().empty());
}

TEST_F(UserLoans, RetrainingCountsDownAtTheClubOnly)
{
    Staff& coach = world.Hire(StaffType::Coach, 60);
    // left is the countdown after one step, with -1 for a timer that is gone. A countdown of 1
    // runs out in that step, so the timer goes and the position changes together; 3 only falls to
    // 2.
    struct Case { const char* name; int16_t clubID; int8_t transferState; int countdown;
                  int left; PlayingPosition position; bool trainedTicker; };
    const Case cases[] = {
        {"countdown 1 switches on the next step", 7, 0, 1, -1, PlayingPosition::CM, true},
        {"a scholar is the user's too", -20, 0, 1, -1, PlayingPosition::CM, true},
        {"on loan: no countdown", 7, Player::kOnLoan, 1, 1, PlayingPosition::CB, false},
        {"still days to go", 7, 0, 3, 2, PlayingPosition::CB, false},
        {"left the club: timer gone, no switch", 8, 0, 1, -1, PlayingPosition::CB, false},
    };
    int16_t pID = 10;
    for (const Case& c : cases) {
        // Queued messages and timers are cleared for each case, or a ticker from an earlier one
        // would be counted in the next.
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        user()._retrainingTimers.clear();
        // A new id each time, so players left in the world from earlier cases are not matched.
        Player& player = AddPlayer(++pID, c.clubID);
        player._transferState = c.transferState;
        user()._retrainingTimers.push_back({pID, static_cast<int16_t>(c.countdown), PlayingPosition::CM});
        user().UpdateRetraining();
        const PlayerRetrainingTimer* timer = user().GetPlayerRetrainingTimer(pID);
        EXPECT_EQ(timer ? timer->countdown : -1, c.left) << c.name;
        EXPECT_EQ(player._position, c.position) << c.name;
        const std::vector<QueuedTicker> tickers = Tickers();
        ASSERT_EQ(tickers.size(), c.trainedTicker ? 1u : 0u) << c.name;
        if (!c.trainedTicker) continue;
        EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(TickerTapePanelType::PlayerTrainedNewPos));
        EXPECT_EQ(tickers[0].subjectID, coach._staffID);
        EXPECT_EQ(tickers[0].param1, pID);
        EXPECT_EQ(tickers[0].advanceBtnText, "ButtonOkay");
    }
}

TEST_F(UserLoans, ALostPlayersTimerIsDropped)
{
    AddPlayer(1, 7);
    // No player 99 exists. Its entry sits before player 1's, so removing it must not make the
    // update pass over the next timer, which still goes from 5 to 4.
    user()._retrainingTimers.push_back({99, 5, PlayingPosition::CM});
    user()._retrainingTimers.push_back({1, 5, PlayingPosition::CM});
    host::Log::ResetCounts();
    user().UpdateRetraining();
    ASSERT_EQ(user()._retrainingTimers.size(), 1u);
    EXPECT_EQ(user()._retrainingTimers[0].pID, 1);
    EXPECT_EQ(user()._retrainingTimers[0].countdown, 4);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
}

TEST_F(UserLoans, StartingARetrainingTellsTheCoach)
{
    // The timer is stored even with no coach to speak of it: the size of 2 below counts this one.
    user().AddRetrainingTimer(1, 14, PlayingPosition::FB);
    EXPECT_TRUE(Tickers().empty()) << "no coach, no message";
    const Staff& coach = world.Hire(StaffType::Coach, 60);
    user().AddRetrainingTimer(2, 21, PlayingPosition::CF);
    ASSERT_EQ(user()._retrainingTimers.size(), 2u);
    EXPECT_EQ(user()._retrainingTimers[1].countdown, 21);
    EXPECT_EQ(user()._retrainingTimers[1].newPos, PlayingPosition::CF);
    const std::vector<QueuedTicker> tickers = Tickers();
    ASSERT_EQ(tickers.size(), 1u);
    EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(TickerTapePanelType::SpecialistTrainingCommence));
    EXPECT_EQ(tickers[0].subjectID, coach._staffID);
    EXPECT_EQ(tickers[0].backBtnText, "");
    EXPECT_EQ(tickers[0].delay, -1);
    EXPECT_EQ((std::vector<int32_t>{tickers[0].param1, tickers[0].param2, tickers[0].param3}),
              (std::vector<int32_t>{2, static_cast<int32_t>(PlayingPosition::CF), -1}));
}

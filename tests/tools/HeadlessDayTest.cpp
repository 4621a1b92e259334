/*
 * Plays one simulated day through the headless runner and checks what it did to the user's state
 * and to the figures the run returns. Each test plants its data in the started callback, looks at
 * the result in the finished callback, and checks the returned figures after Run. The callbacks
 * capture locals by reference, so these must outlive the run, and they carry pointers and results
 * from one stage to the next.
 */
#include "model/DataManager.h"
#include "model/ScreenRequests.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "support/TestOutput.h"
#include "tools/seasonrunner/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string FreshFolder()
{
    return TestOutputRoot() + "/headless-day";
}

// The game's own start-up and day loop, as the headless runner drives them: the calendar's daily
// updates age the user's loan offers and count down his players' retraining.
TEST(HeadlessDayTest, ADayAdvanceAgesLoanOffersAndRetraining)
{
    HeadlessRunner::Options options;
    options.dataFolder = FreshFolder();
    options.fresh = true;
    options.days = 1;
    options.seasons = 0;

    Player* stillTraining = nullptr;
    Player* trained = nullptr;
    const PlayingPosition newPos = PlayingPosition::CDM;
    bool checked = false;
    options.started = [&] {
        DataManager& store = *DataManager::Instance;
        TRVUser& user = *store.CurrentUser;
        // Players already at newPos are left out, so finding one there after the day shows that
        // the retraining took effect.
        std::vector<Player*> squad;
        for (const auto& player : store.Players)
            if (player->_clubID == user._club && player->_position != newPos) squad.push_back(player.get());
        ASSERT_GE(squad.size(), 2u);
        stillTraining = squad[0];
        trained = squad[1];
        // One timer has days to spare and one is on its last: after a single day 3 must read 2,
        // while 1 runs out, its entry goes and the player takes newPos. The loan offers below use
        // the same pair of values.
        user._retrainingTimers = {{stillTraining->_pID, 3, newPos}, {trained->_pID, 1, newPos}};
        TRVUser::LoanOffer fresh;
        fresh.playerID = stillTraining->_pID;
        fresh.clubID = 1;
        fresh.daysRemaining = 3;
        TRVUser::LoanOffer lastDay = fresh;
        lastDay.playerID = trained->_pID;
        lastDay.daysRemaining = 1;
        user.loanOffers = {fresh, lastDay};
    };
    options.finished = [&] {
        const TRVUser& user = *DataManager::Instance->CurrentUser;
        ASSERT_EQ(user.loanOffers.size(), 1u) << "the offer on its last day has gone";
        EXPECT_EQ(user.loanOffers[0].playerID, stillTraining->_pID);
        EXPECT_EQ(user.loanOffers[0].daysRemaining, 2);
        ASSERT_EQ(user._retrainingTimers.size(), 1u) << "the finished retraining has gone";
        EXPECT_EQ(user._retrainingTimers[0].pID, stillTraining->_pID);
        EXPECT_EQ(user._retrainingTimers[0].countdown, 2);
        EXPECT_EQ(trained->_position, newPos);
        EXPECT_NE(stillTraining->_position, newPos);
        // A failing ASSERT returns from this lambda, not from the test, so the flag tells the test
        // body that the checks ran to the end.
        checked = true;
    };

    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    EXPECT_FALSE(figures.failed) << figures.failure;
    EXPECT_EQ(figures.daysAdvanced, 1);
    EXPECT_TRUE(checked);
}

// Every warning handed to the screens counts, beyond what the channel's recording holds, and the
// recording still has the latest.
TEST(HeadlessDayTest, EveryWarningOfTheRunIsCounted)
{
    HeadlessRunner::Options options;
    // A folder of its own: ctest runs the tests side by side.
    options.dataFolder = FreshFolder() + "-warnings";
    options.fresh = true;
    options.days = 1;
    options.seasons = 0;
    // Five more than the recording's limit, so a count taken from the recording would fall short.
    constexpr int64_t posted = static_cast<int64_t>(ScreenRequests::MaxRecorded) + 5;
    bool recorded = false;
    options.started = [&] {
        for (int64_t i = 0; i < posted; ++i) ScreenRequests::Post(ScreenRequest::Warning{"Title", "Text " + std::to_string(i)});
    };
    options.finished = [&] {
        const auto kept = ScreenRequests::RecordedOf<ScreenRequest::Warning>();
        recorded = !kept.empty();
    };
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    EXPECT_FALSE(figures.failed) << figures.failure;
    // At least, not exactly: the day may post warnings of its own.
    EXPECT_GE(figures.warnings, posted);
    EXPECT_TRUE(recorded);
    EXPECT_NE(figures.Line().find(" warnings=" + std::to_string(figures.warnings)), std::string::npos);
}

} // namespace

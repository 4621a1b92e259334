#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"
#include "support/TestOutput.h"
#include "tools/seasonrunner/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The seed world's first summer with the scripted negotiator: the talks' rules in a full world,
// with the clubs and the market around them; the career opened again from its last save keeps a
// signing in the user's squad.
TEST(ScriptedDealsTest, AFirstSummerOfTalksSignsRenewsAndKeepsToTheDailyLimit)
{
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/scripted-deals";
    options.fresh = true;
    options.days = 120;
    options.seasons = 0;
    options.saveEveryDays = 60;
    options.userDeals = true;
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    ASSERT_FALSE(figures.failed) << figures.failure;
    ASSERT_GT(figures.saves, 0);
    const ScriptedDeals::Tally& deals = figures.deals;
    EXPECT_GT(deals.feesAgreed, 0) << deals.Line();
    EXPECT_GT(deals.contractsSigned, 0) << deals.Line();
    EXPECT_GT(deals.renewals, 0) << deals.Line();
    EXPECT_LE(deals.offersMax, 4) << deals.Line();
    ASSERT_EQ(static_cast<int64_t>(deals.signedIDs.size()), deals.contractsSigned);

    HeadlessRunner::Options reopened;
    reopened.dataFolder = options.dataFolder;
    reopened.days = 1;
    reopened.seasons = 0;
    std::vector<int32_t> savedSquad;
    reopened.started = [&savedSquad] {
        if (const Club* club = World::MyClub())
            for (const Player* player : club->_squad._allPlayers) savedSquad.push_back(player->_pID);
    };
    ASSERT_FALSE(HeadlessRunner(reopened).Run().failed);
    ASSERT_FALSE(savedSquad.empty()) << "the career was not opened from its slot";
    const bool stayed = std::any_of(deals.signedIDs.begin(), deals.signedIDs.end(), [&savedSquad](int32_t id) {
        return std::find(savedSquad.begin(), savedSquad.end(), id) != savedSquad.end();
    });
    EXPECT_TRUE(stayed) << "a signed player is the user club's in the last slot: " << deals.Line();
}

} // namespace

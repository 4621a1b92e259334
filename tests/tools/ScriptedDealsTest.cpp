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
// with the clubs and the market around them.
TEST(ScriptedDealsTest, AFirstSummerOfTalksSignsRenewsAndKeepsToTheDailyLimit)
{
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/scripted-deals";
    options.fresh = true;
    options.days = 120;
    options.seasons = 0;
    options.userDeals = true;
    std::vector<int32_t> squadAtEnd;
    options.finished = [&squadAtEnd] {
        if (const Club* club = World::MyClub())
            for (const Player* player : club->_squad._allPlayers) squadAtEnd.push_back(player->_pID);
    };
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    ASSERT_FALSE(figures.failed) << figures.failure;
    const ScriptedDeals::Tally& deals = figures.deals;
    EXPECT_GT(deals.feesAgreed, 0) << deals.Line();
    EXPECT_GT(deals.contractsSigned, 0) << deals.Line();
    EXPECT_GT(deals.renewals, 0) << deals.Line();
    EXPECT_LE(deals.offersMax, 4) << deals.Line();
    ASSERT_EQ(static_cast<int64_t>(deals.signedIDs.size()), deals.contractsSigned);
    const bool stayed = std::any_of(deals.signedIDs.begin(), deals.signedIDs.end(), [&squadAtEnd](int32_t id) {
        return std::find(squadAtEnd.begin(), squadAtEnd.end(), id) != squadAtEnd.end();
    });
    EXPECT_TRUE(stayed) << "a signed player is still the user club's: " << deals.Line();
}

} // namespace

// What the player market keeps of what it is handed: the transfer list, the clubs' searches, the
// scout reports and the window cycle's step.
#include "markets/TransferMarket.h"

#include "app/GameServices.h"
#include "markets/StaffTransferMarket.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"

#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Player.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

class TransferMarketTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        TransferMarket::HardReset();
    }
    void TearDown() override
    {
        TransferMarket::HardReset();
        HostFixture::TearDown();
    }

    PlayerSearchRequestPtr Search(PlayingPosition position)
    {
        return std::make_shared<PlayerSearchRequest>(&club, position, position, TransferPrio::FirstString, 60, 70,
                                                     1000000);
    }

    Club club;
};

TEST_F(TransferMarketTest, APlayerIsListedOnceAndUnlistedWhenHeIsThere)
{
    Player first;
    Player second;
    TransferMarket::ListPlayer(first);
    TransferMarket::ListPlayer(second);
    TransferMarket::ListPlayer(first);
    EXPECT_EQ(TransferMarket::s_transferList, (std::vector<Player*>{&first, &second}));
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1) << "Player already listed";

    TransferMarket::UnlistPlayer(first);
    TransferMarket::UnlistPlayer(first);
    EXPECT_EQ(TransferMarket::s_transferList, (std::vector<Player*>{&second}));
}

TEST_F(TransferMarketTest, SearchesAreFiledByPositionWithdrawnAndWipedAtTheClose)
{
    const auto centreBack = Search(PlayingPosition::CB);
    const auto keeper = Search(PlayingPosition::GK);
    const auto secondKeeper = Search(PlayingPosition::GK);
    for (const auto& search : {centreBack, keeper, secondKeeper}) TransferMarket::AddSearchRequest(search);
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::GK],
              (std::vector<PlayerSearchRequestPtr>{keeper, secondKeeper}));

    TransferMarket::RemoveSearchRequest(keeper);
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::GK], std::vector<PlayerSearchRequestPtr>{secondKeeper});
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::CB], std::vector<PlayerSearchRequestPtr>{centreBack});

    // A search without its club is reported and filed all the same; a missing one is not filed.
    const auto orphan = std::make_shared<PlayerSearchRequest>();
    orphan->_position = PlayingPosition::CF;
    TransferMarket::AddSearchRequest(orphan);
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::CF], std::vector<PlayerSearchRequestPtr>{orphan});
    TransferMarket::AddSearchRequest(nullptr);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2) << "Null request, twice";

    // The close empties every position's list; the positions stay.
    TransferMarket::WipeSearches();
    EXPECT_EQ(TransferMarket::s_searchRequests.size(), 3u);
    for (const auto& [position, requests] : TransferMarket::s_searchRequests) EXPECT_TRUE(requests.empty());
}

TEST_F(TransferMarketTest, TheWindowCycleRunsFiveStepsAndStartsAgain)
{
    std::vector<int32_t> steps;
    for (int day = 0; day < 7; ++day) {
        TransferMarket::TransferWindowUpdate();
        steps.push_back(TransferMarket::s_searchDay);
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3, 4, 0, 1, 2}));
    TransferMarket::Reset();
    EXPECT_EQ(TransferMarket::s_searchDay, 0);
}

TEST_F(TransferMarketTest, ARetiredPlayersFirstReportGoes)
{
    TransferMarket::AddScoutReport(5, 0);
    TransferMarket::AddScoutReport(6, 3);
    TransferMarket::AddScoutReport(5, 4);
    TransferMarket::RemoveScoutReportForRetiredPlayer(5);
    TransferMarket::RemoveScoutReportForRetiredPlayer(9);
    std::vector<std::pair<int32_t, int32_t>> reports;
    for (const PlayerScoutReport& report : TransferMarket::scoutReports)
        reports.emplace_back(report.playerID, report.daysRemaining);
    EXPECT_EQ(reports, (std::vector<std::pair<int32_t, int32_t>>{{6, 3}, {5, 4}}));
}

} // namespace

// What the markets were handed points into the world: a new career or a reload empties them with it.
TEST(MarketsResetTest, TheWorldsResetWalkEmptiesBothMarkets)
{
    GameServices::Install();
    Player listed;
    TransferMarket::ListPlayer(listed);
    auto search = std::make_shared<StaffSearchRequest>();
    search->_type = StaffType::Coach;
    StaffTransferMarket::AddSearchRequest(search);
    ASSERT_FALSE(TransferMarket::s_transferList.empty());

    for (std::string_view name : SavedParts::ResetOrder())
        if (SavedPart* part = SavedParts::Find(name)) part->HardReset();
    EXPECT_TRUE(TransferMarket::s_transferList.empty());
    for (const auto& requests : StaffTransferMarket::SearchRequests) EXPECT_TRUE(requests.empty());
}

// What the staff market keeps of what it is handed: the searches by role, numbered, and the offers.
#include "markets/staff/StaffTransferMarket.h"

#include "model/Staff.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The market's lists and counters are static, so they outlive a test. Resetting on both sides lets
// each test count ids from 0 and leaves nothing behind for the next suite.
class StaffTransferMarketTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        StaffTransferMarket::HardReset();
    }
    void TearDown() override
    {
        StaffTransferMarket::HardReset();
        HostFixture::TearDown();
    }

    static std::shared_ptr<StaffSearchRequest> Search(StaffType type)
    {
        auto request = std::make_shared<StaffSearchRequest>();
        request->_type = type;
        // Set to a stage other than Searching on purpose, so the later check proves that
        // AddSearchRequest writes the stage itself.
        request->_stage = TransferStage::OfferMade;
        return request;
    }
    static const std::vector<std::shared_ptr<StaffSearchRequest>>& Filed(StaffType type)
    {
        // The role's numeric value is the index, so type must be a role that has a list.
        return StaffTransferMarket::SearchRequests[static_cast<size_t>(type)];
    }
};

TEST_F(StaffTransferMarketTest, SearchesAreNumberedFiledByRoleAndMarkedWhenRemoved)
{
    const auto scout = Search(StaffType::Scout);
    const auto coach = Search(StaffType::Coach);
    const auto secondScout = Search(StaffType::Scout);
    // One counter serves all roles: the second scout gets 2, not 1, because the coach took a
    // number in between.
    for (const auto& search : {scout, coach, secondScout}) StaffTransferMarket::AddSearchRequest(search);
    EXPECT_EQ(scout->_requestID, 0);
    EXPECT_EQ(coach->_requestID, 1);
    EXPECT_EQ(secondScout->_requestID, 2);
    EXPECT_EQ(scout->_stage, TransferStage::Searching);
    EXPECT_EQ(Filed(StaffType::Scout), (std::vector<std::shared_ptr<StaffSearchRequest>>{scout, secondScout}));
    EXPECT_EQ(Filed(StaffType::Coach), std::vector<std::shared_ptr<StaffSearchRequest>>{coach});

    // The local shared_ptr keeps the request alive after it leaves the list, so its stage can
    // still be read.
    StaffTransferMarket::RemoveSearchRequest(scout);
    EXPECT_EQ(scout->_stage, TransferStage::AwaitingDeletion);
    EXPECT_EQ(Filed(StaffType::Scout), std::vector<std::shared_ptr<StaffSearchRequest>>{secondScout});

    // The end of a season empties every role.
    StaffTransferMarket::ClearSearchRequests();
    for (const auto& role : StaffTransferMarket::SearchRequests) EXPECT_TRUE(role.empty());
}

TEST_F(StaffTransferMarketTest, RequestIdsRunToAMillionAndStartAgain)
{
    // The highest id is itself handed out: the first request takes 1000000 and the next wraps to
    // 0.
    StaffTransferMarket::IDIter = 1000000;
    const auto last = Search(StaffType::Coach);
    const auto next = Search(StaffType::Coach);
    StaffTransferMarket::AddSearchRequest(last);
    StaffTransferMarket::AddSearchRequest(next);
    EXPECT_EQ(last->_requestID, 1000000);
    EXPECT_EQ(next->_requestID, 0);
}

TEST_F(StaffTransferMarketTest, OffersAreKeptByTheStaffMemberInTheOrderTheyCame)
{
    Staff wanted;
    wanted._staffID = 4;
    Staff caretaker;
    // An id of -1 marks a staff member who cannot be approached, so the third offer opens no
    // entry.
    caretaker._staffID = -1;
    const auto first = std::make_shared<StaffTransferOffer>();
    const auto second = std::make_shared<StaffTransferOffer>();
    StaffTransferMarket::MakeOffer(wanted, first);
    StaffTransferMarket::MakeOffer(wanted, second);
    StaffTransferMarket::MakeOffer(caretaker, first);
    ASSERT_EQ(StaffTransferMarket::ActiveOffers.size(), 1u) << "a caretaker is nobody's to approach";
    const StaffOfferList& list = StaffTransferMarket::ActiveOffers.find(4)->second;
    // The entry holds the address of a local that dies with the test body; the reset in TearDown
    // then drops the entry.
    EXPECT_EQ(list.offeree, &wanted);
    EXPECT_EQ(list.offers, (std::vector<std::shared_ptr<StaffTransferOffer>>{first, second}));
}

} // namespace

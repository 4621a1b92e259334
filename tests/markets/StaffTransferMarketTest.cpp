// What the staff market keeps of what it is handed: the searches by role, numbered, and the offers.
#include "markets/StaffTransferMarket.h"

#include "host/core/Random.h"
#include "markets/StaffRenewContractPopUp.h"
#include "model/Staff.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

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
        request->_stage = TransferStage::OfferMade;
        return request;
    }
    static const std::vector<std::shared_ptr<StaffSearchRequest>>& Filed(StaffType type)
    {
        return StaffTransferMarket::SearchRequests[static_cast<size_t>(type)];
    }
};

TEST_F(StaffTransferMarketTest, SearchesAreNumberedFiledByRoleAndMarkedWhenRemoved)
{
    const auto scout = Search(StaffType::Scout);
    const auto coach = Search(StaffType::Coach);
    const auto secondScout = Search(StaffType::Scout);
    for (const auto& search : {scout, coach, secondScout}) StaffTransferMarket::AddSearchRequest(search);
    EXPECT_EQ(scout->_requestID, 0);
    EXPECT_EQ(coach->_requestID, 1);
    EXPECT_EQ(secondScout->_requestID, 2);
    EXPECT_EQ(scout->_stage, TransferStage::Searching);
    EXPECT_EQ(Filed(StaffType::Scout), (std::vector<std::shared_ptr<StaffSearchRequest>>{scout, secondScout}));
    EXPECT_EQ(Filed(StaffType::Coach), std::vector<std::shared_ptr<StaffSearchRequest>>{coach});

    StaffTransferMarket::RemoveSearchRequest(scout);
    EXPECT_EQ(scout->_stage, TransferStage::AwaitingDeletion);
    EXPECT_EQ(Filed(StaffType::Scout), std::vector<std::shared_ptr<StaffSearchRequest>>{secondScout});

    // The end of a season empties every role.
    StaffTransferMarket::ClearSearchRequests();
    for (const auto& role : StaffTransferMarket::SearchRequests) EXPECT_TRUE(role.empty());
}

TEST_F(StaffTransferMarketTest, RequestIdsRunToAMillionAndStartAgain)
{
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
    caretaker._staffID = -1;
    const auto first = std::make_shared<StaffTransferOffer>();
    const auto second = std::make_shared<StaffTransferOffer>();
    StaffTransferMarket::MakeOffer(wanted, first);
    StaffTransferMarket::MakeOffer(wanted, second);
    StaffTransferMarket::MakeOffer(caretaker, first);
    ASSERT_EQ(StaffTransferMarket::ActiveOffers.size(), 1u) << "a caretaker is nobody's to approach";
    const StaffOfferList& list = StaffTransferMarket::ActiveOffers.at(4);
    EXPECT_EQ(list.offeree, &wanted);
    EXPECT_EQ(list.offers, (std::vector<std::shared_ptr<StaffTransferOffer>>{first, second}));
}

// Scripted draws of 0..99: 40 is the last that gives one year with less than 13 months left, 60
// with 13 or more; above 21 it is two years without a draw.
class Draws : public host::Random::Script {
public:
    explicit Draws(double value) : value(value) { host::Random::SetScript(this); }
    ~Draws() override { host::Random::SetScript(nullptr); }
    bool Next(double& out) override
    {
        out = value;
        ++drawn;
        return true;
    }
    double value;
    int drawn = 0;
};

TEST(StaffRenewContractPopUpTest, AnAgentsTermFollowsTheAgeAndTheMonthsLeft)
{
    struct Case {
        int age;
        int months;
        double draw;
        int years;
        int draws;
    };
    for (const Case& c : {Case{22, 5, 0, 2, 0}, Case{20, 12, 40, 1, 1}, Case{20, 12, 41, 2, 1}, Case{20, 13, 60, 1, 1},
                          Case{20, 13, 61, 2, 1}}) {
        Draws draws(c.draw);
        EXPECT_EQ(StaffRenewContractPopUp::GetRandomAgentTerm(c.age, c.months), c.years)
            << c.age << " " << c.months << " " << c.draw;
        EXPECT_EQ(draws.drawn, c.draws);
    }
}

} // namespace

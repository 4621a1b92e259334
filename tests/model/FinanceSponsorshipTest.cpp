/*
 * Checks how a club gains, keeps and loses sponsors: slot deals with a weekly revenue and an
 * expiry year, stadium boards and premium partners booked for the rest of the season, and naming
 * rights paid in yearly parts. The fixture gives each test a user-managed club with vacant slots
 * and a commercial manager. A test sets the date, calls the finance controller and reads the
 * outcome from its fields and from the mails and headlines it caused. Date, mails and screen
 * requests are global state, so a test that needs a fresh set of mails clears the old ones first.
 */
#include "ClubTestWorld.h"

#include "host/core/Random.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/PremiumAdvertisingType.h"
#include "model/SponsorshipType.h"
#include "services/StoreManager.h"
#include "simulation/SponsorshipManager.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// The controller's sponsorship calls take a plain slot index, hence the casts from the enum.
constexpr int Kit = static_cast<int>(SponsorshipType::Kit);
constexpr int Naming = static_cast<int>(SponsorshipType::NamingRights);

class FinanceSponsorshipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        finance.Initialise(&club);
        finance.ClearAllAdvertiseringSlots();
        // An id and expiry of -1 with revenue 0 mean a vacant slot, so the income totals checked
        // later contain nothing from leftover deals.
        for (int slot = 0; slot < FinanceController::SponsorshipSlots; ++slot) finance.UpdateSponsorship(slot, -1, -1, 0);
        club._clubRating = 60;
        world.Hire(StaffType::CommercialManager, 60);
        // Sponsor offers are made only for the user's club; without this line the tests that wait
        // for offer mails would find none.
        world.ManagedByUser();
    }

    static std::vector<PostedMail> Mails() { return PostedMails(); }

    // Must stay the first member: members are initialised in order of declaration, and both
    // references below are taken from it.
    ClubWorld world;
    Club& club = *world.club;
    FinanceController& finance = club.GetFinanceController();
};

TEST_F(FinanceSponsorshipTest, AmountsAreRoundedInStepsThatGrowWithThem)
{
    // 14 and 15 fit a step of 10, while 225 going to 200 needs a coarser one. The halfway amounts
    // 1250 and 1350 fit a step of 100 with ties going to the even neighbour: 12.5 becomes 12 and
    // 13.5 becomes 14.
    const struct {
        float amount;
        int32_t rounded;
    } cases[] = {{195, 200}, {205, 200}, {225, 200}, {1250, 1200}, {1350, 1400}, {14, 10}, {15, 20}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(FinanceController::RoundSponsorship(c.amount), c.rounded) << c.amount;
    // Neither NaN nor 1e20 can be converted to int32_t with defined behaviour, so both need an
    // answer of their own: zero, and the largest value.
    EXPECT_EQ(FinanceController::RoundSponsorship(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(FinanceController::RoundSponsorship(1e20f), std::numeric_limits<int32_t>::max());
}

TEST_F(FinanceSponsorshipTest, DealsEndOnTheirLastDayAndOnlyDatedDealsAreChecked)
{
    // A deal stores only its expiry year; the day is 30 June of that year, which makes this the
    // last day of a 2022 deal.
    DateManager::SetDate(host::Date(2022, 6, 30));
    finance.UpdateSponsorship(Kit, 3, 2022, 0);
    finance.UpdateSponsorship(static_cast<int>(SponsorshipType::ShirtS), 4, -1, 900);
    finance.CheckSponsorshipRenewals();
    EXPECT_EQ(finance.GetSponsor(Kit), -1) << "a deal ending today ends even at revenue 0";
    EXPECT_EQ(finance.GetSponsor(static_cast<int>(SponsorshipType::ShirtS)), 4) << "expiry -1 is never checked";
    // The order counts: the expiry mail has to precede the first new offer for the same slot.
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::SponsorshipExpired));
    EXPECT_EQ(mails[0].value1, Kit);
    EXPECT_EQ(mails[0].value2, 3);
    EXPECT_EQ(mails[0].staffID, club.GetStaffMember(StaffType::CommercialManager)->_staffID);
    // The vacant slot's offers begin at once.
    EXPECT_TRUE(mails[1].mailType == static_cast<int32_t>(MailType::SponsorOfferGood) ||
                mails[1].mailType == static_cast<int32_t>(MailType::SponsorOfferNotGood));
    EXPECT_EQ(mails[1].value1, Kit);

    // A deal found past its end day (a lost day) ends as on its last day.
    ScreenRequests::HardReset();
    // Together with the reset above, this drops the mails of the first part, so that index 0 below
    // is the newly expired deal.
    EmptyMessageQueues();
    // Two days after the end day, so a check that compared the date for equality would let the
    // deal run on.
    DateManager::SetDate(host::Date(2022, 7, 2));
    finance.UpdateSponsorship(Kit, 8, 2022, 500);
    finance.CheckSponsorshipRenewals();
    EXPECT_EQ(finance.GetSponsor(Kit), -1);
    EXPECT_EQ(Mails().at(0).mailType, static_cast<int32_t>(MailType::SponsorshipExpired));
}

TEST_F(FinanceSponsorshipTest, RenewalOffersAWeekBeforeTheEndFollowTheLeaguePlace)
{
    // Seven days before 30 June, the day on which the renewal decision falls.
    DateManager::SetDate(host::Date(2022, 6, 23));
    const struct {
        int rank;
        MailType mail;
        int32_t revenue;
    } cases[] = {{3, MailType::SponsorRenewal, 1100}, {6, MailType::SponsorRenewal, 800}, {12, MailType::SponsorNoRenewal, 0}};
    // Against an expected fifth place, finishing third raises the 1000 a week by 10 percent, sixth
    // cuts it by 20 percent, and twelfth brings no renewal at all.
    club._expectedRank = 5;
    for (const auto& c : cases) {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        club._leagueRank = static_cast<int8_t>(c.rank);
        finance.UpdateSponsorship(Kit, 3, 2022, 1000);
        finance.CheckSponsorshipRenewals();
        const auto mails = Mails();
        ASSERT_EQ(mails.size(), 1u) << c.rank;
        EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(c.mail));
        // The last row carries no revenue to compare, so its 0 is only a filler.
        if (c.mail == MailType::SponsorRenewal) {
            EXPECT_EQ(mails[0].value2, c.revenue);
            EXPECT_GE(mails[0].value3, 1);
            EXPECT_LE(mails[0].value3, 2);
        }
        EXPECT_EQ(finance.GetSponsor(Kit), 3) << "the deal runs on until its end";
    }
}

TEST_F(FinanceSponsorshipTest, ABoardIsLetOnlyWhenAUsableOneIsFree)
{
    // 29 March: ten weeks to the season's end on 7 June.
    DateManager::SetDate(host::Date(2022, 3, 29));
    ASSERT_EQ(DateManager::GetWeeksUntilEndOfSeason(), 10);
    finance._twSponsorshipIncome = 0;
    // The number of usable boards depends on the stadium tier: a tier 2 ground, for example, has 4
    // of the 10 advertising slots for boards.
    const int k = finance.GetNumStadiumAdvertisingSlots();
    ASSERT_EQ(k, club.GetStadiumTier() + 2);
    // The weekly rate is multiplied by the remaining weeks before it is stored: 1000 * 10 = 10000,
    // placed in the first free board.
    ASSERT_TRUE(finance.UpdateStadiumAdvertiser(40, 1000));
    EXPECT_EQ(finance.GetStadiumAdvertiser(0), 40);
    EXPECT_EQ(finance.GetStadiumAdvertiserRevenue(0), 10000);
    EXPECT_EQ(finance._twSponsorshipIncome, 10000) << "the rest of the season is booked at once";
    for (int board = 1; board < k; ++board) ASSERT_TRUE(finance.UpdateStadiumAdvertiser(40 + board, 1000));
    EXPECT_FALSE(finance.IsStadiumAdvertisingSlotAvailable());

    const int32_t booked = finance._twSponsorshipIncome;
    // A refused letting must leave the booked income as it was, otherwise the club would be paid
    // for a board it does not have.
    EXPECT_FALSE(finance.UpdateStadiumAdvertiser(99, 1000));
    EXPECT_EQ(finance._twSponsorshipIncome, booked);
    for (int slot = k; slot < FinanceController::AdvertisingSlots; ++slot)
        EXPECT_EQ(finance.GetStadiumAdvertiser(slot), -1) << "an unusable board or premium slot stays free: " << slot;
    // Slots run from 0 to 9; an index on either side reads as vacant with no revenue and does not
    // touch the arrays.
    EXPECT_EQ(finance.GetStadiumAdvertiser(10), -1);
    EXPECT_EQ(finance.GetStadiumAdvertiserRevenue(-1), 0);

    // The premium partners have their own slots.
    ASSERT_TRUE(finance.UpdatePremiumStadiumAdvertiser(static_cast<int>(PremiumAdvertisingType::DigitalPartner), 77, 100));
    // The digital partner is index 1 among the premium types but sits in slot 9 of the shared
    // advertising array.
    EXPECT_EQ(finance.GetStadiumAdvertiser(9), 77);
    EXPECT_EQ(finance.GetPremiumStadiumAdvertiserRevenue(1), 1000);
    // Only two premium types exist, so index 2 is refused.
    EXPECT_FALSE(finance.UpdatePremiumStadiumAdvertiser(2, 78, 100));

    // The season's sponsorship income counts every board and partner once.
    EXPECT_EQ(finance.GetSponsorshipRevenue(static_cast<int>(SponsorshipType::max), true), k * 10000 + 1000);
    // The new season empties boards and partner slots alike and draws a new number of board
    // offers, between k and 3 * k: 4 to 12 when k is 4.
    finance.StartSeasonSponsorship();
    EXPECT_TRUE(finance.IsStadiumAdvertisingSlotAvailable());
    EXPECT_EQ(finance.GetStadiumAdvertiser(9), -1);
    EXPECT_GE(finance.GetRemaingAdvertisingOffers(), k);
    EXPECT_LE(finance.GetRemaingAdvertisingOffers(), 3 * k);
}

TEST_F(FinanceSponsorshipTest, SponsorshipAchievementsAtTenAndAHundredMillion)
{
    const struct {
        int64_t revenue;
        std::vector<Achievement> unlocked;
    } cases[] = {
        {9999999, {}},
        {10000000, {Achievement::Sign10MillSponsorshipDeal}},
        {99999999, {Achievement::Sign10MillSponsorshipDeal}},
        {100000000, {Achievement::Sign10MillSponsorshipDeal, Achievement::Sign100MillSponsorshipDeal}},
    };
    for (const auto& c : cases) {
        // Unlocks accumulate in the services, so each row starts from none.
        world.services.Reset();
        FinanceController::CheckForSponsorshipAchievements(c.revenue);
        EXPECT_EQ(world.services.UnlockedList(), c.unlocked) << c.revenue;
    }
    // A deal's annual value is its weekly revenue x 52.
    world.services.Reset();
    // 192308 is the smallest weekly amount that reaches the mark: 192308 * 52 = 10000016, while
    // 192307 * 52 = 9999964.
    finance.UpdateSponsorship(static_cast<int>(SponsorshipType::Partner1), 5, 2025, 192308);
    EXPECT_EQ(world.services.UnlockedList(), std::vector<Achievement>{Achievement::Sign10MillSponsorshipDeal});

    // Only a kit, shirt or naming-rights deal above the market makes the papers.
    EXPECT_TRUE(PendingHeadlineRecords().empty());
    // The base amount for the slot is the yardstick, so half of it and twice it lie clearly on
    // either side of the headline limit.
    const int32_t market = finance.GetBaseSponsorshipAmount(Kit, false);
    finance.UpdateSponsorship(Kit, 6, 2025, market / 2);
    EXPECT_TRUE(PendingHeadlineRecords().empty());
    finance.UpdateSponsorship(Kit, 6, 2025, market * 2);
    const auto headlines = PendingHeadlineRecords();
    ASSERT_EQ(headlines.size(), 1u);
    EXPECT_EQ(headlines[0].headline, static_cast<int32_t>(NewsPaperHeadline::MajorSponorshipDeal));
    EXPECT_EQ(headlines[0].intparam1, Kit);
    // The headline carries the annual value, not the weekly one.
    EXPECT_EQ(headlines[0].intparam2, market * 2 * 52);
}

TEST_F(FinanceSponsorshipTest, NamingRightsPayTheirValueOnceInThirds)
{
    finance._twSponsorshipIncome = 0;
    DateManager::SetDate(host::Date(2022, 8, 10));
    finance.AcceptNamingRightsOffer(12, 3000000, 2025);
    // The first third is due on signing: 3000000 / 3. The others follow on 7 June 2023 and 7 June
    // 2024.
    EXPECT_EQ(finance._twSponsorshipIncome, 1000000);
    EXPECT_EQ(club.GetGroundName(), SponsorshipManager::GetSponsorName(12) + " Stadium");
    // Guards the check above, which an empty sponsor name would also satisfy with just " Stadium".
    EXPECT_FALSE(SponsorshipManager::GetSponsorName(12).empty());
    std::vector<int32_t> annual;
    for (int year = 2023; year <= 2026; ++year) {
        DateManager::SetDate(host::Date(year, 6, 7));
        // Read before the season starts, this is what the next call will book: a third in 2023 and
        // 2024, then nothing, as the deal ends on 30 June 2025.
        annual.push_back(finance.GetSponsorshipRevenue(Naming, true));
        finance.StartSeasonSponsorship();
        DateManager::SetDate(host::Date(year, 6, 30));
        finance.CheckSponsorshipRenewals();
    }
    // The income field adds up over the years because no weekly close runs in this test.
    EXPECT_EQ(finance._twSponsorshipIncome, 3000000) << "no fourth third on the final 7 June";
    EXPECT_EQ(annual, (std::vector<int32_t>{1000000, 1000000, 0, 0}));
    // The expiry check of 30 June 2025 vacates the slot and gives the ground its own name back.
    EXPECT_EQ(finance.GetSponsor(Naming), -1);
    EXPECT_EQ(finance._remainingStadiumNamingRightsOffers, 0);
    EXPECT_EQ(club.GetGroundName(), club._ground);
}

TEST_F(FinanceSponsorshipTest, ANewManagerGetsFiveDealsEndingOverTwoYears)
{
    DateManager::SetDate(host::Date(2022, 7, 15));
    finance.SetSponsorsForNewManager();
    std::vector<int32_t> years;
    std::set<int32_t> sponsors;
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_NE(finance.GetSponsor(slot), -1) << slot;
        sponsors.insert(finance.GetSponsor(slot));
        EXPECT_EQ((*finance.sponsorshipRevenueWeekly)[slot], finance.GetBaseSponsorshipAmount(slot, false));
        years.push_back((*finance.sponsorshipExpiryYears)[slot]);
    }
    // Sorted because the test does not fix which slot gets the longer deal, only that there is
    // one.
    std::sort(years.begin(), years.end());
    EXPECT_EQ(years, (std::vector<int32_t>{2023, 2023, 2023, 2023, 2024}));
    EXPECT_EQ(sponsors.size(), 5u) << "no sponsor holds two slots";
    EXPECT_EQ(finance.GetSponsor(Naming), -1);
}

TEST_F(FinanceSponsorshipTest, OffersGoOnlyToTheUsersClub)
{
    World::SetMyClub(nullptr);
    // Neither an ordinary offer nor a final one may have an effect while the user has no club.
    finance.CreateSponsorOffer(Kit, 4, 3, false, 0);
    finance.CreateSponsorOffer(Kit, 4, 1, true, 0);
    EXPECT_TRUE(ScreenRequests::Recorded().empty());
    EXPECT_EQ(finance.GetSponsor(Kit), -1);

    world.ManagedByUser();
    DateManager::SetDate(host::Date(2022, 9, 1));
    // A final offer is not left open for an answer: the mail is posted with the given delay of 5,
    // yet the deal is already in force when the call returns.
    finance.CreateSponsorOffer(Kit, 4, 1, true, 5);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::SponsorOfferFinal));
    EXPECT_EQ(mails[0].delay, 5);
    EXPECT_EQ(finance.GetSponsor(Kit), 4);
    // One year counted from September 2022 runs to the June of 2022 + 1.
    EXPECT_EQ((*finance.sponsorshipExpiryYears)[Kit], 2023);
    EXPECT_EQ((*finance.sponsorshipRevenueWeekly)[Kit], mails[0].value3);
}

TEST_F(FinanceSponsorshipTest, DailyAdvertisingOffersComeThroughTheCommercialManager)
{
    DateManager::SetDate(host::Date(2022, 8, 1));
    host::Random::InitState(7);
    world.Hire(StaffType::CommercialManager, 80);
    // With boards left to the staff, the manager accepts the offer and the mail merely reports it.
    world.user().leaveAddBoardsToStaff = true;
    finance._remainingStadiumAdvertisingOffers = 1;
    finance._twSponsorshipIncome = 0;
    // Offers come on about one day in nine.
    for (int day = 0; day < 400 && Mails().empty(); ++day) finance.UpdateStadiumAdvertoserEmails();
    auto mails = Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::CommManagerAgreesAdvertisingOffer));
    EXPECT_EQ(mails[0].sender, club.GetStaffMember(StaffType::CommercialManager)->_name);
    EXPECT_EQ(finance.GetStadiumAdvertiser(0), mails[0].value1) << "the manager lets the board himself";
    EXPECT_EQ(finance._twSponsorshipIncome, mails[0].value2 * DateManager::GetWeeksUntilEndOfSeason());
    EXPECT_EQ(finance.GetRemaingAdvertisingOffers(), 0);
    EXPECT_EQ(mails[1].mailType, static_cast<int32_t>(MailType::AdvertisingSpaceAvailable));
    EXPECT_EQ(mails[1].delay, 2);
    EXPECT_EQ(mails[1].value1, StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush))
        << "the push's coin price";

    // No offers left: no board mail; a bought scoreboard offer and a naming-rights offer follow.
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    finance.SetRemainingAdvertisingOffers(static_cast<int>(PremiumAdvertisingType::ScoreboardPartner), 1);
    finance._remainingStadiumNamingRightsOffers = 1;
    std::vector<int32_t> kinds;
    for (int day = 0; day < 400 && kinds.size() < 2; ++day) {
        finance.UpdateStadiumAdvertoserEmails();
        mails = Mails();
        // More mails than recorded kinds means that this day brought a new one, which is the last
        // in the list.
        if (mails.size() > kinds.size()) {
            const PostedMail& mail = mails.back();
            kinds.push_back(mail.mailType);
            // The premium offer stands until answered: it is not made again.
            if (mail.mailType == static_cast<int32_t>(MailType::PremiumAdvertisingOffer)) {
                EXPECT_EQ(mail.value3, 0);
                finance.SetRemainingAdvertisingOffers(0, 0);
            } else {
                EXPECT_EQ(mail.value3, 2025) << "three more years from August";
                finance._remainingStadiumNamingRightsOffers = 0;
            }
            EXPECT_EQ(mail.actionFlag, 0);
        }
    }
    // Either offer may come first, so the kinds are sorted. The expected list must then be in
    // ascending order of the enum values.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{static_cast<int32_t>(MailType::PremiumAdvertisingOffer),
                                           static_cast<int32_t>(MailType::NamingRightsOffer)}));
}

} // namespace

// The transfer histories, the shortlist and the scout reports.
#include "MarketWorld.h"

#include "host/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TransferHistoryTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        // Both records are optional and start without a value, so they are created here before a
        // test dereferences them.
        user()._currentClubRecords.emplace();
        user()._currentManagerRecords.emplace();
        // The career record starts above the 5000000 sale used below while the club record starts
        // lower, so one sale can break one record and leave the other.
        user()._currentManagerRecords->recordSaleFee = 6000000;
    }

    // Looked up afresh on each call: if the squad's first player changes, so does the result. The
    // squad must not be empty.
    Player& OwnPlayer() { return *myClub->_squad._allPlayers.front(); }
};

TEST_F(TransferHistoryTest, ASaleRaisesBothTotalsAndTheRecordWhereItIsHigher)
{
    Player& player = OwnPlayer();
    // The user's club as the seller is what makes this a sale; swapping the two clubs would book
    // it as a purchase.
    TransferMarket::AddToTransferHistory(player, DateManager::gameDate, myClub, &Other(1), 5000000);
    const TRVUser::ClubRecord& club = *user()._currentClubRecords;
    const TRVUser::ClubRecord& career = *user()._currentManagerRecords;
    EXPECT_EQ(club.transfersOutValue, 5000000);
    EXPECT_EQ(career.transfersOutValue, 5000000);
    EXPECT_EQ(club.recordSaleFee, 5000000);
    EXPECT_EQ(club.recordSaleName, player._playerName);
    EXPECT_EQ(club.recordSaleAvatar, player._avatarID);
    EXPECT_EQ(career.recordSaleFee, 6000000) << "a higher record stays";
    // The name changes together with the fee. As 5000000 does not beat 6000000, the career record
    // keeps its blank name although its total has grown.
    EXPECT_TRUE(career.recordSaleName.empty());
    ASSERT_EQ(TransferMarket::transferHistory.size(), 1u);
    const TransferHistory& entry = TransferMarket::transferHistory.front();
    EXPECT_EQ(entry.fromClubID, myClub->_clubID);
    EXPECT_EQ(entry.toClubID, Other(1)._clubID);
    EXPECT_EQ(entry.fee, 5000000);
    EXPECT_EQ(entry.playerName, player._playerName);
    EXPECT_EQ(entry.playerRole, player.GetRoleString());
}

TEST_F(TransferHistoryTest, ASigningMeetsTheBoardsTargetsAndALoanOrFreeMoveOnlyAddsAnEntry)
{
    Player& signing = *Other(1)._squad._allPlayers.front();
    // Here the user's club is the destination, so the fee goes to the incoming total and the
    // signing record.
    TransferMarket::AddToTransferHistory(signing, DateManager::gameDate, &Other(1), myClub, 2000000);
    EXPECT_EQ(user()._currentClubRecords->transfersInValue, 2000000);
    EXPECT_EQ(user()._currentClubRecords->recordSigningName, signing._playerName);

    // A copy by value, so the comparison after the next two moves covers the whole record and not
    // just the totals.
    const TRVUser::ClubRecord before = *user()._currentClubRecords;
    // A fee of -1 is the loan and 0 the free move. Neither may reach the totals: adding the -1
    // would lower transfersOutValue by one.
    TransferMarket::AddToTransferHistory(OwnPlayer(), DateManager::gameDate, myClub, &Other(2), -1);
    TransferMarket::AddToTransferHistory(OwnPlayer(), DateManager::gameDate, myClub, nullptr, 0);
    EXPECT_EQ(*user()._currentClubRecords, before);
    // The signing, the loan and the release each leave an entry. New ones go to the back, so
    // back() is the release, whose null club is stored as -1.
    ASSERT_EQ(TransferMarket::transferHistory.size(), 3u);
    EXPECT_EQ(TransferMarket::transferHistory.back().toClubID, -1) << "a release goes to no club";
}

TEST_F(TransferHistoryTest, TotalsHoldAtTheirLimitInsteadOfWrapping)
{
    // 2100000000 + 100000000 is 2200000000, past the 32-bit limit of 2147483647, so the first sale
    // already has to be held there.
    user()._currentClubRecords->transfersOutValue = 2100000000;
    TransferMarket::AddToTransferHistory(OwnPlayer(), DateManager::gameDate, myClub, &Other(1), 100000000);
    TransferMarket::AddToTransferHistory(OwnPlayer(), DateManager::gameDate, myClub, &Other(1), 100000000);
    EXPECT_EQ(user()._currentClubRecords->transfersOutValue, 2147483647);
    // The second sale meets a total already at the limit and adds no further warning. The career
    // total reaches just 200000000 and gives no cause for one.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1) << "logged once";
}

TEST_F(TransferHistoryTest, TheUsersSalesAndPurchasesHoldAtTheirLimitToo)
{
    // Both counters stand 647 below the limit, so a fee of 1000000 would carry either of them past
    // it.
    user().playerSales = 2147483000;
    user().playerPurchases = 2147483000;
    // The same call serves both directions: another club hiring the user's player counts as a
    // sale, the user's club hiring someone else's as a purchase.
    Other(1)._squadController->Hire(&OwnPlayer(), 3000, 1000000, 2, -1);
    myClub->_squadController->Hire(Other(2)._squad._allPlayers.front(), 3000, 1000000, 2, -1);
    EXPECT_EQ(user().playerSales, 2147483647);
    EXPECT_EQ(user().playerPurchases, 2147483647);
}

// A move needs a destination and either a link to the user's country or a top division. The
// history is not cleared between steps, so the expected sizes add up: 0, 0, 1, 2.
TEST_F(TransferHistoryTest, TheGlobalHistoryKeepsMovesOfTheUsersCountryOrATopDivision)
{
    Club& spanishTop = Other(4);
    Club& spanishSecond = Other(6);
    Club& otherSpanishSecond = Other(7);
    Player& player = *spanishSecond._squad._allPlayers.front();
    TransferMarket::AddToGlobalTransferHistory(player, DateManager::gameDate, &spanishSecond, &otherSpanishSecond, 1);
    EXPECT_TRUE(TransferMarket::globalTransferHistory.empty()) << "two foreign second divisions";
    TransferMarket::AddToGlobalTransferHistory(player, DateManager::gameDate, &spanishSecond, nullptr, 1);
    EXPECT_TRUE(TransferMarket::globalTransferHistory.empty()) << "no destination";
    // The seller is the same foreign second-division club as in the two refused moves; the buyer's
    // division alone makes the difference.
    TransferMarket::AddToGlobalTransferHistory(player, DateManager::gameDate, &spanishSecond, &spanishTop, 1);
    EXPECT_EQ(TransferMarket::globalTransferHistory.size(), 1u) << "into a foreign top division";
    TransferMarket::AddToGlobalTransferHistory(player, DateManager::gameDate, &Other(2), &otherSpanishSecond, 1);
    EXPECT_EQ(TransferMarket::globalTransferHistory.size(), 2u) << "out of the user's country";
}

// The bound is inclusive: an entry seven days old survives the daily update and one of eight days
// goes.
TEST_F(TransferHistoryTest, GlobalEntriesLastAWeek)
{
    const host::Date today = DateManager::gameDate;
    Player& recent = *Other(1)._squad._allPlayers[0];
    Player& old = *Other(1)._squad._allPlayers[1];
    TransferMarket::AddToGlobalTransferHistory(recent, today.AddDays(-7), &Other(2), &Other(1), 1);
    TransferMarket::AddToGlobalTransferHistory(old, today.AddDays(-8), &Other(2), &Other(1), 1);
    // The old entry still answers yes here, because the query does not look at its age; it is
    // DailyUpdate that drops it.
    EXPECT_TRUE(TransferMarket::HasPlayerJoinedAClubRecently(old));
    TransferMarket::DailyUpdate();
    EXPECT_TRUE(TransferMarket::HasPlayerJoinedAClubRecently(recent));
    EXPECT_FALSE(TransferMarket::HasPlayerJoinedAClubRecently(old));
}

TEST_F(TransferHistoryTest, ThisSeasonIsTheLast219Days)
{
    const host::Date today = DateManager::gameDate;
    // The last day that counts and the first that does not. Both the sale query and the purchase
    // query use this same span.
    for (int daysAgo : {219, 220}) {
        // Without this the entries dated 219 days ago would still be there on the second pass and
        // both answers would stay positive.
        TransferMarket::ClearTransferHistory();
        Player& player = OwnPlayer();
        Player& signing = *Other(1)._squad._allPlayers.front();
        // One move out and one in, both free. The purchase count must come to 1 and not 2, so
        // direction matters and the fee does not.
        TransferMarket::AddToTransferHistory(player, today.AddDays(-daysAgo), myClub, &Other(1), 0);
        TransferMarket::AddToTransferHistory(signing, today.AddDays(-daysAgo), &Other(1), myClub, 0);
        EXPECT_EQ(TransferMarket::HasPlayerBeenSoldByUsThisSeason(player), daysAgo == 219) << daysAgo;
        EXPECT_EQ(TransferMarket::GetNumPlayersBoughtByUsThisWindow(), daysAgo == 219 ? 1 : 0) << daysAgo;
    }
}

TEST_F(TransferHistoryTest, TheShortlistKeepsTheFirstListingAndTheManagersEntriesLastTwoWeeks)
{
    Player& byManager = *Other(1)._squad._allPlayers[0];
    Player& byUser = *Other(1)._squad._allPlayers[1];
    TransferMarket::AddShortlistedPlayer(byManager, StaffType::Manager);
    // StaffType::Max stands for the user's own listing, as opposed to one by a member of staff.
    TransferMarket::AddShortlistedPlayer(byUser, StaffType::Max);
    DateManager::SetDate(DateManager::gameDate.AddDays(3));
    // A second listing changes neither who listed the player nor the date. Had it renewed the
    // date, the entry would be only 12 days old at the last update below and would stay.
    TransferMarket::AddShortlistedPlayer(byManager, StaffType::Scout);
    EXPECT_EQ(TransferMarket::GetShortlistedBy(byManager), StaffType::Manager) << "the first listing stays";
    EXPECT_EQ(TransferMarket::GetShortlistedPlayerIDs(), (std::vector<int32_t>{byManager._pID, byUser._pID}));

    // 3 + 11 makes 14 days since the manager's listing, the last day on which it is kept.
    DateManager::SetDate(DateManager::gameDate.AddDays(11));
    TransferMarket::DailyUpdate();
    EXPECT_TRUE(TransferMarket::IsShortlisted(byManager)) << "day 14";
    DateManager::SetDate(DateManager::gameDate.AddDays(1));
    TransferMarket::DailyUpdate();
    EXPECT_FALSE(TransferMarket::IsShortlisted(byManager)) << "day 15";
    // Max is also the answer for a player who is not listed, so IsShortlisted is what tells the
    // two cases apart.
    EXPECT_EQ(TransferMarket::GetShortlistedBy(byManager), StaffType::Max);
    // The user's entry is just as old as the manager's but does not expire; it goes when it is
    // removed by hand.
    EXPECT_TRUE(TransferMarket::IsShortlisted(byUser));
    TransferMarket::RemoveShortlistedPlayer(byUser);
    EXPECT_FALSE(TransferMarket::IsShortlisted(byUser));
}

// ---- Scout reports.

class ScoutReportTest : public MarketWorld {
protected:
    Player& Domestic() { return *Other(1)._squad._allPlayers.front(); }
    // This club is Spanish in the history tests above, which makes its players foreign to the
    // user's club.
    Player& Overseas() { return *Other(4)._squad._allPlayers.front(); }
};

TEST_F(ScoutReportTest, AReportTakesADayLessForEachTenPointsOfTheScout)
{
    struct Case {
        int rating;
        int days;
    };
    // The bands run from a rating ending in 6 to the next ending in 5: 6 to 15 takes 8 days, 46 to
    // 55 takes 4, 76 to 85 takes 1. From 86 on it is 0, and higher ratings do not push it below
    // that.
    for (const Case c : {Case{5, 9}, Case{6, 8}, Case{15, 8}, Case{46, 4}, Case{55, 4}, Case{66, 2}, Case{75, 2},
                         Case{76, 1}, Case{85, 1}, Case{86, 0}, Case{100, 0}, Case{120, 0}}) {
        scout->_rating = static_cast<int8_t>(c.rating);
        EXPECT_EQ(TransferMarket::GetScoutReportDuration(Domestic()), c.days) << c.rating;
    }
}

TEST_F(ScoutReportTest, AReportMailsOnTheDayItFinishesAndAFinishedOneNever)
{
    Player& quick = Domestic();
    Player& slow = *Other(1)._squad._allPlayers[1];
    int created = 0;
    // The callback writes to a local through a reference, so it must be unsubscribed before the
    // test ends or a later report would write to a dead variable.
    const auto token = TransferMarket::OnScoutReportCreated.Subscribe([&created] { ++created; });
    // A report of no days is available at once. It raises the created event like any other but
    // sends no mail from here.
    TransferMarket::AddScoutReport(quick._pID, 0);
    TransferMarket::AddScoutReport(slow._pID, 3);
    TransferMarket::OnScoutReportCreated.Unsubscribe(token);
    EXPECT_EQ(created, 2);
    EXPECT_TRUE(TransferMarket::IsScoutReportAvailable(quick._pID));
    for (int day = 1; day <= 3; ++day) {
        // Asked before the day's update: with 3 days to run the report is still in progress on the
        // third morning, and the update that follows completes and mails it.
        EXPECT_TRUE(TransferMarket::IsScoutReportInProgress(slow._pID)) << day;
        TransferMarket::UpdateScoutReports();
        EXPECT_EQ(MailsOf(MailType::ScoutReportComp).size(), day == 3 ? 1u : 0u) << day;
    }
    const std::vector<PostedMail> mails = MailsOf(MailType::ScoutReportComp);
    // Stops the test when there is no mail, since the lines below index the first one.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].playerID, slow._pID);
    EXPECT_EQ(mails[0].sender, scout->_name);
    EXPECT_EQ(mails[0].expiry, 7);
    EXPECT_EQ(mails[0].actionFlag, -1);
    EXPECT_TRUE(TransferMarket::IsScoutReportAvailable(slow._pID));
    // The finished report stays in the list, so a further daily step has to pass over it without
    // mailing again.
    TransferMarket::UpdateScoutReports();
    EXPECT_EQ(MailsOf(MailType::ScoutReportComp).size(), 1u);
}

TEST_F(ScoutReportTest, TheCostFollowsTheScoutTheRunningReportsAndTheDistance)
{
    // The price depends on the scout's rating against the club's. The figures fit 25 a point below
    // the club, less 50: four points below gives 100 - 50 = 50, ten above gives -250 - 50 = -300,
    // which is held at 0.
    scout->_rating = static_cast<int8_t>(myClub->GetClubRating() + 10);
    EXPECT_EQ(TransferMarket::GetScoutReportCost(&Domestic()), 0) << "-250 - 50 is no cost";
    scout->_rating = static_cast<int8_t>(myClub->GetClubRating() - 4);
    const int32_t base = TransferMarket::GetScoutReportCost(&Domestic());
    EXPECT_EQ(base, 50);
    // The same player may have several reports. Each one still running adds 50 to the next price,
    // so the two of 5 days add 100 and the one of 0 days adds nothing.
    TransferMarket::AddScoutReport(Domestic()._pID, 0);
    TransferMarket::AddScoutReport(Domestic()._pID, 5);
    TransferMarket::AddScoutReport(Overseas()._pID, 5);
    EXPECT_EQ(TransferMarket::GetScoutReportCost(&Domestic()), base + 100) << "two running, one finished";
    EXPECT_EQ(TransferMarket::GetRemainingScoutingReoprtDuration(Domestic()._pID), 0) << "the first report's days";

    // Taken before the overseas scout is hired. The running reports weigh equally on both prices,
    // so the difference of 200 is his effect alone.
    const int32_t withoutOverseasScout = TransferMarket::GetScoutReportCost(&Overseas());
    Staff& overseasScout = AddStaff(*myClub, StaffType::OverseasScout, 90);
    EXPECT_EQ(withoutOverseasScout - TransferMarket::GetScoutReportCost(&Overseas()), 200);
    // His rating of 90 lies in the band of 86 and above, hence no days.
    EXPECT_EQ(TransferMarket::GetScoutReportDuration(Overseas()), 0) << "the overseas scout's rating";
    EXPECT_EQ(TransferMarket::GetScoutReportCost(nullptr), 0);
    (void)overseasScout;
}

// The coin store's purchase of a report, step by step as it calls the market: the coins, the
// report, the mail at once for a report of no days, the shortlist.
TEST_F(ScoutReportTest, ABoughtReportOfNoDaysMailsAtOnceAndShortlistsThePlayer)
{
    // Any rating from 86 up gives a report of no days, the case in which the buyer has to send the
    // mail itself.
    scout->_rating = 90;
    Player& player = Domestic();
    user()._coins = 1000;
    const int32_t cost = TransferMarket::GetScoutReportCost(&player);
    ASSERT_TRUE(user().SpendCoins(cost));
    const int32_t days = TransferMarket::GetScoutReportDuration(player);
    ASSERT_EQ(days, 0);
    TransferMarket::AddScoutReport(player._pID, days);
    // Needed because UpdateScoutReports mails a report when its days run out, and one that starts
    // at 0 never gets there.
    if (days == 0) TransferMarket::SendScoutingCompleteEmail(&player);
    if (!TransferMarket::IsShortlisted(player)) TransferMarket::AddShortlistedPlayer(player, StaffType::Max);
    EXPECT_EQ(user()._coins, 1000 - cost);
    EXPECT_EQ(MailsOf(MailType::ScoutReportComp).size(), 1u);
    EXPECT_TRUE(TransferMarket::IsScoutReportAvailable(player._pID));
    EXPECT_EQ(TransferMarket::GetShortlistedBy(player), StaffType::Max);
    TransferMarket::UpdateScoutReports();
    EXPECT_EQ(MailsOf(MailType::ScoutReportComp).size(), 1u) << "the daily step never mails a finished report";
}

} // namespace

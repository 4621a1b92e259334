/*
 * Posts mails through the static MailManager, moves the game date on, and checks what is
 * delivered, still pending or gone, and when the day loop halts. A mail posted without a delay
 * goes straight into MailBox, while a delayed one sits in PendingMail until a daily update
 * delivers it. The lists are shared static state and the expected sizes and indexes count from an
 * empty mailbox, so the tests that loop over several rounds call HardReset before each one.
 */
#include "MessagesWorld.h"

#include <array>

namespace {

using MT = Mail::MailType;

class MailManagerTest : public MessagesWorld {};

TEST_F(MailManagerTest, HaltsTheDayLoopByDelayAndActionFlag)
{
    struct Case {
        int delay, flag;
        std::array<bool, 4> halts; // posting day, then the next three daily updates
    };
    // A flag of -2 never halts and -1 halts once, at posting, even when delivery is still two days
    // off. From 0 up, the flag is the number of updates after posting at which halting starts, and
    // it then goes on each day. It counts from posting, not delivery: delay 1 with flag 1 halts
    // from the first update, not the second.
    const Case cases[] = {
        {0, -2, {false, false, false, false}}, {0, -1, {true, false, false, false}},
        {0, 0, {true, true, true, true}},      {2, -1, {true, false, false, false}},
        {1, 0, {true, true, true, true}},      {1, 1, {false, true, true, true}},
        {0, 2, {false, false, true, true}},    {1, -2, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " flag " << c.flag);
        MailManager::HardReset();
        // The result is dropped on purpose: the call uses up a halt raised earlier, so that
        // seen[0] shows only what this posting did.
        Halted();
        MailManager::AddMail(MT::TransferOfferReceived1, "Agent", 30, c.delay, c.flag);
        std::array<bool, 4> seen{};
        seen[0] = Halted();
        for (size_t day = 1; day < seen.size(); ++day) {
            NextDay();
            seen[day] = Halted();
        }
        EXPECT_EQ(seen, c.halts);
    }
}

TEST_F(MailManagerTest, ExpiryCountsDailyUpdatesAfterDelivery)
{
    MailManager::AddMail(MT::WeeklyFinance, "Board", 7, 0);
    MailManager::AddMail(MT::WeeklyFinance, "Board", 7, 2);
    MailManager::AddMail(MT::WeeklyFinance, "Board", 0, 0);
    std::vector<size_t> sizes;
    for (int day = 1; day <= 10; ++day) {
        NextDay();
        sizes.push_back(MailManager::MailBox().size());
    }
    // The first goes on the seventh update, the delayed one seven updates after its delivery on
    // day 2, and the one posted with no expiry never.
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 3, 3, 3, 3, 3, 2, 2, 1, 1}));
    // The mail posted with 0 is still counted down, once per update, so a negative expiry does not
    // mean that a mail is due for removal.
    EXPECT_EQ(MailManager::MailBox().front()->_mailExpiry, -10);
}

TEST_F(MailManagerTest, MailsDeliveredTheSameDayArriveInReverseOrderAndOverdueOnesWaitForALoad)
{
    MailManager::AddMail(MT::Fixtures, "a", 30, 1);
    MailManager::AddMail(MT::Friendlies, "b", 30, 1);
    MailManager::AddMail(MT::CupDraw, "c", 30, 1);
    // The date moved on twice without a daily update: that mail is now two days overdue.
    DateManager::SetDate(DateManager::gameDate.AddDays(1));
    MailManager::AdvanceDate(1);
    ASSERT_EQ(MailManager::MailBox().size(), 3u);
    EXPECT_EQ(MailManager::MailBox()[0]->_mailType, MT::CupDraw);
    EXPECT_EQ(MailManager::MailBox()[2]->_mailType, MT::Fixtures);

    MailManager::AddMail(MT::TVMoney, "d", 30, 1);
    // The mail is due after one day but the date jumps two, so the update finds its day already
    // past and leaves it pending. The save and load below is what delivers it, at the end of the
    // mailbox.
    DateManager::SetDate(DateManager::gameDate.AddDays(2));
    MailManager::AdvanceDate(1);
    EXPECT_EQ(MailManager::PendingMail().size(), 1u);
    MailManager::LoadText(MailManager::SaveText());
    EXPECT_TRUE(MailManager::PendingMail().empty());
    EXPECT_EQ(MailManager::MailBox().back()->_mailType, MT::TVMoney);
}

TEST_F(MailManagerTest, IdsOnlyGrowEvenAfterTheNewestMailIsGone)
{
    MailManager::AddMail(MT::Fixtures, "a");
    MailManager::AddMail(MT::Fixtures, "b");
    EXPECT_EQ(MailManager::MailBox()[0]->_mailID, 1u);
    Mail* newest = MailManager::MailBox()[1].get();
    EXPECT_EQ(newest->_mailID, 2u);
    MailManager::DestroyMail(newest);
    MailManager::AddMail(MT::Fixtures, "c");
    // An id worked out as the highest one left plus one would give 2 again here.
    EXPECT_EQ(MailManager::MailBox()[1]->_mailID, 3u);
}

TEST_F(MailManagerTest, QueriesCountPendingMailsAsTheyAreMeant)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    MailManager::AddMail(MT::LoanOfferClub, "x", 30, 0, -2, &player);
    MailManager::MailBox()[0]->SetRead();
    EXPECT_FALSE(MailManager::DoesUnreadMailExist(MT::LoanOfferClub));
    MailManager::AddMail(MT::LoanOfferClub, "x", 30, 3, -2, &player);
    MailManager::PendingMail()[0]->SetRead();
    // The delivered mail has been read, so this answer comes from the pending one, which counts as
    // unread although SetRead was called on it.
    EXPECT_TRUE(MailManager::DoesUnreadMailExist(MT::LoanOfferClub));
    EXPECT_EQ(MailManager::GetNumMailsForPlayer(MT::LoanOfferClub, &player), 2);
    EXPECT_EQ(MailManager::GetMail(MT::LoanOfferClub), MailManager::MailBox()[0].get());
    // The unread list holds only delivered mails due by today.
    EXPECT_TRUE(MailManager::GetMail(true).empty());

    MailManager::AddMail(MT::PremiumAdvertisingOffer, "x", 30, 2, -2, nullptr, nullptr, nullptr, 0, std::nullopt, 0, 4);
    EXPECT_TRUE(MailManager::DoesAdvertisingOfferExistForTypeMailExist(4));
    EXPECT_FALSE(MailManager::DoesAdvertisingOfferExistForTypeMailExist(3));
}

TEST_F(MailManagerTest, AfterALoadOffersAboutPlayersWithoutAClubGo)
{
    Club& club = AddClub();
    Player& retired = AddPlayer(&club);
    Player& elsewhere = AddPlayer(&club);
    MailManager::AddMail(MT::TransferOfferReceived1, "x", 30, 0, -2, &retired);
    MailManager::AddMail(MT::TransferOfferReceived1, "x", 30, 4, -2, &retired);
    MailManager::AddMail(MT::TransferOfferReceived1, "x", 30, 0, -2, &elsewhere);
    MailManager::AddMail(MT::TransferOfferReceived1, "x", 30, 0, -2);
    MailManager::AddMail(MT::WeeklyFinance, "x", 30, 0, -2);
    retired.SetClub(nullptr);
    MailManager::ClearNullPlayerEmails();
    // Of four delivered mails, the one about the clubless player goes, and so does one of the two
    // that name no player. The delayed offer has to leave the pending list as well, or it would
    // turn up four days later.
    ASSERT_EQ(MailManager::MailBox().size(), 2u);
    EXPECT_EQ(MailManager::MailBox()[0]->GetPlayer(), &elsewhere);
    EXPECT_TRUE(MailManager::PendingMail().empty());
}

TEST_F(MailManagerTest, ACareerEndRequestRemovedWithTimeLeftBringsTheReaction)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    player._contractEndDate = DateManager::gameDate.AddDays(60 * 30 + 5);
    MailManager::AddMail(MT::PlayerWantsToEndCareerWithClub, "x", 30);
    // With no player on the request there is nobody to react, so the mailbox ends up empty instead
    // of holding a reaction.
    MailManager::ClearMailForPlayer(MT::PlayerWantsToEndCareerWithClub, nullptr);
    EXPECT_TRUE(MailManager::MailBox().empty());

    int positive = 0, negative = 0;
    for (int i = 0; i < 200; ++i) {
        player._contractEndDate = DateManager::gameDate.AddDays(20 * 30 + 5);
        MailManager::HardReset();
        MailManager::AddMail(MT::PlayerWantsToEndCareerWithClub, "Agent", 30, 0, -2, &player);
        // Clears any halt from the posting, so the one expected below must come from the reaction.
        Halted();
        MailManager::ClearMailForPlayer(MT::PlayerWantsToEndCareerWithClub, &player);
        ASSERT_EQ(MailManager::MailBox().size(), 1u);
        const Mail& reaction = *MailManager::MailBox()[0];
        EXPECT_TRUE(Halted());
        EXPECT_EQ(reaction._sender, "Agent");
        if (reaction._mailType == MT::PlayerReactionPositive) {
            ++positive;
        } else {
            ++negative;
            // Morale is not reset between rounds, so a penalty that took off a further step each
            // time would fail here.
            EXPECT_EQ(player._morale, 35.0f);
            EXPECT_TRUE(player._wontRenew);
            // Without this reset, a later negative round would pass on the flag left by an earlier
            // one.
            player._wontRenew = false;
        }
    }
    // The outcome is random, so only a lower bound is checked. With even odds, 200 rounds give
    // about 100 of each with a standard deviation near 7, which puts 70 some four deviations away.
    EXPECT_GT(positive, 70);
    EXPECT_GT(negative, 70);
}

TEST_F(MailManagerTest, ClearingTheMailboxAloneKeepsThePendingMails)
{
    int updates = 0;
    MailManager::MailBoxUpdated.Subscribe([&] { ++updates; });
    MailManager::AddMail(MT::Fixtures, "a");
    MailManager::AddMail(MT::Fixtures, "b", 30, 1);
    // Passing false spares the pending list, so "b" still arrives with the next update.
    MailManager::ClearMail(false);
    EXPECT_TRUE(MailManager::MailBox().empty());
    NextDay();
    EXPECT_EQ(MailManager::MailBox().size(), 1u);
    EXPECT_EQ(updates, 4);
}

} // namespace

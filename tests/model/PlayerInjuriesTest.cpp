/*
 * Checks how a player is injured, banned and retired, by setting fields on Player objects and
 * comparing what has changed afterwards. An injury drops fitness to 10, each day of recovery lifts
 * it by half the injury's rate until it reaches 60, and the estimates, return date and
 * career-ending roll follow from the gap still open. Messages are read back from ticker and mail
 * queues that outlive a single case, so the looping tests empty them between cases. Random
 * outcomes are checked by reseeding the shared generator, which ties the expectations to the order
 * in which the game code draws.
 */
#include "PlayerRulesWorld.h"

#include "model/DateManager.h"
#include "model/InjuryData.h"
#include "model/MailType.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class PlayerInjuries : public PlayerRulesWorld {
protected:
    // Whether the check retires the player, against the first draw the same seed gives.
    template <typename Check>
    void ExpectRetiresBelow(Check check, int chance, int seeds = 200)
    {
        int retired = 0;
        for (int seed = 0; seed < seeds; ++seed) {
            // The expected result uses up the first draw, so the generator is seeded again below
            // to hand the check that same number. A check that drew anything before its retirement
            // roll, even while building its player, would be compared with the wrong draw.
            host::Random::InitState(static_cast<uint64_t>(seed));
            const bool expected = host::Random::Range(0, 100) < chance;
            host::Random::InitState(static_cast<uint64_t>(seed));
            const bool happened = check();
            EXPECT_EQ(happened, expected) << "seed " << seed;
            retired += happened ? 1 : 0;
        }
        // Both outcomes have to turn up among the seeds. A check that never or always retires is
        // caught here, and so a chance of 0 or 100 cannot be tested with this helper.
        EXPECT_GT(retired, 0);
        EXPECT_LT(retired, seeds);
    }

    Staff& Physio(int rating, int16_t staffID = 103)
    {
        // The ID is overwritten because the tickers name the physio by it. Tests expect 103 for a
        // hired physio and pass -1 for a caretaker.
        Staff& physio = world.Hire(StaffType::Physiotherapist, rating);
        physio._staffID = staffID;
        return physio;
    }
};

TEST_F(PlayerInjuries, TheTableOfFortyEightInjuries)
{
    // Exact comparison works because the rates are read straight from the table, with no
    // arithmetic in between.
    EXPECT_EQ(InjuryData::GetInjuryHealRate(0), 0.55f);
    EXPECT_EQ(InjuryData::GetInjuryHealRate(1), 0.277f);
    EXPECT_EQ(InjuryData::GetInjuryHealRate(8), 3.334f);
    EXPECT_EQ(InjuryData::GetInjuryHealRate(24), 14.286f);
    EXPECT_EQ(InjuryData::GetInjuryHealRate(47), 25.0f);
    EXPECT_EQ(InjuryData::GetInjuryName(0), "Dislocated Ankle");
    EXPECT_EQ(InjuryData::GetInjuryName(31), "Swollen Heel");
    EXPECT_EQ(InjuryData::GetInjuryName(47), "Bruised Rib");
    for (int index = 0; index < InjuryData::InjuryCount; ++index) {
        EXPECT_GT(InjuryData::GetInjuryHealRate(index), 0.0f) << index;
        EXPECT_FALSE(InjuryData::GetInjuryName(index).empty()) << index;
    }
    // Only the stored byte names an injury.
    for (int outside : {48, 127, -1, -128, 255, 1000}) {
        // The index is cut down to a signed byte before the lookup: 255 becomes -1 and 1000
        // becomes -24, both outside 0 to 47. Such an index yields a rate of 0 and an empty name,
        // not a read past the table.
        EXPECT_EQ(InjuryData::GetInjuryHealRate(outside), 0.0f) << outside;
        EXPECT_EQ(InjuryData::GetInjuryName(outside), "") << outside;
    }
    // The low byte of 256 is 0, so this lands on the first entry although the number itself is far
    // out of range.
    EXPECT_EQ(InjuryData::GetInjuryName(256), "Dislocated Ankle");
}

TEST_F(PlayerInjuries, DrawsFallIntoTheFourGroups)
{
    // A fixed seed makes the measured shares the same on each run, so the tolerance below cannot
    // fail by chance.
    host::Random::InitState(2024);
    std::array<int, 4> groups{};
    constexpr int Draws = 100000;
    for (int i = 0; i < Draws; ++i) {
        const int injury = InjuryData::GetRandomInjury(false);
        ASSERT_GE(injury, 0);
        ASSERT_LT(injury, InjuryData::InjuryCount);
        // The groups hold 4, 8, 12 and 24 injuries in table order, so reordering the table changes
        // how often an injury comes up.
        ++groups[injury < 4 ? 0 : injury < 12 ? 1 : injury < 24 ? 2 : 3];
    }
    const std::array<double, 4> shares = {0.03, 0.09, 0.28, 0.60};
    // With 100000 draws the largest share, 0.60, has a standard deviation of about 0.0015, so
    // 0.005 leaves roughly three of them on either side.
    for (size_t g = 0; g < groups.size(); ++g) EXPECT_NEAR(groups[g] / double(Draws), shares[g], 0.005) << g;
    for (int i = 0; i < 1000; ++i) {
        // Passing true restricts the draw to the third group, indices 12 to 23, and not to the
        // most frequent last group.
        const int mild = InjuryData::GetRandomInjury(true);
        ASSERT_GE(mild, 12);
        ASSERT_LE(mild, 23);
    }
}

TEST_F(PlayerInjuries, ADislocatedAnkleShowsNinetyOneDaysAndTakesAbout182)
{
    // Without a club there is no medical level or physio to speed up healing, so the table's 0.55
    // applies unchanged.
    Player& player = AddPlayer(25, false);
    int injured = 0;
    // The handler holds a reference to a local variable and the event is static, so it must be
    // unsubscribed before the test ends.
    const auto token = Player::Injured.Subscribe([&](const Player&) { ++injured; });
    player.InjurePlayer(0);
    Player::Injured.Unsubscribe(token);
    EXPECT_EQ(injured, 1);
    EXPECT_FLOAT_EQ(player._fitness, 10.0f);
    // Fitness has to climb from 10 to 60, and 50 / 0.55 = 90.9 rounds to 91 days.
    EXPECT_EQ(player.GetEstimatedDaysLeftUntilRecovery(), 91);
    // This date is 91 days after 30 May 2022, so the expected text depends on the game date the
    // fixture starts from.
    EXPECT_EQ(player.GetReturnDate(), "8/29/2022");

    // The estimate counts the full daily increase; a day of recovery adds half of it.
    int days = 0;
    // The limit of 1000 days turns a recovery that never ends into a failed expectation instead of
    // a hang.
    while (player.IsInjured() && days < 1000) {
        player.UpdateRecovery();
        ++days;
    }
    // Half of 0.55 is 0.275 a day, and 50 / 0.275 = 181.8. One day of slack covers the rounding
    // errors of repeated float additions.
    EXPECT_NEAR(days, 182, 1);
    // After 182 days the plain sum would be 60.05. Recovery stops at exactly 60, and the index of
    // -1 marks the player as no longer injured.
    EXPECT_FLOAT_EQ(player._fitness, 60.0f);
    EXPECT_EQ(player._injuryIndex, -1);
    EXPECT_EQ(player.GetEstimatedDaysLeftUntilRecovery(), 0);
}

TEST_F(PlayerInjuries, AGoodMedicalCentreHalvesALongRecoveryAtOnce)
{
    struct Case {
        int physioRating;
        int estimate;
        float fitness;
    };
    // Medical level 6: healing (1 + (rating - 60) / 200) x 1.14 on a dislocated ankle's 0.55.
    const Case cases[] = {{120, 61, 35.0f}, {125, 60, 10.0f}};
    club._medicalLevel = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.physioRating);
        Physio(c.physioRating);
        Player& player = AddPlayer(25);
        // The injured state is set by hand so that the estimate can be read before InjurePlayer,
        // which may halve the recovery in the same call.
        player._fitness = 10.0f;
        player._injuryIndex = 0;
        // The manager's request to send him to rehab goes once his recovery is halved.
        TickerTapeList::NewMessage(&club, TickerTapePanelType::ManagerRequestPlayerRehab, std::nullopt, "ButtonOkay", 5,
                                   player._pID);
        ASSERT_EQ(player.GetEstimatedDaysLeftUntilRecovery(), c.estimate);
        player.InjurePlayer(0);
        EXPECT_FLOAT_EQ(player._fitness, c.fitness);
    }
    // Not the user's club: no word from the physio.
    EXPECT_TRUE(TickerMessagesOfKind(TickerTapePanelType::PhysioSendPlayerRehab).empty());
    const auto rehab = TickerMessagesOfKind(TickerTapePanelType::ManagerRequestPlayerRehab);
    ASSERT_EQ(rehab.size(), 1u);
    // Only the second player's request is left: his 60 days were not halved, while halving the
    // first player's recovery removed the request about him.
    EXPECT_EQ(rehab[0]->param1, club._squad._allPlayers[1]->_pID);
    TickerTapeList::ClearAllMessages();

    // The same 61-day case is repeated for the user's club, where the halving is announced by a
    // ticker from the physio.
    World::SetMyClub(&club);
    world.user().trainingIntensity = 1; // balanced: the healing stays as above
    Physio(120);
    Player& mine = AddPlayer(25);
    mine.InjurePlayer(0);
    const auto tickers = QueuedTickers();
    ASSERT_EQ(tickers.size(), 1u);
    EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(TickerTapePanelType::PhysioSendPlayerRehab));
    EXPECT_EQ(tickers[0].subjectID, 103);
    EXPECT_EQ(tickers[0].backBtnText, "");
    EXPECT_EQ(tickers[0].advanceBtnText, "ButtonOkay");
    EXPECT_EQ(tickers[0].delay, 1);
    EXPECT_EQ(tickers[0].param1, mine._pID);
}

TEST_F(PlayerInjuries, EstimateTexts)
{
    struct Case {
        int days;
        const char* text;
    };
    const Case cases[] = {{7, "Up to 1 week"}, {8, "Approx. 2 weeks"}, {90, "Approx. 13 weeks"}, {91, "Approx. 3 months"}};
    Player& player = AddPlayer(25, false);
    player.InjurePlayer(0);
    for (const Case& c : cases) {
        // This runs the estimate backwards: 8 days at 0.55 put fitness at 55.6, and (60 - 55.6) /
        // 0.55 is 8 again.
        player._fitness = 60.0f - 0.55f * static_cast<float>(c.days);
        ASSERT_EQ(player.GetEstimatedDaysLeftUntilRecovery(), c.days);
        // Weeks are rounded up, so 8 days already read as 2 weeks and 90 days as 13. From 91 days
        // the text changes to months.
        EXPECT_EQ(player.GetEstimatedDaysLeftUntilRecoveryString(), c.text);
    }
}

TEST_F(PlayerInjuries, RehabilitationAndTheReturnToTraining)
{
    Player& player = AddPlayer(25, false);
    player.InjurePlayer(13); // 5 a day
    // A week at 5 a day reaches only 55 from here. Halving closes half of the 40 points missing,
    // and from 40 the same week reaches 75.
    player._fitness = 20.0f;
    EXPECT_FALSE(player.WillReturnToTrainingThisWeek());
    player.HalfDaysToRecovery();
    EXPECT_FLOAT_EQ(player._fitness, 40.0f);
    EXPECT_TRUE(player.WillReturnToTrainingThisWeek());
    player._fitness = 25.0f;
    EXPECT_FALSE(player.WillReturnToTrainingThisWeek()) << "25 + 7 x 5 is not above 60";

    Player& fit = AddPlayer(25, false);
    // Low fitness alone is not an injury. With no injury set, halving leaves the 30 untouched and
    // there is no return to wait for.
    fit._fitness = 30.0f;
    fit.HalfDaysToRecovery();
    EXPECT_FLOAT_EQ(fit._fitness, 30.0f);
    EXPECT_FALSE(fit.WillReturnToTrainingThisWeek());
}

TEST_F(PlayerInjuries, TheUsersPhysioReportsTheReturn)
{
    World::SetMyClub(&club);
    struct Case {
        int16_t physioID;
        const char* back;
        const char* advance;
    };
    // A caretaker cannot show the injured players.
    const Case cases[] = {{103, "ButtonOkay", "ViewInjuredPlayers"}, {-1, "", "ButtonOkay"}};
    for (const Case& c : cases) {
        // Leftover messages from the previous case would break the count of exactly one ticker.
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        Physio(60, c.physioID);
        Player& player = AddPlayer(25);
        player.InjurePlayer(47);
        // One point short of 60, a single day at this injury's 25 is more than enough. The surplus
        // is dropped, so fitness ends at 60.
        player._fitness = 59.0f;
        player.UpdateRecovery();
        EXPECT_FALSE(player.IsInjured());
        EXPECT_FLOAT_EQ(player._fitness, 60.0f);
        const auto tickers = QueuedTickers();
        ASSERT_EQ(tickers.size(), 1u);
        EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(TickerTapePanelType::PhysioPlayerReturn));
        EXPECT_EQ(tickers[0].subjectID, c.physioID);
        EXPECT_EQ(tickers[0].backBtnText, c.back);
        EXPECT_EQ(tickers[0].advanceBtnText, c.advance);
        EXPECT_EQ(tickers[0].delay, 0);
        EXPECT_EQ(tickers[0].param1, player._pID);
    }
}

TEST_F(PlayerInjuries, AnInjuryOutsideTheTableEndsInsteadOfLastingForever)
{
    Player& player = AddPlayer(30, false);
    player.InjurePlayer(60);
    ASSERT_TRUE(player.IsInjured());
    // A rate of 0 could never close the gap and would be a divisor of zero in the estimate. The
    // estimate is therefore 0 days, and the next daily update ends the injury outright.
    EXPECT_EQ(player.GetDailyFitnessIncrease(), 0.0f);
    EXPECT_EQ(player.GetEstimatedDaysLeftUntilRecovery(), 0);
    // Zero days share the text of the shortest band.
    EXPECT_EQ(player.GetEstimatedDaysLeftUntilRecoveryString(), "Up to 1 week");
    EXPECT_FALSE(player.CheckForInjuryRetirement());
    player.UpdateRecovery();
    EXPECT_FALSE(player.IsInjured());
    EXPECT_FLOAT_EQ(player._fitness, 60.0f);

    // A fit player is no business of the recovery.
    player._fitness = 90.0f;
    player.UpdateRecovery();
    EXPECT_FLOAT_EQ(player._fitness, 90.0f);
}

TEST_F(PlayerInjuries, BansAndTheBoardsMails)
{
    struct Case {
        int matches;
        bool includesCurrent;
        bool yellows;
        int32_t mailType; // -1: no mail
        int32_t value1;
        int32_t value2;
    };
    const auto suspended = static_cast<int32_t>(MailType::PlayerSuspended);
    const auto manyYellows = static_cast<int32_t>(MailType::PlayerSuspendedManyYellows);
    // The mail type follows includesCurrent and not the yellow flag: the third case has yellows
    // set and still expects the plain suspension. The first value is the matches still to miss, so
    // 3 including the current one gives 2, and a lone current match leaves nothing to report. The
    // second value carries the yellow flag only in the many-yellows mail.
    const Case cases[] = {
        {1, true, false, -1, 0, 0},
        {2, true, false, suspended, 1, 0},
        {3, true, true, suspended, 2, 0},
        {1, false, true, manyYellows, 1, 1},
        {2, false, false, manyYellows, 2, 0},
    };
    World::SetMyClub(&club);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matches * 10 + c.includesCurrent);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        Player& player = AddPlayer(25);
        // Starting from one match already owed shows that a new ban is added to the old one and
        // does not replace it.
        player._banDuration = 1;
        player.SuspendPlayer(c.matches, c.includesCurrent, c.yellows);
        // The ban counts its full length, current match included, although the mail reports one
        // fewer in that case.
        EXPECT_EQ(player.GetBanDuration(), 1 + c.matches);
        const auto mails = PostedMails();
        if (c.mailType < 0) {
            EXPECT_TRUE(mails.empty());
            continue;
        }
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].mailType, c.mailType);
        EXPECT_EQ(mails[0].sender, "The Board");
        EXPECT_EQ(mails[0].expiry, 3);
        EXPECT_EQ(mails[0].delay, 0);
        EXPECT_EQ(mails[0].actionFlag, -1);
        EXPECT_EQ(mails[0].playerID, player._pID);
        EXPECT_EQ(mails[0].value1, c.value1);
        EXPECT_EQ(mails[0].value2, c.value2);
    }

    ScreenRequests::HardReset();
    EmptyMessageQueues();
    // With no club set as the user's, the same suspension still counts but posts no mail.
    World::SetMyClub(nullptr);
    Player& other = AddPlayer(25);
    other.SuspendPlayer(3, false, false);
    EXPECT_TRUE(PostedMails().empty()) << "only the user's players";
    other.DecrementSuspension();
    other.DecrementSuspension();
    other.DecrementSuspension();
    EXPECT_FALSE(other.IsSuspended());
    // A fourth decrement on a served ban must leave it at 0 and not take it below.
    other.DecrementSuspension();
    EXPECT_EQ(other.GetBanDuration(), 0);
}

TEST_F(PlayerInjuries, ARetiredPlayerLeavesNothingBehind)
{
    Player& player = AddPlayer(36);
    Player& teammate = AddPlayer(26);
    player._retiring = true;
    // Two offers for the player surround one for the teammate, so stopping at the first match
    // would leave an offer behind.
    world.user().loanOffers = {{player._pID, 9, 3, 0, 100, 10, 200},
                               {teammate._pID, 9, 3, 0, 100, 10, 200},
                               {player._pID, 12, 3, 0, 100, 10, 200}};
    TransferMarket::AddScoutReport(player._pID, 0);
    TransferMarket::AddScoutReport(teammate._pID, 3);
    TransferMarket::AddScoutReport(player._pID, 5);
    // Every offer or report about him goes with him, delivered or pending; his teammate's stay, and
    // so does mail of other kinds about him.
    const std::vector<MailType> cleared = {
        MailType::LoanPlayerAgreed,       MailType::LoanEnquiryPlayer,          MailType::TransferOfferReceived1,
        MailType::TransferOfferReceived2, MailType::TransferOfferReceived3,     MailType::OfferWithNoFee,
        MailType::PlayerSuspended,        MailType::PlayerSuspendedManyYellows, MailType::ScoutPlayerRecommend,
        MailType::AgentPlayerOffer,       MailType::TransferOfferWithdrawn,     MailType::LoanToBuy,
        MailType::LoanToBuyOutOfContract,
    };
    for (MailType type : cleared) {
        // The delay is 0 or 1 by the parity of the type's number, which gives the clearing both
        // delivered and pending mail to work on.
        MailManager::AddMail(type, "Agent", 14, static_cast<int32_t>(type) % 2, -2, &player);
        MailManager::AddMail(type, "Agent", 14, 0, -2, &teammate);
    }
    MailManager::AddMail(MailType::PlayerWantsDeal, "Agent", 14, 0, -2, &player);
    int retired = 0;
    const auto token = Player::Retired.Subscribe([&](const Player&) { ++retired; });
    player.Retire();
    Player::Retired.Unsubscribe(token);

    std::vector<MailType> left;
    for (const Mail* mail : AllMail()) {
        EXPECT_TRUE(mail->_playerID == teammate._pID || mail->_mailType == MailType::PlayerWantsDeal) << int(mail->_mailType);
        left.push_back(mail->_mailType);
    }
    // One mail of each cleared kind remains for the teammate, plus the player's own of a kind that
    // is kept: 13 + 1 = 14. The loop above accepts either sort, so this count is what proves that
    // nothing of the teammate's was lost.
    EXPECT_EQ(left.size(), cleared.size() + 1);
    // The first report on him goes; the teammate's and a later one stay.
    std::vector<std::pair<int32_t, int32_t>> reports;
    for (const PlayerScoutReport& report : TransferMarket::scoutReports)
        reports.emplace_back(report.playerID, report.daysRemaining);
    EXPECT_EQ(reports, (std::vector<std::pair<int32_t, int32_t>>{{teammate._pID, 3}, {player._pID, 5}}));
    ASSERT_EQ(world.user().loanOffers.size(), 1u);
    EXPECT_EQ(world.user().loanOffers[0].playerID, teammate._pID);
    // A club ID of -4 is the mark of a retired player that the free agent checks below also look
    // for. It resolves to no club.
    EXPECT_EQ(player._clubID, -4);
    EXPECT_EQ(player.GetClub(), nullptr);
    EXPECT_FALSE(player.IsRetiring());
    EXPECT_EQ(world.store.EmptyPlayers.back(), &player);
    EXPECT_EQ(retired, 1);
}

TEST_F(PlayerInjuries, FreeAgentsRetireByIdAndAge)
{
    // Ids the world does not keep retire at once, at any age.
    for (int16_t id : {int16_t(27001), int16_t(30000), int16_t(-1), int16_t(-300)}) {
        Player& player = AddPlayer(20, false);
        player._pID = id;
        player.FreeAgentRetirementCheck(false);
        EXPECT_EQ(player._clubID, -4) << id;
    }
    Player& young = AddPlayer(32, false);
    // 27000 is the highest ID that is kept, one below the first ID in the loop above.
    young._pID = 27000;
    // Retirement is a roll, so one quiet call proves little. Fifty calls show that the chance at
    // the limit is really zero.
    for (int i = 0; i < 50; ++i) young.FreeAgentRetirementCheck(false);
    EXPECT_EQ(young._clubID, Club::FREE_AGENT) << "at the age limit he stays";

    struct Case {
        int age;
        bool aggressive;
        PlayingPosition position;
        int chance;
    };
    // Eight points a year over the limit for a goalkeeper, fifteen for the others.
    const Case cases[] = {
        {34, false, PlayingPosition::GK, 16},
        {34, false, PlayingPosition::CB, 30},
        {29, true, PlayingPosition::CF, 15},
        {30, true, PlayingPosition::GK, 16},
    };
    // The age limit is 32, or 28 for the aggressive check. A goalkeeper of 34 is two years over, 2
    // x 8 = 16, and an aggressive check on a forward of 29 is one year over, 1 x 15 = 15.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age * 10 + c.chance);
        ExpectRetiresBelow(
            [&] {
                // Each seed gets a new player, because one who retired under an earlier seed would
                // already carry the -4.
                Player& player = AddPlayer(c.age, false, c.position);
                player.FreeAgentRetirementCheck(c.aggressive);
                return player._clubID == -4;
            },
            c.chance);
    }
}

TEST_F(PlayerInjuries, ALongInjuryMayEndACareerOnOneDay)
{
    // A broken leg (0.277 a day, no club): 150 days or more left, and fewer than 150 after a
    // further day, between fitness 18.17 and 18.59.
    struct Case {
        const char* label;
        int age;
        int injury;
        float fitness;
        int8_t transferState;
        bool rolls;
    };
    const Case cases[] = {
        {"the day", 30, 1, 18.4f, 0, true},
        {"a torn ligament", 27, 3, 18.4f, 0, true},
        {"a day too early", 30, 1, 18.0f, 0, false},
        {"a day too late", 30, 1, 18.7f, 0, false},
        {"too young", 26, 1, 18.4f, 0, false},
        {"on loan", 30, 1, 18.4f, 3, false},
        {"another injury", 30, 0, 60.0f - 0.55f * 150.2f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto check = [&] {
            Player& player = AddPlayer(c.age, false);
            player.InjurePlayer(c.injury);
            // Fitness is set after InjurePlayer because that call puts it to 10. At 18.4 the gap
            // is 41.6 / 0.277 = 150.2 days, and 149.2 a day later, so this is the one day that
            // rolls. The ankle case has the same 150.2 days left, which leaves the kind of injury
            // as the reason it does not roll.
            player._fitness = c.fitness;
            player._transferState = c.transferState;
            return player.CheckForInjuryRetirement();
        };
        if (c.rolls) {
            // The chance is ten points for each year above 26: 40 at age 30 and 10 at 27. At 26 it
            // comes to nothing, which is the too young case.
            ExpectRetiresBelow(check, c.age * 10 - 260);
        } else {
            // If one of these cases did roll at 40 in 100, twenty misses in a row would have odds
            // of about 1 in 27000, so repeating the check exposes it.
            for (int i = 0; i < 20; ++i) EXPECT_FALSE(check());
        }
    }
}

} // namespace

// A player's contract dates, transfer states, loan end, texts and kit.
#include "ClubTestWorld.h"

#include "host/core/Log.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Puts one player at the world's club for the tests below. The transfer list is static and holds
// addresses of players, so the market is reset before a test, to drop entries left by others, and
// again in the destructor body, which runs while the player member still exists.
class PlayerContractTest : public ::testing::Test {
protected:
    PlayerContractTest()
    {
        TransferMarket::HardReset();
        player._playerName = "P";
        player._clubID = world.club->_clubID;
        player._currentClub = world.club;
        player._dateOfBirth = "1/1/1995";
    }
    ~PlayerContractTest() override { TransferMarket::HardReset(); }

    // Looks for the player's address, so a copy of him in the list would not count.
    bool OnTheMarketsList() const
    {
        const auto& list = TransferMarket::s_transferList;
        return std::find(list.begin(), list.end(), &player) != list.end();
    }

    ClubWorld world;
    Player player;
};

TEST_F(PlayerContractTest, EveryTransferStateTransition)
{
    using Op = void (*)(Player&);
    // Lambdas without captures convert to plain function pointers, which lets one table hold
    // methods with different parameters.
    const Op list = [](Player& p) { p.TransferListPlayer(250000); };
    const Op unlist = [](Player& p) { p.Unlist(); };
    const Op block = [](Player& p) { p.BlockTransfers(); };
    const Op loanOut = [](Player& p) { p.LoanOut(); };
    const Op back = [](Player& p) { p.RemoveFromLoan(); };
    const Op reset = [](Player& p) { p.ResetPlayerTransferState(); };
    const Op clear = [](Player& p) { p.ClearTransferState(); };
    // The rows use 0 for unlisted, 1 listed, 2 not for sale, 3 on loan and 4 on loan and not for
    // sale. A block outlives the loan: blocking takes 3 to 4 and the return takes 4 to 2. Reset
    // drops a listing or a block but keeps a loan, 4 to 3, while clear goes from 4 straight to 0.
    struct Case {
        const char* name;
        Op op;
        int8_t from;
        int8_t to;
    } cases[] = {
        {"list", list, 0, 1},
        {"list when blocked", list, 2, 2},
        {"list when on loan", list, 3, 3},
        {"unlist", unlist, 1, 0},
        {"block a listed player", block, 1, 2},
        {"block an unlisted player", block, 0, 2},
        {"block on loan", block, 3, 4},
        {"loan out a listed player", loanOut, 1, 3},
        {"loan out unlisted", loanOut, 0, 3},
        {"loan out not for sale", loanOut, 2, 4},
        {"back from loan, not for sale", back, 4, 2},
        {"back from loan", back, 3, 0},
        {"back when not on loan", back, 2, 2},
        {"reset on loan, not for sale", reset, 4, 3},
        {"reset on loan", reset, 3, 3},
        {"reset listed", reset, 1, 0},
        {"reset not for sale", reset, 2, 0},
        {"clear", clear, 4, 0},
    };
    // The market's transfer list holds the player exactly while he is listed (state 1).
    for (const Case& c : cases) {
        TransferMarket::HardReset();
        // A listed start needs a real list entry as well as the state, or the check that
        // unlisting, blocking and loaning out remove him would pass without testing anything. The
        // state is written after this call so that the row's value stands.
        if (c.from == 1) TransferMarket::ListPlayer(player);
        player._transferState = c.from;
        player._wage(3000);
        player._listedValue = 0;
        c.op(player);
        EXPECT_EQ(player._transferState, c.to) << c.name;
        EXPECT_EQ(OnTheMarketsList(), c.to == 1) << c.name;
    }
    player._transferState = 0;
    // The listed value has two uses: the price of 250000 while he is listed, then, once he is on
    // loan, the wage of 3000 that the last pass of the loop set.
    player.TransferListPlayer(250000);
    EXPECT_EQ(player.GetListedValue(), 250000);
    player.LoanOut();
    EXPECT_EQ(player.GetListedValue(), 3000) << "his wage before the loan is kept";
    EXPECT_EQ(player.GetCurrentWage(), 3000);
}

TEST_F(PlayerContractTest, TransferStateQueries)
{
    // Retiring alone locks an unlisted player and makes him unpoachable, as the two rows for state
    // 0 show. State 4 answers yes to both loan and lock, state 3 to the loan alone.
    struct Case {
        int8_t state;
        bool retiring;
        bool listed, onLoan, locked, poachable;
    } cases[] = {
        {0, false, false, false, false, true}, {0, true, false, false, true, false}, {1, false, true, false, false, false},
        {2, false, false, false, true, false}, {3, false, false, true, false, false}, {4, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        player._transferState = c.state;
        player._retiring = c.retiring;
        EXPECT_EQ(player.IsTransferListed(), c.listed) << int(c.state);
        EXPECT_EQ(player.IsOnLoan(), c.onLoan) << int(c.state);
        EXPECT_EQ(player.IsTransferLocked(), c.locked) << int(c.state);
        EXPECT_EQ(player.IsPoachable(), c.poachable) << int(c.state);
    }
}

TEST_F(PlayerContractTest, LoanExpiryDates)
{
    // 30 May 2022: the season ends on 7 June 2022.
    struct Case {
        // A month whose last day is still ahead falls in 2022, even May with one day to go, while
        // February has passed and moves to 2023. June, 0 and the numbers 13 and -3 outside the
        // calendar give 31 May 2022.
        int month;
        host::Date expiry;
    } cases[] = {
        {0, {2022, 5, 31}},  {6, {2022, 5, 31}},  {12, {2022, 12, 31}}, {5, {2022, 5, 31}},
        {2, {2023, 2, 28}},  {9, {2022, 9, 30}},  {13, {2022, 5, 31}},  {-3, {2022, 5, 31}},
    };
    for (const Case& c : cases) {
        player._loanExpiryMonth = static_cast<int8_t>(c.month);
        EXPECT_EQ(player.GetLoanExpiryDate(), c.expiry) << c.month;
    }
}

TEST_F(PlayerContractTest, ContractTextsAndRemainingTime)
{
    // Refusing to renew first shows that a new contract clears the refusal.
    player.SetWontRenewContract();
    player.SetContract(host::Date(2024, 7, 7), host::Date(2027, 6, 30));
    // The two texts differ in form: the start has no leading zeros, the end has them.
    EXPECT_EQ(player._contractStart, "7/7/2024");
    EXPECT_EQ(player._contractEnd, "06/30/2027");
    EXPECT_FALSE(player.GetWontRenewContract());
    EXPECT_EQ(player.GetContractExpiryYearString(), "2027");

    player.SetContract(host::Date(2021, 7, 1), DateManager::gameDate.AddDays(100));
    EXPECT_EQ(player.GetRemainingContractDays(), 100);
    // 100 days are 14 whole weeks, with 2 days dropped, and 3 whole months.
    EXPECT_EQ(player.GetRemainingContractWeeks(), 14);
    EXPECT_EQ(player.GetRemainingContractMonths(), 3);
    EXPECT_EQ(player.GetTimeInJob(), host::Date::DaysBetween(host::Date(2021, 7, 1), DateManager::gameDate));

    // The old end, 7 September 2022, gives way to 30 June of 2022 + 2 = 2024.
    player.ExtendContract(2, 0);
    EXPECT_EQ(player.GetContractExpiryYear(), 2024);
    EXPECT_EQ(player._contractEnd, "06/30/2024");

    // Without a club the stored dates are ignored: no days left, -1 for the time in the job and a
    // dash for the year. The dates themselves remain, which is why the scholar's id -10 brings
    // 2024 back while the club pointer is still null.
    player._currentClub = nullptr;
    player._clubID = Club::FREE_AGENT;
    EXPECT_EQ(player.GetRemainingContractDays(), 0);
    EXPECT_EQ(player.GetTimeInJob(), -1);
    EXPECT_EQ(player.GetContractExpiryYearString(), "-");
    player._clubID = -10;
    EXPECT_EQ(player.GetContractExpiryYearString(), "2024") << "the user's scholar shows his year";
}

TEST_F(PlayerContractTest, UnreadableContractTextsAreReported)
{
    // Writing the texts directly bypasses SetContract, so InitialiseContract has to read them. The
    // bad end gives a default date and one error without spoiling the good start; an empty end
    // logs nothing, so the count stays at 1.
    player._contractStart = "7/7/2024";
    player._contractEnd = "not a date";
    host::Log::ResetCounts();
    player.InitialiseContract();
    EXPECT_EQ(player.ContractStartDate(), host::Date(2024, 7, 7));
    EXPECT_EQ(player.GetContractExpiry(), host::Date());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    player._contractEnd.clear();
    player.InitialiseContract();
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1) << "no contract is not damage";
}

TEST_F(PlayerContractTest, ContractStatusInItsOrder)
{
    world.club->_clubRating = 60;
    player._overall = 70.0f;  // deadline: 70 + 15 + age 27 = 112 days
    const host::Date today = DateManager::gameDate;
    // Rows set several conditions at once to fix which one wins: youth over listed, loan and
    // listing over retiring, retiring over refusing to renew. With no flag set the days decide:
    // 111 is inside the deadline of 112, 300 is reported as expiring and 360 as under contract.
    struct Case {
        const char* status;
        int16_t clubID;
        int8_t state;
        bool retiring, wontRenew;
        int daysLeft;
    } cases[] = {
        {"Youth Player", -10, 1, false, false, 900}, {"OnLoan", 7, 3, true, false, 900},
        {"Transferlisted", 7, 1, true, false, 900},  {"Retiring", 7, 0, true, true, 900},
        {"Won tRenew", 7, 0, false, true, 900},     {"Won tRenew", 7, 0, false, false, 111},
        {"ContractExp", 7, 0, false, false, 300},   {"Undercontract", 7, 0, false, false, 360},
    };
    for (const Case& c : cases) {
        player._clubID = c.clubID;
        player._transferState = c.state;
        player._retiring = c.retiring;
        player._wontRenew = c.wontRenew;
        player._contractEndDate = today.AddDays(c.daysLeft);
        EXPECT_EQ(player.GetContractStatusString(), c.status) << c.status << " " << c.daysLeft;
    }
    player._clubID = 7;
    // The missing club pointer decides, even with the club id still at 7.
    player._currentClub = nullptr;
    EXPECT_EQ(player.GetContractStatusString(), "FreeAgent");
}

TEST_F(PlayerContractTest, TheUsersClubRenewsAPlayerBelowItsRatingAtAnyTime)
{
    // 75 puts the club above the player's 70. The deadline is 70 + 15 + 27 = 112 days at another
    // club, 0 at the user's, and 112 again once he refuses to renew.
    world.club->_clubRating = 75;
    player._overall = 70.0f;
    const int age = player.GetAge();
    EXPECT_EQ(player.GetDaysToContractDeadline(), 70 + 15 + age) << "another club's player";
    world.ManagedByUser();
    EXPECT_EQ(player.GetDaysToContractDeadline(), 0);
    player._wontRenew = true;
    EXPECT_EQ(player.GetDaysToContractDeadline(), 70 + 15 + age);
}

TEST_F(PlayerContractTest, RoleTexts)
{
    EXPECT_EQ(Player::GetRoleString(PlayingPosition::GK), "POSGK");
    EXPECT_EQ(Player::GetRoleString(PlayingPosition::FB), "POSDEF");
    EXPECT_EQ(Player::GetRoleString(PlayingPosition::CAM), "POSMID");
    EXPECT_EQ(Player::GetRoleString(PlayingPosition::WF), "POSFOR");
    EXPECT_EQ(Player::GetExactRoleString(PlayingPosition::CDM), "CenterDefensiveMidfieldShort");
    EXPECT_EQ(Player::GetExactRoleString(PlayingPosition::CF), "CenterForwardShort");
    // Values outside the positions give empty text. The count of 2 shows that both getters report
    // the bad role, with one error apiece.
    for (auto bad : {PlayingPosition::None, static_cast<PlayingPosition>(200), static_cast<PlayingPosition>(-1)}) {
        host::Log::ResetCounts();
        EXPECT_EQ(Player::GetRoleString(bad), "");
        EXPECT_EQ(Player::GetExactRoleString(bad), "");
        EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Player has no valid role");
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
    }
}

TEST_F(PlayerContractTest, WorkRateTextFollowsTheCharacterNotTheStoredField)
{
    struct Case {
        float character; // behaviour, aggression and personality alike
        const char* text;
    } cases[] = {{100, "Very High"}, {50, "Medium"}, {20, "Low"}};
    for (const Case& c : cases) {
        player._behaviour = player._aggression = player._personality = c.character;
        // The text must be the same with the stored rate at 0 and at 150, so a getter that read
        // _workRate would fail here.
        for (float stored : {0.0f, 150.0f}) {
            player._workRate = stored;
            EXPECT_EQ(player.GetWorkRateString(), c.text) << c.character << " stored " << stored;
        }
    }
}

TEST_F(PlayerContractTest, KitFollowsTheClubOrTheUsersClubForAScholar)
{
    // The getter counts styles from 1, so a stored 2 reads as 3, and a player without a club gets
    // 1. Colours are stored as six hex digits, two to a channel, and read back fully opaque.
    world.club->_kitStyle = 2;
    world.club->_color1 = "FF0000";
    world.club->_color2 = "0000FF";
    EXPECT_EQ(player.GetKitStyle(), 3);
    EXPECT_EQ(player.GetKitColor(1), host::Color(1, 0, 0, 1));
    EXPECT_EQ(player.GetKitColor(2), host::Color(0, 0, 1, 1));

    player._currentClub = nullptr;
    EXPECT_EQ(player.GetKitStyle(), 1);
    EXPECT_EQ(player.GetKitColor(1), host::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(player.GetKitColor(2), host::Color::White());
    // The club pointer is still null; the id -10 makes the colours come from the user's club.
    player._clubID = -10;
    world.ManagedByUser();
    EXPECT_EQ(player.GetKitColor(1), host::Color(1, 0, 0, 1));
}

} // namespace

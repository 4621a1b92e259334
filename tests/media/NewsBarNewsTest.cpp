/*
 * Builds a small two-league world and checks the exact lines, and their order, that the news bar
 * makes from player moves, staff moves and the day's results. Tests record moves or played
 * fixtures, set the fields that choose a wording, then compare the whole returned list, so an
 * extra line fails as surely as a missing one. Markets, competitions and fixtures are static state
 * shared between tests, hence the resets at both ends.
 */
#include "messages/MessagesWorld.h"

#include "host/core/Localisation.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "media/NewsBarNews.h"
#include "model/Utils.h"

namespace {

std::string Term(const char* key) { return host::Localisation::Get(key); }

// The user's "Club 1" and "Club 2" in the top league, "Club 3" and "Club 4" in the second; the
// news is read on 14 January 2021.
class NewsBarNewsTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        TransferMarket::HardReset();
        StaffTransferMarket::HardReset();
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        for (int i = 0; i < 4; ++i) clubs.push_back(&AddClub());
        AddBuiltInLeague(Country::England, 1, {clubs[0], clubs[1]});
        AddBuiltInLeague(Country::England, 2, {clubs[2], clubs[3]});
        World::SetMyClub(clubs[0]);
        DateManager::SetDate(today);
    }
    void TearDown() override
    {
        TransferMarket::HardReset();
        StaffTransferMarket::HardReset();
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        MessagesWorld::TearDown();
    }

    // A fee of -1 records a loan and a null `from` a player who came from no club. Tests set
    // further fields on the returned player after the move is recorded, so the news must read them
    // from the player himself.
    Player& Moved(int daysAgo, Club* from, Club* to, int fee)
    {
        Player& player = AddPlayer(to);
        TransferMarket::AddToGlobalTransferHistory(player, today.AddDays(-daysAgo), from, to, fee);
        return player;
    }

    const host::Date today{2021, 1, 14};
    std::vector<Club*> clubs;
};

TEST_F(NewsBarNewsTest, PlayerMovesOfTheLastFiveDays)
{
    // The same club on both sides makes it a renewal: 2024 - 2021 = 3 years, with 12345 rounded to
    // 12000, while the sale keeps its exact fee. Five days is still told; the move six days old
    // has no expected line.
    Player& renewed = Moved(5, clubs[1], clubs[1], 12345);
    renewed._contractEndDate = host::Date(2024, 6, 30);
    Player& sold = Moved(1, clubs[1], clubs[0], 12345);
    Moved(6, clubs[1], clubs[0], 5000);
    Player& loanedLong = Moved(0, clubs[1], clubs[0], -1);
    loanedLong._loanExpiryMonth = 3;
    Player& loanedShort = Moved(0, clubs[1], clubs[0], -1);
    loanedShort._loanExpiryMonth = 2;
    Player& youth = Moved(0, nullptr, clubs[0], 0);
    // Neither this player nor the next has a former club or a fee; -10 here is what tells a
    // promoted youth from a free transfer.
    youth._lastClubID = -10;
    Player& free = Moved(0, nullptr, clubs[0], 0);
    const std::vector<std::string> expected = {
        Utils::StringFormat(Term("NewsbarTopPlayer"), renewed._playerName, 3, "Club 2", Utils::GetFormattedCurrency(12000)),
        Utils::StringFormat(Term("NewsBarTransfer"), sold._playerName, "Club 1", "Club 2", Utils::GetFormattedCurrency(12345)),
        Utils::StringFormat(Term("NewsBarLoan3m"), loanedLong._playerName, "Club 1", "Club 2"),
        Utils::StringFormat(Term("NewsBarLoan1m"), loanedShort._playerName, "Club 1", "Club 2"),
        Utils::StringFormat(Term("NewsBarYouthPromoted"), youth._playerName, "Club 1"),
        Utils::StringFormat(Term("NewsBarFreeTransfer"), free._playerName, "Club 1"),
    };
    EXPECT_EQ(NewsBarNews::GetTransferNews(), expected);
}

TEST_F(NewsBarNewsTest, LoanTermsByMonthsAhead)
{
    struct Case {
        int month;
        int expiry;
        const char* term;
    };
    // Months are counted across the year's end: from December, month 2 is 2 + 12 - 12 = 2 ahead
    // and takes the three-month term. Month 0 gives the plain loan text. The end-of-season month
    // is read once, before the loop moves the date.
    for (const Case& c : {Case{12, 2, "NewsBarLoan3m"}, Case{1, 2, "NewsBarLoan1m"}, Case{1, 0, "NewsBarLoan"},
                          Case{1, 12, "NewsBarEndofDec"}, Case{9, DateManager::GetEndOfSeasonDate().Month(), "NewsBarEndofSeason"}}) {
        TransferMarket::HardReset();
        DateManager::SetDate(host::Date(2020, c.month, 14));
        Player& loaned = AddPlayer(clubs[0]);
        TransferMarket::AddToGlobalTransferHistory(loaned, DateManager::gameDate, clubs[1], clubs[0], -1);
        loaned._loanExpiryMonth = static_cast<int8_t>(c.expiry);
        EXPECT_EQ(NewsBarNews::GetTransferNews(),
                  std::vector<std::string>{Utils::StringFormat(Term(c.term), loaned._playerName, "Club 1", "Club 2")})
            << c.month << " " << c.expiry;
    }
}

TEST_F(NewsBarNewsTest, StaffMovesByRoleAfterThePlayers)
{
    Player& sold = Moved(0, clubs[1], clubs[0], 100);
    Staff& manager = AddStaff(*clubs[0], StaffType::Manager);
    Staff& coach = AddStaff(*clubs[1], StaffType::Coach);
    Staff& scout = AddStaff(*clubs[1], StaffType::Scout);
    auto& staffMoves = StaffTransferMarket::GetGlobalStaffTransferHistory();
    // An appointment is told for the manager, with the 3 of his record in the text, and so is the
    // coach's leaving; the scout's arrival gives no line.
    staffMoves.push_back({&manager, today, nullptr, clubs[0], 3});
    staffMoves.push_back({&coach, today, clubs[1], nullptr, 0});
    staffMoves.push_back({&scout, today, nullptr, clubs[1], 2});
    const std::vector<std::string> expected = {
        Utils::StringFormat(Term("NewsBarTransfer"), sold._playerName, "Club 1", "Club 2", Utils::GetFormattedCurrency(100)),
        Utils::StringFormat(Term("NewsBarManagerAppointed"), manager._name, Utils::GetRoleString(StaffType::Manager), "Club 1", 3),
        Utils::StringFormat(Term("NewsBarStaffLeft"), Utils::GetRoleString(StaffType::Coach), coach._name, "Club 2"),
    };
    EXPECT_EQ(NewsBarNews::GetTransferNews(), expected);
}

TEST_F(NewsBarNewsTest, ALeagueDayListsEveryTierTopFirstUnderHeadings)
{
    // The lower tier is entered first and is also today's fixture, so neither can explain tier 1
    // being listed first. Level at 2 - 2, it needs the 5 - 4 on penalties to name a winner.
    Fixture& lower = AddPlayedFixture("E_2", *clubs[2], *clubs[3], today, 2, 2);
    lower._fixtureType = FixtureType::League;
    lower._homePenalties = 5;
    lower._awayPenalties = 4;
    Fixture& top = AddPlayedFixture("E_1", *clubs[0], *clubs[1], today, 1, 0);
    top._fixtureType = FixtureType::League;
    GameController::Instance->_todaysFixture = &lower;
    World::SetMyClub(clubs[2]);
    const std::vector<std::string> expected = {
        CompetitionManager::GetCompetitionName("E_1"),
        "Club 1 1 - 0 Club 2",
        CompetitionManager::GetCompetitionName("E_2"),
        Utils::StringFormat(Term("NewsBarScorePenalties"), "Club 3", 2, 2, "Club 4", "Club 3", 5, 4),
    };
    EXPECT_EQ(NewsBarNews::GetFixtureNews(), expected);
}

TEST_F(NewsBarNewsTest, APlayOffFinalNamesItsWinner)
{
    // The last argument is the round. At 0 - 1 the away side won, so the text names Club 4 and
    // leaves out the score.
    Fixture& final = AddPlayedFixture("E_2_P", *clubs[2], *clubs[3], today, 0, 1, 2);
    final._fixtureType = FixtureType::Playoffs;
    GameController::Instance->_todaysFixture = &final;
    const std::vector<std::string> expected = {
        CompetitionManager::GetCompetitionName("E_2_P"),
        Utils::StringFormat(Term("NewsBarPlayOffFinal"), "Club 4", CompetitionManager::GetCompetitionName("E_2_P")),
    };
    EXPECT_EQ(NewsBarNews::GetFixtureNews(), expected);
}

} // namespace

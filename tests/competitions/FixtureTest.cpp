/*
 * Tests a single Fixture: its byte record, the linking to clubs and date, the result, and the
 * choice of the star player. The record tests share one example fixture and its 39 bytes, which
 * are compared on writing, read back and cut short. Result and star tests work through tables of
 * scores on the same fixture, after Initialise has turned its ids into club pointers. The clubs
 * must outlive the fixture, which holds plain pointers to them.
 */
#include <gtest/gtest.h>

#include "competitions/Fixture.h"
#include "model/BinaryReader.h"
#include "model/Club.h"
#include "model/Player.h"

namespace {

// Index 0 is club 3, the home side of the example fixture, and index 1 is club 7, the away side.
std::vector<std::unique_ptr<Club>> TwoClubs()
{
    std::vector<std::unique_ptr<Club>> clubs;
    for (int16_t id : {3, 7}) {
        clubs.push_back(std::make_unique<Club>());
        clubs.back()->_clubID = id;
    }
    return clubs;
}

// Round, replay and the played flag are left at their defaults, which the read test expects to be
// 1, -1 and false.
Fixture LeagueFixtureOfTheExample()
{
    Fixture f;
    f._compID = "E_1";
    f._gameID = 12;
    f._dateString = "8/14/2021";
    f._homeTeamID = 3;
    f._awayTeamID = 7;
    f._fixtureType = FixtureType::League;
    return f;
}

const std::vector<uint8_t> kExampleBytes = {0x03, 0x00, 0x45, 0x5F, 0x31, 0x0C, 0x00, 0x00, 0x00, 0x09, 0x00, 0x38, 0x2F,
                                            0x31, 0x34, 0x2F, 0x32, 0x30, 0x32, 0x31, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                            0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02};

TEST(FixtureRecord, WritesTheDocumentedBytes)
{
    EXPECT_EQ(LeagueFixtureOfTheExample().Serialize(), kExampleBytes);
}

TEST(FixtureRecord, ReadsTheDocumentedBytesAndLinksClubsAndDate)
{
    auto clubs = TwoClubs();
    Fixture f;
    // Returns the position after the record, which equals its length of 39 when reading starts at
    // 0. A caller can pass it on as the start of the next record.
    EXPECT_EQ(f.Deserialize(kExampleBytes, 0), 39);
    f.Initialise(clubs);
    EXPECT_EQ(f._compID, "E_1");
    EXPECT_EQ(f._gameID, 12);
    EXPECT_EQ(f._round, 1);
    EXPECT_EQ(f._replay, -1);
    EXPECT_FALSE(f._played);
    EXPECT_EQ(f._fixtureType, FixtureType::League);
    EXPECT_EQ(f._homeTeam, clubs[0].get());
    EXPECT_EQ(f._awayTeam, clubs[1].get());
    EXPECT_EQ(f._matchDate, host::Date(2021, 8, 14));
}

TEST(FixtureRecord, PlayedFieldsAndEmptyIdRoundTrip)
{
    Fixture f;
    f._compID = "";
    f._dateString = "5/1/2022";
    f._round = 200;
    f._replay = 44;
    f._played = true;
    f._homeScore = 4;
    f._awayScore = 5;
    f._homePenalties = 3;
    f._awayPenalties = 4;
    f._homeTeamID = -1;
    f._awayTeamID = 32000;
    f._fixtureType = FixtureType::U23;
    std::vector<uint8_t> bytes = f.Serialize();
    // An empty competition id is written as a count of zero in two bytes, with no characters after
    // it.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
    Fixture back;
    EXPECT_EQ(back.Deserialize(bytes, 0), static_cast<int>(bytes.size()));
    // Writing the copy again and comparing bytes covers every field in the record at once.
    EXPECT_EQ(back.Serialize(), bytes);
    EXPECT_EQ(back._compID, "");
    EXPECT_EQ(back._fixtureType, FixtureType::U23);
}

TEST(FixtureRecord, EveryCutShortRecordIsAnError)
{
    // Covers lengths 1 to 38, so the cut falls inside each field and between fields. None of them
    // may pass as a shorter record.
    for (size_t length = 1; length < kExampleBytes.size(); ++length) {
        std::vector<uint8_t> cut(kExampleBytes.begin(), kExampleBytes.begin() + static_cast<long>(length));
        Fixture f;
        EXPECT_THROW(f.Deserialize(cut, 0), RecordError) << "length " << length;
    }
}

TEST(FixtureRecord, UnparsableDateGivesTheMinimumDate)
{
    Fixture f;
    // There is no month 14. Initialise must not throw on such text, but fall back to the minimum
    // date.
    f._dateString = "14/14/2021";
    f.Initialise(TwoClubs());
    EXPECT_EQ(f._matchDate, host::Date::MinValue());
}

struct ResultCase {
    bool played;
    uint8_t homeScore, awayScore, homePens, awayPens;
    int winner; // 0 none, 1 home, 2 away
    int loser;
    bool penalties;
};

TEST(FixtureResult, WinnerLoserAndPenalties)
{
    // A shoot-out is recognised by its penalty counts, even when these are level. The scores may
    // already contain it: 4-5 with penalties 3-4 is 1-1 before the shoot-out, and the away side
    // wins either way. In the last row nothing separates the clubs, so there is no winner or
    // loser, yet penalties were taken.
    const ResultCase cases[] = {
        {false, 3, 1, 0, 0, 0, 0, false}, // unplayed: nobody, whatever the score
        {true, 2, 2, 0, 0, 0, 0, false},  // plain draw
        {true, 2, 1, 0, 0, 1, 2, false},
        {true, 0, 1, 0, 0, 2, 1, false},
        {true, 4, 5, 3, 4, 2, 1, true},   // level, away wins the shoot-out (scores include it)
        {true, 1, 1, 5, 4, 1, 2, true},   // level scores, shoot-out decides
        {true, 1, 1, 3, 3, 0, 0, true},   // level everywhere
    };
    for (const ResultCase& c : cases) {
        auto clubs = TwoClubs();
        Fixture f = LeagueFixtureOfTheExample();
        f.Initialise(clubs);
        f._played = c.played;
        f._homeScore = c.homeScore;
        f._awayScore = c.awayScore;
        f._homePenalties = c.homePens;
        f._awayPenalties = c.awayPens;
        // Maps 1 to the home club at index 0 and 2 to the away club at index 1; 0 means nobody and
        // becomes null.
        Club* expectWinner = c.winner == 0 ? nullptr : clubs[static_cast<size_t>(c.winner - 1)].get();
        Club* expectLoser = c.loser == 0 ? nullptr : clubs[static_cast<size_t>(c.loser - 1)].get();
        EXPECT_EQ(f.GetWinner(), expectWinner) << int(c.homeScore) << "-" << int(c.awayScore);
        EXPECT_EQ(f.GetLoser(), expectLoser) << int(c.homeScore) << "-" << int(c.awayScore);
        EXPECT_EQ(f.WentToPenalties(), c.penalties);
    }
}

} // namespace

namespace {

// Each club's last line-up is one starter whose last-match rating gives the club's best points.
struct StarsOfTheMatch {
    // Stores the player pointers as they are now, so home and away must be set before the call.
    // Later changes to the players' points are seen without calling it again.
    void Field(std::vector<std::unique_ptr<Club>>& clubs)
    {
        clubs[0]->_squad._lastStartingEleven = {home};
        clubs[1]->_squad._lastStartingEleven = {away};
    }
    void SetPoints(int32_t homePoints, int32_t awayPoints)
    {
        // Slot 0 holds the rating of the last match.
        home->_matchRating[0] = static_cast<int16_t>(homePoints);
        away->_matchRating[0] = static_cast<int16_t>(awayPoints);
    }
    Player* home = nullptr;
    Player* away = nullptr;
};

TEST(FixtureStar, HigherPointsThenWinnerThenRating)
{
    Player homeStar, awayStar;
    StarsOfTheMatch stars;
    stars.home = &homeStar;
    stars.away = &awayStar;
    struct Case {
        int32_t homePoints, awayPoints;
        uint8_t homeScore, awayScore;
        float homeRating, awayRating;
        Player* expected;
    };
    // Points come before the result: 9 against 7 wins although the home side lost 0-2. The result
    // comes before the rating: at 8-8 the winner's player is chosen with 50 against 90. If the
    // rating is level too, the away player is taken.
    const Case cases[] = {
        {9, 7, 0, 2, 50, 50, &homeStar},
        {7, 9, 2, 0, 50, 50, &awayStar},
        {8, 8, 2, 1, 50, 90, &homeStar}, // equal points: the winner's star
        {8, 8, 0, 1, 90, 50, &awayStar},
        {8, 8, 1, 1, 71, 60, &homeStar}, // a draw: the higher rating
        {8, 8, 1, 1, 60, 60, &awayStar},
    };
    auto clubs = TwoClubs();
    stars.Field(clubs);
    for (const Case& c : cases) {
        Fixture f = LeagueFixtureOfTheExample();
        f.Initialise(clubs);
        // An unplayed fixture has no winner, so without this the rows decided by the result could
        // not be told from a draw.
        f._played = true;
        f._homeScore = c.homeScore;
        f._awayScore = c.awayScore;
        stars.SetPoints(c.homePoints, c.awayPoints);
        homeStar._overall = c.homeRating;
        awayStar._overall = c.awayRating;
        EXPECT_EQ(f.GetStarPlayer(), c.expected) << c.homePoints << "/" << c.awayPoints;
    }
    // A fixture that was never linked to clubs has no line-ups to search and must give null.
    Fixture noClubs;
    EXPECT_EQ(noClubs.GetStarPlayer(), nullptr);
}

} // namespace

/*
 * Checks how a user record and the smaller records inside it turn into bytes and back, for save
 * versions 2 to 6. Fixture helpers build the byte images and also give the position of named list
 * counts, so a test can damage one count and leave the rest intact. The usual path is image,
 * Deserialize, sometimes AfterLoad::RepairUser, then field checks or a Serialize whose bytes are
 * compared. Tests on the fixture class share a global date that is set before and reset after each
 * one. Near the end, one test leaves the save format for coins, loan offers and retraining timers.
 */
#include "model/TRVUser.h"

#include "UserFileFixture.h"
#include "model/AfterLoad.h"
#include "model/DateManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using ClubRecord = TRVUser::ClubRecord;

// DateManager holds global state, so the date is fixed at 1 July 2021 before each test and reset
// afterwards; without the reset one test's date would carry over into the next. NewRecordDefaults
// depends on this exact day.
class TRVUserTest : public ::testing::Test {
protected:
    void SetUp() override { DateManager::SetDate(host::Date(2021, 7, 1)); }
    void TearDown() override { DateManager::HardReset(); }
};

} // namespace

TEST(UserClubRecord, LayoutOfEightTextsAndRoundTrip)
{
    // The image numbers its integer fields upwards from 1000 in file order, so an expected value
    // also gives a field's position: _clubID is the ninth integer and reads 1008. Two swapped
    // fields would show as two wrong numbers.
    RecordBytes image;
    ClubRecordImage(image, 1000);
    // Lengths of the eight texts in file order, 43 characters in all, one of them empty.
    // FixedBytes already covers their length prefixes, because a record whose texts are all empty
    // takes exactly FixedBytes.
    const size_t texts = 8 + 0 + 6 + 8 + 4 + 7 + 4 + 6;
    ASSERT_EQ(image.Size(), ClubRecord::FixedBytes + texts);

    ClubRecord r;
    EXPECT_EQ(r.Deserialize(image.bytes, 0), static_cast<int>(image.Size()));
    EXPECT_EQ(r._played, 1000);
    EXPECT_EQ(r._clubID, 1008);
    EXPECT_EQ(r._startDate, "7/1/2020");
    EXPECT_EQ(r.leagueTitles, 1009);
    EXPECT_EQ(r.leadingScorerAvatar, 1026);
    EXPECT_EQ(r.leadingScorerName, "Scorer");
    EXPECT_EQ(r.leastGoalsConceededSeason, 1032);
    EXPECT_EQ(r.mostPlayedGamesAvatar, 1033);
    EXPECT_EQ(r.longestManagerGames, 1036);
    EXPECT_EQ(r.recordSaleAvatar, 1039);
    EXPECT_EQ(r.recordSaleFee, 1040);
    EXPECT_EQ(r.mostSuccessfulManagerAvatar, 1045);
    EXPECT_EQ(r.mostSuccessfulManagerName, "Gaffer");
    EXPECT_FLOAT_EQ(r.mostSuccessfulManagerPtsPerGame, 1.75f);
    EXPECT_EQ(r.Serialize(), image.bytes);

    // A record cut short must be reported as a RecordError, so the reader has to check the
    // remaining length as it goes.
    ExpectEveryPrefixIsRecordError(image.bytes, [](const std::vector<uint8_t>& d) { ClubRecord().Deserialize(d, 0); });

    // A new record: club and fewest-conceded season -1, the rest 0 and empty texts.
    const std::vector<uint8_t> fresh = ClubRecord().Serialize();
    ASSERT_EQ(fresh.size(), static_cast<size_t>(ClubRecord::FixedBytes));
    // Offset 32 skips eight 4-byte integers and lands on the ninth, _clubID.
    EXPECT_EQ(Int32At(fresh, 32), -1);
    // Nine integers (36), two empty texts of 2 bytes each (4), eighteen integers (72), one empty
    // text (2) and five integers (20) put leastGoalsConceededSeason at offset 134. A new field
    // placed before it moves this offset.
    EXPECT_EQ(Int32At(fresh, 4 * 9 + 4 + 4 * 18 + 2 + 4 * 5), -1);
}

TEST(UserClubRecord, ResultsAndTotals)
{
    // Result 1 is a win and 0 a draw, while both 2 and -1 count as a loss. Points (3, 1, 0) and
    // leaguePlayed change in league matches alone; wins, draws, losses and goals count in cup
    // matches too.
    struct Case { int result; bool league; int won, drawn, lost, points, leaguePlayed; };
    const Case cases[] = {
        {1, true, 1, 0, 0, 3, 1}, {0, true, 0, 1, 0, 1, 1}, {2, true, 0, 0, 1, 0, 1},
        {1, false, 1, 0, 0, 0, 0}, {0, false, 0, 1, 0, 0, 0}, {-1, false, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ClubRecord r;
        r.AddResult(c.result, c.league, 2, 1);
        EXPECT_EQ(r._played, 1);
        EXPECT_EQ(r._won, c.won);
        EXPECT_EQ(r._drawn, c.drawn);
        EXPECT_EQ(r._lost, c.lost);
        EXPECT_EQ(r._points, c.points);
        EXPECT_EQ(r._leaguePlayed, c.leaguePlayed);
        EXPECT_EQ(r._goalsFor, 2);
        EXPECT_EQ(r._goalsAgainst, 1);
    }

    ClubRecord old;
    old._endDate = "6/30/2021";
    old._clubID = 7;
    old.cupWins = 2;
    old.recordSigningFee = 900;
    ClubRecord copy;
    // SetFromRecord takes over the club and the record figures but leaves the target's own end
    // date, so "keep" must survive although the source has one.
    copy._endDate = "keep";
    copy.SetFromRecord(old);
    EXPECT_EQ(copy._clubID, 7);
    EXPECT_EQ(copy.recordSigningFee, 900);
    EXPECT_EQ(copy._endDate, "keep");

    ClubRecord total;
    // Adding the same record twice shows that counters are summed: 2 cup wins become 4. The
    // signing fee of 900 stays out of the sum, since adding up record fees would give a fee nobody
    // paid.
    total.AddToRecord(old);
    total.AddToRecord(old);
    EXPECT_EQ(total.cupWins, 4);
    EXPECT_EQ(total.recordSigningFee, 0);  // records are not totals
}

TEST_F(TRVUserTest, ReadsEverySaveVersion)
{
    // The same expectations run against an image of each version, so a field read at the wrong
    // offset in an older layout also upsets the fields after it.
    for (int version = 2; version <= 6; ++version) {
        SCOPED_TRACE("save version " + std::to_string(version));
        TRVUser u;
        u.Deserialize(UserFileImage(version).bytes(), version);

        EXPECT_EQ(u._lastName, "Morgan");
        EXPECT_EQ(u._prefCountry, Country::England);
        EXPECT_EQ(u._club, 42);
        EXPECT_EQ(u.managerialRating, 61);
        EXPECT_FLOAT_EQ(u.reputation, 66.5f);
        EXPECT_EQ(u.gatePrice, 110);
        EXPECT_EQ(u.CustomClub, -1000);
        EXPECT_EQ(u.lastSaveDate, "6/30/2021");
        ASSERT_EQ(u.constructionJobs.size(), 1u);
        EXPECT_EQ(u.constructionJobs[0]._jobType, ConstructionType::facilities);
        // The manager, club and former-club records are seeded with 100, 200 and 300, so a mix-up
        // between these blocks of the same layout is visible.
        EXPECT_EQ(u._currentManagerRecords->_played, 100);
        EXPECT_EQ(u._currentClubRecords->_played, 200);
        ASSERT_EQ(u._playerClubRecords->size(), 1u);
        EXPECT_EQ(u._playerClubRecords->front()._played, 300);
        EXPECT_EQ(u.targets.GetTarget(0), TargetsController::TargetType::LeagueTarget);
        EXPECT_EQ(u.champsWinner, 90);
        EXPECT_EQ(u.uefaWinner, 14);
        EXPECT_EQ(u.copaWinner, 182);
        EXPECT_EQ(u.currentAgent, 1);
        EXPECT_TRUE(u.achievementAwardGiven[0]);
        EXPECT_FALSE(u.achievementAwardGiven[1]);
        EXPECT_TRUE(u.achievementAwardGiven[99]);
        EXPECT_EQ(u.competitionNames[0], "My Cup");
        EXPECT_EQ(u.hitTargetBonus, 20000);
        EXPECT_EQ(u.trainingIntensity, 1);
        ASSERT_EQ(u._retrainingTimers.size(), 1u);
        EXPECT_EQ(u._retrainingTimers[0].newPos, PlayingPosition::CF);
        EXPECT_EQ(u.U23OpponentClubID, -1);
        ASSERT_EQ(u.trophiesWon.size(), 1u);
        EXPECT_EQ(u.trophiesWon[0], TrophiesWon("E_1", 2021));
        EXPECT_TRUE(u.upgradesThisSeason[1]);
        EXPECT_TRUE(u.upgradesThisSeason[6]);
        EXPECT_EQ(u.LastSeasonTargetRankDiff, -2);
        EXPECT_EQ(*u.IntTournamentQualifiers, (std::vector<Country>{Country::England, Country::Germany}));
        EXPECT_EQ(u.campaignController.emergingMarketsCampaignDaysLeft, -5);
        EXPECT_EQ(*u.competitionHistoryManager.leagueWinners, (std::vector<std::vector<int32_t>>{{5}}));
        EXPECT_TRUE(u.leaveAddBoardsToStaff);
        EXPECT_EQ(u.reviewScoreTwoYearsAgo, 65);
        EXPECT_EQ(u.userMessageData.ConfidenceInManagerQuestioned, 3);
        EXPECT_FLOAT_EQ(u.userMoraleData.FansConfidenceInYou(), 80);

        // Lists that came with later versions stay empty when an older file is read: loaned
        // players from version 3, loan offers from 4, monthly awards from 5.
        EXPECT_EQ(u.loanedPlayerData.size(), version >= 3 ? 1u : 0u);
        EXPECT_EQ(u.loanOffers.size(), version >= 4 ? 1u : 0u);
        EXPECT_EQ(u.monthlyLeagueAwards.size(), version >= 5 ? 1u : 0u);
        if (version >= 3) {
            EXPECT_EQ(u.loanedPlayerData[0].matchStats, (std::vector<TRVUser::LoanedPlayerMatchStats>{{90, 1, 0, true, 7.5f}}));
        }
        if (version >= 4) {
            const TRVUser::LoanOffer& o = u.loanOffers[0];
            EXPECT_EQ(o.daysRemaining, 3);
            // A loan offer itself grew as well. The expiry month is read from version 5 and the
            // offer limits from version 6; before that they keep 0.
            EXPECT_EQ(o.expiryMonth, version >= 5 ? 6 : 0);
            EXPECT_EQ(o.maxOffer, version >= 6 ? 2000 : 0);
        }
        if (version >= 5) {
            EXPECT_EQ(u.monthlyLeagueAwards[0].managerOfTheMonthID, -1);
            EXPECT_EQ(u.monthlyLeagueAwards[0].topScorerInfo, (std::vector<TRVUser::TopScorerInfo>{{501, 3, 9}}));
        }
    }
}

TEST_F(TRVUserTest, WritesTheCurrentLayout)
{
    const UserFile canonical = UserFileImage(6, true);
    for (int version = 2; version <= 6; ++version) {
        TRVUser u;
        u.Deserialize(UserFileImage(version).bytes(), version);
        // The expected bytes are those of a repaired user, so the repair has to come before
        // Serialize.
        AfterLoad::RepairUser(u);
        std::vector<uint8_t> written = u.Serialize();
        if (version == 6) {
            EXPECT_EQ(written, canonical.bytes());
        }
        // Whatever it was read from, the record is rewritten at version 6 and reads back the same.
        TRVUser again;
        // This needs a new user, because Deserialize adds the stored coins to the balance already
        // held; reading into u again would raise its coins and change the bytes.
        again.Deserialize(written, 6);
        EXPECT_EQ(again.Serialize(), written) << "from version " << version;
    }
}

// The live match's settings out of their tables read as the first entry.
TEST_F(TRVUserTest, MatchSettingsOutOfRangeReadAsTheFirst)
{
    // Speeds 0 to 3 and modes 0 to 2 are kept, so {3, 2} is the highest valid pair and {4, 3}
    // resets both. The two are repaired independently: {1, 7} keeps speed 1 and resets the mode
    // alone.
    struct Case { int32_t speed, mode, speedAfter, modeAfter; };
    for (Case c : {Case{3, 2, 3, 2}, Case{4, 3, 0, 0}, Case{-1, -1, 0, 0}, Case{1, 7, 1, 0}}) {
        TRVUser u;
        u.matchSpeed = c.speed;
        u.highlightMode = c.mode;
        AfterLoad::RepairUser(u);
        EXPECT_EQ(u.matchSpeed, c.speedAfter) << c.speed;
        EXPECT_EQ(u.highlightMode, c.modeAfter) << c.mode;
    }
}

TEST_F(TRVUserTest, ReadTimeRepairs)
{
    // Stored play style 0 reads as Counter; any other stays.
    struct Style { uint8_t stored, read; };
    for (Style s : {Style{0, 4}, Style{2, 2}}) {
        std::vector<uint8_t> image = UserFileImage(6, true).bytes();
        // Five texts with 2-byte length prefixes, of 4, 6, 7, 8 and 0 characters, take 35 bytes,
        // and 56 bytes of other fields follow, so the style byte is at 91. The assert below
        // catches a layout change before the wrong byte is overwritten.
        const size_t styleAt = 2 + 4 + 2 + 6 + 2 + 7 + 2 + 8 + 2 + 4 * 11 + 4 + 4 + 4;
        ASSERT_EQ(image[styleAt], 4);
        image[styleAt] = s.stored;
        TRVUser u;
        u.Deserialize(image, 6);
        AfterLoad::RepairUser(u);
        EXPECT_EQ(u.PreferredPlaystyle, s.read);
    }

    // Coins add to the held balance; the higher managerial rating stays.
    struct Held { int32_t coins, rating, coinsAfter, ratingAfter; };
    // The image stores 500 coins and a rating of 61. A held balance of 100 gives 600, and a debt
    // of 50 gives 450. A held rating of 70 beats the stored 61, while 0 gives way to it.
    for (Held h : {Held{0, 0, 500, 61}, Held{100, 70, 600, 70}, Held{-50, 61, 450, 61}}) {
        TRVUser u;
        u._coins = h.coins;
        u.managerialRating = h.rating;
        u.Deserialize(UserFileImage(6).bytes(), 6);
        EXPECT_EQ(u._coins, h.coinsAfter);
        EXPECT_EQ(u.managerialRating, h.ratingAfter);
    }

    // Domestic cup winners: an empty id is dropped, a repeated one overwrites in place.
    TRVUser u;
    u.Deserialize(UserFileImage(6).bytes(), 6);
    EXPECT_EQ(u.domCupWinners, (std::vector<std::pair<std::string, int32_t>>{{"E_1C", 28}, {"F_1C", 3}}));
}

TEST_F(TRVUserTest, NewRecordDefaults)
{
    TRVUser u;
    EXPECT_EQ(u.GatePrice(), 100);
    // The field is checked after the getter, so the default price must be held in the record and
    // not just returned.
    EXPECT_EQ(u.gatePrice, 100);

    TRVUser fresh;
    const std::vector<uint8_t> bytes = fresh.Serialize();
    // The text form puts the month first and has no leading zeros.
    EXPECT_EQ(fresh._gameDate, "7/1/2021");
    TRVUser read;
    read.Deserialize(bytes, 6);
    EXPECT_EQ(read.gatePrice, 100);
    EXPECT_EQ(read._prefCountry, Country::England);
    EXPECT_EQ(read._currentManagerRecords->_clubID, -1);
    EXPECT_EQ(read._currentClubRecords->leastGoalsConceededSeason, -1);
    EXPECT_TRUE(read._playerClubRecords->empty());
    EXPECT_EQ(read.champsWinner, 90);
    EXPECT_EQ(read.CustomClub, -1000);
    // The optional list is present after a read even if the user that was written had never been
    // played.
    EXPECT_TRUE(read.IntTournamentQualifiers.has_value());
    EXPECT_EQ(read.GetDomCupWinner("E_1C"), 26);
    // A cup id without an entry gives -1, which is no club's id.
    EXPECT_EQ(read.GetDomCupWinner("X_1C"), -1);
}

TEST_F(TRVUserTest, DamagedFilesAreRecordErrors)
{
    for (int version = 2; version <= 6; ++version) {
        SCOPED_TRACE("save version " + std::to_string(version));
        ExpectEveryPrefixIsRecordError(UserFileImage(version).bytes(),
                                       [version](const std::vector<uint8_t>& d) { TRVUser().Deserialize(d, version); });
    }

    // Keeps both the bytes and the map f.at from a count's name to its byte position. The lambda
    // below copies the image for each case, so one case's damage doesn't reach the next.
    const UserFile f = UserFileImage(6);
    auto with = [&](const std::string& count, auto write) {
        std::vector<uint8_t> image = f.bytes();
        write(image, f.at.at(count));
        return image;
    };
    // These build the writers for one damaged count. Multi-byte values go in with the low byte
    // first, matching the file.
    auto byte = [](uint8_t v) { return [v](std::vector<uint8_t>& d, size_t at) { d[at] = v; }; };
    auto int16 = [](int16_t v) {
        return [v](std::vector<uint8_t>& d, size_t at) { d[at] = static_cast<uint8_t>(v); d[at + 1] = static_cast<uint8_t>(v >> 8); };
    };
    auto int32 = [](int32_t v) { return [v](std::vector<uint8_t>& d, size_t at) { d = WithInt32At(d, at, v); }; };

    // Huge and negative counts must be rejected as a RecordError before memory is reserved for
    // them; an allocation failure would be a different exception and fail the test. The last two
    // cases hit a count inside the first list entry: a loan's match count follows the list count
    // and player id (4 + 4 = 8), and the scorer count follows the list count, the text "E_1" and
    // the manager id (4 + 5 + 4 = 13).
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> corrupt = {
        {"jobs 255", with("jobs", byte(255))},
        {"former 32767", with("former", int16(32767))},
        {"former -1", with("former", int16(-1))},
        {"cups 255", with("cups", byte(255))},
        {"qualifiers huge", with("qualifiers", int32(0x7FFFFFFF))},
        {"qualifiers -1", with("qualifiers", int32(-1))},
        {"history leagues huge", with("history", int32(0x10000000))},
        {"headlines 255", with("headlines", int16(255))},
        {"loans huge", with("loans", int32(0x7FFFFFFF))},
        {"loans -3", with("loans", int32(-3))},
        {"offers huge", with("offers", int32(0x20000000))},
        {"awards huge", with("awards", int32(0x7FFFFFFF))},
        {"loan matches 255", with("loans", [](std::vector<uint8_t>& d, size_t at) { d[at + 8] = 255; })},
        {"top scorers 255", with("awards", [](std::vector<uint8_t>& d, size_t at) { d[at + 13] = 255; })},
    };
    for (const auto& [name, image] : corrupt) EXPECT_THROW(TRVUser().Deserialize(image, 6), RecordError) << name;
    EXPECT_THROW(TRVUser().Deserialize({}, 6), RecordError);
}

TEST(UserNestedRecords, LoanAndAwardLayouts)
{
    // Seven 4-byte integers, 28 bytes in full. Deserialize returns the bytes it used, so version 4
    // stops after three integers (12), version 5 after four (16), and version 6 takes them all.
    TRVUser::LoanOffer offer{501, 77, 3, 6, 1000, 50, 2000};
    RecordBytes offerBytes;
    offerBytes.I32(501).I32(77).I32(3).I32(6).I32(1000).I32(50).I32(2000);
    EXPECT_EQ(offer.Serialize(), offerBytes.bytes);
    struct Version { int version, bytes; };
    for (Version v : {Version{4, 12}, Version{5, 16}, Version{6, 28}}) {
        TRVUser::LoanOffer read;
        EXPECT_EQ(read.Deserialize(offerBytes.bytes, 0, v.version), v.bytes);
    }

    TRVUser::LoanedPlayerData loan;
    loan.playerID = 9;
    loan.AddMatchStats({90, 2, 1, true, 8.25f});
    loan.AddMatchStats({12, 0, 0, false, 6.0f});
    RecordBytes loanBytes;
    // The player id, a 2-byte match count, then for each match three integers, a flag and a float.
    loanBytes.I32(9).I16(2).I32(90).I32(2).I32(1).Bool(true).F32(8.25f).I32(12).I32(0).I32(0).Bool(false).F32(6.0f);
    EXPECT_EQ(loan.Serialize(), loanBytes.bytes);
    TRVUser::LoanedPlayerData loanRead;
    EXPECT_EQ(loanRead.Deserialize(loanBytes.bytes, 0, 6), static_cast<int>(loanBytes.Size()));
    EXPECT_EQ(loanRead, loan);
    ExpectEveryPrefixIsRecordError(loanBytes.bytes, [](const std::vector<uint8_t>& d) { TRVUser::LoanedPlayerData().Deserialize(d, 0, 6); });

    TRVUser::MonthlyLeagueAwards award("E_1", 33, {{1, 2, 3}, {4, 5, 6}});
    RecordBytes awardBytes;
    // The league id, the manager id, a 2-byte scorer count, then three integers for each scorer.
    awardBytes.Text("E_1").I32(33).I16(2).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6);
    EXPECT_EQ(award.Serialize(), awardBytes.bytes);
    TRVUser::MonthlyLeagueAwards awardRead;
    EXPECT_EQ(awardRead.Deserialize(awardBytes.bytes, 0), static_cast<int>(awardBytes.Size()));
    EXPECT_EQ(awardRead, award);
    ExpectEveryPrefixIsRecordError(awardBytes.bytes, [](const std::vector<uint8_t>& d) { TRVUser::MonthlyLeagueAwards().Deserialize(d, 0); });

    // Lists whose counts are read by their low byte refuse to grow past 255 when written.
    TRVUser::LoanedPlayerData longLoan;
    // 256 is 0x0100 and its low byte is 0, so a list of this length would read back as empty.
    longLoan.matchStats.resize(256);
    EXPECT_THROW(longLoan.Serialize(), std::runtime_error);
    TRVUser::MonthlyLeagueAwards manyScorers("E_1", 1, std::vector<TRVUser::TopScorerInfo>(256));
    EXPECT_THROW(manyScorers.Serialize(), std::runtime_error);
}

TEST_F(TRVUserTest, OneByteListCountsRefuseLongLists)
{
    // Each case grows one list to 256 entries, one more than a single byte can count. The cups get
    // distinct ids so that they really make 256 entries.
    struct Case { const char* name; void (*grow)(TRVUser&); };
    const Case cases[] = {
        {"jobs", [](TRVUser& u) { u.constructionJobs.resize(256); }},
        {"cups", [](TRVUser& u) { for (int i = 0; i < 256; ++i) u.SetDomCupWinner("C" + std::to_string(i), i); }},
        {"timers", [](TRVUser& u) { u._retrainingTimers.resize(256); }},
        {"trophies", [](TRVUser& u) { u.trophiesWon.resize(256); }},
    };
    for (const Case& c : cases) {
        TRVUser u;
        c.grow(u);
        EXPECT_THROW(u.Serialize(), std::runtime_error) << c.name;
    }
    TRVUser full;
    // 255 is the largest count that still fits and must be accepted.
    full.constructionJobs.resize(255);
    EXPECT_NO_THROW(full.Serialize());
}

TEST_F(TRVUserTest, CoinsLoansAndRetrainingAccessors)
{
    TRVUser u;
    int balanceEvents = 0;
    u.BalanceChanged.Subscribe([&] { ++balanceEvents; });
    u._coins = 100;
    // Asking for one coin more than the balance fails, changes nothing and raises no event.
    // Spending the exact balance works and raises the first event.
    EXPECT_FALSE(u.SpendCoins(101));
    EXPECT_TRUE(u.SpendCoins(100));
    EXPECT_EQ(u.GetCoinBalance(), 0);
    EXPECT_EQ(balanceEvents, 1);
    // An override can raise the balance but not lower it: 50 replaces 0, then 20 is ignored.
    // Neither call raises BalanceChanged.
    u.OverrideCoinBalance(50);
    u.OverrideCoinBalance(20);
    EXPECT_EQ(u.GetCoinBalance(), 50);
    EXPECT_EQ(balanceEvents, 1);
    // With false, the coins join the balance and raise an event but are not counted in
    // _additionalCoins.
    u.AddCoins(10, false);
    EXPECT_EQ(u.GetCoinBalance(), 60);
    EXPECT_EQ(u._additionalCoins, 0);
    EXPECT_EQ(balanceEvents, 2);

    u.winBonus = 1003;
    // A quarter of the win bonus, rounded down: 1003 / 4 = 250.75 gives 250.
    EXPECT_EQ(u.GetDrawBonus(), 250);

    // An offer made today is gone on the third daily step.
    u.loanOffers.push_back({1, 2, 3, 0, 0, 0, 0});
    // The second offer has one day left, so the first step removes it and leaves club 2's offer
    // with two days.
    u.loanOffers.push_back({1, 3, 1, 0, 0, 0, 0});
    u.AdvanceLoanOffers(1);
    ASSERT_EQ(u.loanOffers.size(), 1u);
    EXPECT_EQ(u.loanOffers[0].clubID, 2);
    u.AdvanceLoanOffers(1);
    u.AdvanceLoanOffers(1);
    EXPECT_TRUE(u.loanOffers.empty());
    u.loanOffers.push_back({1, 2, 3, 0, 0, 0, 0});
    // Five days at once take the counter from 3 to below zero, so offers must go at zero or less,
    // not at exactly zero.
    u.AdvanceLoanOffers(5);
    EXPECT_TRUE(u.loanOffers.empty());

    u._retrainingTimers.push_back({7, 3, PlayingPosition::CM});
    EXPECT_TRUE(u.IsPlayerRetraining(7));
    EXPECT_FALSE(u.IsPlayerRetraining(8));
    EXPECT_EQ(u.GetPlayerRetrainingTimer(7)->newPos, PlayingPosition::CM);
    // A player without a timer gives a null pointer, so callers must check before using the
    // result.
    EXPECT_EQ(u.GetPlayerRetrainingTimer(8), nullptr);
}

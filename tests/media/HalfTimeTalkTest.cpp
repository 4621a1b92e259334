// What the staff may say at half time: the manager's candidates by score and shot balance, and the
// assistant's and sports scientist's choice of player, never the keeper.
#include "media/HalfTimeTalk.h"

#include "model/MatchSquad.h"
#include "model/MatchStats.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns a stem and numbers into text keys: "HalfTimeWin" with 7 and 8 gives HalfTimeWin7 and
// HalfTimeWin8. The order given is kept, and the comparisons below depend on it.
std::vector<std::string> Keys(const char* stem, std::initializer_list<int> numbers)
{
    std::vector<std::string> keys;
    for (const int n : numbers) keys.push_back(stem + std::to_string(n));
    return keys;
}

// The first list is taken by value, so appending changes a copy and not the caller's list.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(HalfTimeTalkTest, TheShotBalanceCountsAFifthOfTheShotsOffTarget)
{
    MatchStats ours;
    ours._shotsOnTarget = 4;
    ours._shotsOffTarget = 2;
    ours._goals = 3;
    MatchStats theirs;
    theirs._shotsOnTarget = 1;
    theirs._shotsOffTarget = 5;
    // Ours is 4 + 2/5 = 4.4 and theirs 1 + 5/5 = 2, a difference of 2.4. The 3 goals are there to
    // show that they don't count.
    EXPECT_FLOAT_EQ(HalfTimeTalk::ShotBalance(ours, theirs), 2.4f);
}

TEST(HalfTimeTalkTest, TheManagerSpeaksToTheScoreAndTheShots)
{
    struct Case {
        int ours, theirs;
        float x;
        std::vector<std::string> keys;
    };
    // The same kind of score gets other texts as x moves: a draw at 2.4 uses 16 to 18, at 4.01 it
    // uses 19 to 21. Joined rows list the higher group first because the order of candidates is
    // compared too.
    const Case cases[] = {
        {1, 1, 2.4f, Keys("HalfTimeDraw", {16, 17, 18})},
        {0, 0, -6.0f, Keys("HalfTimeDraw", {1, 2, 3})},
        {2, 2, 4.01f, Keys("HalfTimeDraw", {19, 20, 21})},
        {1, 0, 0.0f, Keys("HalfTimeWin", {7, 8})},
        {3, 0, 1.0f, Keys("HalfTimeWin", {9, 10, 15, 16, 17, 18})},
        {0, 3, -5.0f, Keys("HalfTimeLose", {1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {1, 2, -1.5f, Concat(Keys("HalfTimeLose", {16, 17, 18}), Keys("HalfTimeLose", {13, 14, 15}))},
        {0, 1, 1.6f, Concat(Keys("HalfTimeLose", {34, 35, 36}), Keys("HalfTimeLose", {31, 32, 33}))},
        {0, 2, -4.0f, Concat(Keys("HalfTimeLose", {10, 11, 12}), Keys("HalfTimeLose", {7, 8, 9}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ours) + "-" + std::to_string(c.theirs) + " x " + std::to_string(c.x));
        const HalfTimeTalk::Candidates said = HalfTimeTalk::Manager(c.ours, c.theirs, c.x);
        EXPECT_EQ(said.keys, c.keys);
        EXPECT_EQ(said.player, nullptr);
    }
}

// A full squad in which nobody stands out: fitness 90 and rating 700 leave the staff without a
// name until a test lowers someone. The squad holds plain pointers into the players array, so both
// live in the fixture and the array must not be moved.
class HalfTimeStaffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (size_t i = 0; i < players.size(); ++i) {
            players[i]._playerName = "P" + std::to_string(i);
            players[i]._position = i == 0 ? PlayingPosition::GK : PlayingPosition::CM;
            players[i]._fitness = 90.0f;
            players[i]._matchRating[0] = 700;
            squad._activePlayers[i] = &players[i];
        }
    }

    std::array<Player, MatchSquad::SlotCount> players;
    MatchSquad squad;
};

TEST_F(HalfTimeStaffTest, TheAssistantNamesTheFirstWeakestOutfieldPlayer)
{
    // The keeper gets the lowest rating of all, so a search that included him would name him at
    // once.
    players[0]._matchRating[0] = 100;
    struct Case {
        int16_t rating;
        std::vector<std::string> named;
    };
    // The ratings sit on the edges: 399 and 400 get different texts, 599 is the last that names
    // someone, and 600 leaves the two general lines.
    const Case cases[] = {
        {399, Keys("AsstManagerPer", {7, 8, 9})},
        {400, Keys("AsstManagerPer", {4, 5, 6})},
        {599, Keys("AsstManagerPer", {1, 2, 3})},
        {600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        players[4]._matchRating[0] = c.rating;
        // Slots 4 and 7 tie on purpose. The earlier slot has to win, which is why player 4 is
        // expected.
        players[7]._matchRating[0] = c.rating;
        const HalfTimeTalk::Candidates said = HalfTimeTalk::Assistant(squad);
        EXPECT_EQ(said.keys, Concat(Keys("AsstManagerGen", {1, 2}), c.named));
        if (!c.named.empty()) {
            EXPECT_EQ(said.player, &players[4]);
        }
    }
}

TEST_F(HalfTimeStaffTest, TheSportsScientistNamesTheMostTiredOutfieldPlayer)
{
    players[0]._fitness = 10.0f;
    EXPECT_EQ(HalfTimeTalk::SportsScientist(squad).keys, Keys("SportSFitness", {4})) << "the keeper is never named";
    // The keeper is still far more tired at 10, yet the outfield player at 69 is named.
    players[9]._fitness = 69.0f;
    const HalfTimeTalk::Candidates said = HalfTimeTalk::SportsScientist(squad);
    EXPECT_EQ(said.keys, Keys("SportSFitness", {1, 2, 3}));
    EXPECT_EQ(said.player, &players[9]);
}

TEST_F(HalfTimeStaffTest, WithOnlyTheKeeperLeftTheStaffSayTheirGeneralTexts)
{
    // Emptied slots are null, so both choices must skip them and still return their general texts.
    for (size_t i = 1; i < players.size(); ++i) squad._activePlayers[i] = nullptr;
    players[0]._fitness = 10.0f;
    players[0]._matchRating[0] = 100;
    EXPECT_EQ(HalfTimeTalk::SportsScientist(squad).keys, Keys("SportSFitness", {4}));
    const HalfTimeTalk::Candidates said = HalfTimeTalk::Assistant(squad);
    EXPECT_EQ(said.keys, Keys("AsstManagerGen", {1, 2}));
    EXPECT_EQ(said.player, nullptr);
}

} // namespace

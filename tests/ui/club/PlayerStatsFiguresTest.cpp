/*
 * Checks the figures worked out from a player's season and the league rankings built on them. The
 * first test needs no game world: Stats packs a few counts into a season record, and the texts
 * made from it are compared with fixed strings. The ranking tests put clubs and players into a
 * HubWorld and compare RankLeague's result by player address, so both membership and order count.
 */
#include "../HubWorld.h"

#include "host/core/Localisation.h"
#include "model/Player.h"
#include "model/PlayerSeasonStats.h"
#include "ui/club/PlayerStatsFigures.h"

#include <string>
#include <vector>

using PlayerStatsFigures::StatType;

namespace {

// The counts are narrowed to the record's own small fields, matches to 8 bits, so a test value
// above 255 would wrap silently.
PlayerSeasonStats Stats(int matches, int leagueGoals, int otherGoals = 0, int good = 0, int bad = 0)
{
    PlayerSeasonStats stats;
    stats._matchesPlayed = static_cast<uint8_t>(matches);
    stats._leagueGoals = static_cast<uint16_t>(leagueGoals);
    stats._nlGoals = static_cast<uint16_t>(otherGoals);
    stats._successfulPasses = static_cast<uint16_t>(good);
    stats._failedPasses = static_cast<uint16_t>(bad);
    return stats;
}

} // namespace

TEST(PlayerStatsFigures, ARowsFiguresWithAndWithoutMatchesOrPasses)
{
    const std::string none = host::Localisation::Get("NotApplicable");
    struct Case {
        const char* what;
        PlayerSeasonStats stats;
        const char* goalsPerGame;
        std::string accuracy;
        std::string success;
    };
    // The first row gives (3 + 1) / 3 = 1.33 goals a game, so league and other goals both count.
    // In the last, 1 pass of 8 is 12.5, which the whole percentage rounds to the even 12 and not
    // to 13.
    for (const Case& c : std::vector<Case>{{"one pass of three", Stats(3, 3, 1, 1, 2), "1.33", "33.33", "33%"},
                                           {"no passes", Stats(2, 1), "0.5", none, none},
                                           {"no matches, goals on the books", Stats(0, 3), "0", none, none},
                                           {"halves to the even percent", Stats(1, 0, 0, 1, 7), "0", "12.5", "12%"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlayerStatsFigures::GoalsPerGameText(c.stats), c.goalsPerGame);
        EXPECT_EQ(PlayerStatsFigures::PassingAccuracyText(c.stats), c.accuracy);
        EXPECT_EQ(PlayerStatsFigures::PassSuccessText(c.stats), c.success);
    }
    EXPECT_EQ(PlayerStatsFigures::LeagueGoalsPerGame(Stats(0, 0)), 0.0f);
    // Three goals over no matches give 0 instead of a division by zero.
    EXPECT_EQ(PlayerStatsFigures::LeagueGoalsPerGame(Stats(0, 3)), 0.0f);
}

// Two clubs of one league and one of the league below, their players ranked by a statistic.
class PlayerStatsRankingTest : public HubWorld {
protected:
    Player& Add(Club& club, const PlayerSeasonStats& stats)
    {
        Player& player = AddPlayer(&club);
        player.GetSeasonStats() = stats;
        return player;
    }
};

TEST_F(PlayerStatsRankingTest, APlayerWithoutMatchesHasNoGoalsAGame)
{
    Club& first = AddClub(Country::England, 1);
    Player& scorer = Add(first, Stats(5, 10));
    Player& unused = Add(first, Stats(0, 0));
    Player& booked = Add(first, Stats(0, 3));
    Player& regular = Add(first, Stats(10, 1));
    // Scorer has 10 / 5 = 2 goals a game and regular 1 / 10 = 0.1; the other two tie at 0 and stay
    // in the order they were added.
    EXPECT_EQ(PlayerStatsFigures::RankLeague(Country::England, 1, StatType::GoalsPerGame, 20),
              (std::vector<Player*>{&scorer, &regular, &unused, &booked}));
}

TEST_F(PlayerStatsRankingTest, TiesKeepTheClubsOrderAndOnlyTheLeaguesPlayersCount)
{
    Club& first = AddClub(Country::England, 1);
    Club& below = AddClub(Country::England, 2);
    Club& second = AddClub(Country::England, 1);
    Club& abroad = AddClub(Country::France, 1);
    Player& a = Add(first, Stats(8, 4));
    Player& b = Add(first, Stats(8, 2));
    Add(below, Stats(8, 9));
    Add(abroad, Stats(8, 9));
    Player& c = Add(second, Stats(8, 4));
    Player& d = Add(second, Stats(8, 6));
    Player& e = Add(first, Stats(8, 4));
    // Among the three players on 4 goals, e was added last yet comes before c, because ties go
    // club by club and then by order within the club.
    EXPECT_EQ(PlayerStatsFigures::RankLeague(Country::England, 1, StatType::Goals, 20),
              (std::vector<Player*>{&d, &a, &e, &c, &b}));
    // The limit cuts the ranked list, so c drops out although level with a and e.
    EXPECT_EQ(PlayerStatsFigures::RankLeague(Country::England, 1, StatType::Goals, 3), (std::vector<Player*>{&d, &a, &e}));
    EXPECT_TRUE(PlayerStatsFigures::RankLeague(Country::England, 3, StatType::Goals, 20).empty());
}

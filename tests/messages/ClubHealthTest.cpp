/*
 * Tests how a club's state is turned into health grades of poor, okay and good, and into the keys
 * of the matching advice texts. Most checks sit on both sides of a limit, to pin down which grade
 * the limit itself belongs to. The squad starts empty and grows by hand, so cases with no players,
 * and with none but injured ones, can be reached.
 */
#include "messages/ClubHealth.h"

#include "MessagesWorld.h"
#include "host/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Health = ClubHealth::Health;
using Type = ClubHealth::HintType;

// A club rated 60 with a squad added by hand.
class ClubHealthTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        club = &AddClub();
        club->_clubRating = 60;
    }

    Player& Add(bool injured = false)
    {
        Player& p = AddPlayer(club);
        // In this world the player is put into the squad list by hand; the health checks are
        // expected to count him from there.
        club->_squad._allPlayers.push_back(&p);
        p._morale = 60.0f;
        p._fitness = 80.0f;
        // Index 0 already is an injury, not the absence of one.
        if (injured) p._injuryIndex = 0;
        return p;
    }

    Club* club = nullptr;
};

TEST_F(ClubHealthTest, TheAreasKeepToTheirBands)
{
    struct StaffCase {
        int staffRating;
        Health health;
    };
    // Above club rating + 3 is good, above - 2 okay.
    for (const StaffCase c : {StaffCase{63, Health::Okay}, StaffCase{64, Health::Good}, StaffCase{58, Health::Poor}}) {
        // With a club rating of 60 both limits are strict: 63 is not above 63, and 58 is not above
        // 58.
        club->_staffRating = c.staffRating;
        EXPECT_EQ(ClubHealth::GetHealth(club, Type::StaffRating), c.health) << c.staffRating;
    }
    for (int i = 0; i < 3; ++i) Add(true);
    EXPECT_EQ(ClubHealth::GetHealth(club, Type::Injuries), Health::Okay) << "three injured";
    Add(true);
    EXPECT_EQ(ClubHealth::GetHealth(club, Type::Injuries), Health::Poor) << "four injured";
    // Each of the four has a fitness of 80, but injured players do not count, so nobody is left to
    // average.
    EXPECT_EQ(ClubHealth::GetHealth(club, Type::SquadFitness), Health::Poor) << "all injured: no fitness";

    // Both limits belong to the okay band: 10 is still okay and 11 good, -2 still okay and -3
    // poor.
    EXPECT_EQ(ClubHealth::ProfitLossHealth(10, 1), Health::Okay);
    EXPECT_EQ(ClubHealth::ProfitLossHealth(11, 1), Health::Good);
    EXPECT_EQ(ClubHealth::ProfitLossHealth(-3, 2), Health::Poor);
    EXPECT_EQ(ClubHealth::ProfitLossHealth(-2, 2), Health::Okay);

    // The dressing room's health and its finer advice differ.
    EXPECT_EQ(ClubHealth::DynamicHealth(60), Health::Good);
    EXPECT_STREQ(ClubHealth::DynamicTextKey(60), "HintsDynamicSupportive");
    EXPECT_STREQ(ClubHealth::DynamicTextKey(65), "HintsDynamicPositive");
    EXPECT_EQ(ClubHealth::DynamicHealth(39.9f), Health::Poor);

    struct Confidence {
        float value;
        Health health;
    };
    for (const Confidence c : {Confidence{70, Health::Okay}, Confidence{71, Health::Good}, Confidence{46, Health::Okay},
                               Confidence{45, Health::Poor}})
        EXPECT_EQ(ClubHealth::ConfidenceHealth(c.value), c.health) << c.value;
}

// An average over no players must not divide by zero. Morale is then poor, while injuries and age,
// with nothing against them, are good; one player of morale 60 lifts it to okay.
TEST_F(ClubHealthTest, AnEmptySquadIsPoorInMoraleWithoutADivision)
{
    EXPECT_EQ(ClubHealth::GetHealth(club, Type::SquadMorale), Health::Poor);
    EXPECT_EQ(ClubHealth::GetHealth(club, Type::Injuries), Health::Good);
    EXPECT_EQ(ClubHealth::GetHealth(club, Type::AverageAge), Health::Good);
    Add();
    EXPECT_EQ(ClubHealth::GetHealth(club, Type::SquadMorale), Health::Okay);
}

TEST_F(ClubHealthTest, WithoutAClubEveryAreaIsOkayAndTheTextsFollowTheirKeys)
{
    for (int type = 0; type < static_cast<int>(Type::Max); ++type)
        EXPECT_EQ(ClubHealth::GetHealth(nullptr, static_cast<Type>(type)), Health::Okay) << type;
    // The key repeats the enumerator's spelling, so the text table must carry it letter for
    // letter.
    EXPECT_EQ(ClubHealth::GetHealthTextKey(club, Type::Atrractiveness, Health::Poor), "TipsAtrractivenessPoor");
    EXPECT_EQ(ClubHealth::GetHealthTextKey(club, Type::ProfitLoss, Health::Good), "TipsProfitLossGood");
    // Without a club there is no text, although the grade itself is okay.
    EXPECT_EQ(ClubHealth::GetHealthTextKey(nullptr, Type::SquadDynamic, Health::Good), "");
    // Outside the tables: no text.
    EXPECT_EQ(ClubHealth::GetHealthTextKey(club, Type::Max, Health::Good), "");
    EXPECT_EQ(ClubHealth::GetHealthTextKey(club, Type::ManagerRating, static_cast<Health>(3)), "");
}

TEST_F(ClubHealthTest, EveryHintFromTheFirstToTheTwentyFifthCanBeDrawn)
{
    // A fixed seed makes the run repeatable. If the 25 keys are equally likely, 2,000 draws miss a
    // given one with a chance of (24/25)^2000, which is practically nil.
    host::Random::InitState(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 2000; ++i) drawn.insert(ClubHealth::RandomHintKey());
    EXPECT_EQ(drawn.size(), 25u);
    EXPECT_TRUE(drawn.count("Hints1"));
    EXPECT_TRUE(drawn.count("Hints25"));
    EXPECT_FALSE(drawn.count("Hints0"));
    EXPECT_FALSE(drawn.count("Hints26"));
}

} // namespace

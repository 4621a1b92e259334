/*
 * Checks how players are generated and how they grow and decline by the month. Overall is a rating
 * plus 2, so a change moves overall less 2 and the five skills by one common factor. A growth step
 * takes a percentage from the age in months, scales it by coaching over potential less 10, and
 * adds it to the cumulative growth, which places overall between a starting level and the
 * potential. Generation applies such growth for the months since the 16th birthday. Date, random
 * seed and log counts are shared state that the fixture sets before a test.
 */
#include "ClubTestWorld.h"
#include "PlayerWithSkills.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Utf8.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

using enum PlayingPosition;

class PlayerGrowthTest : public ::testing::Test {
protected:
    PlayerGrowthTest()
    {
        // The world is a member and is built before this body runs, so this date replaces the one
        // the world left. Growth months below are counted to June 2020.
        DateManager::SetDate(host::Date(2020, 6, 7));
        // A fixed seed makes the tests that count random draws repeatable.
        host::Random::InitState(2024);
        host::Log::ResetCounts();
    }

    // Potential 80, overall 60 and the skills of a midfielder at that level, growth as given.
    static Player Growing(const char* born, float growth, int16_t clubID = Club::FREE_AGENT)
    {
        Player p = PlayerWithSkills(CM, 20.0f, 50.0f, 62.0f, 48.0f, 44.0f);
        p._playerName = "A.Grower";
        p._dateOfBirth = born;
        p._clubID = clubID;
        p._potential = 80.0f;
        p._overall = 60.0f;
        p._cumulativeGrowth = growth;
        return p;
    }

    // Overall and every skill moved by the same factor.
    static void ExpectScaled(const Player& p, float overall)
    {
        // 58 is the starting overall of 60 less the constant 2. An overall of 60.45 gives 58.45 /
        // 58 = 1.0078, so midfielding goes from 62 to 62.48.
        const float factor = (overall - 2.0f) / 58.0f;
        EXPECT_FLOAT_EQ(p._overall, overall);
        EXPECT_FLOAT_EQ(p._goalkeeping, 20.0f * factor);
        EXPECT_FLOAT_EQ(p._defending, 50.0f * factor);
        EXPECT_FLOAT_EQ(p._midfielding, 62.0f * factor);
        EXPECT_FLOAT_EQ(p._attacking, 48.0f * factor);
        EXPECT_FLOAT_EQ(p._finishing, 44.0f * factor);
    }

    // Declared before the coach reference, whose initialiser hires through it.
    ClubWorld world;
    // The club's coach: his rating is the coaching its players get (none at 0).
    Staff& coach = world.Hire(StaffType::Coach, 0);
};

TEST_F(PlayerGrowthTest, GrowthPerMonthFollowsTheAgeInWholeYears)
{
    // The month is cut down to whole years: 192 to 215 are ages 16 and 17 and share 0.0125, and
    // 216 starts the rate for 18. Below 192 and from 360 on the rate is negative. It goes up again
    // at 300, so the table is not a steady fall.
    struct Case {
        int month;
        float percent;
    };
    const std::vector<Case> cases = {
        {-12, -0.0025f},       {191, -0.0025f},        {192, 0.0125f},         {215, 0.0125f},
        {216, 0.015833333f},   {227, 0.015833333f},    {228, 0.0125f},         {252, 0.0075f},
        {264, 0.0033333334f},  {276, 0.0025f},         {288, 0.0016666667f},   {300, 0.008333334f},
        {312, 0.000417f},      {359, 0.000417f},       {360, -0.0025f},        {900, -0.0025f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Player::GetGrowthPercent(c.month), c.percent) << c.month;

    struct Born {
        const char* date;
        int month;
    };
    // The month is the difference in calendar months plus one, whatever the day: March 2000 to
    // June 2020 is 243, so 244, and 30 June 2000 gives 241 although that birthday is still to
    // come. A birth date seven months ahead comes out as a positive 6.
    const std::vector<Born> births = {{"3/15/2000", 244}, {"6/30/2000", 241}, {"7/1/1990", 360}, {"1/1/2021", 6}};
    for (const Born& b : births) {
        Player p;
        p._dateOfBirth = b.date;
        EXPECT_EQ(p.GetGrowthMonth(), b.month) << b.date;
    }
}

TEST_F(PlayerGrowthTest, TargetsOutside45To89GenerateAsTheNearestEnd)
{
    // Sets the seed again on every call, so two calls draw the same numbers and a difference
    // between the serialised records comes from the target.
    auto generate = [](float target) {
        host::Random::InitState(99);
        Player p;
        p._playerName = "B.Same";
        p.GenerateAsNewPlayer(target, PlayerRole::Midfielder, false, 19);
        return p.Serialize();
    };
    EXPECT_EQ(generate(95.0f), generate(89.0f));
    EXPECT_EQ(generate(30.0f), generate(45.0f));
    // If 88 and 89 gave the same record, the upper limit would be set too low.
    EXPECT_NE(generate(88.0f), generate(89.0f));
    // A target that is no number never reaches a skill.
    host::Random::InitState(99);
    Player p;
    // Comparisons with NaN are false, so it can slip through a limit made of comparisons; the
    // skills must come out finite all the same.
    p.GenerateAsNewPlayer(std::nanf(""), PlayerRole::Forward, false, 19);
    for (float skill : {p._goalkeeping, p._defending, p._midfielding, p._attacking, p._finishing, p._overall, p._potential})
        EXPECT_TRUE(std::isfinite(skill));
}

TEST_F(PlayerGrowthTest, GenerationDrawsSkillsByRolePositionsByTheirBestRowAndAbilityByTarget)
{
    struct Band {
        float target, low, high;
    };
    // At 15 no catch-up growth runs, so the present ability is the drawn fraction of the potential.
    const std::vector<Band> bands = {{80.0f, 0.45f, 0.75f}, {70.0f, 0.5f, 0.8f}, {60.0f, 0.75f, 0.9f}};
    // The best-rated row decides the position, not the role alone, so a midfielder may land at
    // eight positions while a goalkeeper has one.
    const std::map<PlayerRole, std::set<PlayingPosition>> allowed = {
        {PlayerRole::GoalKeeper, {GK}},
        {PlayerRole::Defender, {CB, FB}},
        {PlayerRole::Midfielder, {CB, FB, CDM, CM, WM, CAM, WF, CF}},
        {PlayerRole::Forward, {CAM, WM, WF, CF}},
    };
    // Skills are divided by h, which can be below 0.5 and then more than doubles their rounding
    // error, hence a wider tolerance than for h itself.
    constexpr float eps = 0.01f;
    for (const Band& band : bands) {
        for (const auto& [role, positions] : allowed) {
            SCOPED_TRACE(testing::Message() << "target " << band.target << " role " << static_cast<int>(role));
            std::map<PlayingPosition, int> seen;
            const float t = band.target;
            for (int i = 0; i < 300; ++i) {
                Player p;
                p.GenerateAsNewPlayer(t, role, false, 15);
                ++seen[p._position];
                // Confirms that no growth ran; otherwise h would not be the drawn fraction.
                ASSERT_EQ(p._cumulativeGrowth, 0.0f);
                // Recovers the drawn fraction, and dividing a skill by it gives the value before
                // scaling. With potential 82 and h 0.5, overall is 42 and goalkeeping 40, and 40 /
                // 0.5 + 2 is 82 again.
                const float h = (p._overall - 2.0f) / (p._potential - 2.0f);
                ASSERT_GE(h, band.low - 1e-4f);
                ASSERT_LE(h, band.high + 1e-4f);
                // The potential is the unscaled rating at his position.
                if (role == PlayerRole::GoalKeeper) {
                    EXPECT_NEAR(p._goalkeeping / h + 2.0f, p._potential, eps);
                    EXPECT_GE(p._goalkeeping / h, t - 6 - eps);
                    EXPECT_LE(p._goalkeeping / h, t + 5 + eps);
                    EXPECT_GE(p._defending / h, 15 - eps);
                    EXPECT_LE(p._finishing / h, 35 + eps);
                } else {
                    // The rating includes the constant 2, which is not scaled, so it comes off
                    // before the division and goes back on afterwards.
                    EXPECT_NEAR((p.GetRatingForPosition(p._position) - 2.0f) / h + 2.0f, p._potential, eps);
                    EXPECT_GE(p._goalkeeping / h, 15 - eps);
                    EXPECT_LE(p._goalkeeping / h, 35 + eps);
                }
                if (role == PlayerRole::GoalKeeper) continue;
                // The role's lead skill lies between 2 below the target and 6 above it; for a
                // forward that skill is finishing, not attacking.
                const float lead = role == PlayerRole::Defender     ? p._defending
                                   : role == PlayerRole::Midfielder ? p._midfielding
                                                                    : p._finishing;
                EXPECT_GE(lead / h, t - 2 - eps);
                EXPECT_LE(lead / h, t + 6 + eps);
            }
            for (const auto& [position, count] : seen)
                EXPECT_TRUE(positions.count(position)) << "position " << static_cast<int>(position);
            // Draws of 3 to 6 out of 0 to 6 pass, hence 4 / 7, about 0.571. Indexing the map adds
            // an entry for a missing position, so this has to follow the loop over the positions
            // seen.
            if (role == PlayerRole::Defender) {
                // Row 7 always wins for a defender: a centre back when Ri(0, 7) is above 2.
                EXPECT_NEAR(seen[CB] / 300.0, 4.0 / 7.0, 0.08);
            }
            if (role == PlayerRole::Midfielder) {
                // These four have to turn up within 300 draws; the other allowed positions are
                // possible but not required.
                EXPECT_GT(seen[CDM], 0);
                EXPECT_GT(seen[CM], 0);
                EXPECT_GT(seen[WM], 0);
                EXPECT_GT(seen[CAM], 0);
            }
        }
    }
}

TEST_F(PlayerGrowthTest, GenerationFillsTheRecordAsANewUnattachedPlayer)
{
    Player p;
    p._playerName = "\xC3\x96.M\xC3\xBCller"; // "Ö.Müller"
    // The record starts with the leftovers of another career, such as club, loan, growth, matches
    // and goals, so a field the generator failed to reset would show below.
    p._clubID = 7;
    p._currentClub = world.club;
    p._transferState = 3;
    p._cumulativeGrowth = 0.7f;
    p._totalMatchesPlayedForClub = 40;
    p._potentialScouted = true;
    p.GetSeasonStats()._leagueGoals = 9;
    p._injuryIndex = 4; // not the generator's to change
    p.GenerateAsNewPlayer(70.0f, PlayerRole::Forward, true, 20);

    EXPECT_EQ(p._clubID, Club::FREE_AGENT);
    EXPECT_EQ(p._currentClub, nullptr);
    EXPECT_EQ(p.GetAge(), 20);
    EXPECT_FLOAT_EQ(p._fitness, 100.0f);
    EXPECT_GE(p._morale, 70.0f);
    EXPECT_LE(p._morale, 80.0f);
    EXPECT_EQ(p._moraleChange, 0.0f);
    EXPECT_EQ(p._wage(), 0);
    // Personality is a whole number, and the next two traits hang on it in turn: a personality of
    // 20 allows behaviour from 20 to 30, and behaviour of 30 allows aggression up to 40.
    EXPECT_EQ(p._personality, std::floor(p._personality));
    EXPECT_GE(p._personality, 20.0f);
    EXPECT_LE(p._personality, 94.0f);
    EXPECT_GE(p._behaviour, std::max(p._personality - 5.0f, 20.0f));
    EXPECT_LE(p._behaviour, std::min(p._personality + 10.0f, 95.0f));
    EXPECT_GE(p._aggression, 20.0f);
    EXPECT_LE(p._aggression, std::min(p._behaviour + 10.0f, 100.0f));
    EXPECT_TRUE(p._preferredPlaystyle >= 1 && p._preferredPlaystyle <= 4);
    EXPECT_EQ(p._transferState, 0);
    EXPECT_EQ(p.GetSeasonStats()._leagueGoals, 0);
    EXPECT_EQ(p._totalMatchesPlayedForClub, 0);
    EXPECT_FALSE(p._potentialScouted);
    EXPECT_EQ(p._injuryIndex, 4);
    // A young male face: gender and age group are the seed's two lowest bits.
    EXPECT_EQ(p._avatarID & 3, 0);
    // A new initial replaces the whole first letter.
    ASSERT_EQ(p._playerName.substr(1), ".M\xC3\xBCller");
    // The old first letter takes two bytes in UTF-8. Replacing one of them would leave half a
    // letter behind and make the name invalid.
    EXPECT_TRUE(p._playerName[0] >= 'A' && p._playerName[0] <= 'Z');
    EXPECT_TRUE(host::Utf8::IsValid(p._playerName));

    // Catch-up growth from the 16th birthday's month, at full coaching without a club.
    float growth = 0.0f;
    // The current month is left out of the sum. By month 240 it comes to 24 x 0.0125 + 12 x
    // 0.01583 + 12 x 0.0125 = 0.64.
    for (int month = 192; month < p.GetGrowthMonth(); ++month) growth += Player::GetGrowthPercent(month);
    EXPECT_NEAR(p._cumulativeGrowth, growth, 1e-5f);
    EXPECT_LE(p._overall, p._potential);

    // An age below 1 counts as 1.
    Player baby;
    baby.GenerateAsNewPlayer(60.0f, PlayerRole::Defender, false, -3);
    EXPECT_EQ(baby.GetAge(), 1);
}

TEST_F(PlayerGrowthTest, TheGenerationStepGrowsByCoachingOverTheReference)
{
    struct Case {
        const char* name;
        int month;
        bool atClub;
        float coaching;
        float growth;
    };
    // The reference is potential less 10, here 70, so a coach of 35 gives half a step. A full step
    // at 18 lifts overall to 60 + 20 x 0.01583 = 60.32.
    const std::vector<Case> cases = {
        {"18 without a club: coaching is the reference", 216, false, 0.0f, 0.015833333f},
        {"30 shrinks", 360, false, 0.0f, -0.0025f},
        {"a club coaching at half the reference", 216, true, 35.0f, 0.5f * 0.015833333f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p = Growing("1/1/2000", 0.0f);
        if (c.atClub) {
            // The club pointer brings in the coach; the club id stays that of a free agent.
            p._currentClub = world.club;
            coach._rating = static_cast<int8_t>(c.coaching);
        }
        p.ApplyGrowth(c.month);
        EXPECT_FLOAT_EQ(p._cumulativeGrowth, c.growth);
        ExpectScaled(p, 60.0f + 20.0f * c.growth);
    }
}

TEST_F(PlayerGrowthTest, TheGenerationStepLeavesRecordsFinishedOrUnableToGrow)
{
    struct Case {
        const char* name;
        int16_t clubID;
        float growth, overall, potential;
        int errors;
    };
    // Retired, free and fully grown records are skipped in silence. Overall 2 would make the skill
    // factor divide by zero, since it is taken from overall less 2, and potential 10 makes the
    // coaching reference zero; both are logged as errors.
    const std::vector<Case> cases = {
        {"retired", -4, 0.0f, 60.0f, 80.0f, 0},
        {"a free record", 0, 0.0f, 60.0f, 80.0f, 0},
        {"fully grown", Club::FREE_AGENT, 1.0f, 60.0f, 80.0f, 0},
        {"overall 2", Club::FREE_AGENT, 0.0f, 2.0f, 80.0f, 1},
        {"potential 10", Club::FREE_AGENT, 0.0f, 8.0f, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Log::ResetCounts();
        Player p = Growing("1/1/2000", c.growth, c.clubID);
        p._overall = c.overall;
        p._potential = c.potential;
        // Comparing the serialised bytes also catches a stray change to a stored field that the
        // test does not name.
        const std::vector<uint8_t> before = p.Serialize();
        p.ApplyGrowth(216);
        EXPECT_EQ(p.Serialize(), before);
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), c.errors);
    }
}

TEST_F(PlayerGrowthTest, AMonthOfGrowthClimbsFromNoLowerThanFiftyFivePercentOfThePotential)
{
    // Born 1 June 2000: growth month 241, age 20. span 20 / 0.5 = 40 would start at 40, below the
    // floor of 44: the climb is from 44 over 36, so far 16 / 36 of it.
    Player p = Growing("6/1/2000", 0.5f);
    // The given 0.5 is not kept: growth is worked out anew from the present overall as 16 / 36 =
    // 0.444, and the month adds 0.0125. The result is 0.457, which puts overall at 44 + 36 x 0.457
    // = 60.45.
    p.ApplyGrowth();
    const float growth = 16.0f / 36.0f + 0.0125f;
    EXPECT_FLOAT_EQ(p._cumulativeGrowth, growth);
    ExpectScaled(p, 44.0f + 36.0f * growth);

    // At his potential there is nothing left: fully grown, nothing else changes.
    Player top = Growing("6/1/2000", 0.3f);
    // Overall equal to the potential leaves a climb of no length, so growth goes from 0.3 straight
    // to 1 and the skills stay.
    top._overall = 80.0f;
    top.ApplyGrowth();
    EXPECT_FLOAT_EQ(top._cumulativeGrowth, 1.0f);
    EXPECT_FLOAT_EQ(top._overall, 80.0f);
    EXPECT_FLOAT_EQ(top._midfielding, 62.0f);
}

TEST_F(PlayerGrowthTest, FromTheMonthAfterHisThirtiethBirthdayAPlayerDeclines)
{
    struct Case {
        const char* born;
        float growth;
        bool declines;
    };
    // Decline does not look at cumulative growth and leaves it as it is. It takes a quarter of a
    // percent off overall less 2 and off the skills: 58 x 0.9975 + 2 = 59.855. The last row is one
    // month short of that and fully grown, so he neither grows nor declines.
    const std::vector<Case> cases = {
        {"6/1/1990", 1.0f, true},   // month 361, fully grown or not
        {"6/1/1990", 0.2f, true},
        {"5/1/1985", 0.2f, true},
        {"7/1/1990", 1.0f, false},  // month 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.born << " growth " << c.growth);
        Player p = Growing(c.born, c.growth);
        p.ApplyGrowth();
        if (c.declines) {
            EXPECT_FLOAT_EQ(p._cumulativeGrowth, c.growth);
            EXPECT_FLOAT_EQ(p._overall, 58.0f * 0.9975f + 2.0f);
            EXPECT_FLOAT_EQ(p._midfielding, 62.0f * 0.9975f);
            EXPECT_FLOAT_EQ(p._goalkeeping, 20.0f * 0.9975f);
        } else {
            ExpectScaled(p, 60.0f);
        }
    }
}

TEST_F(PlayerGrowthTest, ScholarsGrowWithTheUsersClubFromTheirSecondYear)
{
    // 35 is half the reference of 80 - 10 = 70, so the share tells where the coaching came from:
    // 0.5 from the user's club, 1 where the reference itself is used.
    coach._rating = 35;
    struct Case {
        const char* name;
        int16_t clubID;
        bool userHasClub;
        float coachingShare;
    };
    const std::vector<Case> cases = {
        {"first year: coaching is potential - 10", -20, true, 1.0f},
        {"second year: the user's club's coaching", -10, true, 0.5f},
        {"second year of an unemployed user", -10, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::SetMyClub(c.userHasClub ? world.club : nullptr);
        // Growing sets the id but no club pointer, so the coaching reaches the scholar through the
        // user's club.
        Player p = Growing("6/1/2000", 0.5f, c.clubID);
        p.ApplyGrowth();
        EXPECT_FLOAT_EQ(p._cumulativeGrowth, 16.0f / 36.0f + 0.0125f * c.coachingShare);
    }
}

TEST_F(PlayerGrowthTest, AMonthThatCannotGrowLeavesThePlayerAsHeWas)
{
    struct Case {
        const char* name;
        int16_t clubID;
        float overall, potential, growth;
        int errors;
        const char* message;
    };
    const float nan = std::nanf("");
    const std::vector<Case> cases = {
        {"retired", -4, 60.0f, 80.0f, 0.5f, 0, ""},
        {"cooling off", -1, 60.0f, 80.0f, 0.5f, 0, ""},
        {"overall 2", 7, 2.0f, 80.0f, 0.5f, 1, "Player A.Grower cannot grow with overall 2.000000 and potential 80.000000"},
        {"potential 10", 7, 8.0f, 10.0f, 0.5f, 1, "Player A.Grower cannot grow with overall 8.000000 and potential 10.000000"},
        {"growth that is no number", 7, 60.0f, 80.0f, nan, 1, "Cumulative growth is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Log::ResetCounts();
        // 70 equals the reference for potential 80, so weak coaching is not what keeps these
        // records from growing.
        coach._rating = 70;
        Player p = Growing("6/1/2000", c.growth, c.clubID);
        // The rows with id 7 belong to the club; the negative ids have none.
        p._currentClub = c.clubID > 0 ? world.club : nullptr;
        p._overall = c.overall;
        p._potential = c.potential;
        const std::vector<uint8_t> before = p.Serialize();
        p.ApplyGrowth();
        // Bytes are compared because a NaN is not equal to itself as a float, while its stored
        // bytes are.
        EXPECT_EQ(p.Serialize(), before) << "growth and skills keep their last values";
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), c.errors);
        // The quiet rows expect no error, so they have no message to compare.
        if (c.errors > 0) {
            EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), c.message);
        }
    }
}

} // namespace

/*
 * Checks how a Player's skills change when SwitchPosition moves him to another playing position.
 * Each table row gives the old and new position with the skills before and the skills expected
 * after; one loop fills a fresh Player from it, makes the switch and compares.
 */
#include "model/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Skills {
    float defending, midfielding, attacking, finishing;
};

struct SwitchCase {
    const char* name;
    PlayingPosition from, to;
    Skills before, after;
};

// Between central and wide, defending, midfielding and attacking lose 2 each. On the same side the
// strongest line drops by 5 and its neighbours gain 3. Attacking moves by twice that, because only
// half of it reaches the mean: +6 lifts the line by 3, -10 lowers it by 5.
TEST(PlayerPositionTest, ASwitchShiftsTheSkillsByTheSidesAndTheStrongestLine)
{
    using enum PlayingPosition;
    // The attacking line is the mean of attacking and finishing; finishing itself never moves.
    const std::vector<SwitchCase> cases = {
        {"central to central, defending strongest", CB, CDM, {70, 60, 50, 50}, {65, 63, 50, 50}},
        {"central to wide", CB, FB, {70, 60, 50, 50}, {68, 58, 48, 50}},
        {"wide to central", WF, CF, {40, 60, 80, 70}, {38, 58, 78, 70}},
        {"central to central, midfielding strongest", CM, CDM, {50, 70, 60, 60}, {53, 65, 66, 60}},
        {"wide to wide, midfielding strongest", WM, WF, {40, 70, 60, 50}, {43, 65, 66, 50}},
        {"central to central, attacking strongest", CAM, CF, {40, 60, 75, 75}, {40, 63, 65, 75}},
        {"attacking is the mean with finishing", CAM, CM, {40, 60, 80, 30}, {43, 55, 86, 30}},
        {"a tie at the top changes nothing", CB, CDM, {60, 60, 50, 50}, {60, 60, 50, 50}},
        {"all three equal changes nothing", WM, FB, {55, 55, 55, 55}, {55, 55, 55, 55}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        player._position = c.from;
        player._defending = c.before.defending;
        player._midfielding = c.before.midfielding;
        player._attacking = c.before.attacking;
        player._finishing = c.before.finishing;
        // No table row lists these two, so they get fixed values here to show that a switch leaves
        // them alone.
        player._overall = 66.0f;
        player._goalkeeping = 20.0f;
        player.SwitchPosition(c.to);
        EXPECT_EQ(player._position, c.to);
        EXPECT_FLOAT_EQ(player._defending, c.after.defending);
        EXPECT_FLOAT_EQ(player._midfielding, c.after.midfielding);
        EXPECT_FLOAT_EQ(player._attacking, c.after.attacking);
        EXPECT_FLOAT_EQ(player._finishing, c.after.finishing);
        EXPECT_FLOAT_EQ(player._overall, 66.0f);
        EXPECT_FLOAT_EQ(player._goalkeeping, 20.0f);
    }
}

} // namespace

/*
 * Checks the formation tables: text, line counts, the position and pitch point of each slot, the
 * shifts that tactics and mentality add, and the lookup from text back to a formation. Three of
 * the tests loop over a list of expected results and attach a trace that names the failing row.
 * Slot 0 is the goalkeeper and slots 1 to 10 are the outfield players. Ids, slots and texts that
 * are not known get fixed fallback answers, which are tested beside the regular ones.
 */
#include "model/FormationManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The names stand in the order of the enum values, so a change to the enum must be repeated here.
// The value has to lie between 0 and 9, as the lookup has no range check.
const char* PositionName(PlayingPosition pos)
{
    static const char* names[] = {"GK", "CB", "FB", "CDM", "CM", "WM", "CAM", "WF", "CF", "None"};
    return names[static_cast<int>(pos)];
}

// Slots 1-10 as positions, joined by spaces.
std::string SlotPositions(FormationID form)
{
    std::ostringstream out;
    // Begins at 1 because the keeper's slot is checked separately.
    for (int slot = 1; slot < FormationManager::SlotCount; ++slot)
        out << (slot > 1 ? " " : "") << PositionName(FormationManager::GetRoleForPos(form, slot));
    return out.str();
}

TEST(FormationManagerTest, EveryFormationHasItsTextCountsAndSlotPositions)
{
    struct Row {
        FormationID form;
        const char* text;
        int defenders, midfielders, forwards;
        const char* positions;
    };
    // The three counts add up to ten and follow the formation, not the slot positions. In 3-4-1-2
    // the CAM counts as a forward (1 + 2 = 3), whereas in 4-4-1-1 he is the fifth midfielder, and
    // in 4-2-3-1 even the two WF slots count as midfield.
    const std::vector<Row> rows = {
        {FormationID::_352, "3-5-2", 3, 5, 2, "CB CB CB CDM CDM WM WM CAM CF CF"},
        {FormationID::_343, "3-4-3", 3, 4, 3, "CB CB CB CM CM WM WM CF CF CF"},
        {FormationID::_334, "3-3-4", 3, 3, 4, "CB CB CB CM CM CM CF CF CF CF"},
        {FormationID::_3412, "3-4-1-2", 3, 4, 3, "CB CB CB CM CM WM WM CAM CF CF"},
        {FormationID::_3421, "3-4-2-1", 3, 4, 3, "CB CB CB CM CM WM WM CAM CAM CF"},
        {FormationID::_451, "4-5-1", 4, 5, 1, "CB CB FB FB CDM CM CM WM WM CF"},
        {FormationID::_442, "4-4-2", 4, 4, 2, "CB CB FB FB CM CM WM WM CF CF"},
        {FormationID::_442D, "4-4D-2", 4, 4, 2, "CB CB FB FB CDM CAM CM CM CF CF"},
        {FormationID::_424, "4-2-4", 4, 2, 4, "CB CB FB FB CM CM CF CF CF CF"},
        {FormationID::_433, "4-3-3", 4, 3, 3, "CB CB FB FB CDM CAM CAM WF WF CF"},
        {FormationID::_4231, "4-2-3-1", 4, 5, 1, "CB CB FB FB CM CM CAM WF WF CF"},
        {FormationID::_4321, "4-3-2-1", 4, 5, 1, "CB CB FB FB CDM CM CM CAM CAM CF"},
        {FormationID::_4411, "4-4-1-1", 4, 5, 1, "CB CB FB FB CM CM WM WM CAM CF"},
        {FormationID::_4141, "4-1-4-1", 4, 5, 1, "CB CB FB FB CDM WM CAM CAM WM CF"},
        {FormationID::_532, "5-3-2", 5, 3, 2, "CB CB CB FB FB CM CM CM CF CF"},
        {FormationID::_541, "5-4-1", 5, 4, 1, "CB CB CB FB FB CM CM CM CM CF"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(FormationManager::GetFormationString(r.form), r.text);
        EXPECT_EQ(FormationManager::GetDefenderCount(r.form), r.defenders);
        EXPECT_EQ(FormationManager::GetMidfielderCount(r.form), r.midfielders);
        EXPECT_EQ(FormationManager::GetForwardCount(r.form), r.forwards);
        EXPECT_EQ(SlotPositions(r.form), r.positions);
        EXPECT_EQ(FormationManager::GetRoleForPos(r.form, 0), PlayingPosition::GK);
        EXPECT_EQ(FormationManager::GetPositionOrigin(r.form, 0), PitchCoord(10, 0));
    }
    // An unknown id has no text and no lines.
    const auto unknown = FormationID::Count;
    EXPECT_EQ(FormationManager::GetFormationString(unknown), "");
    EXPECT_EQ(FormationManager::GetDefenderCount(unknown) + FormationManager::GetMidfielderCount(unknown) +
                  FormationManager::GetForwardCount(unknown),
              0);
}

TEST(FormationManagerTest, SlotPointsAndTheirShifts)
{
    using enum FormationID;
    // An empty name means that the case continues the one named above it.
    struct Case {
        const char* name;
        PitchCoord got;
        PitchCoord expected;
    };
    // Shifts change only the second coordinate, which grows towards the opponent's goal. Slot 5 of
    // 5-3-2 is at 7 when balanced and at 6 when dropping off. An unknown slot or formation,
    // negative ones included, gives {5, 0}, a point different from the keeper's {10, 0}.
    const std::vector<Case> cases = {
        {"first and last table points", FormationManager::GetPositionOrigin(_352, 1), {10, 7}},
        {"", FormationManager::GetPositionOrigin(_541, 10), {10, 22}},
        {"", FormationManager::GetPositionOrigin(_4231, 8), {3, 19}},
        {"high pressing moves up two", FormationManager::GetPositionOrigin(_442, 9, DefensiveTactic::HighPressing), {7, 24}},
        {"dropping off moves back one", FormationManager::GetPositionOrigin(_532, 5, DefensiveTactic::DropOff), {19, 6}},
        {"balanced pressing stays", FormationManager::GetPositionOrigin(_532, 5, DefensiveTactic::Balanced), {19, 7}},
        {"attacking moves up one", FormationManager::GetPositionOrigin(_433, 10, Mentality::Attacking), {10, 24}},
        {"cautious moves back one", FormationManager::GetPositionOrigin(_433, 1, Mentality::Cautious), {7, 5}},
        {"balanced mentality stays", FormationManager::GetPositionOrigin(_433, 1, Mentality::Balanced), {7, 6}},
        {"the keeper never moves", FormationManager::GetPositionOrigin(_442, 0, DefensiveTactic::DropOff), {10, 0}},
        {"", FormationManager::GetPositionOrigin(_442, 0, Mentality::Attacking), {10, 0}},
        {"unknown slot", FormationManager::GetPositionOrigin(_442, 11), {5, 0}},
        {"", FormationManager::GetPositionOrigin(_442, -1), {5, 0}},
        {"unknown formation", FormationManager::GetPositionOrigin(Count, 3), {5, 0}},
        {"", FormationManager::GetPositionOrigin(static_cast<FormationID>(-2), 3), {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(FormationManagerTest, SlotPositionsOfTheNamedPoints)
{
    EXPECT_EQ(FormationManager::GetRoleForPos(FormationID::_433, 8), PlayingPosition::WF);
    EXPECT_EQ(FormationManager::GetRoleForPos(FormationID::_442D, 6), PlayingPosition::CAM);
    // The keeper's point itself reads as a centre back; only slot 0 is the keeper.
    EXPECT_EQ(FormationManager::GetPosForPitchCoord({10, 0}), PlayingPosition::CB);
    // The same point gives different answers in the two lookups: the role lookup knows the
    // goalkeeper, the position lookup does not.
    EXPECT_EQ(FormationManager::GetRoleForPitchCoord({10, 0}), PlayerRole::GoalKeeper);
}

TEST(FormationManagerTest, OnlyTheDashlessTextsNameAFormation)
{
    struct Case {
        const char* text;
        FormationID expected;
    };
    // Matching is exact, including the capital D, and anything else falls back to 4-3-3. A caller
    // therefore cannot tell an unknown text from a real 4-3-3, and the dashed text from
    // GetFormationString does not lead back to its formation: "4-4-2" gives _433.
    const std::vector<Case> cases = {
        {"352", FormationID::_352}, {"442D", FormationID::_442D}, {"4141", FormationID::_4141},
        {"541", FormationID::_541}, {"4-4-2", FormationID::_433}, {"", FormationID::_433},
        {"442d", FormationID::_433},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormationManager::GetFormationFromString(c.text), c.expected);
    }
}

TEST(FormationManagerTest, CoverageGridIsThreeByTwentyNineZeros)
{
    const auto grid = FormationManager::GenerateCoverageGrid(FormationID::_442);
    // Fatal, as is the check of the inner size, so a grid of the wrong shape stops the test before
    // its cells are compared.
    ASSERT_EQ(grid.size(), 3u);
    for (const auto& column : grid) {
        ASSERT_EQ(column.size(), 29u);
        for (int32_t cell : column) EXPECT_EQ(cell, 0);
    }
}

} // namespace

/*
 * Answers questions about formations from one constant table: where a slot stands, how many
 * players each line has and what the formation is called. Lookups by id go through Row, which
 * yields null for an id out of range, and each caller turns that null into its own fallback.
 * Positions are not stored but worked out from a slot's point, so moving a point in the table can
 * change the position it stands for.
 */
#include "model/FormationManager.h"

namespace {

// The three counts are stored, not derived from the slots, and can differ from what
// GetRoleForPitchCoord says: 4-2-3-1 counts one forward, though its points (3,19) and (17,19) also
// read as Forward.
struct FormationRow {
    const char* text;
    const char* shortText;
    const char* name;
    int defenders;
    int midfielders;
    int forwards;
    std::array<PitchCoord, 10> slots;
};

constexpr int kFormationCount = static_cast<int>(FormationID::Count);

// Slots 1 to 10 of each formation, in FormationID order.
const std::array<FormationRow, kFormationCount> kFormations = {{
    {"3-5-2", "352", "_352", 3, 5, 2,
     {{{10, 7}, {4, 7}, {16, 7}, {7, 12}, {13, 12}, {1, 14}, {19, 14}, {10, 17}, {5, 22}, {15, 22}}}},
    {"3-4-3", "343", "_343", 3, 4, 3,
     {{{10, 6}, {4, 7}, {16, 7}, {7, 13}, {13, 13}, {1, 15}, {19, 15}, {4, 22}, {16, 22}, {10, 23}}}},
    {"3-3-4", "334", "_334", 3, 3, 4,
     {{{10, 6}, {4, 7}, {16, 7}, {10, 13}, {5, 14}, {15, 14}, {2, 22}, {18, 22}, {7, 23}, {13, 23}}}},
    {"3-4-1-2", "3412", "_3412", 3, 4, 3,
     {{{10, 6}, {4, 7}, {16, 7}, {7, 13}, {13, 13}, {1, 15}, {19, 15}, {10, 18}, {7, 23}, {13, 23}}}},
    {"3-4-2-1", "3421", "_3421", 3, 4, 3,
     {{{10, 6}, {4, 7}, {16, 7}, {7, 13}, {13, 13}, {1, 15}, {19, 15}, {5, 20}, {15, 20}, {10, 23}}}},
    {"4-5-1", "451", "_451", 4, 5, 1,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {10, 12}, {6, 14}, {14, 14}, {1, 16}, {19, 16}, {10, 23}}}},
    {"4-4-2", "442", "_442", 4, 4, 2,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {7, 14}, {13, 14}, {1, 16}, {19, 16}, {7, 22}, {13, 22}}}},
    {"4-4D-2", "442D", "_442D", 4, 4, 2,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {10, 11}, {10, 17}, {5, 15}, {15, 15}, {7, 23}, {13, 23}}}},
    {"4-2-4", "424", "_424", 4, 2, 4,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {7, 14}, {13, 14}, {1, 21}, {19, 21}, {7, 22}, {13, 22}}}},
    {"4-3-3", "433", "_433", 4, 3, 3,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {10, 12}, {6, 16}, {14, 16}, {2, 19}, {18, 19}, {10, 23}}}},
    {"4-2-3-1", "4231", "_4231", 4, 5, 1,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {7, 13}, {13, 13}, {10, 17}, {3, 19}, {17, 19}, {10, 23}}}},
    {"4-3-2-1", "4321", "_4321", 4, 5, 1,
     {{{7, 6}, {13, 6}, {1, 9}, {19, 9}, {10, 11}, {4, 13}, {16, 13}, {7, 17}, {13, 17}, {10, 23}}}},
    {"4-4-1-1", "4411", "_4411", 4, 5, 1,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {7, 13}, {13, 13}, {1, 15}, {19, 15}, {10, 16}, {10, 23}}}},
    {"4-1-4-1", "4141", "_4141", 4, 5, 1,
     {{{7, 6}, {13, 6}, {1, 8}, {19, 8}, {10, 11}, {1, 16}, {7, 16}, {13, 16}, {19, 16}, {10, 22}}}},
    {"5-3-2", "532", "_532", 5, 3, 2,
     {{{10, 6}, {5, 6}, {15, 6}, {1, 7}, {19, 7}, {10, 13}, {5, 14}, {15, 14}, {7, 21}, {13, 21}}}},
    {"5-4-1", "541", "_541", 5, 4, 1,
     {{{10, 6}, {5, 6}, {15, 6}, {1, 7}, {19, 7}, {8, 13}, {12, 13}, {4, 15}, {16, 15}, {10, 22}}}},
}};

const PitchCoord kKeeperPoint{10, 0};
const PitchCoord kUnknownPoint{5, 0};

// The enum value is the table index, so reordering either one alone would hand out the wrong
// formation. The IsValid check keeps Count and negative ids from indexing outside the array.
const FormationRow* Row(FormationID form)
{
    return FormationManager::IsValid(form) ? &kFormations[static_cast<size_t>(form)] : nullptr;
}

// Starts from the table point each time, so a pressing shift and a mentality shift never add up.
// Table rows run from 6 to 23 and shifts from -1 to 2, so a known formation's outfield slots stay
// between 5 and 25, clear of the keeper's row 0.
PitchCoord Shifted(FormationID form, int posNum, int dy)
{
    PitchCoord point = FormationManager::GetPositionOrigin(form, posNum);
    if (posNum != 0) point.y += dy;
    return point;
}

}  // namespace

PitchCoord FormationManager::GetPositionOrigin(FormationID form, int posNum)
{
    if (posNum == 0) return kKeeperPoint;
    const FormationRow* row = Row(form);
    if (row == nullptr || posNum < 1 || posNum >= SlotCount) return kUnknownPoint;
    return row->slots[static_cast<size_t>(posNum - 1)];
}

PitchCoord FormationManager::GetPositionOrigin(FormationID form, int posNum, DefensiveTactic defStrat)
{
    // In 4-4-2, slot 5 at (7,14) moves to (7,16) under HighPressing, enough for
    // GetPosForPitchCoord to read it as CAM instead of CM.
    const int dy = defStrat == DefensiveTactic::HighPressing ? 2 : defStrat == DefensiveTactic::DropOff ? -1 : 0;
    return Shifted(form, posNum, dy);
}

PitchCoord FormationManager::GetPositionOrigin(FormationID form, int posNum, Mentality ment)
{
    const int dy = ment == Mentality::Attacking ? 1 : ment == Mentality::Cautious ? -1 : 0;
    return Shifted(form, posNum, dy);
}

int FormationManager::GetDefenderCount(FormationID form)
{
    const FormationRow* row = Row(form);
    return row ? row->defenders : 0;
}

int FormationManager::GetMidfielderCount(FormationID form)
{
    const FormationRow* row = Row(form);
    return row ? row->midfielders : 0;
}

int FormationManager::GetForwardCount(FormationID form)
{
    const FormationRow* row = Row(form);
    return row ? row->forwards : 0;
}

PlayingPosition FormationManager::GetRoleForPos(FormationID form, int posID)
{
    if (posID == 0) return PlayingPosition::GK;
    // Uses the unshifted table point, so tactics do not change the answer: slot 8 of 4-3-3 at
    // (2,19) is on the flank and beyond row 17, hence WF.
    return GetPosForPitchCoord(GetPositionOrigin(form, posID));
}

PlayerRole FormationManager::GetRoleForPitchCoord(PitchCoord coord)
{
    if (coord.y == 0) return PlayerRole::GoalKeeper;
    if (coord.y < 10) return PlayerRole::Defender;
    if (coord.y < 16) return PlayerRole::Midfielder;
    // Row 21 and up must be tested before the column, or central strikers would fall to
    // Midfielder. Rows 16 to 20 then depend on the column: (10,19) is Midfielder, while (2,19) is
    // Forward.
    if (coord.y >= 21) return PlayerRole::Forward;
    if (IsCentral(coord)) return PlayerRole::Midfielder;
    return coord.y >= 18 ? PlayerRole::Forward : PlayerRole::Midfielder;
}

std::string FormationManager::GetFormationString(FormationID form)
{
    const FormationRow* row = Row(form);
    return row ? row->text : std::string();
}

FormationID FormationManager::GetFormationFromString(const std::string& text)
{
    // The match is exact on the dashless form, so GetFormationString's "4-4-2" does not come back
    // as _442 but falls to _433.
    for (int i = 0; i < kFormationCount; ++i)
        if (text == kFormations[static_cast<size_t>(i)].shortText) return static_cast<FormationID>(i);
    return FormationID::_433;
}

std::string FormationManager::GetFormationName(FormationID form)
{
    const FormationRow* row = Row(form);
    return row ? row->name : std::to_string(static_cast<int32_t>(form));
}

std::vector<std::vector<int32_t>> FormationManager::GenerateCoverageGrid(FormationID /*form*/)
{
    return std::vector<std::vector<int32_t>>(3, std::vector<int32_t>(29, 0));
}

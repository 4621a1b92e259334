#pragma once

#include <cstdint>
#include <vector>

// Past-winner rows that the game's own texts tell, so both the built-in table and the seed
// world's history must keep them exactly (-1: no winner that season).
struct KnownWinnerRow {
    const char* compID;
    std::vector<int32_t> winners;
};

inline const std::vector<KnownWinnerRow>& KnownWinnerRows()
{
    static const std::vector<KnownWinnerRow> rows = {
        {"COPA_1", {279, 303, 169, -1, 310, 303, 259, 114, 201, 533, 119, -1, 146, 119, 182, -1}},
        {"A_1", {169, 311, 169}},
        {"P_2", {450, 460, 455, -1}},
        {"T_2", {464, 305, 458, 440, 306, 791}},
        {"B_2", {280, 745, 329, 574, 852, -1}},
        {"M_2", {609, 294, 710, -1, 802, -1}},
        {"SC2", {185, 203, 52, 108, 478, 601, 185}},
        {"SC3", {52, 585, 274, 115, 529, 660, 210}},
    };
    return rows;
}

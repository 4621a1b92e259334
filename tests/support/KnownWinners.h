/*
 * Supplies two tables of expected past-winner data, one summarising each list by its size and
 * gaps, the other spelling out some lists value by value. They are joined by compID: each
 * spelled-out row also has a summary entry, so a change to one must be carried to the other. Both
 * are built on first call and then shared read-only.
 */
#pragma once

#include <cstdint>
#include <vector>

// Size and seasons without a winner (-1) of every built-in list, in the order the history is filled.
struct KnownWinnerList {
    const char* compID;
    int entries;
    // Counts the last season too when that one is empty, so lastHasNoWinner being true requires at
    // least 1 here.
    int noWinner;
    bool lastHasNoWinner;
};

inline const std::vector<KnownWinnerList>& KnownWinnerLists()
{
    // COPA_1 shows the agreement: its row below has 16 values, three of them -1 including the
    // last, hence 16, 3, true.
    static const std::vector<KnownWinnerList> lists = {
        {"E_1", 28, 0, false},   {"E_2", 28, 0, false},   {"E_3", 28, 0, false},   {"E_4", 28, 1, false},
        {"E_5", 18, 0, false},   {"E_6", 16, 0, false},   {"E_7", 16, 0, false},   {"E_1C", 127, 0, false},
        {"E_C2", 60, 0, false},  {"E_C3", 22, 1, true},   {"E_C4", 14, 1, true},   {"SC1", 22, 0, false},
        {"SC2", 7, 0, false},    {"SC3", 7, 0, false},    {"SC1C", 75, 1, true},   {"S_1", 79, 0, false},
        {"S_2", 11, 0, false},   {"S_1C", 82, 1, true},   {"F_1", 73, 0, false},   {"F_2", 27, 0, false},
        {"F_3", 11, 0, false},   {"F_1C", 20, 0, false},  {"I_1", 75, 0, false},   {"I_2", 33, 0, false},
        {"I_1C", 62, 0, false},  {"N_1", 64, 1, false},   {"N_1C", 66, 3, true},   {"P_1", 21, 0, false},
        {"P_2", 4, 1, true},     {"P_1C", 19, 0, false},  {"T_1", 62, 0, false},   {"T_2", 6, 0, false},
        {"T_1C", 21, 0, false},  {"R_1", 28, 1, false},   {"R_1C", 28, 0, false},  {"A_1", 3, 0, false},
        {"A_2", 16, 2, true},    {"A_1C", 9, 1, true},    {"B_1", 50, 1, true},    {"B_2", 6, 1, true},
        {"B_1C", 32, 3, true},   {"M_1", 23, 0, false},   {"M_2", 6, 2, true},     {"M_1C", 14, 1, true},
        {"UEFA_1", 66, 1, true}, {"UEFA_2", 49, 1, true}, {"COPA_1", 16, 3, true},
    };
    return lists;
}

// Past-winner rows that the game's own texts tell, so both the built-in table and the seed
// world's history must keep them exactly (-1: no winner that season).
struct KnownWinnerRow {
    const char* compID;
    // Position stands for the season, so repeats and -1 gaps must stay in place.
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

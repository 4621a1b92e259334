/*
 * Holds the fixed tables of countries, leagues, cups and cup rounds, and answers lookups in them
 * by country and tier or by id. The tables refer to one another by id strings: a round row names
 * its cup and the leagues kept free on its dates, so an id that is renamed must change in each
 * table that repeats it. Each table is built on its first use and stays unchanged afterwards, so
 * callers need no set-up call and the lookups can return pointers straight into it. The lookups
 * are linear scans that give null when nothing matches.
 */
#include "competitions/BuiltInCompetitions.h"

namespace {

using PlayoffType = League::PlayoffType;
using RoundType = CupData::RoundType;
using RankPref = CupData::RankPref;

// Days count from Sunday as 0, the numbering of tm_wday in the C library, so Saturday is 6. Monday
// and Friday have no constant and no round below uses them; a round moved there would need 1 or 5.
constexpr int32_t Sun = 0;
constexpr int32_t Tue = 2;
constexpr int32_t Wed = 3;
constexpr int32_t Thu = 4;
constexpr int32_t Sat = 6;

} // namespace

// Each of these fourteen countries has at least one league and one cup in the tables below. A new
// country needs rows there too, or LeagueCount and CupCount give 0 for it. The order differs from
// that of the tables, which begin Argentina, Brazil, England, so an index into this list says
// nothing about a row's position there.
const std::vector<Country>& BuiltInCompetitions::Countries()
{
    // A function-local static is initialised when control first passes here, once even if several
    // threads arrive together, so it is ready even for callers that run while other globals are
    // still being constructed. A vector at namespace level would give no such guarantee across
    // source files. The three tables below rely on the same rule.
    static const std::vector<Country> countries = {
        Country::Argentina, Country::Brazil, Country::Mexico,  Country::US,          Country::Russia,
        Country::Turkey,    Country::England, Country::France, Country::Germany,     Country::Italy,
        Country::Netherlands, Country::Portugal, Country::Scotland, Country::Spain,
    };
    return countries;
}

// The leagues are grouped by country, with tiers running from 1 without a gap in each group. The
// id is the key, since display names repeat: "Prem League" is both E_1 and R_1. A play-off id,
// where given, is the league's id with _P added, such as E_2_P. The bottom flag marks a country's
// deepest league; England has it twice, on E_6 and E_7, which also carry the split flag. Those two
// still hold different tiers, which keeps the pair of country and tier unique. Club counts are
// even throughout.
const std::vector<BuiltInCompetitions::LeagueRow>& BuiltInCompetitions::LeagueRows()
{
    // id, name, short name, country, tier, clubs, relegated, promoted, play-off id, play-off kind, bottom, split
    static const std::vector<LeagueRow> rows = {
        {"A_1", "Primera Division", "PLge", Country::Argentina, 1, 24, 2, 0, "", PlayoffType::None, false, false},
        {"A_2", "Primeria B", "PriB", Country::Argentina, 2, 28, 2, 2, "", PlayoffType::None, true, false},
        {"B_1", "Liga A", "LgA", Country::Brazil, 1, 20, 4, 0, "", PlayoffType::None, false, false},
        {"B_2", "Liga B", "LgB", Country::Brazil, 2, 20, 2, 4, "", PlayoffType::None, true, false},
        {"E_1", "Prem League", "Prem", Country::England, 1, 20, 3, 0, "", PlayoffType::None, false, false},
        {"E_2", "Championship", "Champ", Country::England, 2, 24, 3, 2, "E_2_P", PlayoffType::Standard, false, false},
        {"E_3", "League One", "Lge1", Country::England, 3, 24, 4, 2, "E_3_P", PlayoffType::Standard, false, false},
        {"E_4", "League Two", "Lge2", Country::England, 4, 24, 2, 3, "E_4_P", PlayoffType::Standard, false, false},
        {"E_5", "National Lge", "NLge", Country::England, 5, 24, 4, 1, "E_5_P", PlayoffType::Standard, false, false},
        {"E_6", "National North", "NLgeN", Country::England, 6, 22, 2, 1, "E_6_P", PlayoffType::Standard, true, true},
        {"E_7", "National South", "NLgeS", Country::England, 7, 22, 2, 1, "E_7_P", PlayoffType::Standard, true, true},
        {"F_1", "Ligue 1", "Lig1", Country::France, 1, 20, 3, 0, "", PlayoffType::None, false, false},
        {"F_2", "Ligue 2", "Lig2", Country::France, 2, 20, 3, 2, "F_2_P", PlayoffType::Standard, false, false},
        {"F_3", "Ligue 3", "Lig3", Country::France, 3, 18, 4, 2, "F_3_P", PlayoffType::Standard, true, false},
        {"G_1", "Liga 1", "Lig1", Country::Germany, 1, 18, 2, 0, "G_1_P", PlayoffType::OneDownOneUp, false, false},
        {"G_2", "Liga 2", "Lig2", Country::Germany, 2, 18, 2, 2, "G_2_P", PlayoffType::OneUpAndOneDown, false, false},
        {"G_3", "Liga 3", "Lig3", Country::Germany, 3, 20, 2, 2, "G_3_P", PlayoffType::OneUpAndOneDown, true, false},
        {"I_1", "Lega A", "LgA", Country::Italy, 1, 20, 3, 0, "", PlayoffType::None, false, false},
        {"I_2", "Lega B", "LgB", Country::Italy, 2, 20, 3, 2, "I_2_P", PlayoffType::Standard, false, false},
        {"I_3", "Lega C", "LgC", Country::Italy, 3, 22, 3, 2, "I_3_P", PlayoffType::Standard, true, false},
        {"M_1", "Liga MX", "Liga", Country::Mexico, 1, 18, 3, 0, "", PlayoffType::None, false, false},
        {"M_2", "Ascenso MX", "Asce", Country::Mexico, 2, 16, 2, 2, "M_2_P", PlayoffType::Standard, true, false},
        {"N_1", "Eredivisie", "Ered", Country::Netherlands, 1, 18, 3, 0, "", PlayoffType::None, false, false},
        {"N_2", "Eerste Divisie", "Eers", Country::Netherlands, 2, 18, 3, 2, "N_2_P", PlayoffType::Standard, true, false},
        {"P_1", "Primeira Liga", "Prim", Country::Portugal, 1, 18, 2, 0, "", PlayoffType::None, false, false},
        {"P_2", "Liga Pro", "LPro", Country::Portugal, 2, 18, 1, 1, "P_2_P", PlayoffType::Standard, true, false},
        {"R_1", "Prem League", "Prem", Country::Russia, 1, 16, 2, 0, "R_1_P", PlayoffType::OneDownOneUp, false, false},
        {"R_2", "National League", "NatL", Country::Russia, 2, 18, 0, 2, "", PlayoffType::OneUpOneDown, true, false},
        {"SC1", "Scottish Prem", "SPrem", Country::Scotland, 1, 12, 2, 0, "", PlayoffType::None, false, false},
        {"SC2", "Championship", "SChamp", Country::Scotland, 2, 10, 2, 1, "SC2_P", PlayoffType::Standard, false, false},
        {"SC3", "Lge One", "SLge1", Country::Scotland, 3, 10, 0, 1, "SC3_P", PlayoffType::Standard, true, false},
        {"S_1", "Liga 1", "Lg1", Country::Spain, 1, 20, 3, 0, "", PlayoffType::None, false, false},
        {"S_2", "Liga 2", "Lg2", Country::Spain, 2, 22, 4, 2, "S_2_P", PlayoffType::Standard, false, false},
        {"S_3", "Liga 3", "Lg3", Country::Spain, 3, 22, 4, 3, "S_3_P", PlayoffType::Standard, true, false},
        {"T_1", "Super lig", "SLig", Country::Turkey, 1, 18, 3, 0, "", PlayoffType::None, false, false},
        {"T_2", "Lig 1", "Lig1", Country::Turkey, 2, 18, 3, 2, "T_2_P", PlayoffType::Standard, true, false},
        {"U_1", "Major League", "MajL", Country::US, 1, 16, 3, 0, "", PlayoffType::None, false, false},
        {"U_2", "League 1", "Lge1", Country::US, 2, 16, 2, 2, "U_2_P", PlayoffType::Standard, true, false},
    };
    // Relegation and promotion numbers balance between neighbouring tiers, so changing one means
    // changing the other. The clubs leaving a tier equal the automatic promotions of the tier
    // below, plus one where that lower league has a Standard play-off: E_1 loses 3 and E_2 sends 2
    // + 1. E_5 loses 4, which E_6 and E_7 meet together with 1 + 1 each. Without a Standard
    // play-off the numbers match directly: G_1 loses 2 and G_2 sends 2, B_1 loses 4 and B_2 sends
    // 4.
    return rows;
}

// The cups follow the same country order as the leagues. The tier ranks a country's cups and does
// not refer to a league tier: England has cups 1 to 4, while the other countries have one cup
// each, with tier 1. Cup ids have four characters and league ids three, so the two kinds stay
// distinct even where one begins like the other, as A_1C and A_1 do.
const std::vector<BuiltInCompetitions::CupRow>& BuiltInCompetitions::CupRows()
{
    static const std::vector<CupRow> rows = {
        {"A_1C", "Copa Argentina", "Copa", Country::Argentina, 1},
        {"B_1C", "Copa Do Brazil", "Copa", Country::Brazil, 1},
        {"E_1C", "FA Cup", "FAC", Country::England, 1},
        {"E_C2", "League Cup", "LgeCup", Country::England, 2},
        {"E_C3", "League Trophy", "LgeT", Country::England, 3},
        {"E_C4", "Non League Trophy", "NLT", Country::England, 4},
        {"F_1C", "Coupe De Fra", "Coupe", Country::France, 1},
        {"G_1C", "German Cup", "GCup", Country::Germany, 1},
        {"I_1C", "Coppa Italia", "Coppa", Country::Italy, 1},
        {"M_1C", "Copa MX", "Copa MX", Country::Mexico, 1},
        {"N_1C", "Dutch Cup", "DCup", Country::Netherlands, 1},
        {"P_1C", "Taca de Portugal", "Taca", Country::Portugal, 1},
        {"R_1C", "Russian Cup", "RCup", Country::Russia, 1},
        {"SC1C", "Scottish Cup", "SCup", Country::Scotland, 1},
        {"S_1C", "Copa Del Rey", "Copa", Country::Spain, 1},
        {"T_1C", "Turkish Cup", "Cup", Country::Turkey, 1},
        {"U_1C", "National Cup", "Cup", Country::US, 1},
    };
    // A cup row does not hold its rounds; they are tied to it by the cup id in RoundRows. A cup
    // added here therefore needs its own rows in that table, numbered from 1 and ending in a round
    // of one tie, as the others are.
    return rows;
}

// Rounds are grouped by cup and numbered from 1 without a gap, and their weeks rise with the
// number. The rule to keep is that twice the ties equals the previous round's ties, which supply
// the winners, plus the new entrants. In A_1C round 1 has 26 + 2 = 28 clubs for 14 ties, round 2
// has 14 winners + 2 = 16 clubs for 8 ties, and round 3 has 8 + 24 = 32 clubs for 16 ties. After
// that the ties halve down to 1. Changing an entrant count alone breaks this chain.
const std::vector<BuiltInCompetitions::RoundRow>& BuiltInCompetitions::RoundRows()
{
    // cup, round, name, kind, (week, day) per leg, ties, leagues kept free, entrants (count, tier, preference)
    static const std::vector<RoundRow> rows = {
        {"A_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{18, Sat}}, 14, {"A_2"}, {{26, 2, RankPref::Bottom}, {2, 3, RankPref::Top}}},
        {"A_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{22, Sat}}, 8, {"A_2"}, {{2, 2, RankPref::Top}}},
        {"A_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"A_2", "A_1"}, {{24, 1, RankPref::Top}}},
        {"A_1C", 4, "Round 4", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"A_2", "A_1"}, {}},
        {"A_1C", 5, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"A_2", "A_1"}, {}},
        {"A_1C", 6, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"A_2", "A_1"}, {}},
        {"A_1C", 7, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"A_2", "A_1"}, {}},
        {"B_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 12, {"B_2"}, {{4, 3, RankPref::Top}, {20, 2, RankPref::Top}}},
        {"B_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"B_2", "B_1"}, {{20, 1, RankPref::Top}}},
        {"B_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"B_2", "B_1"}, {}},
        {"B_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"B_2", "B_1"}, {}},
        {"B_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"B_2", "B_1"}, {}},
        {"B_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"B_2", "B_1"}, {}},
        {"E_1C", 1, "Qualifying Round 1", RoundType::ReplayOnDraw, {{10, Sat}}, 8, {"E_7", "E_6"}, {{6, 6, RankPref::Bottom}, {6, 7, RankPref::Bottom}, {4, 8, RankPref::Top}}},
        {"E_1C", 2, "Qualifying Round 2", RoundType::ReplayOnDraw, {{14, Sat}}, 32, {"E_7", "E_6", "E_5"}, {{24, 5, RankPref::Top}, {16, 6, RankPref::Top}, {16, 7, RankPref::Top}}},
        {"E_1C", 3, "Round 1", RoundType::ReplayOnDraw, {{18, Sat}}, 40, {"E_7", "E_6", "E_5", "E_4", "E_3"}, {{24, 3, RankPref::Top}, {24, 4, RankPref::Top}}},
        {"E_1C", 4, "Round 2", RoundType::ReplayOnDraw, {{22, Sat}}, 20, {"E_7", "E_6", "E_5", "E_4", "E_3"}, {}},
        {"E_1C", 5, "Round 3", RoundType::ReplayOnDraw, {{27, Sat}}, 32, {"E_5", "E_4", "E_3", "E_2", "E_1"}, {{24, 2, RankPref::Top}, {20, 1, RankPref::Top}}},
        {"E_1C", 6, "Round 4", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"E_5", "E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_1C", 7, "Round 5", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"E_5", "E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_1C", 8, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"E_5", "E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_1C", 9, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"E_5", "E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_1C", 10, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"E_5", "E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_C2", 1, "Round 1", RoundType::OneLeg, {{6, Tue}}, 36, {"E_4", "E_3", "E_2"}, {{24, 4, RankPref::Top}, {24, 3, RankPref::Top}, {24, 2, RankPref::Top}}},
        {"E_C2", 2, "Round 2", RoundType::OneLeg, {{8, Tue}}, 24, {"E_4", "E_3", "E_2", "E_1"}, {{12, 1, RankPref::Bottom}}},
        {"E_C2", 3, "Round 3", RoundType::OneLeg, {{12, Tue}}, 16, {"E_4", "E_3", "E_2", "E_1"}, {{8, 1, RankPref::Top}}},
        {"E_C2", 4, "Round 4", RoundType::OneLeg, {{17, Tue}}, 8, {"E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_C2", 5, "Quarter Final", RoundType::OneLeg, {{22, Tue}}, 4, {"E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_C2", 6, "Semi Final", RoundType::TwoLeg, {{27, Tue}, {30, Wed}}, 2, {"E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_C2", 7, "Final", RoundType::OneLeg, {{34, Sun}}, 1, {"E_4", "E_3", "E_2", "E_1"}, {}},
        {"E_C3", 1, "Round 1", RoundType::OneLeg, {{9, Tue}}, 16, {"E_4", "E_3"}, {{8, 3, RankPref::Bottom}, {24, 4, RankPref::Top}}},
        {"E_C3", 2, "Round 2", RoundType::OneLeg, {{14, Tue}}, 16, {"E_4", "E_3"}, {{16, 3, RankPref::Top}}},
        {"E_C3", 3, "Round 3", RoundType::OneLeg, {{20, Tue}}, 8, {"E_4", "E_3"}, {}},
        {"E_C3", 4, "Quarter Final", RoundType::OneLeg, {{24, Tue}}, 4, {"E_4", "E_3"}, {}},
        {"E_C3", 5, "Semi Final", RoundType::TwoLeg, {{29, Tue}, {31, Thu}}, 2, {"E_4", "E_3"}, {}},
        {"E_C3", 6, "Final", RoundType::OneLeg, {{39, Sun}}, 1, {"E_4", "E_3"}, {}},
        {"E_C4", 1, "Qualifying Round 1", RoundType::OneLeg, {{6, Tue}}, 16, {"E_7", "E_6"}, {{4, 8, RankPref::Top}, {14, 7, RankPref::Top}, {14, 6, RankPref::Top}}},
        {"E_C4", 2, "Qualifying Round 2", RoundType::OneLeg, {{8, Tue}}, 16, {"E_7", "E_6"}, {{8, 7, RankPref::Bottom}, {8, 6, RankPref::Bottom}}},
        {"E_C4", 3, "Qualifying Round 3", RoundType::OneLeg, {{12, Tue}}, 8, {"E_7", "E_6", "E_5"}, {}},
        {"E_C4", 4, "Round 1", RoundType::OneLeg, {{16, Tue}}, 16, {"E_7", "E_6", "E_5"}, {{24, 5, RankPref::Top}}},
        {"E_C4", 5, "Round 2", RoundType::OneLeg, {{32, Tue}}, 8, {"E_7", "E_6", "E_5"}, {}},
        {"E_C4", 6, "Quarter Final", RoundType::OneLeg, {{35, Tue}}, 4, {"E_7", "E_6", "E_5"}, {}},
        {"E_C4", 7, "Semi Final", RoundType::TwoLeg, {{36, Tue}, {40, Tue}}, 2, {"E_7", "E_6", "E_5"}, {}},
        {"E_C4", 8, "Final", RoundType::OneLeg, {{47, Sun}}, 1, {"E_7", "E_6", "E_5"}, {}},
        {"F_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 32, {"F_3", "F_2", "F_1"}, {{6, 4, RankPref::Top}, {18, 3, RankPref::Top}, {20, 2, RankPref::Top}, {20, 1, RankPref::Top}}},
        {"F_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"F_3", "F_2", "F_1"}, {}},
        {"F_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"F_3", "F_2", "F_1"}, {}},
        {"F_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"F_3", "F_2", "F_1"}, {}},
        {"F_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"F_3", "F_2", "F_1"}, {}},
        {"F_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"F_3", "F_2", "F_1"}, {}},
        {"G_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 32, {"G_3", "G_2", "G_1"}, {{8, 4, RankPref::Top}, {20, 3, RankPref::Top}, {18, 2, RankPref::Top}, {18, 1, RankPref::Top}}},
        {"G_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"G_3", "G_2", "G_1"}, {}},
        {"G_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"G_3", "G_2", "G_1"}, {}},
        {"G_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"G_3", "G_2", "G_1"}, {}},
        {"G_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"G_3", "G_2", "G_1"}, {}},
        {"G_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"G_3", "G_2", "G_1"}, {}},
        {"I_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 32, {"I_3", "I_2", "I_1"}, {{2, 4, RankPref::Top}, {22, 3, RankPref::Top}, {20, 2, RankPref::Top}, {20, 1, RankPref::Top}}},
        {"I_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"I_3", "I_2", "I_1"}, {}},
        {"I_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"I_3", "I_2", "I_1"}, {}},
        {"I_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"I_3", "I_2", "I_1"}, {}},
        {"I_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"I_3", "I_2", "I_1"}, {}},
        {"I_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"I_3", "I_2", "I_1"}, {}},
        {"M_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 4, {"M_2"}, {{2, 3, RankPref::Top}, {6, 2, RankPref::Bottom}}},
        {"M_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"M_2", "M_1"}, {{10, 2, RankPref::Top}, {18, 1, RankPref::Top}}},
        {"M_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"M_2", "M_1"}, {}},
        {"M_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"M_2", "M_1"}, {}},
        {"M_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"M_2", "M_1"}, {}},
        {"M_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"M_2", "M_1"}, {}},
        {"N_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 6, {"N_2"}, {{2, 3, RankPref::Top}, {10, 2, RankPref::Bottom}}},
        {"N_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"N_2", "N_1"}, {{8, 2, RankPref::Top}, {18, 1, RankPref::Top}}},
        {"N_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"N_2", "N_1"}, {}},
        {"N_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"N_2", "N_1"}, {}},
        {"N_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"N_2", "N_1"}, {}},
        {"N_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"N_2", "N_1"}, {}},
        {"P_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"P_2", "P_1"}, {{14, 2, RankPref::Top}, {18, 1, RankPref::Top}}},
        {"P_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"P_2", "P_1"}, {}},
        {"P_1C", 3, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"P_2", "P_1"}, {}},
        {"P_1C", 4, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"P_2", "P_1"}, {}},
        {"P_1C", 5, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"P_2", "P_1"}, {}},
        {"R_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"R_2", "R_1"}, {{16, 2, RankPref::Top}, {16, 1, RankPref::Top}}},
        {"R_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"R_2", "R_1"}, {}},
        {"R_1C", 3, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"R_2", "R_1"}, {}},
        {"R_1C", 4, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"R_2", "R_1"}, {}},
        {"R_1C", 5, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"R_2", "R_1"}, {}},
        {"SC1C", 1, "Round 1", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"SC3", "SC2", "SC1"}, {{10, 3, RankPref::Top}, {10, 2, RankPref::Top}, {12, 1, RankPref::Top}}},
        {"SC1C", 2, "Round 2", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"SC3", "SC2", "SC1"}, {}},
        {"SC1C", 3, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"SC3", "SC2", "SC1"}, {}},
        {"SC1C", 4, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"SC3", "SC2", "SC1"}, {}},
        {"SC1C", 5, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"SC3", "SC2", "SC1"}, {}},
        {"S_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 32, {"S_3", "S_2", "S_1"}, {{22, 3, RankPref::Top}, {22, 2, RankPref::Top}, {20, 1, RankPref::Top}}},
        {"S_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"S_3", "S_2", "S_1"}, {}},
        {"S_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"S_3", "S_2", "S_1"}, {}},
        {"S_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"S_3", "S_2", "S_1"}, {}},
        {"S_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"S_3", "S_2", "S_1"}, {}},
        {"S_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"S_3", "S_2", "S_1"}, {}},
        {"T_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{27, Sat}}, 10, {"T_2"}, {{6, 3, RankPref::Top}, {14, 2, RankPref::Bottom}}},
        {"T_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"T_2", "T_1"}, {{4, 2, RankPref::Top}, {18, 1, RankPref::Top}}},
        {"T_1C", 3, "Round 3", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"T_2", "T_1"}, {}},
        {"T_1C", 4, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"T_2", "T_1"}, {}},
        {"T_1C", 5, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"T_2", "T_1"}, {}},
        {"T_1C", 6, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"T_2", "T_1"}, {}},
        {"U_1C", 1, "Round 1", RoundType::ReplayOnDraw, {{30, Sat}}, 16, {"U_2", "U_1"}, {{16, 2, RankPref::Top}, {16, 1, RankPref::Top}}},
        {"U_1C", 2, "Round 2", RoundType::ReplayOnDraw, {{33, Sat}}, 8, {"U_2", "U_1"}, {}},
        {"U_1C", 3, "Quarter Final", RoundType::ReplayOnDraw, {{36, Sat}}, 4, {"U_2", "U_1"}, {}},
        {"U_1C", 4, "Semi Final", RoundType::OneLeg, {{42, Sat}}, 2, {"U_2", "U_1"}, {}},
        {"U_1C", 5, "Final", RoundType::OneLeg, {{46, Sat}}, 1, {"U_2", "U_1"}, {}},
    };
    // A league entering in two rounds is split by preference so that the counts add up to its
    // size: E_1C takes the bottom 6 of tier 6 in round 1 and the top 16 in round 2, together 22.
    // P_1C takes the top 14 of 18, leaving four out. Entrants may name a tier below the last
    // league row, such as England's tier 8. TwoLeg rounds carry two dates, the others one. English
    // cups sharing a day list different leagues: on Tuesday of week 6, E_C2 names E_4 to E_2 and
    // E_C4 names E_7 and E_6.
    return rows;
}

// Because a country's tiers run from 1 without a gap, the count is also its deepest tier: England
// gives 7, and FindLeague finds a row for each tier from 1 to 7. The split pair E_6 and E_7 counts
// as two leagues. A country without rows gives 0, so a loop over its tiers does nothing.
int32_t BuiltInCompetitions::LeagueCount(Country country)
{
    int32_t count = 0;
    for (const LeagueRow& row : LeagueRows()) {
        if (row.country == country)
            ++count;
    }
    return count;
}

// England gives 4, the other countries of the table 1, and a country without a cup 0. Cup tiers
// also run from 1 up to this count, so FindCup finds a row for each number in that range.
int32_t BuiltInCompetitions::CupCount(Country country)
{
    int32_t count = 0;
    for (const CupRow& row : CupRows()) {
        if (row.country == country)
            ++count;
    }
    return count;
}

// The first row matching both values is returned. The pair is unique in the table; a second row
// with the same pair would be counted by LeagueCount but could not be reached here. The pointer
// leads into the static table, so it stays valid while the program runs and the caller must not
// delete it.
const BuiltInCompetitions::LeagueRow* BuiltInCompetitions::FindLeague(Country country, int32_t tier)
{
    for (const LeagueRow& row : LeagueRows()) {
        if (row.country == country && row.tier == tier)
            return &row;
    }
    // Reached for tier 0, for a tier past the country's last and for a country without leagues.
    // Cup entrants do name such tiers, for example tier 3 in A_1C while Argentina's leagues end at
    // 2, so a caller passing an entrant's tier has to handle null.
    return nullptr;
}

// The second argument is the cup's rank within its country, so England with 2 gives E_C2, a cup
// whose entrants come from league tiers 1 to 4. Passing a club's league tier here would pick an
// unrelated cup or none.
const BuiltInCompetitions::CupRow* BuiltInCompetitions::FindCup(Country country, int32_t cupTier)
{
    for (const CupRow& row : CupRows()) {
        if (row.country == country && row.tier == cupTier)
            return &row;
    }
    // Null is the normal answer for a cup tier above 1 outside England, and above 4 for England.
    return nullptr;
}

// A league and its play-off share one row: E_2 and E_2_P both lead to the row of E_2. A caller
// that must tell the two apart has to compare its id with the row's own id. The comparison is
// exact, including upper and lower case.
const BuiltInCompetitions::LeagueRow* BuiltInCompetitions::FindLeague(std::string_view id)
{
    // The scan below also compares against the play-off id, and a row whose play-off id is empty
    // would equal an empty argument. Without this test such a league could be returned for a
    // caller that named none.
    if (id.empty())
        return nullptr;
    for (const LeagueRow& row : LeagueRows()) {
        // No play-off id equals the id of another league, so at most one row can match and the
        // order of the rows does not matter. New ids have to keep it that way.
        if (row.id == id || row.playoffID == id)
            return &row;
    }
    return nullptr;
}

// League and play-off ids are not matched here, so E_1 gives null while E_1C gives a row. An id of
// unknown kind can be tried in both id lookups, and at most one of them finds a row.
const BuiltInCompetitions::CupRow* BuiltInCompetitions::FindCup(std::string_view id)
{
    // No cup row has an empty id, so the scan would end in null as well; this test gives the same
    // answer without it.
    if (id.empty())
        return nullptr;
    for (const CupRow& row : CupRows()) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

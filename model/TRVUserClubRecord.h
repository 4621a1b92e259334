/*
 * Keeps the match counts, honours, transfer totals and best marks of a spell as plain public
 * fields, whose initialisers already make an empty record. AddResult feeds the counts of a running
 * spell, while SetFromRecord and AddToRecord carry figures from one record to another. The record
 * is also passed on as a byte vector, through a RecordStream or to a visitor. A new field
 * therefore has to be followed through all of these, through Reset and into FixedBytes.
 */
#pragma once

#include "model/SaveVersions.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordStream;

// The record book of one spell at one club.
class TRVUserClubRecord {
public:
    int32_t _played = 0;
    int32_t _won = 0;
    int32_t _drawn = 0;
    int32_t _lost = 0;
    int32_t _goalsFor = 0;
    int32_t _goalsAgainst = 0;
    int32_t _leaguePlayed = 0;
    int32_t _points = 0;
    // Starts at -1, the value Reset also uses when the user has no club, so a record not yet tied
    // to a club is not taken for club 0.
    int32_t _clubID = -1;
    std::string _startDate;
    std::string _endDate;
    int32_t leagueTitles = 0;
    int32_t cupWins = 0;
    int32_t promotions = 0;
    int32_t relegations = 0;
    int32_t transfersInValue = 0;
    int32_t transfersOutValue = 0;
    int32_t highestAttendanceAmount = 0;
    int32_t highestAttendanceSeason = 0;
    int32_t highestAttendanceOpponent = 0;
    int32_t recordWinOpponent = 0;
    int32_t recordWinHomeScore = 0;
    int32_t recordWinAwayScore = 0;
    int32_t recordWinSeason = 0;
    int32_t recordLossOpponent = 0;
    int32_t recordLossHomeScore = 0;
    int32_t recordLossAwayScore = 0;
    int32_t recordLossSeason = 0;
    int32_t leadingScorerAvatar = 0;
    std::string leadingScorerName;
    int32_t leadingScorerGoals = 0;
    int32_t leadingScorerSeason = 0;
    int32_t mostGoalsScoredAmount = 0;
    int32_t mostGoalsScoredSeason = 0;
    int32_t leastGoalsConceededAmount = 0;
    // Starts at -1 where the other season fields start at 0. The amount cannot show by itself
    // whether anything was recorded, because 0 is both its initial value and the fewest goals a
    // season can have.
    int32_t leastGoalsConceededSeason = -1;
    int32_t mostPlayedGamesAvatar = 0;
    std::string mostPlayedGamesName;
    int32_t mostPlayedGamesAmount = 0;
    int32_t longestManagerAvatar = 0;
    std::string longestManagerName;
    int32_t longestManagerGames = 0;
    int32_t recordSigningAvatar = 0;
    std::string recordSigningName;
    int32_t recordSigningFee = 0;
    int32_t recordSaleAvatar = 0;
    std::string recordSaleName;
    int32_t recordSaleFee = 0;
    int32_t longestwinningStreak = 0;
    int32_t longestwinningStreakSeason = 0;
    int32_t longestUnbeatenStreak = 0;
    int32_t longestUnbeatenStreakSeason = 0;
    int32_t mostSuccessfulManagerAvatar = 0;
    std::string mostSuccessfulManagerName;
    float mostSuccessfulManagerPtsPerGame = 0.0f;

    // Fixed part of the record; each of its eight texts adds its UTF-8 bytes.
    static constexpr int FixedBytes = 204;

    // result 1 a win, 0 a draw, anything else a loss.
    void AddResult(int result, bool leagueGame, int goalsFor, int goalsAgainst);
    // Copies every field but the end date.
    void SetFromRecord(const TRVUserClubRecord& oldRecord);
    // Adds the match counts and the totals of another spell (career totals).
    void AddToRecord(const TRVUserClubRecord& oldRecord);
    // A new spell from today at the user's club (-1 without one): every count and record
    // starts again.
    void Reset();

    // FixedBytes can be checked against the fields: 46 int32_t values and one float, at four bytes
    // each, make 188, and the other 16 of the 204 come to two for each text. One more int32_t
    // field would raise it to 208.
    std::vector<uint8_t> Serialize() const;
    // saveVersion defaults to the current layout, so a caller reading an older save has to pass
    // that save's version.
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
    void Serialise(RecordStream& s);

    static constexpr const char* JsonTypeName = "ClubRecord";
    // Calls v once per field, in declaration order, with the field's name and a reference to it,
    // so the same list serves visitors that read values and visitors that fill them in. v must
    // accept int32_t, std::string and float. A visitor that finds values by name depends on these
    // exact spellings.
    template <class V>
    void Visit(V& v)
    {
        v("_played", _played);
        v("_won", _won);
        v("_drawn", _drawn);
        v("_lost", _lost);
        v("_goalsFor", _goalsFor);
        v("_goalsAgainst", _goalsAgainst);
        v("_leaguePlayed", _leaguePlayed);
        v("_points", _points);
        v("_clubID", _clubID);
        v("_startDate", _startDate);
        v("_endDate", _endDate);
        v("leagueTitles", leagueTitles);
        v("cupWins", cupWins);
        v("promotions", promotions);
        v("relegations", relegations);
        v("transfersInValue", transfersInValue);
        v("transfersOutValue", transfersOutValue);
        v("highestAttendanceAmount", highestAttendanceAmount);
        v("highestAttendanceSeason", highestAttendanceSeason);
        v("highestAttendanceOpponent", highestAttendanceOpponent);
        v("recordWinOpponent", recordWinOpponent);
        v("recordWinHomeScore", recordWinHomeScore);
        v("recordWinAwayScore", recordWinAwayScore);
        v("recordWinSeason", recordWinSeason);
        v("recordLossOpponent", recordLossOpponent);
        v("recordLossHomeScore", recordLossHomeScore);
        v("recordLossAwayScore", recordLossAwayScore);
        v("recordLossSeason", recordLossSeason);
        v("leadingScorerAvatar", leadingScorerAvatar);
        v("leadingScorerName", leadingScorerName);
        v("leadingScorerGoals", leadingScorerGoals);
        v("leadingScorerSeason", leadingScorerSeason);
        v("mostGoalsScoredAmount", mostGoalsScoredAmount);
        v("mostGoalsScoredSeason", mostGoalsScoredSeason);
        v("leastGoalsConceededAmount", leastGoalsConceededAmount);
        v("leastGoalsConceededSeason", leastGoalsConceededSeason);
        v("mostPlayedGamesAvatar", mostPlayedGamesAvatar);
        v("mostPlayedGamesName", mostPlayedGamesName);
        v("mostPlayedGamesAmount", mostPlayedGamesAmount);
        v("longestManagerAvatar", longestManagerAvatar);
        v("longestManagerName", longestManagerName);
        v("longestManagerGames", longestManagerGames);
        v("recordSigningAvatar", recordSigningAvatar);
        v("recordSigningName", recordSigningName);
        v("recordSigningFee", recordSigningFee);
        v("recordSaleAvatar", recordSaleAvatar);
        v("recordSaleName", recordSaleName);
        v("recordSaleFee", recordSaleFee);
        v("longestwinningStreak", longestwinningStreak);
        v("longestwinningStreakSeason", longestwinningStreakSeason);
        v("longestUnbeatenStreak", longestUnbeatenStreak);
        v("longestUnbeatenStreakSeason", longestUnbeatenStreakSeason);
        v("mostSuccessfulManagerAvatar", mostSuccessfulManagerAvatar);
        v("mostSuccessfulManagerName", mostSuccessfulManagerName);
        v("mostSuccessfulManagerPtsPerGame", mostSuccessfulManagerPtsPerGame);
    }

    // Compares every field, both dates included, and the float without tolerance. A field left out
    // of Visit would still count here, so a record rebuilt through a visitor could differ from its
    // source.
    bool operator==(const TRVUserClubRecord&) const = default;
};

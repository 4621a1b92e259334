#pragma once

#include <cstdint>
#include <string>

// A side's team statistics of its current or last match. One per match squad, reused from match
// to match; a played fixture points at the two records, which are not saved.
class MatchStats {
public:
    // Every counter to 0 for a new match, which is counted in _matchesPlayed.
    void Clear();

    // Whole per cent of the passes that got through; 0 before any pass.
    float GetPassAccuracy() const;
    // Share of the shots that were on target, 0 to 1; 0 before any shot.
    float GetShotAccuracy() const;
    int32_t GetTotalShots() const { return _shotsOnTarget + _shotsOffTarget; }

    // "matches,goals,conceded,shots,on target,off target,pass accuracy,shots a match,on target a
    // match,shot accuracy".
    std::string GetSpreadsheetOutput() const;

    int32_t _goals = 0;
    int32_t _shotsOnTarget = 0;
    int32_t _shotsOffTarget = 0;
    int32_t _successfulPasses = 0;
    int32_t _failedPasses = 0;
    int32_t _foulsMade = 0;
    int32_t _yellowCards = 0;
    int32_t _redCards = 0;
    int32_t _corners = 0;
    int32_t _attemptedChallenges = 0;
    int32_t _successfulChallenges = 0;
    float _possession = 0.0f;
    float _conceeded = 0.0f;
    int32_t _subsMade = 0;
    int32_t _matchesPlayed = 0;
};

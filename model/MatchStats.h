#pragma once

#include <cstdint>

// A team's figures of the match in progress; one per squad, reused from match to match.
struct MatchStats {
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

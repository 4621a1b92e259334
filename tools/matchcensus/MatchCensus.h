#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Seeded quick-simulated matches between two hand-built clubs (every skill 60 against 60 + gap,
// staff 60, fitness 100 before each match), the stronger at home in every other match and every
// tenth match a tie that must be decided. Each match is checked as it ends; the figures show
// whether the engine's numbers were built right (the engine is not tuned toward real football).
struct CensusOptions {
    int matches = 2000;
    int gap = 0;
    uint64_t seed = 1;
    // Both game plans chosen before each match as a prepared (watched) fixture chooses them; a
    // new squad otherwise plays the very-defensive plan it starts with.
    bool preparedPlans = false;
    // The statistical result of a fixture abroad instead of ticks.
    bool statistical = false;
    // Off, the matches are played without the event checks and hash (the benchmark's cost).
    bool watchEvents = true;
    // Moments recorded as a watched match records them (always with watchEvents).
    bool recordMoments = false;
};

struct CensusTeamFigures {
    double shots = 0, onTarget = 0, corners = 0, fouls = 0, cards = 0, reds = 0, subs = 0, passCompletion = 0;
};

struct CensusFigures {
    int matches = 0;
    double goalsPerMatch = 0;
    double homeShare = 0, drawShare = 0, awayShare = 0;
    double strongerWinShare = 0;
    int extraTimes = 0, shootouts = 0;
    // The ten commonest scores (home-away goals, shoot-outs left out), commonest first.
    std::vector<std::pair<std::string, int>> commonScores;
    // Per match: 0 the stronger side, 1 the weaker.
    CensusTeamFigures teams[2];
    double microsPerMatch = 0;
    // Shots, goals and awarded penalties the engine recorded as moments, kept or dropped.
    int moments = 0;
    // FNV-1a over every event of every match, in order.
    uint64_t eventHash = 0;
    // Checks that failed, the first few described.
    int failures = 0;
    std::vector<std::string> failureNotes;
};

CensusFigures RunMatchCensus(const CensusOptions& options);
// One line: goals per match, shares, commonest scores, the teams' figures, cost and hash.
std::string FormatCensusLine(const CensusOptions& options, const CensusFigures& figures);

#pragma once

#include <cstdint>
#include <vector>

class RecordStream;

// A player's statistics of the current season, written inside the player record.
class PlayerSeasonStats {
public:
    static constexpr int RecordSize = 23;

    std::vector<uint8_t> Serialize() const;
    void Serialise(RecordStream& s);

    bool operator==(const PlayerSeasonStats&) const = default;

    uint8_t _matchesPlayed = 0;
    uint16_t _assists = 0;
    uint16_t _successfulPasses = 0;
    uint16_t _failedPasses = 0;
    uint16_t _shots = 0;
    uint16_t _leagueGoals = 0;
    // Goals in every competition other than the league.
    uint16_t _nlGoals = 0;
    uint16_t _yellowCards = 0;
    uint16_t _redCards = 0;
    uint8_t _matchesAvailableForSelection = 0;
    // Matches entered as a substitute.
    int16_t _subbedOn = 0;
    uint16_t _fouls = 0;
    // Star-player awards.
    uint8_t _starPlayer = 0;
};

#pragma once

#include <cstdint>
#include <string>

#include "competitions/FixtureType.h"

class Club;

// One match of any competition. The clubs are linked by id in the file and by pointer after loading.
class Fixture {
public:
    Fixture() = default;

    // Not played or level on score and penalties: none.
    Club* GetWinner() const;
    Club* GetLoser() const;
    bool WentToPenalties() const;

    std::string _compID;
    int32_t _gameID = 0;
    std::string _dateString;
    uint8_t _round = 1;
    int32_t _replay = -1;
    bool _played = false;
    uint8_t _homeScore = 0;
    uint8_t _awayScore = 0;
    uint8_t _homePenalties = 0;
    uint8_t _awayPenalties = 0;
    int32_t _homeTeamID = 0;
    int32_t _awayTeamID = 0;
    FixtureType _fixtureType = FixtureType::Friendly;
    Club* _homeTeam = nullptr;
    Club* _awayTeam = nullptr;
};

#pragma once

#include "host/core/Event.h"

#include <cstdint>
#include <string>
#include <vector>

class Player;

// What happened to the world's players in each season of a headless run: injuries and
// retirements, the turnover's retirements counted with the season that ends there.
class SeasonPeople {
public:
    struct Season {
        int32_t season = 0;
        int64_t injuries = 0;
        int64_t retirements = 0;
        std::string Line() const;
    };

    // Counts from the season of the current game date on.
    SeasonPeople();
    ~SeasonPeople();
    SeasonPeople(const SeasonPeople&) = delete;
    SeasonPeople& operator=(const SeasonPeople&) = delete;

    // The season's turnover has run: its counts are closed and the next season's begin.
    void CloseSeason();
    // The counts so far, the season in progress included.
    std::vector<Season> Seasons() const;

private:
    Season m_current;
    std::vector<Season> m_closed;
    host::Event<const Player&>::Token m_injured = 0;
    host::Event<const Player&>::Token m_retired = 0;
};

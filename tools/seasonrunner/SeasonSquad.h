#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"

#include <cstdint>
#include <string>
#include <vector>

class Player;

// What the squad rules did in each season of a headless run, and the world's squads checked on
// 1 May and 7 June: every player in one place, loans booked on both sides, sizes and values sound.
class SeasonSquad {
public:
    struct Season {
        int32_t season = 0;
        // Squad sizes of the clubs that played a match; the smallest squads of those that did not.
        int minSize = 0;
        int medianSize = 0;
        int maxSize = 0;
        std::vector<int> idleSmallest;
        int64_t signings = 0;
        int64_t releases = 0;
        int64_t retirements = 0;
        // Players out on loan on 1 May.
        int64_t loansOut = 0;
        double meanWeeklyWage = 0.0;
        std::string Line() const;
    };

    // Counts from the season of the current game date on.
    SeasonSquad();
    ~SeasonSquad();
    SeasonSquad(const SeasonSquad&) = delete;
    SeasonSquad& operator=(const SeasonSquad&) = delete;

    // The date has moved on: the world is checked on 1 May and 7 June, the season's sizes taken on
    // 7 June before the turnover.
    void DateChanged(const host::Date& date);
    // The season's turnover has run: its counts are closed and the next season's begin.
    void CloseSeason();
    std::vector<Season> Seasons() const;
    const std::vector<std::string>& Faults() const { return m_faults; }
    // The days the world was checked on, in order.
    const std::vector<host::Date>& CheckDates() const { return m_checkDates; }

    // The faults of the world's squads, each named; with matchSquads the clubs that played a match
    // must also field 18 players and a goalkeeper.
    static std::vector<std::string> CheckWorld(bool matchSquads);

private:
    void TakeSizes();
    // The season in progress with its counts so far.
    Season Current() const;
    Season m_current;
    int64_t m_signingsAtStart = 0;
    int64_t m_releasesAtStart = 0;
    std::vector<Season> m_closed;
    std::vector<std::string> m_faults;
    std::vector<host::Date> m_checkDates;
    host::Event<const Player&>::Token m_retired = 0;
};

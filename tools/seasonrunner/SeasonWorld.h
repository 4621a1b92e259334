#pragma once

#include "SeasonMarket.h"

#include "host/core/Log.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The world at each season's end in a headless run: the user's club, the league clubs' squads,
// posts and finances, the free-agent pool, the season's results, and every distinct warning and
// error line logged during it.
class SeasonWorld {
public:
    static constexpr int kPosts = 8;
    static constexpr int kHealthLevels = 5;
    struct Season {
        int32_t season = 0;
        int32_t userClub = -1;
        int minSquad = 0;
        double meanSquad = 0.0;
        int clubsUnder18 = 0;
        // League clubs whose post (manager to sports scientist) a caretaker holds or nobody does.
        std::array<int, kPosts> vacantPosts{};
        // League clubs by financial health 1 to 5.
        std::array<int, kHealthLevels> health{};
        int64_t freeAgents = 0;
        // Counted as the market lines count them, over the season's two windows.
        int64_t transfers = 0;
        int64_t loans = 0;
        int64_t ticked = 0;
        int64_t statistical = 0;
        int64_t goalsTicked = 0;
        int64_t goalsStatistical = 0;
        int64_t homeWins = 0;
        int64_t draws = 0;
        int64_t awayWins = 0;
        // "Warning: text" and "Error: text" with their counts.
        std::map<std::string, int64_t> logLines;
        std::string Line() const;
    };

    // Tallies the log from now on; a second runner in the same process takes it over.
    SeasonWorld();
    ~SeasonWorld();
    SeasonWorld(const SeasonWorld&) = delete;
    SeasonWorld& operator=(const SeasonWorld&) = delete;

    // The season that ends today, before the turnover runs; the market's windows closed so far.
    void SeasonEnd(int32_t season, const std::vector<SeasonMarket::Window>& windows);
    const std::vector<Season>& Seasons() const { return m_seasons; }

private:
    struct Results {
        int64_t fixtures = 0;
        int64_t ticked = 0;
        int64_t goals = 0;
        int64_t goalsTicked = 0;
        int64_t homeWins = 0;
        int64_t draws = 0;
        int64_t awayWins = 0;
    };
    static Results ResultsNow();
    static void Observe(host::Log::Level level, std::string_view message);

    Results m_atStart;
    std::vector<Season> m_seasons;
};

#pragma once

#include "markets/staff/StaffTransferMarket.h"
#include "simulation/StaffController.h"

#include <cstdint>
#include <string>
#include <vector>

// What the staff rules did in each season of a headless run: the caretakers made by role, the
// managers the computer clubs sacked and the staff who retired; and any fault of the posts found
// when a season closes.
class SeasonStaff {
public:
    // What the staff market moved: hires between computer clubs and from the pool, the fees paid,
    // the user's approaches, his manager's recommendations, the board's forced hires, and the
    // money still withheld at the close beyond the open offers' fees.
    struct Market {
        int64_t hiresBetweenClubs = 0;
        int64_t hiresFromPool = 0;
        int64_t compensation = 0;
        int64_t approaches = 0;
        int64_t recommendations = 0;
        int64_t forced = 0;
        int64_t withheld = 0;
    };
    struct Season {
        int32_t season = 0;
        StaffController::Tally counts;
        Market market;
        std::string Line() const;
        std::string MarketLine() const;
    };

    // Counts from the season of the current game date on.
    SeasonStaff();
    ~SeasonStaff();
    SeasonStaff(const SeasonStaff&) = delete;
    SeasonStaff& operator=(const SeasonStaff&) = delete;
    // The season's turnover has run: its counts are closed, the posts checked.
    void CloseSeason();
    std::vector<Season> Seasons() const;
    const std::vector<std::string>& Faults() const { return m_faults; }
    // A live search for a post that has a real holder, named; else empty.
    static std::string CheckVacancies();

private:
    Season Current() const;
    void Moved(const Club* from, const Club* to, int32_t fee);
    int32_t m_season = 0;
    StaffController::Tally m_start;
    StaffMarketTally m_marketStart;
    Market m_moves;
    host::Event<Staff*, Club*, Club*, int32_t>::Token m_moved{};
    std::vector<Season> m_closed;
    std::vector<std::string> m_faults;
};

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The money of every club at each season's end, as the headless run saw it, with the checks a
// soak run makes of it.
class FinanceReport {
public:
    struct Season {
        int32_t season = 0;
        int64_t balanceP5 = 0;
        int64_t balanceMedian = 0;
        int64_t balanceP95 = 0;
        // Clubs at health 1 to 5.
        std::array<int32_t, 5> health{};
        int32_t atClamp = 0;
        // Weekly wage bills times 52 against the total wage budgets.
        int64_t wageBill = 0;
        int64_t wageBudget = 0;
        int64_t television = 0;
        int64_t gate = 0;
        // Findings: none of these should be above 0.
        int32_t nonFinite = 0;
        int32_t healthOutOfRange = 0;
        int32_t healthNotCurrent = 0;
        int32_t beyondTenThresholds = 0;
        // League clubs without a positive wage budget after the new season; -1 until it ran.
        int32_t leagueClubsWithoutWageBudget = -1;
        std::string Line() const;
    };

    // The season's last day, after its end-of-season money and before the new budgets.
    void SeasonEnd(int32_t season);
    // The day after the new season's budgets.
    void AfterNewSeason();

    const std::vector<Season>& Seasons() const { return m_seasons; }

private:
    std::vector<Season> m_seasons;
};

/*
 * Turns raw amounts from the club's books into values and words that the finance screens can show.
 */
#include "ui/club/FinanceFigures.h"

#include "host/core/Localisation.h"
#include "model/FinanceController.h"
#include "model/Utils.h"

#include <cmath>
#include <limits>

namespace FinanceFigures {

std::string ChangeText(int64_t thisSeason, int64_t lastSeason)
{
    if (lastSeason == 0) return "-";
    // Both totals become doubles before the subtraction, so it cannot overflow as integers could.
    // 200 against 300 gives -33.3, shown as "-33%".
    const double change = (static_cast<double>(thisSeason) - static_cast<double>(lastSeason)) / static_cast<double>(lastSeason) * 100.0;
    return Utils::StringFormat("{0}%", WholeUnits(change));
}

int64_t WholeUnits(double amount)
{
    if (!std::isfinite(amount)) return 0;
    // Past this a double no longer converts safely; no club's books come near it.
    constexpr double kLimit = 9.0e18;
    if (amount >= kLimit) return static_cast<int64_t>(kLimit);
    if (amount <= -kLimit) return -static_cast<int64_t>(kLimit);
    return static_cast<int64_t>(amount);
}

int32_t Clamp32(int64_t amount)
{
    if (amount > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (amount < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

std::string HealthText(const FinanceController& books)
{
    const std::string term = books.GetFinancialHealthString();
    // An empty term is returned as it is and never looked up.
    return term.empty() ? term : host::Localisation::Get(term);
}

// The year plays no part: 31 May and 8 June are closed, 9 June is open again.
bool InvestmentsClosed(const host::Date& date) { return date.Month() == 5 || (date.Month() == 6 && date.Day() < 9); }

} // namespace FinanceFigures

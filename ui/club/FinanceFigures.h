#pragma once

#include "host/core/Date.h"

class FinanceController;

#include <cstdint>
#include <string>

// The figures the finance screens derive from the club's books.
namespace FinanceFigures {

// This season's running total against last season's full one: "-" when there was nothing last
// season, else the change as a percentage of last season, cut toward zero ("-25%").
std::string ChangeText(int64_t thisSeason, int64_t lastSeason);
// A real amount cut to whole currency units; a NaN or an infinity is 0, and the rest is held to
// what a money text can show.
int64_t WholeUnits(double amount);
// Held to the range of a 32-bit amount, for the texts that show one.
int32_t Clamp32(int64_t amount);
// The club's financial health in words (nothing before the board has rated it).
std::string HealthText(const FinanceController& books);
// Outside investors are not taken from 1 May to 8 June.
bool InvestmentsClosed(const host::Date& date);

} // namespace FinanceFigures

#pragma once

#include "model/Club.h"
#include "model/World.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Money arithmetic shared by the finance rules: every sum that can pass 32 bits is formed in 64
// bits, and every fractional amount is clamped before it becomes a whole number.
namespace FinanceMoney {

constexpr int32_t kBalanceLimit = 999999999;

// Truncated towards zero and kept within 32 bits; a non-finite amount counts as 0.
inline int32_t ToMoney(double amount)
{
    if (!std::isfinite(amount)) return 0;
    if (amount >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (amount <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

inline int32_t Clamp32(int64_t amount)
{
    if (amount > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (amount < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

// A ledger field grows by amount without wrapping.
inline void Add(int32_t& field, int64_t amount) { field = Clamp32(static_cast<int64_t>(field) + amount); }

// A stored float amount; a damaged one counts as 0.
inline double Finite(float amount) { return std::isfinite(amount) ? amount : 0.0; }

inline bool IsUsersClub(const Club* club) { return club && World::MyClub() == club; }

inline int32_t Fanbase(const Club& club) { return club._fanbase > 0 ? club._fanbase : 0; }

// The financial tier as a divisor: a damaged tier below 1 counts as 1.
inline int FinancialTierDivisor(const Club& club) { return club.GetFinancialTier() < 1 ? 1 : club.GetFinancialTier(); }

} // namespace FinanceMoney

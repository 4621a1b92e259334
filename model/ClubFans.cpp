#include "model/Club.h"

#include <algorithm>
#include <cmath>

namespace {

// Big clubs gain fans slowly and lose them faster than they gain them.
double FanbaseDamping(int32_t fanbase, bool gain)
{
    if (fanbase > 4500000) return gain ? 0.2 : 0.6;
    if (fanbase > 4200000) return gain ? 0.4 : 0.6;
    if (fanbase > 3800000) return gain ? 0.6 : 0.8;
    if (fanbase > 3400000) return 0.8;
    return 1.0;
}

int32_t ClampFanbase(int64_t fanbase)
{
    return static_cast<int32_t>(std::clamp<int64_t>(fanbase, Club::minFanbase, Club::maxFanbase));
}

} // namespace

void Club::AdjustFanbase(int32_t amount)
{
    if (amount == 0) return;
    const auto damped = static_cast<int64_t>(amount * FanbaseDamping(_fanbase, amount > 0));
    _fanbase = ClampFanbase(static_cast<int64_t>(_fanbase) + damped);
}

void Club::AdjustFanbaseByPercentage(double amount, bool withDampening)
{
    const auto target = static_cast<int64_t>(std::trunc(_fanbase * amount));
    if (withDampening)
        AdjustFanbase(static_cast<int32_t>(std::clamp<int64_t>(target - _fanbase, INT32_MIN, INT32_MAX)));
    else
        _fanbase = ClampFanbase(target);
}

int32_t Club::GetFanbaseAfterNewStadium(int newTier)
{
    // A jump of several tiers (no caller makes one) grows the fans once, as one tier does.
    if (newTier <= GetStadiumTier()) return _fanbase;
    return ClampFanbase(static_cast<int64_t>(std::trunc(_fanbase * 1.05)));
}

/*
 * Awake only registers a manager. Instance picks the earliest registered one still alive and
 * searches again once the kept one is gone.
 */
#include "model/StatsChangeManager.h"

StatsChangeManager* StatsChangeManager::Instance()
{
    if (!_instance) {
        std::erase_if(s_awoken, [](const auto& ref) { return !ref; });
        if (!s_awoken.empty()) _instance = s_awoken.front();
    }
    return _instance.Get();
}

void StatsChangeManager::Awake() { s_awoken.emplace_back(this); }

host::Color StatsChangeManager::QueryStatChange(std::string_view /*statId*/, std::string_view /*recordId*/) const
{
    return _stayColor;
}

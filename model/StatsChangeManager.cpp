#include "model/StatsChangeManager.h"

StatsChangeManager::StatsChangeManager()
{
    if (_instance == nullptr) _instance = this;
}

StatsChangeManager::~StatsChangeManager()
{
    if (_instance == this) _instance = nullptr;
}

host::Color StatsChangeManager::QueryStatChange(std::string_view /*statId*/, std::string_view /*recordId*/) const
{
    return _stayColor;
}

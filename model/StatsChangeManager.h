#pragma once

#include "host/Color.h"

#include <string_view>

// The colours with which screens show a rating that rose, stayed or fell. The game keeps no
// history of changes, so every query answers with the unchanged colour.
class StatsChangeManager {
public:
    host::Color _increaseColor = host::Color::FromBytes(0x2E, 0xC4, 0x4B);
    host::Color _stayColor = host::Color::White();
    host::Color _decreaseColor = host::Color::FromBytes(0xE9, 0x00, 0x09);

    // The first manager made becomes the instance until it is destroyed.
    StatsChangeManager();
    ~StatsChangeManager();
    StatsChangeManager(const StatsChangeManager&) = delete;
    StatsChangeManager& operator=(const StatsChangeManager&) = delete;

    // The live manager, or nullptr when there is none.
    static StatsChangeManager* Instance() { return _instance; }

    host::Color QueryStatChange(std::string_view statId, std::string_view recordId) const;

private:
    static inline StatsChangeManager* _instance = nullptr;
};

#pragma once

#include "host/core/Component.h"
#include "host/core/Vector2.h"

#include <cstdint>
#include <memory>

namespace host {
class GameObject;
class Sprite;
} // namespace host

// One picture of the training ground and academy together, for one sum of their levels.
class TrainingGroundDisplay : public host::Component {
public:
    // The level sum less two, 0 to 10.
    int32_t _level = 0;

    int32_t GetLevel() const { return _level; }
};

// Keeps the training window's picture in step with the training ground's and academy's levels:
// eleven pictures, for level sums 2 to 12, each drawn by code once and kept.
class TrainingGroundDisplayController : public host::Component {
public:
    static constexpr int Pictures = 11;

    host::GameObject* _displayParent = nullptr;
    host::Vector2 _stretchMin{0, 0};
    host::Vector2 _stretchMax{0, 0};
    TrainingGroundDisplay* _current = nullptr;

    void UpdateDisplay(int training, int academy);
    // The picture for a level sum less two; none outside 0 to 10.
    static std::shared_ptr<host::Sprite> Picture(int index);
};

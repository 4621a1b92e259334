#pragma once

#include "host/core/Component.h"

#include <vector>

namespace host {
class GameObject;
}

// A flat top-down picture of a stadium of one tier: the pitch and one ring of stands a seating tier.
class StadiumView : public host::Component {
public:
    std::vector<host::GameObject*> _seatingTiers;
    int _stadiumTier = 1;
    int _seatingLevel = -1;

    // Shows the stands of seating tier `display` (1 up) alone; 0 or less changes nothing.
    void SetSeatingLevel(int display);
    int GetTier() const { return _stadiumTier; }

    // The picture of `tier` drawn by code under `parent`, filling it.
    static StadiumView* Create(host::GameObject* parent, int tier);
};

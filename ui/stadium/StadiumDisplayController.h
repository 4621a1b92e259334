#pragma once

#include "host/core/Component.h"

namespace host {
class GameObject;
}

class Club;
class StadiumView;

// Keeps one flat stadium picture, of the club's tier with its seating, under its parent.
class StadiumDisplayController : public host::Component {
public:
    host::GameObject* _stadiumParent = nullptr;
    StadiumView* _activeStadium = nullptr;

    void UpdateStadium(Club* club);
    // Nothing while no picture is shown.
    void SetStadium(int tier, int seating);
    void OverrideSeatingLevel(int tier);

private:
    void ShowTier(int tier);
};

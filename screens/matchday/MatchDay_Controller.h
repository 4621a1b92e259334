#pragma once

#include "host/core/Component.h"

class BasePanel;
class Fixture;

// The match-day scene's spine: takes today's fixture and opens the first screen.
class MatchDay_Controller : public host::Component {
public:
    Fixture* _matchFixture = nullptr;
    // The first screen.
    BasePanel* PrematchPanel = nullptr;

protected:
    void Awake() override;
    void Start() override;
};

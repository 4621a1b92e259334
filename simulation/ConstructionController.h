#pragma once

// The user's stadium and facility works, counted down day by day.
class ConstructionController {
public:
    // The daily step: works advance and finished ones take effect.
    static void UpdateConstruction() {}
};

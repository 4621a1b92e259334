#pragma once

#include "tools/seedworld/SeedPlayer.h"
#include "tools/seedworld/SeedRandom.h"

// Player positions and roles as the player record numbers them.
enum SeedPosition { GK = 0, CB = 1, FB = 2, CDM = 3, CM = 4, WM = 5, CAM = 6, WF = 7, CF = 8 };
enum SeedRole { GoalKeeper = 0, Defender = 1, Midfielder = 2, Forward = 3 };

// New players of the seed world, made by the game's own generation on the game's random source
// (seeded by the world). Faces come from the generator's own stream until the game draws them.
class PlayerGenerator {
public:
    explicit PlayerGenerator(SeedRandom& random) : m_random(random) {}

    // Fills skills, position, potential, birth date, present ability, character and catch-up
    // growth for an unattached player of the given age; the name and club are the caller's.
    void GenerateAsNewPlayer(SeedPlayer& player, float targetPotential, SeedRole role, int age);

    static SeedRole RoleOf(int position);

private:
    SeedRandom& m_random;
};

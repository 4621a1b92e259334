#pragma once

#include "tools/seedworld/SeedPlayer.h"
#include "tools/seedworld/SeedRandom.h"

// Player positions and roles as the player record numbers them.
enum SeedPosition { GK = 0, CB = 1, FB = 2, CDM = 3, CM = 4, WM = 5, CAM = 6, WF = 7, CF = 8 };
enum SeedRole { GoalKeeper = 0, Defender = 1, Midfielder = 2, Forward = 3 };

// The game's new-player generation, followed as written, drawing from the generator's random
// source. Stands in for Player::GenerateAsNewPlayer until the tool can call the game's own.
class PlayerGenerator {
public:
    explicit PlayerGenerator(SeedRandom& random) : m_random(random) {}

    // Fills skills, position, potential, birth date, present ability, character and catch-up
    // growth for an unattached player of the given age; the name and club are the caller's.
    void StandInGenerateAsNewPlayer(SeedPlayer& player, float targetPotential, SeedRole role, int age);

    static SeedRole RoleOf(int position);
    static float RatingForPosition(const SeedPlayer& player, int position);

private:
    void ApplyGenerationGrowth(SeedPlayer& player, int month);

    SeedRandom& m_random;
};

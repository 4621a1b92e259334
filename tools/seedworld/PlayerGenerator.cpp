#include "tools/seedworld/PlayerGenerator.h"

#include <climits>

SeedRole PlayerGenerator::RoleOf(int position)
{
    return static_cast<SeedRole>(Player::GetRole(static_cast<PlayingPosition>(position)));
}

void PlayerGenerator::GenerateAsNewPlayer(SeedPlayer& p, float targetPotential, SeedRole role, int age)
{
    p.GenerateAsNewPlayer(targetPotential, static_cast<PlayerRole>(role), false, age);
    p._avatarID = m_random.Range(0, INT_MAX);
    p.age = age;
}

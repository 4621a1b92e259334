/*
 * Passes new players to the record's own generation; the role casts rely on SeedRole and
 * PlayerRole numbering the roles alike.
 */
#include "tools/seedworld/PlayerGenerator.h"

SeedRole PlayerGenerator::RoleOf(int position)
{
    return static_cast<SeedRole>(Player::GetRole(static_cast<PlayingPosition>(position)));
}

void PlayerGenerator::GenerateAsNewPlayer(SeedPlayer& p, float targetPotential, SeedRole role, int age)
{
    p.GenerateAsNewPlayer(targetPotential, static_cast<PlayerRole>(role), false, age);
    p._avatarID = m_random.Face(0, 0);
    p.age = age;
}

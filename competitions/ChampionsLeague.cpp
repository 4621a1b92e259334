#include "competitions/ChampionsLeague.h"

ChampionsLeague::ChampionsLeague()
{
    _compID = "UEFA_1";
}

void ChampionsLeague::Initialise() {}

void ChampionsLeague::Load() {}

const std::vector<CupEntry>& ChampionsLeague::GetGroup(int /*group*/) const
{
    return m_noGroup;
}

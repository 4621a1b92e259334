#include "competitions/EuropaLeague.h"

EuropaLeague::EuropaLeague()
{
    _compID = "UEFA_2";
}

void EuropaLeague::Initialise(std::vector<Club*>& /*entrants*/, std::vector<Club*>& /*participants*/) {}

void EuropaLeague::Load() {}

void EuropaLeague::Clear() {}

const std::vector<CupEntry>& EuropaLeague::GetGroup(int group) const
{
    if (group < 0 || group >= GroupCount) return m_noGroup;
    return _groups[static_cast<size_t>(group)];
}

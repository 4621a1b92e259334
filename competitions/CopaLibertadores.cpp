#include "competitions/CopaLibertadores.h"

CopaLibertadores::CopaLibertadores()
{
    _compID = "COPA_1";
}

void CopaLibertadores::Initialise() {}

void CopaLibertadores::Load() {}

const std::vector<CupEntry>& CopaLibertadores::GetGroup(int /*group*/) const
{
    return m_noGroup;
}

/*
 * Stamps a result onto a fixture in place and hands the same object back, narrowing each score and
 * shoot-out count to eight bits.
 */
#pragma once

#include "competitions/Fixture.h"

#include <cstdint>

// The fixture played with that score and shoot-out.
inline Fixture& Played(Fixture& f, int home, int away, int homePens = 0, int awayPens = 0)
{
    f._played = true;
    f._homeScore = static_cast<uint8_t>(home);
    f._awayScore = static_cast<uint8_t>(away);
    f._homePenalties = static_cast<uint8_t>(homePens);
    f._awayPenalties = static_cast<uint8_t>(awayPens);
    return f;
}

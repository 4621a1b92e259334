/*
 * Puts the process-wide frame clock back to the same values its fields are declared with.
 */
#include "host/core/Time.h"

namespace host {

void Time::Reset()
{
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0f;
    unscaledTime = 0.0f;
    timeAsDouble = 0.0;
    unscaledTimeAsDouble = 0.0;
    timeScale = 1.0f;
    frameCount = 0;
    targetFrameRate = 60;
}

} // namespace host

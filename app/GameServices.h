#pragma once

// What every run of the game installs at start-up before the first scene: each folder's day-step
// bodies and saved parts, registered by the folder's own classes; a day step left without a body
// throws std::logic_error.
namespace GameServices {
void Install();
}

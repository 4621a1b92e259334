#pragma once

// What every run of the game installs at start-up before the first scene: the later folders'
// answers to the model and their saved parts.
namespace GameServices {
void Install();
}

#pragma once

#include <functional>

// How the data store's last save over frames ended, for whoever waits on one: None while it
// runs (and before the first).
enum class SaveOutcome { None, Succeeded, Failed };
SaveOutcome LastSaveOverFramesOutcome();
// Called once, when the save over frames now running ends (true: it succeeded, false: it failed
// or was abandoned); a second call replaces the first.
void WhenSaveOverFramesEnds(std::function<void(bool)> done);

#pragma once

// Quits the app without losing a save: one still running over frames is finished first, and
// `saveFirst` saves the whole game before going. A save that fails has shown its warning and the
// game stays.
void QuitOnceSaved(bool saveFirst);

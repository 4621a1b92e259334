#pragma once

// The club's screens: their layouts, their places in the hub and the way the scripted runs reach
// the ones opened from other screens.
namespace ClubScreens {
void Register();
}

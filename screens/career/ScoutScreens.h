#pragma once

// The scouting screens: the search slots and the search form among the main screens, the
// speed-up offer over them.
namespace ScoutScreens {
void Register();
void RegisterPopUps();
}

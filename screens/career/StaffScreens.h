#pragma once

// The staff screens and cards, and the staff market's stand-in: their layouts and their places in
// the hub, below the pop-ups.
namespace StaffScreens {
void Register();
// The staff and specialist training pop-ups, over the screens.
void RegisterPopUps();
}

#pragma once

// The staff screens and cards, and the staff market's stand-in: their layouts and their places in
// the hub, below the pop-ups.
namespace StaffScreens {
void Register();
// The staff training pop-up, over the screens.
void RegisterPopUps();
}

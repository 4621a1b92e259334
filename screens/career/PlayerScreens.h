#pragma once

// The player and transfer-market screens of the hub: their layouts and their places in its groups.
namespace PlayerScreens {
void Register();
}

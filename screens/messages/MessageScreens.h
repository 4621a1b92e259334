#pragma once

// The inbox and the mail display, and the stand-ins of the cards a mail opens that are not built
// yet, as the hub makes them.
namespace MessageScreens {
void Register();
}

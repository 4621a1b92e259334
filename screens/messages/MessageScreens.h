#pragma once

// The inbox and the mail display, the conversation pop-ups, and the stand-ins of the screens a mail
// or an answer opens that are not built yet, as the hub makes them.
namespace MessageScreens {
void Register();
}

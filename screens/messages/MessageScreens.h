#pragma once

// The conversation pop-ups in the hub, and the screens their answers open that are not built yet.
class MessageScreens {
public:
    static void Register();
};

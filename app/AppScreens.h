#pragma once

// The screens the app declares and the scenes that hold them, registered once at start-up by the
// game and by the tests that check every declared screen. A new declared screen registers here.
class AppScreens {
public:
    static void Register();
};

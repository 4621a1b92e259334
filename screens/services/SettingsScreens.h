#pragma once

// The settings and options screens, the support screen and the rating pop-up in the hub scenes.
class SettingsScreens {
public:
    static void Register();
};

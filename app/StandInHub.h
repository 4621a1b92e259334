#pragma once

// The hub scenes until the hub's own screens exist: a panel manager with the warning pop-up, so
// that warnings raised in a day (a failed save, a failed day) reach the player.
class StandInHub {
public:
    // Registers both hub layouts over the empty stand-ins.
    static void Register();
    static void Build(bool landscape);
};

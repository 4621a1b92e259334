#pragma once

// The scenes of the game, registered in build order. "Startup" holds the data store and
// "Restart" starts a career anew; the others ("User Creation", "Loading", the hub) are minimal
// stand-ins until the screens that own them exist: they only keep the start-up and the load
// running to their ends. The screens replace them by registering their own builders.
class StandInScenes {
public:
    static void Register();
    // The start-up scene's objects without its screens: the services and the data store.
    static void BuildStartup();
};

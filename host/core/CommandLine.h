#pragma once

#include <string>
#include <vector>

namespace host {

// The options of the game's command line:
//   trevallo [--headless] [--data-dir DIR] [--frames N] [--portrait] [--screenshot FILE]
//            [--new-career [CLUB_ID]] [--script FILE [--window]] [--list-screens] [--verbose]
//            [--no-game-services]
//            [--cloud-dir DIR [--cloud-latency MS]]
class CommandLine {
public:
    bool headless = false;
    bool portrait = false;
    bool showHelp = false;
    bool verbose = false;     // the log shows every line, not only warnings and errors
    int frames = -1;          // -1: run until closed
    bool newCareer = false;   // start a career at once instead of showing the user creation
    int newCareerClub = 0;    // the club of that career; 0: the default club
    std::string dataDir;      // empty: the default data folder
    std::string screenshot;   // empty: none
    std::string script;       // the steps of a scripted run; empty: none
    bool window = false;      // a scripted run shown in a window rather than headless
    bool listScreens = false; // print the declared screens' names and stop
    bool noGameServices = false; // the game-services account refuses every sign-in
    std::string cloudDir;     // the folder cloud's folder; empty: TREVALLO_CLOUD_DIR, else no cloud
    int cloudLatency = 20;    // milliseconds before each of the folder cloud's completions
    std::string error;        // why the line was refused; empty when it was fine

    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();

    // The options the app was started with, for the parts that need them (window, screenshots).
    static const CommandLine& Current();
    static void SetCurrent(const CommandLine& options);
};

} // namespace host

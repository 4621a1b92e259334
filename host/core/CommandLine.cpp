/*
 * Turns the program's arguments into one options object and holds the set the app was started
 * with. Parsing walks the arguments once, stops at the first problem and then checks which options
 * may go together. Problems are not thrown but stored as text in the error field, so a caller must
 * look at it before using the other fields. The current options are a separate copy that parsing
 * does not touch; they change only through SetCurrent.
 */
#include "host/core/CommandLine.h"

#include <charconv>

namespace host {

namespace {
// Holds the defaults until SetCurrent is called, for example frames -1 and a cloud latency of 20.
CommandLine s_current;

// A whole number of at least `least`, and nothing after it.
bool ParseWhole(const std::string& text, int least, int& into)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well, because from_chars stops quietly at the first foreign
    // character: "12x" would otherwise pass as 12. Empty text, a leading space or plus sign and
    // numbers too large for an int are refused too.
    if (ec != std::errc() || end != text.data() + text.size() || value < least) return false;
    // Written only on success, so a refused text leaves the option at its default.
    into = value;
    return true;
}
} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine options;
    // Ends at the first error, so the message names the earliest problem and later arguments
    // cannot replace it.
    for (size_t i = 0; i < args.size() && options.error.empty(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index past the value, so the value is not read again as an option.
        // The next argument is taken as it stands, whatever it begins with.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) options.error = arg + " needs a value";
            else into = args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--portrait") {
            options.portrait = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--data-dir") {
            value(options.dataDir);
            // The earlier error is tested first so that a missing value keeps its own message;
            // this one is for a value that is present but empty.
            if (options.error.empty() && options.dataDir.empty()) options.error = "--data-dir needs a folder";
        } else if (arg == "--screenshot") {
            value(options.screenshot);
            if (options.error.empty() && options.screenshot.empty()) options.error = "--screenshot needs a file";
        } else if (arg == "--frames") {
            std::string text;
            value(text);
            // When the value is missing, text is empty and would fail here too, so the error test
            // keeps the first message. Zero is accepted and differs from the default of -1, which
            // means no limit.
            if (options.error.empty() && !ParseWhole(text, 0, options.frames))
                options.error = "--frames needs a whole number of 0 or more, not '" + text + "'";
        } else if (arg == "--new-career") {
            options.newCareer = true;
            // The club id is optional: a following option is not one.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // Only a double dash marks a following option, so "--new-career --verbose" keeps
                // club 0, while "--new-career -5" takes "-5" as the id and is refused as below 1.
                const std::string& text = args[++i];
                if (!ParseWhole(text, 1, options.newCareerClub))
                    options.error = "--new-career takes a club id, a whole number above 0, not '" + text + "'";
            }
        } else if (arg == "--script") {
            value(options.script);
            if (options.error.empty() && options.script.empty()) options.error = "--script needs a file";
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--cloud-dir") {
            value(options.cloudDir);
            if (options.error.empty() && options.cloudDir.empty()) options.error = "--cloud-dir needs a folder";
        } else if (arg == "--cloud-latency") {
            std::string text;
            value(text);
            // Zero is allowed and means no wait before an answer.
            if (options.error.empty() && !ParseWhole(text, 0, options.cloudLatency))
                options.error = "--cloud-latency needs a whole number of milliseconds, 0 or more, not '" + text + "'";
        } else if (arg == "--list-screens") {
            options.listScreens = true;
        } else if (arg == "--no-game-services") {
            options.noGameServices = true;
        } else {
            // Plain words end up here as well, since the line has no positional arguments; the
            // club id is consumed with its option.
            options.error = "unknown option '" + arg + "'";
        }
    }
    // The combination checks below need every option read, so they wait until the loop has
    // finished without an error.
    if (!options.error.empty()) return options;
    // Testing after the loop makes the order of the options irrelevant. The chain reports one
    // conflict at most: "--window --headless" without a script gets this message, not the next
    // one.
    if (options.window && options.script.empty()) options.error = "--window goes with --script (the game has a window by default)";
    else if (options.window && options.headless) options.error = "--window and --headless contradict each other";
    else if (!options.script.empty() && options.newCareer) options.error = "--script starts its career by its own steps: drop --new-career";
    else if (!options.script.empty() && !options.screenshot.empty()) options.error = "--script takes its screenshots by its own steps: drop --screenshot";
    return options;
}

CommandLine CommandLine::Parse(int argc, char** argv)
{
    std::vector<std::string> args;
    // Starts at 1 because the first entry of argv is by convention the program's name, which would
    // be refused as an unknown option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

const char* CommandLine::Usage()
{
    // The adjacent literals join into one string with static lifetime, so the caller must not free
    // it. The option names and the default latency are repeated here by hand and must be changed
    // together with Parse.
    return "Usage: trevallo [--headless] [--data-dir DIR] [--frames N] [--portrait] [--screenshot FILE]\n"
           "                [--new-career [CLUB_ID]] [--script FILE [--window]] [--list-screens] [--verbose]\n"
           "                [--no-game-services]\n"
           "                [--cloud-dir DIR [--cloud-latency MS]]\n"
           "  --headless         run without a window\n"
           "  --data-dir DIR     keep saves and preferences in DIR\n"
           "  --frames N         stop after N frames\n"
           "  --portrait         start in the portrait layout\n"
           "  --screenshot FILE  write the last frame to FILE\n"
           "  --new-career [CLUB_ID]\n"
           "                     on a data folder without a career, start one at once at the club\n"
           "                     (by default the first club with a league)\n"
           "  --script FILE      play the steps of FILE, one a line, on the simulated clock, headless\n"
           "                     unless --window; exit 0 when all ran, 3 when one failed, 2 for a bad file\n"
           "  --window           show a scripted run in a window\n"
           "  --list-screens     print the names of the declared screens, one a line\n"
           "  --verbose          log every line, not only warnings and errors\n"
           "  --no-game-services the game-services account refuses to sign in\n"
           "  --cloud-dir DIR    a cloud kept in DIR (accounts and files), shared by data folders;\n"
           "                     TREVALLO_CLOUD_DIR does the same; without either there is no cloud\n"
           "  --cloud-latency MS wait MS milliseconds before each cloud answer (default 20)\n";
}

// Gives a reference to the shared copy, so a later SetCurrent shows through references already
// held.
const CommandLine& CommandLine::Current() { return s_current; }
void CommandLine::SetCurrent(const CommandLine& options) { s_current = options; }

} // namespace host

// Advances the game headless for days or seasons and prints one line of figures.
//   trv_season_runner [--data-dir DIR] [--club ID | --unemployed] [--days N] [--seasons S]
//                     [--save-every M] [--seed N] [--fresh] [--user-deals]
#include "HeadlessRunner.h"

#include "host/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: trv_season_runner [--data-dir DIR] [--club ID | --unemployed] [--days N] [--seasons S] "
    "[--save-every M] [--seed N] [--fresh] [--user-deals]";

// Returns the exit code 2, so main can refuse and leave in one statement. The text goes to stderr,
// which keeps stdout for the figures.
int Refuse(const std::string& why)
{
    std::fprintf(stderr, "%s\n%s\n", why.c_str(), kUsage);
    return 2;
}

// A whole number of at least `lowest`, all of the text.
bool ReadNumber(const char* text, long long lowest, long long& value)
{
    char* end = nullptr;
    // strtoll leaves end at the first character it did not use: for "12x" that is the x, so the
    // text is refused, and for an empty text end stays at the start. "-1" is read as a number and
    // fails only on lowest. value is written even when the result is false, so use it only after a
    // true.
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= lowest;
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessRunner::Options options;
    options.dataFolder = "season-runner-data";
    bool clubGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fresh") {
            options.fresh = true;
            continue;
        }
        if (arg == "--user-deals") {
            options.userDeals = true;
            continue;
        }
        if (arg == "--unemployed") {
            options.unemployed = true;
            continue;
        }
        // The name is checked before a value is looked for, so a misspelt option at the end is
        // reported as unknown and not as lacking a value.
        const bool takesValue = arg == "--data-dir" || arg == "--club" || arg == "--days" || arg == "--seasons" ||
                                arg == "--save-every" || arg == "--seed";
        if (!takesValue) return Refuse("unknown argument: " + arg);
        if (i + 1 >= argc) return Refuse(arg + " needs a value");
        const char* value = argv[++i];
        if (arg == "--data-dir") {
            options.dataFolder = value;
            continue;
        }
        long long number = 0;
        // The upper limit keeps the int32_t casts below lossless: 2147483647 passes, 2147483648 is
        // refused. The seed is kept in 64 bits and skips that limit.
        if (!ReadNumber(value, 0, number) || (arg != "--seed" && number > INT32_MAX))
            return Refuse("not a whole number from 0 to " + std::to_string(INT32_MAX) + " for " + arg + ": " + value);
        if (arg == "--club") {
            options.clubID = static_cast<int32_t>(number);
            clubGiven = true;
        } else if (arg == "--days") {
            options.days = static_cast<int32_t>(number);
            // A day count replaces whatever season count was held so far: --days 10 alone leaves
            // days 10 and seasons 0.
            options.seasons = 0;
        } else if (arg == "--seasons") {
            options.seasons = static_cast<int32_t>(number);
        } else if (arg == "--save-every") {
            options.saveEveryDays = static_cast<int32_t>(number);
        } else {
            options.seed = static_cast<uint64_t>(number);
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (clubGiven && options.unemployed) return Refuse("--unemployed and --club contradict each other");
    host::Log::SetMinimumLevel(host::Log::Level::Warning);
    // The runner is a temporary that is gone after this statement. figures is an object of its
    // own, so the printing below works from finished data, grouped by kind and not by season.
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    for (const SeasonReport::League& league : figures.leagueSeasons) std::printf("%s\n", league.Line().c_str());
    for (const FinanceReport::Season& season : figures.financeSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonPeople::Season& season : figures.peopleSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonTargets::Season& season : figures.targetSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonCareer::Season& season : figures.careerSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonWorld::Season& season : figures.worldSeasons) std::printf("%s\n", season.Line().c_str());
    // Line starts with a bare season= here, as it does for SeasonTargets, so the prefix tells the
    // two apart. MarketLine names itself.
    for (const SeasonStaff::Season& season : figures.staffSeasons) std::printf("staff %s\n", season.Line().c_str());
    for (const SeasonStaff::Season& season : figures.staffSeasons) std::printf("%s\n", season.MarketLine().c_str());
    for (const std::string& fault : figures.staffFaults) std::printf("staff fault: %s\n", fault.c_str());
    for (const SeasonSquad::Season& season : figures.squadSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonMarket::Window& window : figures.marketWindows) {
        std::printf("%s\n", window.Line().c_str());
        std::printf("%s\n", window.DetailLine().c_str());
    }
    if (options.userDeals) std::printf("%s\n", figures.deals.Line().c_str());
    for (const std::string& line : figures.mailAnswerLines) std::printf("%s\n", line.c_str());
    for (const std::string& line : figures.tickerAnswerLines) std::printf("%s\n", line.c_str());
    for (const std::string& line : figures.rewards.Lines()) std::printf("%s\n", line.c_str());
    for (const std::string& line : figures.awardLines) std::printf("%s\n", line.c_str());
    for (const std::string& line : figures.adviceLines) std::printf("%s\n", line.c_str());
    for (const std::string& fault : figures.marketFaults) std::printf("market fault: %s\n", fault.c_str());
    for (const std::string& fault : figures.squadFaults) std::printf("squad fault: %s\n", fault.c_str());
    for (const SeasonMorale::Season& season : figures.moraleSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonReport::Competition& competition : figures.competitionSeasons)
        std::printf("%s\n", competition.Line().c_str());
    std::printf("%s\n", figures.kindsLine.c_str());
    std::printf("%s\n", figures.Line().c_str());
    // A failed run still prints its figures and then exits with 1, which a script can tell from
    // the 2 of refused arguments.
    return figures.failed ? 1 : 0;
}

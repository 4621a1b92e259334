// Advances the game headless for days or seasons and prints one line of figures.
//   trv_season_runner [--data-dir DIR] [--club ID] [--days N] [--seasons S] [--save-every M]
//                     [--seed N] [--fresh]
#include "HeadlessRunner.h"

#include "host/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    HeadlessRunner::Options options;
    options.dataFolder = "season-runner-data";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--fresh") {
            options.fresh = true;
        } else if (arg == "--data-dir" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--club" && hasValue) {
            options.clubID = std::atoi(argv[++i]);
        } else if (arg == "--days" && hasValue) {
            options.days = std::atoi(argv[++i]);
            options.seasons = 0;
        } else if (arg == "--seasons" && hasValue) {
            options.seasons = std::atoi(argv[++i]);
        } else if (arg == "--save-every" && hasValue) {
            options.saveEveryDays = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", arg.c_str());
            return 2;
        }
    }
    host::Log::SetMinimumLevel(host::Log::Level::Warning);
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    for (const SeasonReport::League& league : figures.leagueSeasons) std::printf("%s\n", league.Line().c_str());
    for (const FinanceReport::Season& season : figures.financeSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonPeople::Season& season : figures.peopleSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonTargets::Season& season : figures.targetSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonCareer::Season& season : figures.careerSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonStaff::Season& season : figures.staffSeasons) std::printf("staff %s\n", season.Line().c_str());
    for (const std::string& fault : figures.staffFaults) std::printf("staff fault: %s\n", fault.c_str());
    for (const SeasonSquad::Season& season : figures.squadSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonMarket::Window& window : figures.marketWindows) std::printf("%s\n", window.Line().c_str());
    for (const std::string& fault : figures.marketFaults) std::printf("market fault: %s\n", fault.c_str());
    for (const std::string& fault : figures.squadFaults) std::printf("squad fault: %s\n", fault.c_str());
    for (const SeasonMorale::Season& season : figures.moraleSeasons) std::printf("%s\n", season.Line().c_str());
    for (const SeasonReport::Competition& competition : figures.competitionSeasons)
        std::printf("%s\n", competition.Line().c_str());
    std::printf("%s\n", figures.Line().c_str());
    return figures.failed ? 1 : 0;
}

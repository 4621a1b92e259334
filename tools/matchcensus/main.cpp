// trv_match_census [--matches N] [--gap G] [--seed S]: seeded quick-simulated matches between two
// hand-built clubs, printed as one line of figures per way of playing them.
#include "host/core/Log.h"
#include "tools/matchcensus/MatchCensus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    CensusOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (flag == "--matches") {
            options.matches = static_cast<int>(value);
        } else if (flag == "--gap") {
            options.gap = static_cast<int>(value);
        } else if (flag == "--seed") {
            options.seed = static_cast<uint64_t>(value);
        } else {
            std::fprintf(stderr, "usage: trv_match_census [--matches N] [--gap G] [--seed S]\n");
            return 2;
        }
    }
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const CensusFigures figures = RunMatchCensus(options);
    std::printf("%s\n", FormatCensusLine(options, figures).c_str());
    for (const std::string& note : figures.failureNotes) std::fprintf(stderr, "%s\n", note.c_str());
    return figures.failures == 0 ? 0 : 1;
}

// trv_seedgen: writes the seed world ("ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv" and
// a manifest) into a folder, and on request the generated table of past winners.
#include "tools/seedworld/SeedWorld.h"
#include "tools/seedworld/SeedWriter.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace {

// Exit codes tell the outcomes apart: 2 for arguments that can't be used, 1 for a failure while
// working, 0 for success.
int Usage()
{
    std::fprintf(stderr, "usage: trv_seedgen [--out FOLDER] [--seed N] [--write-history FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::string historyFile;
    uint64_t seed = SeedWorld::DefaultSeed;
    // Each option takes a value, so an option in last place has nothing to read and ends in the
    // usage text. A repeated option overwrites the earlier value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--out")
            out = argv[++i];
        else if (arg == "--seed")
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--write-history")
            historyFile = argv[++i];
        else
            return Usage();
    }
    // A seed alone names no output and is refused before the generation starts.
    if (out.empty() && historyFile.empty())
        return Usage();

    // Both outputs come from this one world, so the winners table matches the seed files of the
    // same run. If the table fails after the folder is written, the folder stays.
    try {
        const SeedWorld world = SeedWorld::Generate(seed);
        std::fputs(world.Summary().c_str(), stdout);
        if (!out.empty()) {
            std::filesystem::create_directories(out);
            world.WriteSeedFiles(out);
        }
        if (!historyFile.empty())
            SeedWriter::WriteFile(historyFile, HistoryBuilder::WriteSource(world.history));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trv_seedgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

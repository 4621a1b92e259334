// How long the build's seed-world step takes: generating the whole world, and writing its three
// files with the game's record writers.
#include "tools/seedworld/SeedWorld.h"
#include "tools/seedworld/SeedWriter.h"

#include <benchmark/benchmark.h>

static void BM_GenerateSeedWorld(benchmark::State& state)
{
    for (auto _ : state) {
        SeedWorld world = SeedWorld::Generate(SeedWorld::DefaultSeed);
        benchmark::DoNotOptimize(world.players.data());
    }
}
BENCHMARK(BM_GenerateSeedWorld)->Unit(benchmark::kMillisecond);

static void BM_SerializeSeedWorld(benchmark::State& state)
{
    const SeedWorld world = SeedWorld::Generate(SeedWorld::DefaultSeed);
    for (auto _ : state) {
        auto clubs = SeedWriter::ClubsFile(world.clubs);
        auto players = SeedWriter::PlayersFile(world.players);
        auto staff = SeedWriter::StaffFile(world.staff);
        benchmark::DoNotOptimize(clubs.data());
        benchmark::DoNotOptimize(players.data());
        benchmark::DoNotOptimize(staff.data());
    }
}
BENCHMARK(BM_SerializeSeedWorld)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

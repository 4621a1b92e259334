#include <benchmark/benchmark.h>

// The one entry point of the benchmark program; each benchmark lives in its own file.
BENCHMARK_MAIN();

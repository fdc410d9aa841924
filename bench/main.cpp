// The benchmarks of the game: per-scene ones are registered from the table once every scene has registered.
#include <benchmark/benchmark.h>

namespace bench {
void registerSceneBenchmarks();
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::registerSceneBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

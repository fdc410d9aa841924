// The benchmarks of the game: per-scene ones are registered from the table once every scene has registered.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/BudgetTable.hpp"
#include "desktop/BigBlocks.hpp"

namespace bench {
void registerStartBenchmarks();
void registerGrowthBenchmarks();
void registerSceneBenchmarks();
}  // namespace bench

int main(int argc, char** argv) {
    desktop::returnBigBlocks();  // as the window does
    desktop::mergeSmallBlocksAsFreed();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::registerStartBenchmarks();
    bench::registerGrowthBenchmarks();
    bench::registerSceneBenchmarks();
    // Colours only on a terminal, so a saved run reads as plain text.
    bench::BudgetTable table(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}

#include <cstdlib>

#include "figures.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return tresk::bench::printFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}

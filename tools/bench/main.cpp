#include <cstdlib>

#include "figures.h"
#include "start_up.h"

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == tresk::bench::kFirstFrameOption) return tresk::bench::showFirstFrame(argv[2]);
    // Mesa's software rasteriser reads this when the first surface opens: its costs are then those of one core,
    // whatever the machine.
    setenv("LP_NUM_THREADS", "1", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return tresk::bench::printFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}

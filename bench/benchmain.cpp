#include <benchmark/benchmark.h>
#include <QCoreApplication>
#ifdef TABLEMARK_BENCH_GUI
#include <QGuiApplication>
#endif

// Benchmarks that need an event loop find one running application object; those that draw
// windows (built with TABLEMARK_BENCH_GUI) a GUI one, off screen unless a platform is chosen.
int main(int argc, char** argv) {
#ifdef TABLEMARK_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

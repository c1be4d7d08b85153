// What the pictures cost at start-up for each scale: reading them (the work
// of the second thread, while the fonts are made ready) and making their
// pixmaps (on the window's thread). Runs on Qt's offscreen platform.
//   build/vorlane_picture_bench [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

#include <QApplication>

#include "window/picture_table.h"

namespace {

// The pictures drawn for `scale`; nothing, with the benchmark skipped, when
// they cannot be read.
std::optional<vorlane::qt::PictureImages> Read(benchmark::State& state, int scale) {
    QString error;
    auto images = vorlane::qt::PictureTable::Read(QStringLiteral(VORLANE_SOURCE_DIR "/Images"), error, scale);
    if (!images) state.SkipWithError(error.toStdString().c_str());
    return images;
}

void BM_ReadPictures(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Read(state, scale));
}
// CPU time of all threads: the pictures for 2x and 3x are read on a thread of their own.
BENCHMARK(BM_ReadPictures)->Arg(1)->Arg(2)->Arg(3)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MakePixmaps(benchmark::State& state) {
    const auto images = Read(state, static_cast<int>(state.range(0)));
    if (!images) return;
    for (auto _ : state) {
        vorlane::qt::PictureTable table(*images);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_MakePixmaps)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The background for a screen between two scales, made at the first
// drawing of the window.
void BM_BackgroundFor(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    const auto images = Read(state, static_cast<int>(std::ceil(ratio)));
    if (!images) return;
    const vorlane::qt::PictureTable table(*images);
    for (auto _ : state) benchmark::DoNotOptimize(table.BackgroundFor(ratio));
}
BENCHMARK(BM_BackgroundFor)->Arg(100)->Arg(125)->Arg(150)->Arg(175)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

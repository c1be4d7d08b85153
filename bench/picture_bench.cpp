// What the pictures cost at start-up for each device pixel ratio: reading
// them (the work of the second thread, while the fonts are made ready) and
// making their pixmaps (on the window's thread). Runs on Qt's offscreen
// platform.
//   build/vorlane_picture_bench [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <optional>

#include <QApplication>

#include "window/picture_table.h"

namespace {

// The pictures read at start-up for the ratio, given in hundredths as the
// benchmark's argument; nothing, with the benchmark skipped, when they
// cannot be read.
std::optional<vorlane::qt::PictureImages> Read(benchmark::State& state) {
    QString error;
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    auto images = vorlane::qt::PictureTable::Read(QStringLiteral(VORLANE_SOURCE_DIR "/Images"), error, ratio);
    if (!images) state.SkipWithError(error.toStdString().c_str());
    return images;
}

void BM_ReadPictures(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Read(state));
}
// CPU time of all threads: the pictures for 2x and 3x are read on a thread
// of their own. Between two scales the background is scaled as it is read.
BENCHMARK(BM_ReadPictures)->Arg(100)->Arg(150)->Arg(200)->Arg(300)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MakePixmaps(benchmark::State& state) {
    const auto images = Read(state);
    if (!images) return;
    for (auto _ : state) {
        vorlane::qt::PictureTable table(*images);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_MakePixmaps)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

// Every picture a new window does not show, read at the scale when it is
// first drawn during a game (on the window's thread).
void BM_ReadTheRestWhenDrawn(benchmark::State& state) {
    const auto images = Read(state);
    if (!images) return;
    for (auto _ : state) {
        const vorlane::qt::PictureTable table(*images);
        for (const vorlane::Picture p : vorlane::AllPictures()) benchmark::DoNotOptimize(table.At(p, images->Scale));
    }
}
BENCHMARK(BM_ReadTheRestWhenDrawn)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

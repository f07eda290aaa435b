// The preview window's paint of a make-corpus text into a QImage on the
// offscreen platform: the paths built once per text, then each repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>
#include <memory>

#include "corpus.h"
#include "ui/preview/preview_canvas.h"
#include "ui/preview/preview_picture.h"

namespace {

// Builds the picture of a corpus for one repaint run; with withUnder set, the same text is also
// passed as the optional second argument.
std::shared_ptr<const kelo::ui::PreviewPicture> PictureOf(const std::string& corpus,
                                                          bool withUnder) {
    const std::string& text = kelo::bench::Corpus(corpus);
    return std::make_shared<const kelo::ui::PreviewPicture>(kelo::ui::BuildPreviewPicture(
        text, withUnder ? std::optional<std::string_view>(text) : std::nullopt));
}

// Times BuildPreviewPicture alone with no second text; it sets no bytes-processed figure, so the
// report gives time per build only.
void RunBuild(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    for (auto _ : bench) {
        auto picture = kelo::ui::BuildPreviewPicture(text, std::nullopt);
        benchmark::DoNotOptimize(picture);
    }
}

// One repaint of the whole fitted picture (and, with `zoom`, of a view zoomed
// in 20 times, where texts are large enough to be drawn).
void RunRepaint(benchmark::State& bench, const std::string& corpus, bool withUnder, bool zoom) {
    if (kelo::bench::Corpus(corpus).empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    // A canvas with no parent and a fixed 1280 by 960 size, so every repaint covers the same
    // number of pixels.
    kelo::ui::PreviewCanvas canvas(nullptr);
    canvas.resize(1280, 960);
    canvas.SetPicture(PictureOf(corpus, withUnder));
    if (zoom) {
        // One wheel event at the canvas centre with a vertical delta of 13 notches of 120 each,
        // sent synchronously before timing starts.
        QWheelEvent wheel(QPointF(640, 480), QPointF(640, 480), {}, {0, 120 * 13}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &wheel);
    }
    // The image is allocated once outside the loop, so only PaintPicture is timed.
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) canvas.PaintPicture(image);
}

}  // namespace

BENCHMARK_CAPTURE(RunBuild, realistic_1e5, std::string("realistic-100000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunRepaint, realistic_1e5, std::string("realistic-100000.txt"), false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunRepaint, realistic_1e5_under, std::string("realistic-100000.txt"), true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunRepaint, realistic_1e5_zoomed, std::string("realistic-100000.txt"), false,
                  true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Set before QApplication is built, so Qt picks the offscreen platform plugin and needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Runs after QApplication, which may already have taken Qt's own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

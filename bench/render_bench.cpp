// The render scene and the SVG writer on make-corpus texts: both linear in
// the text (compare the 1e5 and 1e6 rows).
#include <benchmark/benchmark.h>

#include "corpus.h"
#include "render/scene.h"
#include "render/svg_writer.h"

namespace {

// Times BuildScene alone; bytes processed are iterations times the text's size, so throughput per
// input byte can be compared across corpus sizes.
void RunScene(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    for (auto _ : bench) {
        auto scene = kelo::render::BuildScene(text);
        benchmark::DoNotOptimize(scene);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(text.size()));
}

// Times the scene build and the SVG writing together; subtracting RunScene's time for the same
// corpus leaves the writer's share.
void RunSceneAndSvg(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    for (auto _ : bench) {
        const auto scene = kelo::render::BuildScene(text);
        // The writer gets a null pointer and a default-constructed third argument.
        auto svg = kelo::render::WriteSvg(scene, nullptr, {});
        benchmark::DoNotOptimize(svg);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(text.size()));
}

}  // namespace

// Each scene row has a matching scene-and-SVG row below on the same corpus, so the two can be
// compared directly.
BENCHMARK_CAPTURE(RunScene, realistic_1e5, std::string("realistic-100000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunScene, realistic_1e6, std::string("realistic-1000000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSceneAndSvg, realistic_1e5, std::string("realistic-100000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSceneAndSvg, realistic_1e6, std::string("realistic-1000000.txt"))
    ->Unit(benchmark::kMillisecond);
// Of the adversarial corpora only the 100000 file is run here, against the realistic 100000 and
// 1000000 pair.
BENCHMARK_CAPTURE(RunSceneAndSvg, adversarial_1e5, std::string("adversarial-100000.txt"))
    ->Unit(benchmark::kMillisecond);

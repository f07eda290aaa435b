// The coordinate listing and the largest sine waves: both must grow linearly
// with their output.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "corpus.h"
#include "edit/listing.h"
#include "edit/shapes.h"

namespace {

// One part block holding `lines` Line records, so the line limit never stops
// the listing.
std::string PartBlock(std::int64_t lines) {
    std::string text = "Part 1000 1000 1000 1000 1000 1000 1 1\n";
    const std::string line = "Line 12000 3400 12500 3400 8 1025 100 0\n";
    text.reserve(text.size() + static_cast<std::size_t>(lines) * line.size() + 8);
    for (std::int64_t i = 0; i < lines; ++i) text += line;
    text += "PartEnd\n";
    return text;
}

void ListingInOnePart(benchmark::State& bench) {
    const std::string text = PartBlock(bench.range(0));
    std::size_t size = 0;
    for (auto _ : bench) {
        const std::string listing = kelo::ListCoordinates(text);
        size = listing.size();
        benchmark::DoNotOptimize(listing.data());
    }
    bench.SetComplexityN(bench.range(0));
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * text.size()));
    bench.counters["listing_bytes"] = static_cast<double>(size);
}
BENCHMARK(ListingInOnePart)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A make-corpus text as one part block: a Part line first and its PartEnd
// lines left out, so that the listing runs to its end (a PartEnd from line
// 200 on would stop it).
std::string InOnePart(const std::string& text) {
    std::string block = "Part 0 0 0 0 0 0 1 1\r\n";
    block.reserve(text.size() + block.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (line.find_first_not_of(' ') == std::string_view::npos ||
            !line.substr(line.find_first_not_of(' ')).starts_with("PartEnd")) {
            block += line;
        }
        start = end;
    }
    return block;
}

void ListingOfCorpus(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    const std::string block = InOnePart(text);
    std::size_t size = 0;
    for (auto _ : bench) {
        const std::string listing = kelo::ListCoordinates(block);
        size = listing.size();
        benchmark::DoNotOptimize(listing.data());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * block.size()));
    bench.counters["listing_bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(ListingOfCorpus, realistic_1e6_one_part, std::string("realistic-1000000.txt"))
    ->Unit(benchmark::kMillisecond);

// Sine waves at "高" with a period of 36: 638 periods are the 23000-unit
// limit and 30625 points, close to the 32767 that a wave may hold.
void SineAtHighResolution(benchmark::State& bench) {
    kelo::WaveformPanelValues panel;
    panel.shape = kelo::ShapeChoice::Sine;
    panel.text4 = "100";
    panel.text5 = "36";
    panel.text6 = "0";
    panel.combo25 = std::to_string(bench.range(0));
    panel.combo21 = "高";
    std::size_t size = 0;
    for (auto _ : bench) {
        const kelo::ShapeOutcome outcome = kelo::GenerateShape(panel, true);
        size = outcome.clipboardText ? outcome.clipboardText->size() : 0;
        benchmark::DoNotOptimize(size);
    }
    if (size == 0) bench.SkipWithError("no wave generated");
    bench.SetComplexityN(bench.range(0));
    bench.counters["output_bytes"] = static_cast<double>(size);
}
BENCHMARK(SineAtHighResolution)
    ->Arg(80)
    ->Arg(160)
    ->Arg(320)
    ->Arg(638)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

// The six text edits together (the edit command's text-edit run) on
// make-corpus texts.
#include <benchmark/benchmark.h>

#include "corpus.h"
#include "edit/text_edit_run.h"
#include "record/normalize.h"

namespace {

// Every edit on, with values that make each of them rewrite its records.
kelo::EditPanelValues AllEdits() {
    kelo::EditPanelValues v;
    v.switches = {true, true, true, true, true, true};
    v.common = {"+1", "-1", true};
    v.arc.startAngle = "30";
    v.arc.radius = "500";
    v.arc.style = "点線";
    v.arc.startArrow = "有";
    v.arc.gridSnap = true;
    v.arc.snapStart = true;
    v.display.ref = {"横：中", "縦：下", "90", true};
    v.display.val = {"横：左", "縦：中", "0", false};
    v.display.name = {"横：右", "縦：上", "180", true};
    v.lineEnds = {true, "0", "0", false, "+2", "-3"};
    v.elements = {"2", "4"};
    v.lineKind = {"バス", "ライン", "ワイヤ"};
    return v;
}

void RunAllEdits(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    const kelo::EditPanelValues values = AllEdits();
    std::size_t messages = 0;
    for (auto _ : bench) {
        auto result = kelo::RunTextEdits(text, values);
        messages = result.messages.size();
        benchmark::DoNotOptimize(result);
    }
    // Edits that stop at a failing record do less work: show how many failed.
    bench.counters["failed_edits"] = static_cast<double>(messages);
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(text.size()));
}

// The clean-up alone, which the edit command runs on its input and its result.
void Normalize(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    for (auto _ : bench) {
        auto cleaned = kelo::NormalizeRecordText(text);
        benchmark::DoNotOptimize(cleaned);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK_CAPTURE(Normalize, realistic_1e6, std::string("realistic-1000000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Normalize, adversarial_1e6, std::string("adversarial-1000000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunAllEdits, realistic_1e5, std::string("realistic-100000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunAllEdits, realistic_1e6, std::string("realistic-1000000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunAllEdits, adversarial_1e4, std::string("adversarial-10000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunAllEdits, adversarial_1e5, std::string("adversarial-100000.txt"))
    ->Unit(benchmark::kMillisecond);

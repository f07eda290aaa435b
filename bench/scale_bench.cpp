// The scale conversion and the record clean-up on make-corpus texts.
#include <benchmark/benchmark.h>

#include "corpus.h"
#include "record/normalize.h"
#include "scale/conversion.h"

namespace {

// Times ConvertRecordText over a whole corpus at a scale factor of 2, with default options shared
// by every iteration.
void RunConversion(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    // Built once outside the loop, so its construction is not timed.
    kelo::ConversionOptions options;
    for (auto _ : bench) {
        // A fresh state each iteration, so no conversion starts from a state the previous one may
        // have changed.
        kelo::ConversionState state;
        state.scaleFactor = 2.0F;
        // The adversarial texts hold unrecognised lines and values out of
        // range; release the check so every line is worked on.
        state.rangeCheckReleased = true;
        // The outcome is kept from being optimised away; its contents are not checked.
        auto outcome = kelo::ConvertRecordText(text, options, state);
        benchmark::DoNotOptimize(outcome);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(text.size()));
}

// Times NormalizeRecordText alone on two of the corpora that the conversion uses, so its cost can
// be set against the conversion's.
void RunNormalize(benchmark::State& bench, const std::string& corpus) {
    const std::string& text = kelo::bench::Corpus(corpus);
    if (text.empty()) {
        bench.SkipWithError(("missing corpus " + corpus).c_str());
        return;
    }
    for (auto _ : bench) {
        auto clean = kelo::NormalizeRecordText(text);
        benchmark::DoNotOptimize(clean);
    }
    // Counts the whole input text once per iteration, giving throughput in bytes per second.
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK_CAPTURE(RunConversion, realistic_1e5, std::string("realistic-100000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunConversion, realistic_1e6, std::string("realistic-1000000.txt"))
    ->Unit(benchmark::kMillisecond);
// The adversarial corpora run only at 10000 and 100000, while the realistic ones reach 1000000.
BENCHMARK_CAPTURE(RunConversion, adversarial_1e4, std::string("adversarial-10000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunConversion, adversarial_1e5, std::string("adversarial-100000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunNormalize, realistic_1e6, std::string("realistic-1000000.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunNormalize, adversarial_1e5, std::string("adversarial-100000.txt"))
    ->Unit(benchmark::kMillisecond);

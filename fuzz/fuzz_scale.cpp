// The scale conversion with options drawn from the input. A result has as
// many lines as the input and keeps every unrecognised line as it was.
#include <array>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "record/record_kind.h"
#include "record/text.h"
#include "scale/conversion.h"

namespace {

// One input byte modulo 8 picks the scale factor, so every entry, the negative and very large ones
// included, gets reached.
constexpr std::array<float, 8> kFactors = {0.5F,        1.0F,  2.0F,  0.70710677F,
                                           1.41421354F, -1.0F, 1e30F, 0.7F};
// Size texts for the three size boxes, including an empty one and one that is not a number.
constexpr std::array<std::string_view, 6> kSizes = {"", "10", "65", "600", "300", "x"};

// A line whose record kind is one of the twelve listed, or a line that is blank after trimming;
// only such lines may come back changed.
bool Recognised(std::string_view line) {
    using kelo::RecordKind;
    static constexpr RecordKind kKinds[] = {
        RecordKind::Part, RecordKind::Line, RecordKind::Arc,     RecordKind::Pin,
        RecordKind::No,   RecordKind::Name, RecordKind::Ref,     RecordKind::Val,
        RecordKind::Text, RecordKind::Junc, RecordKind::PartEnd, RecordKind::Font};
    return kelo::FindRecordKind(line, kKinds).has_value() || kelo::TrimBlanks(line).empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelo::fuzz::FuzzInput input(data, size);
    kelo::ConversionState state;
    // The order of the reads fixes which input byte drives which option; reordering them makes the
    // same input mean different options.
    state.scaleFactor = kFactors[input.Byte() % kFactors.size()];
    state.rangeCheckReleased = input.Flag();
    kelo::ConversionOptions options;
    options.rangeCheckReleaseRequested = input.Flag();
    options.pinLengthGiven = input.Flag();
    options.pinLengthText = input.Pick(kSizes);
    options.partTextSizeGiven = input.Flag();
    options.partTextSizeText = input.Pick(kSizes);
    options.freeTextSizeGiven = input.Flag();
    options.freeTextSizeText = input.Pick(kSizes);
    const std::string_view text = input.Rest();

    const kelo::ConversionOutcome outcome = kelo::ConvertRecordText(text, options, state);
    const auto* result = std::get_if<std::string>(&outcome);
    // A failed conversion carries no text, so there is nothing to check.
    if (result == nullptr) return 0;

    const auto in = kelo::SplitAtLineFeeds(text);
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const auto crlf = result->find("\r\n", start);
        // When no CR LF is left, the substring runs to the end, so the piece after the last CR LF
        // counts as a line even when it is empty.
        out.push_back(std::string_view(*result).substr(start, crlf - start));
        if (crlf == std::string::npos) break;
        start = crlf + 2;
    }
    // An output with more or fewer lines than the input is a failure.
    if (out.size() != in.size()) std::abort();
    for (std::size_t i = 0; i < in.size(); ++i) {
        std::string_view line = in[i];
        // The input line is compared only up to its first CR, so an input line ending in CR LF
        // matches an output line without the CR.
        line = line.substr(0, line.find('\r'));
        if (!Recognised(line) && out[i] != line) std::abort();
    }
    return 0;
}

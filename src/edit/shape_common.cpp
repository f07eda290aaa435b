/*
 * Shared pieces of the shape generators: division that fails on zero, the resolution box, the trap
 * that turns a StepFailure into a message, box writes that are logged, and PointChain, which keeps
 * points as text and emits them as Line records.
 */
#include "edit/shape_common.h"

#include <cstdint>
#include <limits>

#include "record/failure.h"
#include "record/numbers.h"

namespace kelo {

double Divide(double a, double b) {
    if (b == 0.0) throw StepFailure("division by zero");
    return a / b;
}

int ResolutionSteps(ShapeRun& run) {
    const std::string& text = run.boxes.combo21;
    if (text == "高") return 48;
    if (text == "中") return 24;
    if (text == "低") return 12;
    run.WriteBox(WaveformBox::Combo21, "中");
    // The correction is logged with the run's other box writes, not only stored.
    return 24;
}

void RunTrappedGenerator(ShapeRun& run, std::string (*records)(ShapeRun&),
                         std::string_view failureMessage) {
    try {
        run.output = records(run);
    } catch (const StepFailure&) {
        // run.output is assigned only when the generator returns, so clearing it removes anything
        // that was there before the run.
        run.output.clear();
        run.messages.emplace_back(failureMessage);
    }
}

void ShapeRun::WriteBox(WaveformBox box, std::string text) {
    // The box is assigned before the text is moved into the log; the other order would leave the
    // box empty.
    boxes.Box(box) = text;
    rewrites.push_back({box, std::move(text)});
}

void PointChain::Add(double x, double y) {
    // Checked before adding, so at most 32767 points are held.
    if (starts_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        throw StepFailure("too many points");
    }
    // Both texts are made before anything is stored, so a throw from NumberText leaves the chain
    // as it was.
    const std::string xText = NumberText(x);
    const std::string yText = NumberText(y);
    starts_.push_back(text_.size());
    text_ += ' ';
    text_ += xText;
    text_ += ' ';
    text_ += yText;
}

std::string_view PointChain::Point(std::size_t index) const {
    const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : text_.size();
    return std::string_view(text_).substr(starts_[index], end - starts_[index]);
}

std::string PointChain::Records(Closing closing) const {
    static constexpr std::string_view kTail = " 8 1 0 0\n";
    std::string records;
    if (starts_.empty()) return records;
    // Each point's text goes into at most two records, each record adds "Line" and the tail, and
    // there is at most one record more than there are points.
    records.reserve(2 * text_.size() + (starts_.size() + 1) * (4 + kTail.size()));
    const auto append = [&](std::size_t from, std::size_t to) {
        records += "Line";
        records += Point(from);
        records += Point(to);
        records += kTail;
    };
    for (std::size_t i = 0; i + 1 < starts_.size(); ++i) append(i, i + 1);
    // Three points with LastToFirst give records 0–1, 1–2 and 2–0; a single point gives only the
    // closing record, from that point to itself.
    if (closing == Closing::FirstToLast) append(0, starts_.size() - 1);
    if (closing == Closing::LastToFirst) append(starts_.size() - 1, 0);
    return records;
}

}  // namespace kelo

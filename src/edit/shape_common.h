#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "edit/shapes.h"

namespace kelo {

// a / b; throws StepFailure for a division by zero.
[[nodiscard]] double Divide(double a, double b);

// Steps per period (or per half axis) of Combo21: "高" 48, "中" 24, "低" 12;
// any other text is rewritten to "中" and gives 24.
[[nodiscard]] int ResolutionSteps(ShapeRun& run);

// Runs a generator that traps its own failures: its records become the
// run's output, or on a failure the output is empty and `failureMessage` is
// added to the run's messages.
void RunTrappedGenerator(ShapeRun& run, std::string (*records)(ShapeRun&),
                         std::string_view failureMessage);

// The points of a shape in drawing order, each held as its text " x y". The
// list is indexed by a signed 16-bit counter: adding the 32768th point fails.
class PointChain {
  public:
    // Adds a point; throws StepFailure when the list is full or a coordinate
    // cannot be written.
    void Add(double x, double y);

    [[nodiscard]] std::size_t Size() const { return starts_.size(); }

    // How a closed outline ends: the ellipse's closing record runs from its
    // first point to its last, the polygon's from its last corner to its first.
    enum class Closing { None, FirstToLast, LastToFirst };

    // One Line record (with the tail " 8 1 0 0" and LF) per pair of
    // neighbouring points, then the closing record. Built in one buffer.
    [[nodiscard]] std::string Records(Closing closing) const;

  private:
    [[nodiscard]] std::string_view Point(std::size_t index) const;

    std::string text_;
    std::vector<std::size_t> starts_;
};

}  // namespace kelo

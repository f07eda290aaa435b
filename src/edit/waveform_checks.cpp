/*
 * Checks a waveform panel box when it loses focus. The box text is rewritten as its leading number
 * and clamped to the bounds that BoxLimits gives for the selected shape. For the circumscribed
 * polygon, the radius box may then be lowered by the corner-radius limit. Each function takes and
 * returns the panel by value, so the caller's panel changes only by what it stores.
 */
#include "edit/waveform_checks.h"

#include <cmath>
#include <optional>

#include "edit/shape_common.h"
#include "record/failure.h"
#include "record/numbers.h"
#include "record/trigonometry.h"

namespace kelo {

namespace {

struct Limits {
    std::optional<double> lower;
    std::optional<double> upper;
};

bool IsWave(ShapeChoice shape) {
    return shape == ShapeChoice::Sine || shape == ShapeChoice::Square;
}

bool IsPolygon(ShapeChoice shape) {
    return shape == ShapeChoice::Inscribed || shape == ShapeChoice::Circumscribed;
}

// The bounds of a box for the selected shape.
Limits BoxLimits(ShapeChoice shape, WaveformBox box) {
    // With no shape selected, no box has bounds. With an ellipse, for example, Text4 and Text5 get
    // 10 to 5000, Text6 at most 360 and Combo25 none.
    if (shape == ShapeChoice::None) return {};
    switch (box) {
        case WaveformBox::Text4:
            return {10.0, 5000.0};
        case WaveformBox::Text5:
            if (IsPolygon(shape)) return {3.0, 50.0};
            return {10.0, 5000.0};
        case WaveformBox::Text6:
            if (shape == ShapeChoice::Square) return {5.0, 5000.0};
            return {std::nullopt, 360.0};
        case WaveformBox::Combo25:
            if (IsWave(shape)) return {1.0, std::nullopt};
            return {};
        case WaveformBox::Combo21:
            break;
    }
    return {};
}

}  // namespace

WaveformPanelValues ApplyCornerRadiusLimit(WaveformPanelValues panel) {
    try {
        const double radius = LeadingNumber(panel.text4);
        const double corners = LeadingNumber(panel.text5);
        // The corners lie at radius divided by cos(π/corners). With 3 corners and radius 5000 that
        // is 5000 / 0.5 = 10000, doubled 20000 > 16000, so p = 8000 × 0.5 = 4000 and Text4 is
        // rewritten from p in whole hundreds.
        const double cosine = Cosine(Divide(kPi, corners));
        const int cornerRadius = ToInt16(RoundHalfUp(Divide(radius, cosine)));
        if (ToInt16(2.0 * cornerRadius) > 16000) {
            const int p = ToInt16(8000.0 * cosine);
            const int q = ToInt16(static_cast<double>(ToInt16(p + 50.0)) / 100.0);
            panel.text4 = NumberText(q * 100.0);
        }
    } catch (const StepFailure&) {
        // The limit cannot be computed: the box keeps its text.
    }
    return panel;
}

WaveformPanelValues CheckWaveformBox(WaveformPanelValues panel, WaveformBox box) {
    if (box == WaveformBox::Combo21) return panel;
    std::string& text = panel.Box(box);
    const double value = LeadingNumber(text);
    // A number beyond the double range cannot be written; the bounds still apply.
    if (std::isfinite(value)) text = NumberText(value);
    const Limits limits = BoxLimits(panel.shape, box);
    // Both checks compare the value read before any rewrite. A NaN passes both, while an infinite
    // value takes the bound on its side.
    if (limits.lower && value < *limits.lower) text = NumberText(*limits.lower);
    if (limits.upper && value > *limits.upper) text = NumberText(*limits.upper);
    const bool cornerBox = box == WaveformBox::Text4 || box == WaveformBox::Text5;
    if (panel.shape == ShapeChoice::Circumscribed && cornerBox) {
        panel = ApplyCornerRadiusLimit(std::move(panel));
    }
    return panel;
}

}  // namespace kelo

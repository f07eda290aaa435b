/*
 * Turns a scene, and optionally a second one beneath it, into SVG text. WriteSvg fits one Frame
 * over both scenes' bounds so the layers line up, then writes the header and background. A
 * LayerWriter emits the under layer faintly and then the drawing on top. Each LayerWriter maps
 * points through the shared frame and writes segments, arcs, arrow heads, marks and labels in that
 * order, so later kinds paint over earlier ones. Numbers pass through AppendNumber and texts
 * through AppendXmlText.
 */
#include "render/svg_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "record/utf8.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/style.h"

namespace kelo::render {
namespace {

// These must equal the counts of Stroke and Dash enumerators, because WriteSegments packs both
// into one group index and decodes it back.
constexpr std::size_t kStrokeCount = 4;
constexpr std::size_t kDashCount = 5;

// A number with at most two decimals, trailing zeros dropped.
void AppendNumber(std::string& out, double value) {
    // Non-finite values print as 0, so no attribute ever holds nan or inf.
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (result.ec != std::errc{}) text = "0";
    // Trailing zeros and then a bare point are cut: 3.10 becomes 3.1, 2.00 becomes 2, and -0.001
    // rounds to -0.00, trims to -0 and is written as 0.
    if (text.find('.') != std::string_view::npos) {
        text = text.substr(0, text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.remove_suffix(1);
    }
    if (text == "-0") text = "0";
    out += text;
}

void AppendPoint(std::string& out, Point p) {
    AppendNumber(out, p.x);
    out += ' ';
    AppendNumber(out, p.y);
}

bool XmlAllows(char32_t code) {
    // Below U+0020 only tab, LF and CR may appear in XML 1.0; U+FFFE and U+FFFF are never allowed.
    if (code < 0x20) return code == 0x09 || code == 0x0A || code == 0x0D;
    return code != 0xFFFE && code != 0xFFFF;
}

// The value is written as is, so callers pass only colours, numbers and path data, none holding a
// quote or ampersand.
void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

void AppendNumberAttribute(std::string& out, std::string_view name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
}

void AppendStrokeStyle(std::string& out, const char* colour, double width, Dash dash) {
    AppendAttribute(out, "stroke", colour);
    AppendNumberAttribute(out, "stroke-width", width);
    const auto pattern = DashPatternPixels(dash);
    // Solid gets no stroke-dasharray at all; a dotted stroke gets 2,3.
    if (pattern.empty()) return;
    out += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (i > 0) out += ',';
        AppendNumber(out, pattern[i]);
    }
    out += '"';
}

class LayerWriter {
  public:
    LayerWriter(std::string& out, const Frame& frame, bool faint)
        : out_(out), frame_(frame), faint_(faint) {}

    void Write(const Scene& scene) {
        WriteSegments(scene);
        for (const ArcShape& arc : scene.arcs) WriteArc(arc);
        WriteArrows(scene);
        WriteMarks(scene);
        WriteLabels(scene);
    }

  private:
    const char* Ink() const { return faint_ ? kUnderColour : kInkColour; }
    const char* TextInk() const { return faint_ ? kUnderColour : kTextColour; }

    // One path per stroke and dash style.
    void WriteSegments(const Scene& scene) {
        std::array<std::string, kStrokeCount * kDashCount> groups;
        for (const Segment& segment : scene.segments) {
            // The group index is stroke times kDashCount plus dash: a dashed bus is 2 * 5 + 2 =
            // 12, decoded below as 12 / 5 = 2 and 12 % 5 = 2.
            std::string& d = groups[static_cast<std::size_t>(segment.stroke) * kDashCount +
                                    static_cast<std::size_t>(segment.dash)];
            d += d.empty() ? "M" : " M";
            AppendPoint(d, frame_.Map(segment.from));
            d += " L";
            AppendPoint(d, frame_.Map(segment.to));
        }
        // Groups are written in index order, not record order, so all segments of one style share
        // a single path element.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].empty()) continue;
            const auto stroke = static_cast<Stroke>(i / kDashCount);
            const auto dash = static_cast<Dash>(i % kDashCount);
            out_ += "<path fill=\"none\" stroke-linecap=\"round\"";
            AppendStrokeStyle(out_, Ink(), StrokeWidthPixels(stroke), dash);
            AppendAttribute(out_, "d", groups[i]);
            out_ += "/>\n";
        }
    }

    void WriteArc(const ArcShape& arc) {
        const double r = arc.radius * frame_.scale;
        const Point c = frame_.Map(arc.centre);
        out_ += "<path";
        AppendAttribute(out_, "fill", arc.filled ? Ink() : "none");
        AppendStrokeStyle(out_, Ink(), StrokeWidthPixels(Stroke::Line), arc.dash);
        out_ += " d=\"";
        // A full circle is drawn as two half-circle arcs because an SVG arc whose start and end
        // coincide draws nothing; the flags 0 1 0 are rotation, large arc and the
        // counter-clockwise direction.
        if (arc.sweepDegrees >= 360.0) {
            const auto half = [&](double x) {
                out_ += " A";
                AppendPoint(out_, {r, r});
                out_ += " 0 1 0 ";
                AppendPoint(out_, {x, c.y});
            };
            out_ += 'M';
            AppendPoint(out_, {c.x + r, c.y});
            half(c.x - r);
            half(c.x + r);
            out_ += " Z";
        } else {
            const Point from = frame_.Map(PointAtAngle(arc.centre, arc.radius, arc.startDegrees));
            const Point to = frame_.Map(
                PointAtAngle(arc.centre, arc.radius, arc.startDegrees + arc.sweepDegrees));
            // A filled partial arc is a wedge: it starts at the centre, runs out to the arc, and Z
            // closes it back to the centre.
            if (arc.filled) {
                out_ += 'M';
                AppendPoint(out_, c);
                out_ += " L";
            } else {
                out_ += 'M';
            }
            AppendPoint(out_, from);
            // The large-arc flag is set past 180 degrees, e.g. a 270-degree sweep must take the
            // long way round between the same two ends.
            out_ += " A";
            AppendPoint(out_, {r, r});
            // Counter-clockwise on screen is SVG's negative sweep direction.
            out_ += arc.sweepDegrees > 180.0 ? " 0 1 0 " : " 0 0 0 ";
            AppendPoint(out_, to);
            if (arc.filled) out_ += " Z";
        }
        out_ += "\"/>\n";
    }

    void WriteArrows(const Scene& scene) {
        // All heads share one filled path, each a closed triangle subpath through tip, left and
        // right.
        if (scene.arrows.empty()) return;
        out_ += "<path stroke=\"none\"";
        AppendAttribute(out_, "fill", Ink());
        out_ += " d=\"";
        bool first = true;
        for (const ArrowHead& head : scene.arrows) {
            out_ += first ? "M" : " M";
            first = false;
            AppendPoint(out_, frame_.Map(head.tip));
            out_ += " L";
            AppendPoint(out_, frame_.Map(head.left));
            out_ += " L";
            AppendPoint(out_, frame_.Map(head.right));
            out_ += " Z";
        }
        out_ += "\"/>\n";
    }

    void WriteMarks(const Scene& scene) {
        // Crosses are gathered into one path written after all circles; junctions and pin rings
        // are emitted one element each as they come.
        std::string crosses;
        for (const Mark& mark : scene.marks) {
            const Point at = frame_.Map(mark.at);
            switch (mark.kind) {
                case MarkKind::Junction:
                    out_ += "<circle";
                    AppendNumberAttribute(out_, "cx", at.x);
                    AppendNumberAttribute(out_, "cy", at.y);
                    AppendNumberAttribute(
                        out_, "r", std::max(kJunctionRadius * frame_.scale, kMinJunctionPixels));
                    AppendAttribute(out_, "fill", Ink());
                    out_ += "/>\n";
                    break;
                case MarkKind::PinEnd:
                    out_ += "<circle";
                    AppendNumberAttribute(out_, "cx", at.x);
                    AppendNumberAttribute(out_, "cy", at.y);
                    AppendNumberAttribute(out_, "r",
                                          std::max(kPinEndRadius * frame_.scale, kMinPinEndPixels));
                    out_ += " fill=\"none\"";
                    AppendStrokeStyle(out_, Ink(), 1, Dash::Solid);
                    out_ += "/>\n";
                    break;
                case MarkKind::PartOrigin: {
                    const double h = std::max(kPartOriginHalf * frame_.scale, kMinPartOriginPixels);
                    crosses += crosses.empty() ? "M" : " M";
                    AppendPoint(crosses, {at.x - h, at.y});
                    crosses += " L";
                    AppendPoint(crosses, {at.x + h, at.y});
                    crosses += " M";
                    AppendPoint(crosses, {at.x, at.y - h});
                    crosses += " L";
                    AppendPoint(crosses, {at.x, at.y + h});
                    break;
                }
            }
        }
        if (crosses.empty()) return;
        out_ += "<path fill=\"none\"";
        AppendStrokeStyle(out_, Ink(), 1, Dash::Solid);
        AppendAttribute(out_, "d", crosses);
        out_ += "/>\n";
    }

    void WriteLabels(const Scene& scene) {
        if (scene.labels.empty()) return;
        out_ += "<g font-family=\"";
        bool first = true;
        for (const char* family : kFontFamilies) {
            if (!first) out_ += ", ";
            first = false;
            // Generic and one-word names stand bare; others are quoted.
            const bool bare = std::string_view(family).find_first_not_of(
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                              std::string_view::npos;
            if (!bare) out_ += '\'';
            out_ += family;
            if (!bare) out_ += '\'';
        }
        out_ += '"';
        AppendAttribute(out_, "fill", TextInk());
        out_ += ">\n";
        for (const Label& label : scene.labels) WriteLabel(label);
        out_ += "</g>\n";
    }

    void WriteLabel(const Label& label) {
        if (label.text.empty()) return;
        const Point at = frame_.Map(label.at);
        const double size = label.size * frame_.scale;
        out_ += "<text";
        AppendNumberAttribute(out_, "x", at.x);
        // The baseline is pushed down by BaselineShare of the pixel size, e.g. a top-placed text
        // 10 pixels high has its baseline 8 pixels below its reference point.
        AppendNumberAttribute(out_, "y", at.y + BaselineShare(label.vertical) * size);
        AppendNumberAttribute(out_, "font-size", size);
        if (label.horizontal == HorizontalPlace::Centre) out_ += " text-anchor=\"middle\"";
        if (label.horizontal == HorizontalPlace::Right) out_ += " text-anchor=\"end\"";
        if (label.rotation != 0) {
            // SVG turns clockwise on screen; a text's rotation is counter-clockwise.
            out_ += " transform=\"rotate(-";
            out_ += std::to_string(label.rotation);
            out_ += ' ';
            // Rotating about the reference point turns the baseline offset with the text, so the
            // placement holds in every rotation.
            AppendPoint(out_, at);
            out_ += ")\"";
        }
        out_ += '>';
        AppendXmlText(out_, label.text);
        out_ += "</text>\n";
    }

    std::string& out_;
    const Frame& frame_;
    bool faint_;
};

}  // namespace

void AppendXmlText(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto [code, length] = DecodeUtf8(text, pos);
        // A length of 0 is taken as an undecodable byte, which is replaced and skipped one byte at
        // a time so the loop always advances; a disallowed character is replaced and skipped
        // whole.
        if (length == 0 || !XmlAllows(code)) {
            out += "\xEF\xBF\xBD";
            pos += std::max<std::size_t>(length, 1);
            continue;
        }
        switch (code) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out.append(text.substr(pos, length));
        }
        pos += length;
    }
}

std::string WriteSvg(const Scene& scene, const Scene* under, SvgSize size) {
    // Sizes are clamped to 1..kMaxSvgSide, e.g. a width of 0 becomes 1 and 50000 becomes 20000.
    const int width = std::clamp(size.width, 1, kMaxSvgSide);
    const int height = std::clamp(size.height, 1, kMaxSvgSide);
    // One frame over the union of both boxes puts the unchanged parts of the two texts on the same
    // pixels.
    const Box box = under != nullptr ? UniteBoxes(scene.bounds, under->bounds) : scene.bounds;
    const Frame frame = FitFrame(box, width, height, kFitMargin);

    std::string out;
    // This is only a capacity guess from the drawing's own counts, doubled for an under layer; the
    // string still grows past it.
    std::size_t estimate = 512 + 48 * (scene.segments.size() + scene.arrows.size()) +
                           160 * (scene.arcs.size() + scene.marks.size() + scene.labels.size());
    if (under != nullptr) estimate *= 2;
    out.reserve(estimate);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    AppendAttribute(out, "width", w);
    AppendAttribute(out, "height", h);
    AppendAttribute(out, "viewBox", "0 0 " + w + " " + h);
    out += ">\n";
    out += "<rect width=\"100%\" height=\"100%\"";
    AppendAttribute(out, "fill", kBackgroundColour);
    out += "/>\n";
    if (under != nullptr) {
        out += "<g id=\"under\"";
        AppendNumberAttribute(out, "opacity", kUnderOpacity);
        out += ">\n";
        // The under layer is written before the drawing so the drawing paints over it; its group
        // opacity dims it beyond the faint colour.
        LayerWriter(out, frame, true).Write(*under);
        out += "</g>\n";
    }
    out += "<g id=\"drawing\">\n";
    LayerWriter(out, frame, false).Write(scene);
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace kelo::render

/*
 * Reads a record text into a Scene of drawable primitives and the box around them. BuildScene cuts
 * the text into lines and hands each non-blank one to a single SceneBuilder. The builder picks the
 * record kind, splits the line into its fields_ scratch list, and appends segments, arcs, arrow
 * heads, marks or labels, growing the scene's bounds with each point. A line that fails changes
 * nothing in the scene and only counts as skipped.
 */
#include "render/scene.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "record/fields.h"
#include "record/numbers.h"
#include "record/record_codes.h"
#include "render/geometry.h"

namespace kelo::render {
namespace {

// These are the only kinds FindRecordKind is asked to match; a line of any other kind makes
// AddLine fail and counts as skipped.
constexpr RecordKind kDrawnKinds[] = {
    RecordKind::PartEnd, RecordKind::Part, RecordKind::Line, RecordKind::Arc,
    RecordKind::Pin,     RecordKind::Junc, RecordKind::No,   RecordKind::Name,
    RecordKind::Ref,     RecordKind::Val,  RecordKind::Text, RecordKind::Font,
};

// Writes into a Scene it holds by reference, so it must not outlive that scene; one builder serves
// every line of one text.
class SceneBuilder {
  public:
    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    // Adds the line's primitives; false when the line cannot be drawn.
    bool AddLine(std::string_view line) {
        const std::optional<RecordKind> kind = FindRecordKind(line, kDrawnKinds);
        if (!kind) return false;
        switch (*kind) {
            case RecordKind::PartEnd:
            case RecordKind::Font:
                return true;
            case RecordKind::Part:
                return AddPart(line);
            case RecordKind::Line:
                return AddLineRecord(line);
            case RecordKind::Arc:
                return AddArc(line);
            case RecordKind::Pin:
                return AddPin(line);
            case RecordKind::Junc:
                return AddJunction(line);
            default:
                return AddLabel(line, *kind);
        }
    }

  private:
    // The fields of a record that is not a text kind; false when it has fewer
    // than `needed` fields after its keyword.
    bool SplitNumbers(std::string_view line, std::size_t needed) {
        // fields_[0] is the keyword, so `needed` numbers after it means more than `needed` fields:
        // a Line needs at least five.
        SplitFieldViews(line, fields_);
        return fields_.size() > needed;
    }

    [[nodiscard]] double Number(std::size_t index) const {
        // An absent field reads as 0 instead of failing, which is how optional trailing fields
        // such as arrow sizes default; present values go through ClipCoordinate.
        return index < fields_.size() ? ClipCoordinate(LeadingNumber(fields_[index])) : 0;
    }

    [[nodiscard]] Point PointAt(std::size_t index) const {
        return {Number(index), Number(index + 1)};
    }

    // A code word's bits; a value beyond 32 bits (or not finite) has none.
    [[nodiscard]] std::uint32_t Bits(std::size_t index) const {
        if (index >= fields_.size()) return 0;
        const double value = LeadingNumber(fields_[index]);
        // The comparison is false for NaN, so NaN also gives 0; other values are truncated through
        // int64, e.g. 5.9 gives 5 and -1 gives all 32 bits set.
        if (!(std::fabs(value) < 2147483648.0)) return 0;
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
    }

    void AddSegment(const Segment& segment) {
        scene_.segments.push_back(segment);
        scene_.bounds.Add(segment.from);
        scene_.bounds.Add(segment.to);
    }

    void AddMark(Point at, MarkKind kind) {
        scene_.marks.push_back({at, kind});
        // The bounds grow by the mark's drawn reach on every side, e.g. a junction at (100, 50)
        // adds the square from (85, 35) to (115, 65).
        const double reach = kind == MarkKind::Junction ? kJunctionRadius
                             : kind == MarkKind::PinEnd ? kPinEndRadius
                                                        : kPartOriginHalf;
        scene_.bounds.Add({at.x - reach, at.y - reach});
        scene_.bounds.Add({at.x + reach, at.y + reach});
    }

    void AddArrow(bool made, const ArrowHead& head) {
        if (!made) return;
        scene_.arrows.push_back(head);
        scene_.bounds.Add(head.left);
        scene_.bounds.Add(head.right);
    }

    static Dash DashOf(std::uint32_t style) {
        switch (style) {
            case codes::kDotted:
                return Dash::Dotted;
            case codes::kDashed:
                return Dash::Dashed;
            case codes::kDashDot:
                return Dash::DashDot;
            case codes::kDashDotDot:
                return Dash::DashDotDot;
            default:
                return Dash::Solid;
        }
    }

    // The part's origin (its first point) as a cross; the outline is drawn by
    // the part's own records.
    bool AddPart(std::string_view line) {
        if (!SplitNumbers(line, 2)) return false;
        AddMark(PointAt(1), MarkKind::PartOrigin);
        return true;
    }

    bool AddLineRecord(std::string_view line) {
        if (!SplitNumbers(line, 4)) return false;
        const std::uint32_t code = Bits(6);
        Segment segment{PointAt(1), PointAt(3), Stroke::Wire, Dash::Solid};
        // The bus bit wins over the drawn-line bit; wires and buses stay solid whatever the dash
        // bits say.
        if ((code & codes::kBusBit) != 0) {
            segment.stroke = Stroke::Bus;
        } else if ((code & codes::kDrawnLineBit) != 0) {
            segment.stroke = Stroke::Line;
            segment.dash = DashOf(code & codes::kLineDashMask);
        }
        AddSegment(segment);
        ArrowHead head;
        // Fields 7 and 8 size the two heads, built with the end points passed in opposite orders;
        // absent fields read as 0.
        AddArrow(MakeArrowHead(segment.to, segment.from, Number(7), head), head);
        AddArrow(MakeArrowHead(segment.from, segment.to, Number(8), head), head);
        return true;
    }

    bool AddArc(std::string_view line) {
        if (!SplitNumbers(line, 5)) return false;
        ArcShape arc;
        arc.centre = PointAt(1);
        arc.radius = std::fabs(Number(3));
        const double start = LeadingNumber(fields_[4]);
        const double end = LeadingNumber(fields_[5]);
        arc.startDegrees = std::isfinite(start) ? std::fmod(start, 360.0) : 0.0;
        // fmod keeps the sign of its argument, so a start of -90 stays -90 here and is moved to
        // 270.
        if (arc.startDegrees < 0) arc.startDegrees += 360.0;
        double sweep = std::fmod(end - start, 360.0);
        if (!std::isfinite(sweep)) sweep = 360.0;
        // Equal start and end give a sweep of 0, which is turned into a full 360; start 350 and
        // end 10 give fmod(-340) = -340, then 20.
        if (sweep <= 0) sweep += 360.0;
        arc.sweepDegrees = sweep;
        const std::uint32_t style = Bits(7);
        arc.dash = DashOf(style & codes::kArcDashMask);
        arc.filled = (style & codes::kArcFillFlag) != 0;
        scene_.arcs.push_back(arc);
        AddArcToBox(arc, scene_.bounds);
        ArrowHead head;
        // A full circle has no ends, so fields 8 and 9 give arrow heads only to a partial arc.
        if (arc.sweepDegrees < 360.0) {
            AddArrow(MakeArcArrowHead(arc, false, Number(8), head), head);
            AddArrow(MakeArcArrowHead(arc, true, Number(9), head), head);
        }
        return true;
    }

    // A pin connects at its second end point: the end that the pin-length
    // option moves, away from the part's body.
    bool AddPin(std::string_view line) {
        if (!SplitNumbers(line, 4)) return false;
        AddSegment({PointAt(1), PointAt(3), Stroke::Pin, Dash::Solid});
        AddMark(PointAt(3), MarkKind::PinEnd);
        return true;
    }

    bool AddJunction(std::string_view line) {
        if (!SplitNumbers(line, 2)) return false;
        AddMark(PointAt(1), MarkKind::Junction);
        return true;
    }

    bool AddLabel(std::string_view line, RecordKind kind) {
        if (line.find('"') == std::string_view::npos) return false;
        SplitTextRecordViews(line, fields_);
        // Five fields are the keyword, the quoted text, the point (fields 2 and 3) and the size
        // (field 4); a missing placement word at field 5 reads as 0.
        if (fields_.size() < 5) return false;
        Label label;
        const std::string_view quoted = fields_[1];
        // The first and last characters are dropped as the quotes, so a one-character field leaves
        // the text empty.
        if (quoted.size() >= 2) label.text = quoted.substr(1, quoted.size() - 2);
        label.at = PointAt(2);
        label.size = std::fabs(Number(4));
        const std::uint32_t word = Bits(5);
        switch (word & codes::kHorizontalMask) {
            case codes::kHorizontalRight:
                label.horizontal = HorizontalPlace::Right;
                break;
            case codes::kHorizontalCentre:
                label.horizontal = HorizontalPlace::Centre;
                break;
            default:
                label.horizontal = HorizontalPlace::Left;
        }
        switch (word & codes::kVerticalMask) {
            case codes::kVerticalBottom:
                label.vertical = VerticalPlace::Bottom;
                break;
            case codes::kVerticalMiddle:
                label.vertical = VerticalPlace::Middle;
                break;
            default:
                label.vertical = VerticalPlace::Top;
        }
        // The masked rotation bits count quarter turns, e.g. a value of 2 after the shift gives
        // 180 degrees.
        label.rotation =
            static_cast<int>((word & codes::kRotationMask) >> codes::kRotationShift) * 90;
        label.kind = kind;
        // The box is grown before the label is moved into the vector, since the moved-from label's
        // text can no longer be relied on.
        AddLabelToBox(label, scene_.bounds);
        scene_.labels.push_back(std::move(label));
        return true;
    }

    Scene& scene_;
    FieldViews fields_;
};

bool IsBlank(std::string_view line) {
    // Only spaces make a line blank; a line holding a tab goes on to AddLine.
    return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

Scene BuildScene(std::string_view text) {
    Scene scene;
    SceneBuilder builder(scene);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (const std::size_t cr = line.find('\r'); cr != std::string_view::npos) {
            // Everything from the first CR on is dropped, so "abc\r\n" reads as abc, and a CR
            // inside a line cuts it short.
            line = line.substr(0, cr);
        }
        // This is set before the blank check so that continue still advances; past the last line
        // it reaches or passes text.size() and the loop ends.
        start = end + 1;
        if (IsBlank(line)) continue;
        if (builder.AddLine(line)) {
            ++scene.records;
        } else {
            ++scene.skipped;
        }
    }
    return scene;
}

}  // namespace kelo::render

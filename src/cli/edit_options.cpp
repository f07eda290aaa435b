/*
 * Turns the options of `kelo-cli edit` into control values of the edit panels. Each Apply function
 * handles one panel: it checks every value it is given the way that panel's control would, through
 * ListedValue, DigitValue, AngleValue or RadiusValue, which throw UsageError on refusal. It writes
 * the result into that panel's values and reports whether any of its options was present.
 * ApplyEditOptions runs all of them over values already loaded and turns on the switch of each
 * panel that was touched or named by its bare flag.
 */
#include "cli/edit_options.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "edit/arc_boxes.h"
#include "edit/choice_lists.h"
#include "record/numbers.h"

namespace kelo::cli {
namespace {

using Alias = std::pair<std::string_view, std::string_view>;  // option word, list item

// Each pair maps an option word to the list item it stands for; ListedValue accepts the item text
// itself as well, so `--arc-style 実線` and `--arc-style solid` give the same value.
constexpr Alias kStyleAliases[] = {
    {"solid", "実線"},        {"dotted", "点線"},           {"dashed", "破線"},
    {"dash-dot", "１点鎖線"}, {"dash-dot-dot", "２点鎖線"}, {"fill", "塗潰し有"},
    {"no-fill", "塗潰し無"},
};
constexpr Alias kArrowAliases[] = {{"yes", "有"}, {"no", "無"}};
constexpr Alias kHorizontalAliases[] = {
    {"left", "横：左"}, {"centre", "横：中"}, {"right", "横：右"}};
constexpr Alias kVerticalAliases[] = {
    {"top", "縦：上"}, {"middle", "縦：中"}, {"bottom", "縦：下"}};
// Shared by the --line-to, --wire-to and --bus-to boxes; ListedValue drops any alias whose item a
// given box does not list.
constexpr Alias kKindAliases[] = {{"wire", "ワイヤ"}, {"bus", "バス"}, {"line", "ライン"}};

// The list item that an option's value names: an alias or the item itself.
// Aliases whose item the box does not list are refused.
std::string ListedValue(const std::string& option, const std::string& value,
                        std::span<const std::string_view> items, std::span<const Alias> aliases) {
    // Membership is an exact text comparison against the box's items.
    const auto listed = [&](std::string_view item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    };
    // Aliases are tried before the items, and an alias counts only if its item is in this box's
    // list.
    for (const auto& [word, item] : aliases) {
        if (value == word && listed(item)) return std::string(item);
    }
    if (listed(value)) return value;
    // The error lists the usable alias words first and then every item, e.g. "yes, no, 有, 無" for
    // an arrow box whose items are 有 and 無.
    std::string accepted;
    for (const auto& [word, item] : aliases) {
        if (!listed(item)) continue;
        accepted += accepted.empty() ? "" : ", ";
        accepted += word;
    }
    for (const std::string_view item : items) {
        accepted += accepted.empty() ? "" : ", ";
        accepted += item;
    }
    throw UsageError(option + " takes one of " + accepted + ", not '" + value + "'");
}

// A digit box: digits only (the empty text too), at most `length` of them.
std::string DigitValue(const std::string& option, const std::string& value, std::size_t length) {
    // With length 3, "360" passes but "0360" and "36a" are refused; the text is returned
    // unchanged, so leading zeros stay.
    if (!AllDigits(value) || value.size() > length) {
        throw UsageError(option + " takes up to " + std::to_string(length) + " digits, not '" +
                         value + "'");
    }
    return value;
}

std::string AngleValue(const std::string& option, const std::string& value) {
    const std::string digits = DigitValue(option, value, 3);
    // The range check is made on the number read from the digits, but the digit text, not the
    // number, is what the box receives.
    if (!IsArcAngle(LeadingNumber(digits))) {
        throw UsageError(option + " takes an angle from 0 to 360, not '" + value + "'");
    }
    return digits;
}

// Text3: its validator refuses more than 5000; leaving the box rewrites it
// as its number and clears it below 10.
std::string RadiusValue(const std::string& value) {
    // At most four digits, so anything above 9999 is already refused as a digit error before the
    // range check.
    const double radius = LeadingNumber(DigitValue("--arc-radius", value, 4));
    if (!IsArcRadiusAllowed(radius)) {
        throw UsageError("--arc-radius takes a radius from 10 to 5000, not '" + value + "'");
    }
    // The box gets the text that ArcRadiusOnLeave gives for the number, not the typed text.
    return ArcRadiusOnLeave(radius);
}

// Runs `set` with the option's value when the option was given.
template <typename Set>
bool WithValue(const ParsedArgs& parsed, const std::string& option, Set&& set) {
    // The result says whether the option was present even when `set` stored nothing new; every
    // caller ORs these results into its panel's switch.
    const auto value = parsed.Value(option);
    if (value) set(*value);
    return value.has_value();
}

bool WithFlag(const ParsedArgs& parsed, const std::string& option, bool& flag) {
    // A flag can only turn a value on; an absent flag leaves a true value from a settings file as
    // it was.
    if (parsed.Has(option)) flag = true;
    return parsed.Has(option);
}

bool ApplyCommon(const ParsedArgs& p, CommonEditValues& v) {
    // `|=` rather than `||` makes every option be read and applied; a short-circuiting OR would
    // skip the rest once one was found.
    bool given = WithValue(p, "--dx", [&](const std::string& s) {
        // With no aliases, --dx and --dy take only the exact texts of kNudgeItems.
        v.xOffset = ListedValue("--dx", s, kNudgeItems, {});
    });
    given |= WithValue(p, "--dy", [&](const std::string& s) {
        v.yOffset = ListedValue("--dy", s, kNudgeItems, {});
    });
    given |= WithFlag(p, "--strip-fonts", v.stripFonts);
    return given;
}

bool ApplyArc(const ParsedArgs& p, ArcEditValues& v) {
    bool given = WithValue(p, "--arc-start", [&](const std::string& s) {
        v.startAngle = AngleValue("--arc-start", s);
    });
    given |= WithValue(p, "--arc-end",
                       [&](const std::string& s) { v.endAngle = AngleValue("--arc-end", s); });
    given |= WithValue(p, "--arc-radius", [&](const std::string& s) { v.radius = RadiusValue(s); });
    given |= WithValue(p, "--arc-style", [&](const std::string& s) {
        v.style = ListedValue("--arc-style", s, kArcStyleItems, kStyleAliases);
    });
    given |= WithValue(p, "--arc-start-arrow", [&](const std::string& s) {
        v.startArrow = ListedValue("--arc-start-arrow", s, kArrowItems, kArrowAliases);
    });
    given |= WithValue(p, "--arc-end-arrow", [&](const std::string& s) {
        v.endArrow = ListedValue("--arc-end-arrow", s, kArrowItems, kArrowAliases);
    });
    given |= WithValue(p, "--arc-snap", [&](const std::string& s) {
        // Each snap word is checked before anything is set, so a refused value leaves the arc
        // values untouched.
        if (s != "start" && s != "end" && s != "centre") {
            throw UsageError("--arc-snap takes start, end or centre, not '" + s + "'");
        }
        // Grid snap is turned on and exactly one of the three points is chosen; the other two are
        // cleared even if a settings file had set them.
        v.gridSnap = true;
        v.snapStart = s == "start";
        v.snapEnd = s == "end";
        v.snapCentre = s == "centre";
    });
    return given;
}

// `prefix` builds the option names, e.g. "--ref" gives --ref-h, --ref-v, --ref-rot and --ref-grid.
bool ApplyDisplayRow(const ParsedArgs& p, const std::string& prefix, DisplayRowValues& row) {
    bool given = WithValue(p, prefix + "-h", [&](const std::string& s) {
        row.horizontal = ListedValue(prefix + "-h", s, kHorizontalItems, kHorizontalAliases);
    });
    given |= WithValue(p, prefix + "-v", [&](const std::string& s) {
        row.vertical = ListedValue(prefix + "-v", s, kVerticalItems, kVerticalAliases);
    });
    given |= WithValue(p, prefix + "-rot", [&](const std::string& s) {
        // Rotation has no aliases, so only the exact items of kRotationItems are accepted.
        row.rotation = ListedValue(prefix + "-rot", s, kRotationItems, {});
    });
    given |= WithFlag(p, prefix + "-grid", row.grid);
    return given;
}

bool ApplyLineEnds(const ParsedArgs& p, LineEndPointValues& v) {
    // The nudge boxes of this panel take any text.
    bool given = WithFlag(p, "--start-grid", v.startGrid);
    given |= WithValue(p, "--start-dx", [&](const std::string& s) { v.startDx = s; });
    given |= WithValue(p, "--start-dy", [&](const std::string& s) { v.startDy = s; });
    given |= WithFlag(p, "--end-grid", v.endGrid);
    given |= WithValue(p, "--end-dx", [&](const std::string& s) { v.endDx = s; });
    given |= WithValue(p, "--end-dy", [&](const std::string& s) { v.endDy = s; });
    return given;
}

bool ApplyElements(const ParsedArgs& p, ElementCountValues& v) {
    // Both counts are limited to two digits, or the empty text.
    bool given = WithValue(p, "--count",
                           [&](const std::string& s) { v.count = DigitValue("--count", s, 2); });
    given |= WithValue(p, "--total",
                       [&](const std::string& s) { v.total = DigitValue("--total", s, 2); });
    return given;
}

bool ApplyLineKind(const ParsedArgs& p, LineKindValues& v) {
    bool given = WithValue(p, "--line-to", [&](const std::string& s) {
        v.lineTo = ListedValue("--line-to", s, kLineTargetItems, kKindAliases);
    });
    given |= WithValue(p, "--wire-to", [&](const std::string& s) {
        v.wireTo = ListedValue("--wire-to", s, kWireTargetItems, kKindAliases);
    });
    given |= WithValue(p, "--bus-to", [&](const std::string& s) {
        v.busTo = ListedValue("--bus-to", s, kBusTargetItems, kKindAliases);
    });
    return given;
}

}  // namespace

const std::vector<OptionRule>& EditOptionRules() {
    // Built once on first call; the second field says whether the option takes a value: the bare
    // panel words and grid flags do not, every other option does.
    static const std::vector<OptionRule> rules = {
        {"--settings", true},    {"--common", false},         {"--dx", true},
        {"--dy", true},          {"--strip-fonts", false},    {"--arc", false},
        {"--arc-start", true},   {"--arc-end", true},         {"--arc-radius", true},
        {"--arc-style", true},   {"--arc-start-arrow", true}, {"--arc-end-arrow", true},
        {"--arc-snap", true},    {"--display", false},        {"--ref-h", true},
        {"--ref-v", true},       {"--ref-rot", true},         {"--ref-grid", false},
        {"--val-h", true},       {"--val-v", true},           {"--val-rot", true},
        {"--val-grid", false},   {"--name-h", true},          {"--name-v", true},
        {"--name-rot", true},    {"--name-grid", false},      {"--line-ends", false},
        {"--start-grid", false}, {"--start-dx", true},        {"--start-dy", true},
        {"--end-grid", false},   {"--end-dx", true},          {"--end-dy", true},
        {"--elements", false},   {"--count", true},           {"--total", true},
        {"--line-kind", false},  {"--line-to", true},         {"--wire-to", true},
        {"--bus-to", true},
    };
    return rules;
}

void ApplyEditOptions(const ParsedArgs& p, EditPanelValues& values) {
    // The switches are only ever ORed, so a panel switched on by a settings file stays on.
    TextEditSwitches& on = values.switches;
    // The Apply call is the left operand, so it always runs; the bare flag such as --common only
    // switches the panel on without changing any control.
    on.common |= ApplyCommon(p, values.common) || p.Has("--common");
    on.arc |= ApplyArc(p, values.arc) || p.Has("--arc");
    // The three display rows are combined with `|=` so that all of them are applied before the
    // single display switch is set.
    bool display = ApplyDisplayRow(p, "--ref", values.display.ref);
    display |= ApplyDisplayRow(p, "--val", values.display.val);
    display |= ApplyDisplayRow(p, "--name", values.display.name);
    on.display |= display || p.Has("--display");
    on.lineEnds |= ApplyLineEnds(p, values.lineEnds) || p.Has("--line-ends");
    on.elements |= ApplyElements(p, values.elements) || p.Has("--elements");
    on.lineKind |= ApplyLineKind(p, values.lineKind) || p.Has("--line-kind");
}

}  // namespace kelo::cli

/*
 * Reads and writes the preview window's small settings file, one key to a line. Each recognised
 * line overwrites the field it names, so a later line wins over an earlier one. Numbers are whole
 * decimal texts checked against fixed ranges, and a geometry with any bad part is dropped as a
 * whole.
 */
#include "settings/preview_settings.h"

#include <array>
#include <charconv>

#include "record/text.h"

namespace kelo {
namespace {

constexpr int kMaxSide = 20000;
constexpr int kMaxPlace = 100000;

// from_chars must consume the whole text, so leading blanks, a plus sign or any trailing character
// make it refuse.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    if (value < least || value > most) return std::nullopt;
    return value;
}

std::optional<PreviewSettings::Geometry> ParseGeometry(std::string_view text) {
    std::array<std::string_view, 4> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t comma = text.find(',');
        // A comma must follow each of the first three parts and must not follow the fourth:
        // "1,2,3" fails on the third part and "1,2,3,4,5" on the fourth.
        if ((comma == std::string_view::npos) != (i == parts.size() - 1)) return std::nullopt;
        parts[i] = text.substr(0, comma);
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    const auto x = WholeNumber(parts[0], -kMaxPlace, kMaxPlace);
    const auto y = WholeNumber(parts[1], -kMaxPlace, kMaxPlace);
    const auto width = WholeNumber(parts[2], 1, kMaxSide);
    const auto height = WholeNumber(parts[3], 1, kMaxSide);
    if (!x || !y || !width || !height) return std::nullopt;
    return PreviewSettings::Geometry{*x, *y, *width, *height};
}

}  // namespace

PreviewSettings ParsePreviewSettings(std::string_view text) {
    PreviewSettings settings;
    for (std::string line : SplitAtLineFeeds(text)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view view(line);
        if (view == "Open=1") settings.open = true;
        if (view == "Open=0") settings.open = false;
        // 9 is the length of "Geometry=". A bad Geometry line later in the file clears a geometry
        // that was read earlier.
        if (view.starts_with("Geometry=")) {
            settings.geometry = ParseGeometry(view.substr(9));
        }
    }
    return settings;
}

std::string PreviewSettingsText(const PreviewSettings& settings) {
    std::string text = settings.open ? "Open=1\r\n" : "Open=0\r\n";
    if (const auto& g = settings.geometry) {
        text += "Geometry=" + std::to_string(g->x) + "," + std::to_string(g->y) + "," +
                std::to_string(g->width) + "," + std::to_string(g->height) + "\r\n";
    }
    return text;
}

}  // namespace kelo

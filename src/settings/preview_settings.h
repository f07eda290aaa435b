#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// The preview window's own state, kept in "kelo-preview.ini" beside kelo.ini
// (never in kelo.ini, whose layout is fixed).
struct PreviewSettings {
    struct Geometry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };
    bool open = false;
    std::optional<Geometry> geometry;
    friend bool operator==(const PreviewSettings&, const PreviewSettings&) = default;
};

inline constexpr const char* kPreviewSettingsFileName = "kelo-preview.ini";

// Reads the file's text: "Open=1" or "Open=0", "Geometry=x,y,width,height"
// (whole numbers; width and height 1 to 20000, x and y within +-100000),
// one a line, LF or CR LF. Anything else, and a value out of range, is
// ignored: the state keeps its default (closed, no geometry).
[[nodiscard]] PreviewSettings ParsePreviewSettings(std::string_view text);

// The file's text for the state, lines ended by CR LF.
[[nodiscard]] std::string PreviewSettingsText(const PreviewSettings& settings);

}  // namespace kelo

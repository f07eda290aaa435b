#pragma once

#include <string>

#include "render/scene.h"

namespace kelo::render {

// The picture's size in pixels; the drawing is fitted inside, aspect kept.
struct SvgSize {
    int width = 800;
    int height = 600;
};

// Largest width or height of a picture, in pixels.
inline constexpr int kMaxSvgSide = 20000;

// The scene as an SVG 1.1 document (UTF-8, one text). With `under`, that scene
// is drawn first, faintly, in the same frame: the text before an edit beneath
// the text after it. Texts are escaped; characters that XML cannot hold
// (control characters, bytes that are not UTF-8) are written as U+FFFD.
// Linear in the size of the scenes.
[[nodiscard]] std::string WriteSvg(const Scene& scene, const Scene* under, SvgSize size);

// The text with & < > " ' escaped and every character that XML 1.0 cannot
// hold replaced by U+FFFD, appended to `out`.
void AppendXmlText(std::string& out, std::string_view text);

}  // namespace kelo::render

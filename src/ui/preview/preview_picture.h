#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "render/scene.h"
#include "ui/preview/scene_paint.h"

namespace kelo::ui {

// What the preview paints for one pair of texts, built once per text.
struct PreviewPicture {
    ScenePaint drawing;
    std::optional<ScenePaint> under;
    render::Box bounds;  // of both
    std::size_t records = 0;
    std::size_t skipped = 0;
};

// The picture of `text` with `under` (when given) beneath; safe to run on a
// worker thread.
[[nodiscard]] PreviewPicture BuildPreviewPicture(std::string_view text,
                                                 std::optional<std::string_view> under);

}  // namespace kelo::ui

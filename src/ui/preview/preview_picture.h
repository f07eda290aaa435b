#pragma once

#include <atomic>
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

// The same, checking `stop` between its steps: nothing once it is set (the
// picture is no longer wanted).
[[nodiscard]] std::optional<PreviewPicture> BuildPreviewPicture(
    std::string_view text, std::optional<std::string_view> under, const std::atomic<bool>& stop);

}  // namespace kelo::ui

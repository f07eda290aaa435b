/*
 * Builds the preview picture from the text and, when given, the text beneath it; each is turned
 * into a scene and then a ScenePaint. The stop flag is read between the costly steps, so an
 * abandoned build returns nothing.
 */
#include "ui/preview/preview_picture.h"

#include <utility>

#include "render/frame.h"

namespace kelo::ui {

PreviewPicture BuildPreviewPicture(std::string_view text, std::optional<std::string_view> under) {
    // The flag is never set, so no stop check returns early and the result below always holds a
    // picture.
    const std::atomic<bool> never(false);
    std::optional<PreviewPicture> picture = BuildPreviewPicture(text, under, never);
    return std::move(*picture);
}

std::optional<PreviewPicture> BuildPreviewPicture(std::string_view text,
                                                  std::optional<std::string_view> under,
                                                  const std::atomic<bool>& stop) {
    PreviewPicture picture;
    const render::Scene scene = render::BuildScene(text);
    if (stop) return std::nullopt;
    picture.drawing = ScenePaint(scene);
    picture.bounds = scene.bounds;
    picture.records = scene.records;
    picture.skipped = scene.skipped;
    if (under) {
        if (stop) return std::nullopt;
        const render::Scene beneath = render::BuildScene(*under);
        if (stop) return std::nullopt;
        picture.under = ScenePaint(beneath);
        picture.bounds = render::UniteBoxes(picture.bounds, beneath.bounds);
    }
    return picture;
}

}  // namespace kelo::ui

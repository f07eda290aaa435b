#include "ui/preview/preview_picture.h"

#include "render/frame.h"

namespace kelo::ui {

PreviewPicture BuildPreviewPicture(std::string_view text, std::optional<std::string_view> under) {
    PreviewPicture picture;
    const render::Scene scene = render::BuildScene(text);
    picture.drawing = ScenePaint(scene);
    picture.bounds = scene.bounds;
    picture.records = scene.records;
    picture.skipped = scene.skipped;
    if (under) {
        const render::Scene beneath = render::BuildScene(*under);
        picture.under = ScenePaint(beneath);
        picture.bounds = render::UniteBoxes(picture.bounds, beneath.bounds);
    }
    return picture;
}

}  // namespace kelo::ui

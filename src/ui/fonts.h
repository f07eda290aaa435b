#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "render/style.h"

// The Japanese faces of every window, in one place. Where a face is missing
// the next one is taken, and the last resort is a sans-serif face, never the
// serif one that Qt (and Wine) would otherwise fall back to.
namespace kelo::ui {

// The user interface's faces, first choice first: Windows' own Japanese UI
// faces, then those of Linux and Wine (from the system's fontconfig).
[[nodiscard]] inline QStringList JapaneseUiFamilies() {
    return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
            QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans CJK JP")};
}

// `first` then the UI faces, with the sans-serif hint for the last resort.
[[nodiscard]] inline QFont JapaneseFont(QStringList first, double pointSize) {
    QFont font;
    first.append(JapaneseUiFamilies());
    first.removeDuplicates();
    font.setFamilies(first);
    font.setStyleHint(QFont::SansSerif);
    if (pointSize > 0) font.setPointSizeF(pointSize);
    return font;
}

// The application's font: menus, buttons, message boxes, status bars and
// the help. `pointSize` 0 keeps the platform's size.
[[nodiscard]] inline QFont UiFont(double pointSize = 0) {
    return JapaneseFont({}, pointSize);
}

// The faces of drawing texts (the editor's own font first), as the preview
// and the SVG picture name them.
[[nodiscard]] inline QStringList DrawingTextFamilies() {
    QStringList families;
    for (const char* family : render::kFontFamilies) families.append(QString::fromUtf8(family));
    return families;
}

// "ＭＳ ゴシック" at the point size: the face the windows are laid out in,
// the same faces as drawing texts, then the UI faces.
[[nodiscard]] inline QFont GothicFont(double pointSize) {
    QStringList families = DrawingTextFamilies();
    families.removeAll(QStringLiteral("monospace"));
    return JapaneseFont(families, pointSize);
}

// "ＭＳ Ｐゴシック" (proportional) at the point size, then its Linux namesake
// and the UI faces.
[[nodiscard]] inline QFont ProportionalGothicFont(double pointSize) {
    return JapaneseFont({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                         QStringLiteral("IPAPGothic")},
                        pointSize);
}

}  // namespace kelo::ui

#pragma once

#include <QFont>
#include <QString>

// Units and fonts that both windows are laid out in.
namespace kelo::ui {

// Twips (1/1440 inch) to device-independent pixels: 15 twips are one pixel,
// halves up.
[[nodiscard]] constexpr int TwipsToPixels(int twips) {
    return (2 * twips + 15) / 30;
}

// "ＭＳ ゴシック" at the point size, with the Japanese fallbacks where it is
// missing.
[[nodiscard]] inline QFont GothicFont(double pointSize) {
    QFont font;
    font.setFamilies({QString::fromUtf8("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    return font;
}

// "ＭＳ Ｐゴシック" (proportional) at the point size, with its fallbacks.
[[nodiscard]] inline QFont ProportionalGothicFont(double pointSize) {
    QFont font;
    font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace kelo::ui

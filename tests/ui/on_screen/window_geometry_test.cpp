// Where Kelo's windows go on the screens users have: kept inside the
// available area, and clear of the windows they must not cover.
#include "ui/on_screen/window_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelo::ui {
namespace {

QString Shown(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Outer sizes under openbox: 1 px borders, a 20 px title bar, a 5 px bottom
// edge (client sizes 720x640 for the help, 480x360 for the preview, 477x337
// for the edit dialog, 208x169 for the main window).
constexpr QSize kHelp(722, 665);
constexpr QSize kPreview(482, 385);
constexpr QSize kDialog(479, 362);
constexpr QSize kMain(210, 194);

TEST(KeptInside, MovesAndShrinksAWindowIntoTheArea) {
    struct Case {
        const char* what;
        QRect frame;
        QRect area;
        QRect expected;
    };
    const QRect screen1280(0, 0, 1280, 1024);
    const QRect screen1366(0, 0, 1366, 768);
    const QRect screen1024(0, 0, 1024, 768);
    const QRect withPanel(0, 0, 1366, 740);  // a 28 px panel at the bottom
    const Case cases[] = {
        {"inside stays", QRect({100, 100}, kHelp), screen1280, QRect({100, 100}, kHelp)},
        {"the help placed by its client height runs past the bottom", QRect({540, 384}, kHelp),
         screen1280, QRect({540, 359}, kHelp)},
        {"the right edge", QRect({700, 50}, kHelp), screen1366, QRect({644, 50}, kHelp)},
        {"exactly at the bottom right corner", QRect({644, 103}, kHelp), screen1366,
         QRect({644, 103}, kHelp)},
        {"one past it", QRect({645, 104}, kHelp), screen1366, QRect({644, 103}, kHelp)},
        {"left of and above the screen", QRect({-300, -40}, kPreview), screen1024,
         QRect({0, 0}, kPreview)},
        {"a saved place on a screen no longer there", QRect({3000, 2000}, kPreview), screen1024,
         QRect({542, 383}, kPreview)},
        {"larger than the screen", QRect({10, 10}, QSize(2000, 900)), screen1024,
         QRect(0, 0, 1024, 768)},
        {"taller than the area above a panel", QRect({0, 0}, QSize(600, 800)), withPanel,
         QRect(0, 0, 600, 740)},
        {"an area that does not start at 0", QRect({0, 0}, kPreview), QRect(1280, 24, 1024, 744),
         QRect({1280, 24}, kPreview)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = KeptInside(c.frame, c.area);
        EXPECT_EQ(placed, c.expected) << Shown(placed).toStdString();
        EXPECT_TRUE(c.area.contains(placed));
    }
}

// The edit dialog centred on the screen, the main window just left of it.
struct Desk {
    QRect area;
    QRect dialog;
    QRect main;
};

Desk CentredDialog(QSize screen) {
    const QRect area(QPoint(0, 0), screen);
    const QRect dialog(
        QPoint((screen.width() - kDialog.width()) / 2, (screen.height() - kDialog.height()) / 2),
        kDialog);
    const QRect main(QPoint(dialog.left() - kMain.width(), (screen.height() - kMain.height()) / 2),
                     kMain);
    return {area, dialog, main};
}

constexpr QSize kSmallestPreview(240, 160);
constexpr int kGap = 8;

TEST(PlacedClear, ThePreviewStepsAsideFromTheEditDialogOnEveryScreen) {
    for (const QSize screen : {QSize(1280, 1024), QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(Shown(QRect(QPoint(), screen)).toStdString());
        const Desk desk = CentredDialog(screen);
        // The preview where the dialog opens over it.
        const QRect preview(desk.dialog.topLeft() + QPoint(30, 30), kPreview);
        const std::vector<QRect> others{desk.dialog, desk.main};
        const QRect placed = PlacedClear(preview, others, desk.area, kSmallestPreview, kGap);
        EXPECT_TRUE(desk.area.contains(placed)) << Shown(placed).toStdString();
        EXPECT_FALSE(placed.intersects(desk.dialog.adjusted(-kGap, -kGap, kGap, kGap)))
            << Shown(placed).toStdString();
        EXPECT_GE(placed.width(), kSmallestPreview.width());
        EXPECT_GE(placed.height(), kSmallestPreview.height());
    }
}

TEST(PlacedClear, ChoosesTheNearestPlaceAtFullSizeElseTheLargestSmallerOne) {
    // 1920x1080: room right of the dialog for the whole preview; the least move.
    const Desk wide = CentredDialog(QSize(1920, 1080));
    const std::vector<QRect> wideOthers{wide.dialog, wide.main};
    const QRect overRight(QPoint(wide.dialog.right() - 100, wide.dialog.top()), kPreview);
    EXPECT_EQ(PlacedClear(overRight, wideOthers, wide.area, kSmallestPreview, kGap),
              QRect(QPoint(wide.dialog.right() + 1 + kGap, wide.dialog.top()), kPreview));
    // Already clear of both: it stays.
    const QRect clear(QPoint(10, 10), kPreview);
    EXPECT_EQ(PlacedClear(clear, wideOthers, wide.area, kSmallestPreview, kGap), clear);

    // 1280x1024: no free place holds the whole preview. Above the dialog
    // (the full width, 323 high) is larger than right of it (393 wide, the
    // full height, but the preview only 385 high): it goes there, lowered.
    const Desk desk = CentredDialog(QSize(1280, 1024));
    const std::vector<QRect> others{desk.dialog, desk.main};
    const QRect placed = PlacedClear(QRect(desk.dialog.topLeft() + QPoint(378, 0), kPreview),
                                     others, desk.area, kSmallestPreview, kGap);
    EXPECT_EQ(placed, QRect(778, 0, kPreview.width(), desk.dialog.top() - kGap))
        << Shown(placed).toStdString();
}

TEST(PlacedClear, GivesUpTheLastWindowsFirstAndKeepsInsideWhenNothingIsClear) {
    const QRect area(0, 0, 800, 600);
    const QRect dialog(100, 100, 600, 400);
    const QRect frame(150, 150, 300, 200);
    // A second window over the whole area: given up, the window goes clear
    // of the first alone, to the nearer of the strips above and below it.
    const std::vector<QRect> others{dialog, area};
    EXPECT_EQ(PlacedClear(frame, others, area, QSize(200, 80), kGap), QRect(150, 0, 300, 92));
    // The smallest size allowed fits in neither strip: kept inside, where it was.
    EXPECT_EQ(PlacedClear(frame, others, area, QSize(200, 93), kGap), frame);
    const std::vector<QRect> whole{area};
    EXPECT_EQ(PlacedClear(QRect(700, 550, 300, 200), whole, area, QSize(200, 80), kGap),
              QRect(500, 400, 300, 200));
}

}  // namespace
}  // namespace kelo::ui

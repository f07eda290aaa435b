/*
 * Builds Frame7, the element count panel: the Check19 switch and two number boxes, Text7 for the
 * count and Text8 for the total. A slanted line is drawn between the two boxes as a divider.
 */
#include "ui/edit_dialog/element_count_panel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>

#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

namespace {

// The slanted line between the two boxes, from its bottom left to its top
// right corner.
class SlantLine : public QWidget {
  public:
    explicit SlantLine(QWidget* parent) : QWidget(parent) {
        // Mouse events pass through the line, so it never takes clicks meant for the boxes on
        // either side.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // Drawn in the palette's text colour, corner to corner, ending at width-1 and height-1 so
        // the line stays inside the widget.
        painter.drawLine(0, height() - 1, width() - 1, 0);
    }
};

}  // namespace

ElementCountPanel::ElementCountPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame7", {}, "空欄は現状維持", {2500, 1300, 1700, 950});
    check19 = MakeCheckBox(this, "Check19", "素子数値", "選択された全てが同一になる",
                           {100, 50, 1100, 200});
    text7 = MakeTextBox(this, "Text7", 2, {}, "素子数", {250, 400, 400, 300});
    text8 = MakeTextBox(this, "Text8", 2, {}, "素子総数", {1000, 400, 400, 300});
    auto* slant = new SlantLine(this);
    // The 200 by 200 twip square fills the gap between Text7, which ends at 650, and Text8, which
    // starts at 1000.
    PlaceInTwips(slant, {750, 450, 200, 200});
}

}  // namespace kelo::ui

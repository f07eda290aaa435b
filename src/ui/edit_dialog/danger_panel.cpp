/*
 * Builds Frame9, the dangerous option group box, in 8.25 point gothic type around a single check
 * box, Check21.
 */
#include "ui/edit_dialog/danger_panel.h"

#include <QCheckBox>

#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

DangerPanel::DangerPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame9", "危険なオプション", "危険な編集開くたびクリア",
               {2200, 4450, 2000, 500});
    setFont(GothicFont(8.25));
    // Check21 is created unchecked; nothing here sets or stores its state.
    check21 = MakeCheckBox(this, "Check21", "範囲外チェック解除",
                           "チェック付 ： マイナスやＡ２を越えるようなデータを扱える",
                           {120, 250, 1800, 180});
}

}  // namespace kelo::ui

/*
 * Builds Form2, the edit dialog: a fixed-size top-level widget holding the nine panels, the two
 * command buttons and the Text9 listing box, all placed in twips. The panels and controls are
 * public children, so rule and command code reach them through the dialog. AnyPanelChecked answers
 * from the panels' eight switch check boxes. closeEvent accepts every close and then passes it on
 * to the onClosing callback.
 */
#include "ui/edit_dialog/edit_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/edit_dialog/arc_panel.h"
#include "ui/edit_dialog/common_panel.h"
#include "ui/edit_dialog/controls.h"
#include "ui/edit_dialog/danger_panel.h"
#include "ui/edit_dialog/display_panel.h"
#include "ui/edit_dialog/element_count_panel.h"
#include "ui/edit_dialog/line_end_panel.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/line_panel.h"
#include "ui/edit_dialog/listing_place.h"
#include "ui/edit_dialog/waveform_panel.h"

namespace kelo::ui {

EditDialog::EditDialog(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form2");
    setWindowTitle("危険な編集【癖をつかんで安全に！編集前に原図保存を！】");
    // This flag set leaves out the maximise button; together with the fixed size, it keeps the
    // window from being resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsToPixels(7155), TwipsToPixels(5055));
    setFont(GothicFont(9));

    arcPanel = new ArcPanel(this);
    commonPanel = new CommonPanel(this);
    displayPanel = new DisplayPanel(this);
    lineEndPanel = new LineEndPanel(this);
    waveformPanel = new WaveformPanel(this);
    linePanel = new LinePanel(this);
    elementCountPanel = new ElementCountPanel(this);
    lineKindPanel = new LineKindPanel(this);
    // Sibling widgets stack in creation order, so a later panel lies above an earlier one where
    // they overlap.
    dangerPanel = new DangerPanel(this);

    command1 = new QPushButton("編集", this);
    command1->setObjectName("Command1");
    PlaceInTwips(command1, {100, 4550, 600, 400});
    command2 = new QPushButton("座標値確認", this);
    command2->setObjectName("Command2");
    command2->setToolTip("２００行以内に納まるデータ表示。");
    PlaceInTwips(command2, {850, 4550, 1200, 400});

    // Created after every panel, so the listing lies above the panels it covers.
    text9 = new QPlainTextEdit(this);
    text9->setObjectName("Text9");
    text9->setToolTip(
        "全ての座標や属性を表示していません。　　もう一度［座標値確認］をクリックすれば閉じます。");
    text9->setLineWrapMode(QPlainTextEdit::NoWrap);
    text9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text9->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceInTwips(text9, kListingDesignPlace);
}

bool EditDialog::AnyPanelChecked() const {
    for (const QCheckBox* box : {displayPanel->check1, arcPanel->check6, commonPanel->check7,
                                 lineEndPanel->check9, waveformPanel->check12, linePanel->check13,
                                 elementCountPanel->check19, lineKindPanel->check20}) {
        // Returns at the first checked box; with none checked, the loop ends and the result is
        // false.
        if (box->isChecked()) return true;
    }
    return false;
}

void EditDialog::closeEvent(QCloseEvent* event) {
    // Accepted unconditionally, so a close cannot be refused. onClosing runs only when it is set.
    event->accept();
    if (onClosing) onClosing();
}

}  // namespace kelo::ui

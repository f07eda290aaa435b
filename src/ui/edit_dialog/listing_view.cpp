// The listing button: the coordinate listing of the clipboard in Text9.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "edit/listing.h"
#include "ui/edit_dialog/dialog_commands.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/listing_place.h"

namespace kelo::ui {

void DialogCommands::ToggleListing() {
    QPlainTextEdit& listing = *dialog_.text9;
    dialog_.lineKindPanel->hide();
    PlaceInTwips(&listing, kListingShownPlace);
    if (!listing.isHidden()) {
        listing.clear();
        listing.hide();
        dialog_.lineKindPanel->show();
        dialog_.command1->setEnabled(dialog_.AnyPanelChecked());
        return;
    }
    listing.clear();
    listing.show();
    listing.raise();  // above the panels it covers
    dialog_.command1->setEnabled(false);
    if (!services_.clipboard.HoldsText()) return;
    // Set in one go: the listing is built whole before it is shown.
    listing.setPlainText(QString::fromStdString(ListCoordinates(services_.clipboard.Text())));
}

}  // namespace kelo::ui

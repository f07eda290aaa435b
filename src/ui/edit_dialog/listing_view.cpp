// The listing button: the coordinate listing of the clipboard in Text9.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <utility>

#include "edit/listing.h"
#include "ui/clipboard_messages.h"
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
        listingFill_.Stop();
        listing.clear();
        listing.hide();
        dialog_.lineKindPanel->show();
        dialog_.command1->setEnabled(dialog_.AnyPanelChecked());
        return;
    }
    listingFill_.Stop();
    listing.clear();
    listing.show();
    listing.raise();  // above the panels it covers
    dialog_.command1->setEnabled(false);
    platform::BusyScope busy(services_.busyPointer, &dialog_);
    if (!services_.clipboard.HoldsText()) return;
    // Built whole, then put in slice by slice: the dialog keeps answering
    // while a long listing goes in, with the busy pointer until it is all in.
    // A busy clipboard is said in the listing's place (the listing shows no
    // message box).
    const platform::ClipboardRead read = services_.clipboard.Text();
    QString text = QString::fromStdString(read.status == platform::ClipboardStatus::Done
                                              ? ListCoordinates(read.text)
                                              : std::string(kClipboardReadFailedMessage));
    services_.busyPointer.Begin(&dialog_);
    listingFill_.Start(&listing, std::move(text), [this] { services_.busyPointer.End(&dialog_); });
}

}  // namespace kelo::ui

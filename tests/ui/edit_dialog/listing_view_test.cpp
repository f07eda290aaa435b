// The listing button: Text9 shown at its listing place over the panels with
// the clipboard's listing, Frame8 hidden and the edit button disabled; a
// second click closes it and sets the edit button by the panel check boxes.
#include <QElapsedTimer>

#include "dialog_fixture.h"
#include "edit/listing.h"
#include "ui/edit_dialog/controls.h"
#include "ui/edit_dialog/listing_place.h"
#include "ui/edit_dialog/sliced_text_fill.h"

namespace kelo::ui {
namespace {

class ListingViewTest : public DialogTest {
  protected:
    void SetUp() override { Open(); }
    void ClickListing() { Button("Command2")->click(); }
    QPlainTextEdit* Listing() { return Get<QPlainTextEdit>("Text9"); }
};

TEST_F(ListingViewTest, ShowsTheListingOverThePanelsAndClosesIt) {
    const std::string text =
        "Line 0 0 100 0 8 1 0 0\r\nPin 1000 500 1300 500 1\r\nJunc 5 5\r\nText \"A\" 10 20 50 "
        "0\r\n";
    fakes.clipboard.text = text;
    EXPECT_TRUE(Listing()->isHidden());  // hidden by the start-up

    ClickListing();
    EXPECT_FALSE(Listing()->isHidden());
    const Twips shown = kListingShownPlace;
    EXPECT_EQ(Listing()->geometry(),
              QRect(TwipsToPixels(shown.left), TwipsToPixels(shown.top), TwipsToPixels(shown.width),
                    TwipsToPixels(shown.height)));
    EXPECT_TRUE(Get("Frame8")->isHidden());
    EXPECT_FALSE(Button("Command1")->isEnabled());
    QString expected = QString::fromStdString(ListCoordinates(text));
    expected.replace("\r\n", "\n");
    EXPECT_EQ(Listing()->toPlainText().toStdString(), expected.toStdString());
    EXPECT_TRUE(fakes.clipboard.writes.empty());

    ClickListing();
    EXPECT_TRUE(Listing()->isHidden());
    EXPECT_TRUE(Listing()->toPlainText().isEmpty());
    EXPECT_FALSE(Get("Frame8")->isHidden());
}

TEST_F(ListingViewTest, ClosingSetsTheEditButtonByThePanelCheckBoxes) {
    const struct {
        const char* check;  // checked while the listing is shown; null: none
        bool enabled;
    } cases[] = {{nullptr, false}, {"Check7", true}, {"Check13", true}, {"Check20", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.check == nullptr ? "none" : row.check);
        ClickListing();  // an empty clipboard shows an empty listing
        EXPECT_FALSE(Listing()->isHidden());
        EXPECT_TRUE(Listing()->toPlainText().isEmpty());
        if (row.check != nullptr) Check(row.check)->setChecked(true);
        Button("Command1")->setEnabled(false);
        ClickListing();
        EXPECT_EQ(Button("Command1")->isEnabled(), row.enabled);
        if (row.check != nullptr) Check(row.check)->setChecked(false);
    }
}

TEST_F(ListingViewTest, ALongListingGoesInAfterTheClickWithTheBusyPointer) {
    // Pin records are listed however many there are.
    std::string text;
    for (qsizetype i = 0; i < 2 * SlicedTextFill::kSliceLines + 1; ++i) {
        text += "Pin 1000 500 1300 500 1\r\n";
    }
    fakes.clipboard.text = text;
    ClickListing();
    EXPECT_TRUE(fakes.busyPointer.Busy());
    EXPECT_LT(Listing()->document()->blockCount(), 2 * SlicedTextFill::kSliceLines);
    QElapsedTimer waited;
    waited.start();
    while (fakes.busyPointer.Busy() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(fakes.busyPointer.Busy());
    QString expected = QString::fromStdString(ListCoordinates(text));
    expected.replace("\r\n", "\n");
    EXPECT_EQ(Listing()->toPlainText(), expected);
    EXPECT_FALSE(Button("Command1")->isEnabled());

    // Closed while it still goes in: it stops, empty, and the pointer is back.
    ClickListing();
    ClickListing();
    EXPECT_TRUE(fakes.busyPointer.Busy());
    ClickListing();
    EXPECT_TRUE(Listing()->isHidden());
    EXPECT_TRUE(Listing()->toPlainText().isEmpty());
    EXPECT_FALSE(fakes.busyPointer.Busy());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Listing()->toPlainText().isEmpty());

    // The dialog closed while it goes in: the pointer comes back.
    ClickListing();
    Close();
    EXPECT_FALSE(fakes.busyPointer.Busy());
}

}  // namespace
}  // namespace kelo::ui

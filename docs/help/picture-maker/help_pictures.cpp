// help-pictures: draws the pictures of the help (docs/help/help-pictures) from the
// real windows: the main window, the edit dialog in each of its modes and its
// panels, with numbered markers beside the controls that the help's text
// names by those numbers. Runs on Qt's offscreen platform unless another is
// asked for; docs/help/make-pictures builds and runs it.
//
//   help-pictures FOLDER
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/edit_dialog_host.h"
#include "ui/main_window/form1.h"

namespace {

// Services that do nothing but hold a clipboard text: the windows only have
// to look as they do.
class HeldClipboard final : public kelo::platform::Clipboard {
  public:
    // True only between a SetText and the next Clear; an empty string that was set still counts as
    // held text.
    [[nodiscard]] bool HoldsText() const override { return text_.has_value(); }
    // Always reports Done; with nothing held it hands back an empty string, so only HoldsText
    // tells an empty text from none.
    [[nodiscard]] kelo::platform::ClipboardRead Text() const override {
        return {kelo::platform::ClipboardStatus::Done, text_.value_or("")};
    }
    kelo::platform::ClipboardStatus Clear() override {
        text_.reset();
        return kelo::platform::ClipboardStatus::Done;
    }
    // Keeps a copy of the text; main sets the listing's drawing this way before clicking the
    // listing button.
    kelo::platform::ClipboardStatus SetText(const std::string& text) override {
        text_ = text;
        return kelo::platform::ClipboardStatus::Done;
    }

  private:
    // Empty means no text is held; a fresh object starts that way.
    std::optional<std::string> text_;
};
// One object stands in for six services; every override shown does nothing, so help, message
// boxes, busy pointers and hand-overs leave no trace on the pictures.
class Quiet final : public kelo::platform::WindowActivator,
                    public kelo::platform::HelpViewer,
                    public kelo::platform::MouseCapture,
                    public kelo::platform::MessageBox,
                    public kelo::platform::BusyPointer,
                    public kelo::platform::ClipboardHandOver {
  public:
    void ActivateByTitle(const std::string&) override {}
    void ShowHelp(QWidget*) override {}
    void Release() override {}
    void Show(QWidget*, const std::string&, const std::string&) override {}
    void Begin(QWidget*) override {}
    void End(QWidget*) override {}
    // Returns at once, so nothing in the run waits for a clipboard hand-over.
    void AwaitTaken() override {}
};

// Where a marker stands beside its control.
enum class Side { Left, Right, Top };

struct Marker {
    // Looked up with findChild in the picture's window; a name that is not found makes Compose end
    // the program with status 1.
    const char* control;  // objectName of the control
    // Drawn inside the disc; numbers below 10 get a larger font than two-digit ones.
    int number;
    Side side;
};

struct Picture {
    const char* file;
    // Not owned; the window must still exist, laid out as wanted, when Compose draws it.
    QWidget* window;
    const char* crop;  // objectName of the frame shown alone, or null: the whole window
    // Also picks the marker radius in Compose: 7.5 device pixels at scale 1, 10 otherwise.
    int scale;         // 2 for a close view
    std::vector<Marker> markers;
};

// Multiplied by the scale like everything else: 16 device pixels on each side at scale 2.
constexpr int kMargin = 8;  // logical pixels around a cropped frame

// The window drawn at `scale` device pixels per pixel (its text drawn at that
// size, not enlarged afterwards).
QImage Draw(QWidget& window, int scale) {
    // The image is sized in device pixels: a 400x300 window at scale 2 gives an 800x600 image.
    QImage image(window.size() * scale, QImage::Format_ARGB32_Premultiplied);
    // Setting the ratio before render makes the painter work in logical coordinates while Qt draws
    // text and lines at the full device resolution.
    image.setDevicePixelRatio(scale);
    // Filled first so that anything render leaves unpainted shows the window's background instead
    // of staying transparent.
    image.fill(window.palette().window().color());
    window.render(&image);
    // Back to ratio 1 so Compose can address the image in plain device pixels, as it does by
    // multiplying logical positions by the scale.
    image.setDevicePixelRatio(1);
    return image;
}

// The part of a control that the eye takes for it: a check box, option or
// label as far as its caption reaches, a frame's title, every other control
// whole.
QRect VisibleRect(const QWidget& control, const QWidget& window) {
    // A frame with a title is marked by its title alone, the rectangle the style reports for the
    // label; a frame without a title falls through and is marked whole.
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control);
        frame != nullptr && !frame->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        // Both sub-controls are set so the style lays out the label as it would for the frame it
        // draws.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        // subControlRect answers in the frame's own coordinates; this moves the rectangle into
        // window coordinates.
        return title.translated(frame->mapTo(&window, QPoint(0, 0)));
    }
    QSize size = control.size();
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    const auto* label = qobject_cast<const QLabel*>(&control);
    // Check boxes, options and labels are cut to their size hint, so a Right marker sits just
    // after the caption rather than at the far end of a stretched widget: a check box laid out 300
    // wide with a hint of 120 counts as 120 wide. Push buttons keep their full width.
    if ((button != nullptr && qobject_cast<const QPushButton*>(&control) == nullptr) ||
        label != nullptr) {
        size.setWidth(std::min(size.width(), control.sizeHint().width()));
    }
    // The position is mapped into window coordinates; the height is never changed.
    return {control.mapTo(&window, QPoint(0, 0)), size};
}

// A red disc with a white ring whose width is a fifth of the radius (1.5 at radius 7.5, 2 at
// radius 10), and the number in bold white on top.
void DrawMarker(QPainter& painter, QPointF centre, double radius, int number) {
    painter.setPen(QPen(Qt::white, radius / 5));
    painter.setBrush(QColor(0xc8, 0x10, 0x10));
    painter.drawEllipse(centre, radius, radius);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Radius 10 gives 13-pixel digits for 6 and 12-pixel digits for 11; radius 7.5 gives 10 and 9,
    // so two digits still fit inside the disc.
    font.setPixelSize(static_cast<int>(radius * (number < 10 ? 1.35 : 1.2)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The disc's bounding square, so that AlignCenter puts the number on the disc's centre.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.drawText(box, Qt::AlignCenter, QString::number(number));
}

// Draws the whole window at the picture's scale, copies the shown part onto a canvas that is
// kMargin larger on every side, edges a whole window in grey, then puts a marker beside each named
// control. All canvas positions are logical window positions moved by the area's corner and
// multiplied by the scale.
QImage Compose(const Picture& picture) {
    QWidget& window = *picture.window;
    const int scale = picture.scale;
    const bool whole = picture.crop == nullptr;
    QRect shown = window.rect();
    if (!whole) {
        // The cropped frame's rectangle in window coordinates; markers still find their controls
        // anywhere in the window.
        const auto* frame = window.findChild<QWidget*>(picture.crop);
        shown = QRect(frame->mapTo(&window, QPoint(0, 0)), frame->size());
    }
    // Room around for the markers: the dialog's own background around a
    // panel, white around a whole window (drawn with a thin edge).
    const QRect area = shown.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QImage drawn = Draw(window, scale);
    QImage canvas(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    // White shows the window's edge against the page; the dialog's colour makes a cropped panel
    // blend into its margin.
    canvas.fill(whole ? QColor(Qt::white) : window.palette().window().color());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // For a whole window the area reaches past the window, so the copy is limited to what the
    // drawn image contains.
    const QRect visible = shown.intersected(window.rect());
    // For a whole window at scale 2 the copy lands at ((0,0) - (-8,-8)) * 2 = (16,16) on the
    // canvas.
    painter.drawImage((visible.topLeft() - area.topLeft()) * scale, drawn,
                      QRect(visible.topLeft() * scale, visible.size() * scale));
    if (whole) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.setBrush(Qt::NoBrush);
        // Growing the rectangle by half a pixel centres the 1-pixel line on the pixel row and
        // column just outside the copied window, so the line stays sharp and covers none of the
        // window.
        painter.drawRect(QRectF((shown.topLeft() - area.topLeft()) * scale, shown.size() * scale)
                             .adjusted(-0.5, -0.5, 0.5, 0.5));
    }

    // In device pixels, so markers look smaller beside the enlarged controls of a close view.
    const double radius = scale == 1 ? 7.5 : 10.0;
    for (const Marker& marker : picture.markers) {
        const auto* control = window.findChild<QWidget*>(marker.control);
        // A renamed or missing control stops the run rather than leaving a number out of a
        // picture.
        if (control == nullptr) {
            std::fprintf(stderr, "help-pictures: no control %s\n", marker.control);
            std::exit(1);
        }
        // The control's rectangle in canvas device pixels: a control at (50,40) in a whole window
        // at scale 2 lands at ((50+8)*2, (40+8)*2) = (116,96).
        const QRectF rect(
            QRectF(VisibleRect(*control, window).translated(-area.topLeft())).topLeft() * scale,
            QSizeF(VisibleRect(*control, window).size()) * scale);
        QPointF centre;
        switch (marker.side) {
            case Side::Left:
                // The disc's right edge stops 1 pixel left of the control, level with its middle.
                centre = {rect.left() - radius - 1, rect.center().y()};
                break;
            case Side::Right:
                // The disc's left edge starts 2 pixels past the control's right edge.
                centre = {rect.right() + radius + 2, rect.center().y()};
                break;
            case Side::Top:
                // The disc's bottom reaches 2 pixels below the control's top edge, so it slightly
                // overlaps the control.
                centre = {rect.center().x(), rect.top() - radius + 2};
                break;
        }
        DrawMarker(painter, centre, radius, marker.number);
    }
    // Ends the painting before the canvas is returned, so every drawing step is in the returned
    // image.
    painter.end();
    return canvas;
}

bool Save(const QImage& image, const QString& path) {
    // A palette of the picture's own colours keeps the file small; window
    // pictures have few.
    const QImage indexed =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // the strongest compression
    // The writer's own error text is printed with the path; false makes main stop with status 1.
    if (!writer.write(indexed)) {
        std::fprintf(stderr, "help-pictures: %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Looks the button up by name and clicks it as a user would, so a check box or option changes
// state and emits its signals.
void Click(QWidget& window, const char* name) {
    window.findChild<QAbstractButton*>(name)->click();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Status 2 marks a wrong call; every other failure in main returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: help-pictures FOLDER\n");
        return 2;
    }
    // Set only when unset, and before QApplication is built, since the platform is read when the
    // application starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // A missing folder is made together with any missing parents.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "help-pictures: cannot make %s\n", argv[1]);
        return 1;
    }

    HeldClipboard clipboard;
    Quiet quiet;
    // The held clipboard fills the clipboard place, and the same Quiet object fills each of the
    // six other places.
    const kelo::platform::Services services{clipboard, quiet, quiet, quiet, quiet, quiet, quiet};
    kelo::ui::Form1 mainWindow(services);
    // Shown so that the main window is laid out at its real size before it is rendered.
    mainWindow.show();
    // The dialog as on a first start: a fresh settings file in a folder of
    // its own.
    QTemporaryDir settings;
    // The settings file's folder is removed again when `settings` goes out of scope; it is
    // declared before the host, so it outlives it.
    kelo::ui::EditDialogHost host(services, mainWindow, settings.filePath("kelo.ini"));
    host.Show();
    QWidget& dialog = *host.Dialog();
    // Handles the pending show and layout events so the first pictures draw the windows as laid
    // out.
    QApplication::processEvents();

    // Compose renders the window as it is when the picture is saved, so each batch is saved and
    // cleared before the next clicks change the dialog.
    std::vector<Picture> pictures;
    pictures.push_back({"main-window.png",
                        &mainWindow,
                        nullptr,
                        2,
                        {{"Frame1", 1, Side::Right},
                         {"Frame2", 2, Side::Right},
                         {"Frame3", 3, Side::Right},
                         {"Text2", 4, Side::Right},
                         {"Label1", 5, Side::Right},
                         {"Command2", 6, Side::Left},
                         {"Combo1", 7, Side::Right},
                         {"Command3", 8, Side::Left},
                         {"Command1", 9, Side::Right}}});

    // Text-edit mode: the six text edits switched on, the arc grid too.
    for (const char* check :
         {"Check6", "Check7", "Check19", "Check1", "Check9", "Check20", "Check2"}) {
        // Each click toggles its check box, so this needs the fresh settings to leave all seven
        // unchecked.
        Click(dialog, check);
    }
    // Lets the layout follow the newly enabled panels before anything is drawn.
    QApplication::processEvents();
    const std::vector<Marker> panels = {
        {"Check6", 1, Side::Right},  {"Check7", 2, Side::Right},  {"Check19", 3, Side::Right},
        {"Check1", 4, Side::Right},  {"Check9", 5, Side::Right},  {"Check13", 6, Side::Left},
        {"Check12", 7, Side::Right}, {"Check20", 8, Side::Right}, {"Check21", 9, Side::Left},
        {"Command1", 10, Side::Top}, {"Command2", 11, Side::Top}};
    // The whole dialog at scale 1, with markers on the panels' switches, the mode check boxes and
    // the two buttons.
    pictures.push_back({"edit-dialog.png", &dialog, nullptr, 1, panels});
    // The first two pictures are written now, while the dialog is still in text-edit mode; a
    // failed save stops the run, and no later picture is written.
    for (Picture& picture : pictures) {
        if (!Save(Compose(picture), folder.filePath(QString::fromUtf8(picture.file)))) return 1;
    }
    pictures.clear();
    // Each panel is cut out of the same text-edit dialog and shown at twice the size; marker
    // numbers start again at 1 in each panel.
    pictures.push_back({"arc-panel.png",
                        &dialog,
                        "Frame1",
                        2,
                        {{"Check6", 1, Side::Right},
                         {"Text1", 2, Side::Left},
                         {"Text2", 3, Side::Left},
                         {"Text3", 4, Side::Left},
                         {"Combo1", 5, Side::Right},
                         {"Combo13", 6, Side::Right},
                         {"Combo14", 7, Side::Right},
                         {"Check2", 8, Side::Left},
                         {"Option1", 9, Side::Right},
                         {"Option2", 10, Side::Right},
                         {"Option3", 11, Side::Right}}});
    pictures.push_back({"common-panel.png",
                        &dialog,
                        "Frame2",
                        2,
                        {{"Check7", 1, Side::Right},
                         {"Combo2", 2, Side::Right},
                         {"Combo3", 3, Side::Right},
                         {"Check8", 4, Side::Right}}});
    pictures.push_back(
        {"element-count-panel.png",
         &dialog,
         "Frame7",
         2,
         {{"Check19", 1, Side::Right}, {"Text7", 2, Side::Left}, {"Text8", 3, Side::Right}}});
    pictures.push_back({"display-panel.png",
                        &dialog,
                        "Frame3",
                        2,
                        {{"Check1", 1, Side::Right},
                         {"Combo4", 2, Side::Left},
                         {"Combo7", 3, Side::Top},
                         {"Combo10", 4, Side::Top},
                         {"Check3", 5, Side::Top}}});
    pictures.push_back({"line-end-panel.png",
                        &dialog,
                        "Frame4",
                        2,
                        {{"Check9", 1, Side::Right},
                         {"Check10", 2, Side::Right},
                         {"Combo15", 3, Side::Right},
                         {"Combo16", 4, Side::Right},
                         {"Check11", 5, Side::Right},
                         {"Combo17", 6, Side::Right},
                         {"Combo18", 7, Side::Right}}});
    pictures.push_back({"line-kind-panel.png",
                        &dialog,
                        "Frame8",
                        2,
                        {{"Check20", 1, Side::Right},
                         {"Combo19", 2, Side::Right},
                         {"Combo20", 3, Side::Right},
                         {"Combo22", 4, Side::Right}}});
    for (Picture& picture : pictures) {
        if (!Save(Compose(picture), folder.filePath(QString::fromUtf8(picture.file)))) return 1;
    }
    pictures.clear();

    // Line mode.
    Click(dialog, "Check13");
    // Switching Check13 on puts the dialog in line mode; events are handled so the line panel is
    // laid out before drawing.
    QApplication::processEvents();
    // Only two markers; their numbers follow the help's text and need not run on from 1.
    pictures.push_back({"edit-dialog-line.png",
                        &dialog,
                        nullptr,
                        1,
                        {{"Check13", 1, Side::Left}, {"Command1", 6, Side::Top}}});
    pictures.push_back({"line-panel.png",
                        &dialog,
                        "Frame6",
                        2,
                        {{"Check13", 1, Side::Left},
                         {"Option9", 2, Side::Top},
                         {"Option10", 3, Side::Right},
                         {"Check14", 4, Side::Left},
                         {"Check18", 5, Side::Right}}});
    for (Picture& picture : pictures) {
        if (!Save(Compose(picture), folder.filePath(QString::fromUtf8(picture.file)))) return 1;
    }
    pictures.clear();

    // Waveform mode, the sine wave chosen.
    Click(dialog, "Check12");
    // Option4 is clicked after Check12 has switched waveform mode on.
    Click(dialog, "Option4");
    // Lets the waveform panel's new state settle before it is drawn.
    QApplication::processEvents();
    pictures.push_back({"edit-dialog-wave.png",
                        &dialog,
                        nullptr,
                        1,
                        {{"Check12", 1, Side::Right}, {"Command1", 8, Side::Top}}});
    pictures.push_back({"wave-panel.png",
                        &dialog,
                        "Frame5",
                        2,
                        {{"Check12", 1, Side::Right},
                         {"Option4", 2, Side::Left},
                         {"Text4", 3, Side::Top},
                         {"Text5", 4, Side::Top},
                         {"Text6", 5, Side::Top},
                         {"Combo25", 6, Side::Right},
                         {"Combo21", 7, Side::Right}}});
    for (Picture& picture : pictures) {
        if (!Save(Compose(picture), folder.filePath(QString::fromUtf8(picture.file)))) return 1;
    }
    pictures.clear();

    // The listing of a small drawing, in text-edit mode.
    Click(dialog, "Check12");
    // The second click on Check12 leaves waveform mode, and this click toggles the common edit
    // that was switched on earlier.
    Click(dialog, "Check7");
    // Set before Command2 is clicked, so that whatever that button reads from the clipboard is
    // this small drawing.
    clipboard.SetText(
        "Part 1000 1000 1200 1000 1000 1400 1 1\nPin 1000 1100 900 1100 1\n"
        "Name \"IN\" 950 1080 20 6\nRef \"U1\" 1100 980 30 0\nPartEnd\n"
        "Line 1200 1000 3000 1000 8 0 0 0\nArc 2000 2000 150 0 360 0 1 0 0\n"
        "Junc 3000 1000\nText \"入力\" 500 500 40 0\n");
    Click(dialog, "Command2");
    // Handles the events the click caused, so the listing appears in the picture.
    QApplication::processEvents();
    pictures.push_back({"edit-dialog-listing.png",
                        &dialog,
                        nullptr,
                        1,
                        {{"Text9", 1, Side::Top}, {"Command2", 2, Side::Top}}});
    for (Picture& picture : pictures) {
        if (!Save(Compose(picture), folder.filePath(QString::fromUtf8(picture.file)))) return 1;
    }
    // Closes the dialog while the main window and the settings folder still exist.
    host.CloseIfOpen();
    return 0;
}

#include "ui/main_window/form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <exception>
#include <new>
#include <variant>

#include "platform/clipboard_trace.h"
#include "record/failure.h"
#include "scale/factor.h"
#include "scale/size_box.h"
#include "ui/access_code.h"
#include "ui/character_filter.h"
#include "ui/clipboard_messages.h"
#include "ui/key_hooks.h"
#include "ui/virtual_key.h"
#include "version.h"

namespace kelo::ui {

Form1::Form1(platform::Services services) : services_(services), controls_(BuildForm1(this)) {
    ConnectHandlers();
    StartMainWindow();
}

void Form1::AttachEditDialog(EditDialogLink& editDialog) {
    editDialog_ = &editDialog;
}

QString Form1::FactorText() const {
    return controls_.combo1->currentText();
}

void Form1::SetFactorText(const QString& text) {
    controls_.combo1->setEditText(text);
}

void Form1::StartMainWindow() {
    // A clipboard that another program holds just then keeps its text.
    if (services_.clipboard.HoldsText()) services_.clipboard.Clear();
    controls_.label1->setText(QString::fromUtf8(kVersionLabelText));
    controls_.label1->adjustSize();
    controls_.option1->setChecked(true);
    controls_.option3->setChecked(true);
    controls_.option5->setChecked(true);
    state_.lastFactorText = "1.0";
    controls_.text1->setText(QStringLiteral("65"));
    controls_.text2->setText(QStringLiteral("65"));
    controls_.text3->setText(QStringLiteral("200"));
    state_.rangeCheckReleased = false;
    state_.roundingAddend = 0.5F;
}

void Form1::ConnectHandlers() {
    const Form1Controls& c = controls_;
    // Option rule: the selected option enables or disables its frame's box;
    // the group deselects the other option.
    const auto optionRule = [this](QRadioButton* option, QLineEdit* box, bool enables) {
        connect(option, &QRadioButton::toggled, this, [box, enables](bool selected) {
            if (selected) box->setEnabled(enables);
        });
    };
    optionRule(c.option1, c.text1, false);
    optionRule(c.option2, c.text1, true);
    optionRule(c.option3, c.text2, false);
    optionRule(c.option4, c.text2, true);
    optionRule(c.option5, c.text3, false);
    optionRule(c.option6, c.text3, true);

    for (QLineEdit* box : {c.text1, c.text2, c.text3}) {
        InstallCharacterFilter(box, IsSizeBoxCharacter);
        box->installEventFilter(this);  // losing the focus clamps
    }
    InstallCharacterFilter(c.combo1, IsFactorBoxCharacter);
    c.combo1->installEventFilter(this);  // arrow keys
    connect(c.combo1, &QComboBox::editTextChanged, this, &Form1::FactorCheck);
    connect(c.combo1, &QComboBox::activated, this,
            [this] { state_.lastFactorText = FactorText().toStdString(); });

    c.command2->installEventFilter(this);  // the hidden mode's keys
    for (QWidget* background :
         std::initializer_list<QWidget*>{this, c.frame1, c.frame2, c.frame3, c.label1}) {
        background->setMouseTracking(true);
        if (background != this) background->installEventFilter(this);
    }

    connect(c.command1, &QPushButton::clicked, this, &Form1::ConvertClipboard);
    connect(c.command2, &QPushButton::clicked, this, [this] { services_.help.ShowHelp(this); });
    OnHelpKey(this, [this] { services_.help.ShowHelp(this); });
    connect(c.command3, &QPushButton::clicked, this, [this] {
        if (editDialog_ != nullptr) editDialog_->Show();
    });
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const Form1Controls& c = controls_;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool press = event->type() == QEvent::KeyPress;
            if (watched == c.command2 && press) {
                HandleHelpKey(*key);
            } else if (watched == c.combo1) {
                const int k = key->key();
                const bool arrow = press ? (k >= Qt::Key_Left && k <= Qt::Key_Down)
                                         : (k == Qt::Key_Up || k == Qt::Key_Down);
                if (arrow) state_.lastFactorText = FactorText().toStdString();
            }
            break;
        }
        case QEvent::FocusOut:
            if (watched == c.text1 || watched == c.text2 || watched == c.text3) {
                ClampSizeBox(watched);
            }
            break;
        case QEvent::MouseMove:
            if (watched == c.frame1 || watched == c.frame2 || watched == c.frame3 ||
                watched == c.label1) {
                ReleaseCaptureOverBackground(static_cast<QWidget*>(watched),
                                             static_cast<const QMouseEvent*>(event));
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    ReleaseCaptureOverBackground(this, event);
    QWidget::mouseMoveEvent(event);
}

void Form1::ReleaseCaptureOverBackground(QWidget* widget, const QMouseEvent* event) {
    // A move that a control inside passed on to its parent is not one over
    // the parent's background.
    if (widget->childAt(event->position().toPoint()) == nullptr) services_.mouseCapture.Release();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (editDialog_ != nullptr) editDialog_->CloseIfOpen();
    event->accept();
}

void Form1::HandleHelpKey(const QKeyEvent& key) {
    // The hidden mode is the range check release, also when a conversion set it.
    mainKeys_.on = state_.rangeCheckReleased;
    FeedAccessKey(mainKeys_,
                  VirtualKeyCode(key.key(), key.modifiers().testFlag(Qt::KeypadModifier)));
    state_.rangeCheckReleased = mainKeys_.on;
}

void Form1::ClampSizeBox(QObject* watched) {
    auto* box = static_cast<QLineEdit*>(watched);
    const SizeBoxBounds bounds = box == controls_.text3 ? kPinLengthBounds : kTextSizeBounds;
    const QString clamped =
        QString::fromStdString(kelo::ClampSizeBox(box->text().toStdString(), bounds));
    if (clamped != box->text()) box->setText(clamped);
}

bool Form1::ReadCheck21() {
    return editDialog_ != nullptr && editDialog_->ReadRangeReleaseCheck();
}

void Form1::FactorCheck() {
    const std::string text = FactorText().toStdString();
    const std::string checked =
        kelo::FactorCheck(text, state_.lastFactorText, [this] { return ReadCheck21(); });
    // Setting the text runs this check again; an unchanged text runs nothing.
    if (checked != text) SetFactorText(QString::fromStdString(checked));
}

ConversionOptions Form1::GatherOptions(bool check21Checked) const {
    const Form1Controls& c = controls_;
    ConversionOptions options;
    options.rangeCheckReleaseRequested = check21Checked;
    options.pinLengthGiven = c.option6->isChecked();
    options.pinLengthText = c.text3->text().toStdString();
    options.partTextSizeGiven = c.option4->isChecked();
    options.partTextSizeText = c.text2->text().toStdString();
    options.freeTextSizeGiven = c.option2->isChecked();
    options.freeTextSizeText = c.text1->text().toStdString();
    return options;
}

void Form1::ConvertClipboard() {
    platform::BusyScope busy(services_.busyPointer, this);
    try {
        RunConversion(busy);
    } catch (const StepFailure&) {
        // A step of the conversion failed on the data (or on the factor box's
        // text): the clipboard keeps its text.
        ShowMessage(kUnexpectedDataMessage);
    } catch (const std::bad_alloc&) {
        ShowMessage(kOutOfMemoryMessage);
    } catch (const std::exception&) {
        // Not the data's fault: say so rather than blame the data.
        ShowMessage(kInternalErrorMessage);
    }
}

void Form1::RunConversion(platform::BusyScope& busy) {
    const auto readCheck21 = [this] { return ReadCheck21(); };
    const std::string settled =
        SettleFactorText(FactorText().toStdString(), state_.lastFactorText, readCheck21);
    SetFactorText(QString::fromStdString(settled));
    if (!services_.clipboard.HoldsText()) return;
    const platform::ClipboardRead read = services_.clipboard.Text();
    if (read.status != platform::ClipboardStatus::Done) {
        // Another program holds the clipboard: not the data's fault.
        busy.End();
        ShowMessage(kClipboardReadFailedMessage);
        return;
    }
    const std::string& text = read.text;
    const bool check21Checked = ReadCheck21();
    state_.scaleFactor = ConversionFactor(settled, check21Checked);
    state_.roundingAddend = 0.5F;
    // With KELO_CLIPBOARD_TRACE set, the bytes of a text refused as
    // unexpected data go to standard error.
    const ConversionOutcome outcome = [&] {
        try {
            return ConvertRecordText(text, GatherOptions(check21Checked), state_);
        } catch (...) {
            platform::TraceRefusedText("convert", text);
            throw;
        }
    }();
    if (const auto* refusal = std::get_if<ConversionRefusal>(&outcome)) {
        if (*refusal == ConversionRefusal::UnexpectedData) {
            platform::TraceRefusedText("convert", text);
        }
        // The range message comes with the normal pointer, the other before it.
        if (*refusal == ConversionRefusal::OutOfRange) busy.End();
        ShowMessage(RefusalMessage(*refusal));
        return;
    }
    WriteConvertedText(std::get<std::string>(outcome), busy);
}

void Form1::WriteConvertedText(const std::string& text, platform::BusyScope& busy) {
    // A text that did not reach the clipboard is said so, and the editor is
    // left alone: the user would paste the old text there.
    if (services_.clipboard.SetText(text) != platform::ClipboardStatus::Done) {
        busy.End();
        ShowMessage(kClipboardWriteFailedMessage);
        return;
    }
    // A failure from here on ends the command silently: the text is there.
    try {
        // The editor reads the clipboard when it is activated: it must find
        // the new text there, also under Wine, which copies it over.
        services_.handOver.AwaitTaken();
        services_.activator.ActivateByTitle(std::string(kEditorWindowTitle));
    } catch (const std::exception&) {
    }
}

void Form1::ShowMessage(std::string_view text) {
    services_.messageBox.Show(this, std::string(text), std::string(kMainMessageTitle));
}

}  // namespace kelo::ui

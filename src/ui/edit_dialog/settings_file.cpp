#include "ui/edit_dialog/settings_file.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <string>
#include <variant>

#include "codepage/codepage.h"
#include "platform/run_settings_folder.h"
#include "settings/settings_folder_rule.h"
#include "settings/settings_layout.h"
#include "settings/settings_reader.h"
#include "ui/edit_dialog/arc_panel.h"
#include "ui/edit_dialog/common_panel.h"
#include "ui/edit_dialog/display_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/element_count_panel.h"
#include "ui/edit_dialog/line_end_panel.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/line_panel.h"
#include "ui/edit_dialog/panel_rules.h"
#include "ui/edit_dialog/panel_values.h"
#include "ui/edit_dialog/waveform_panel.h"

namespace kelo::ui {
namespace {

// Writes the bytes whole or not at all: a temporary file in the same folder,
// flushed and renamed over the old file. Unbuffered, so that a short write
// (a full disk, a size limit) shows in write()'s count; buffered, Qt may
// commit a cut file.
bool WriteFileSafely(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The text written in code page 932. A character that the code page cannot
// hold is a failure to write: the old file stays as it was.
bool WriteCp932FileSafely(const QString& path, const std::string& text) {
    const EncodeResult bytes = Utf8ToCp932(text);
    const auto* encoded = std::get_if<std::string>(&bytes);
    return encoded != nullptr && WriteFileSafely(path, *encoded);
}

// The settings' lines decoded from code page 932; a line that does not
// decode is read as empty (it matches no key and sets nothing).
std::vector<std::string> DecodeLines(const std::string& bytes) {
    std::vector<std::string> lines = SplitSettingsText(bytes);
    for (std::string& line : lines) {
        DecodeResult decoded = Cp932ToUtf8(line);
        if (auto* text = std::get_if<std::string>(&decoded)) {
            line = std::move(*text);
        } else {
            line.clear();
        }
    }
    return lines;
}

void FinishLoading(EditDialog& dialog) {
    ApplyPanelRules(dialog);
    dialog.text9->hide();
}

void LoadFirstRunValues(EditDialog& dialog, const QString& path) {
    // Written as it stands; a folder that cannot take it (read-only) is no
    // reason to stop: the dialog opens and closing tries again.
    (void)WriteCp932FileSafely(path, std::string(kFirstRunLine) + "\r\n");
    for (QCheckBox* box :
         {dialog.displayPanel->check1, dialog.arcPanel->check6, dialog.commonPanel->check7,
          dialog.lineEndPanel->check9, dialog.waveformPanel->check12, dialog.linePanel->check13}) {
        box->setChecked(false);
    }
    dialog.linePanel->check14->setChecked(true);
    dialog.elementCountPanel->check19->setChecked(false);
    dialog.lineKindPanel->check20->setChecked(false);
}

}  // namespace

QString SettingsFilePath() {
    return platform::SettingsFile(QString::fromUtf8(
        kSettingsFileName.data(), static_cast<qsizetype>(kSettingsFileName.size())));
}

bool LoadSettings(EditDialog& dialog, const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        LoadFirstRunValues(dialog, path);
        FinishLoading(dialog);
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray raw = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    file.close();

    const std::vector<std::string> lines =
        DecodeLines(std::string(raw.constData(), static_cast<std::size_t>(raw.size())));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto assignment = ReadSettingsLine(i, lines[i])) {
            ApplySettingsAssignment(dialog, *assignment);
        }
    }
    FinishLoading(dialog);
    return true;
}

bool SaveSettings(const EditDialog& dialog, const QString& path) {
    return WriteCp932FileSafely(path, FormatSettingsText(GatherEditPanelValues(dialog)));
}

}  // namespace kelo::ui

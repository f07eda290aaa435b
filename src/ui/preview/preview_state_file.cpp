/*
 * Reads and writes the preview's saved state; a read takes at most 4096 bytes, and a write that
 * would change nothing is skipped.
 */
#include "ui/preview/preview_state_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelo::ui {
namespace {

constexpr qint64 kLargestFile = 4096;  // the state is two short lines

}  // namespace

PreviewSettings ReadPreviewSettings(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(kLargestFile);
    return ParsePreviewSettings(std::string_view(bytes.constData(), bytes.size()));
}

bool WritePreviewSettings(const QString& path, const PreviewSettings& settings) {
    if (path.isEmpty()) return false;
    // A missing file reads as the default state, so the existence check still writes the defaults
    // to a path with no file.
    if (ReadPreviewSettings(path) == settings && QFileInfo::exists(path)) return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = PreviewSettingsText(settings);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

}  // namespace kelo::ui

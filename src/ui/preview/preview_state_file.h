#pragma once

#include <QString>

#include "settings/preview_settings.h"

namespace kelo::ui {

// The state in the file at `path`; the default state when it is missing or
// unreadable.
[[nodiscard]] PreviewSettings ReadPreviewSettings(const QString& path);

// Writes the state through a temporary file renamed over the old one; a
// failure leaves the old file as it was and shows nothing.
bool WritePreviewSettings(const QString& path, const PreviewSettings& settings);

}  // namespace kelo::ui

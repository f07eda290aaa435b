#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace kelo::platform {

// Where Qt's own Japanese translation (qtbase_ja.qm) is looked for, first
// choice first: the "translations" folder beside the program (the Windows
// files carry it there), then Qt's own translations folder (Debian's
// qt6-translations-l10n).
[[nodiscard]] QStringList QtTranslationFolders(const QString& programFolder);

// Qt's own texts (the text boxes' context menu, the standard buttons) in
// Japanese when the system's language is Japanese; nothing otherwise, or when
// no translation is found. The translator lives as long as `application`.
// True when a translation was installed.
bool LoadQtJapaneseTranslation(QCoreApplication& application);

}  // namespace kelo::platform

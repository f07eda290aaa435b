/*
 * Installs Qt's Japanese translation under a Japanese system locale, trying the folders in
 * QtTranslationFolders in order.
 */
#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kelo::platform {

QStringList QtTranslationFolders(const QString& programFolder) {
    return {QDir(programFolder).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool LoadQtJapaneseTranslation(QCoreApplication& application) {
    if (QLocale::system().language() != QLocale::Japanese) return false;
    // Parented to the application so that an installed translator lives as long as it does. When
    // no folder yields a translation, it is deleted here instead.
    auto* translator = new QTranslator(&application);
    for (const QString& folder : QtTranslationFolders(QCoreApplication::applicationDirPath())) {
        if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"),
                             QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
    }
    delete translator;
    return false;
}

}  // namespace kelo::platform

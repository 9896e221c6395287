/*
 * Loads Qt's "qtbase" Japanese catalog from Qt's translations directory; a failed load gives a
 * null pointer, not an empty translator.
 */
#include "qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>

std::unique_ptr<QTranslator> LoadQtJapaneseTexts() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}

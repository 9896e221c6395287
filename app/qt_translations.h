#pragma once

#include <QTranslator>
#include <memory>

// Qt's own Japanese texts, for the dialogs Qt draws for the program (the
// print and page-setup dialogs, the print preview, the file dialog and the
// buttons of message boxes), so that they speak the language of the rest of
// the program whatever the machine's locale. Nothing when the translations
// are not installed: Qt's dialogs then stay in English.
std::unique_ptr<QTranslator> LoadQtJapaneseTexts();

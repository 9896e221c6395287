// Qt's own dialogs speak Japanese with the rest of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include "qt_translations.h"
#include "window_app.h"

namespace {

// Installing the translator makes Qt's own texts, such as the standard Cancel button and the print
// preview's title, come back in Japanese.
TEST(QtJapaneseTexts, TranslateTheButtonsAndDialogsQtDraws) {
    EnsureWindowApp();
    const std::unique_ptr<QTranslator> texts = LoadQtJapaneseTexts();
    ASSERT_NE(texts, nullptr) << "Qt's translations are installed with the program";
    QApplication::installTranslator(texts.get());

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
              QStringLiteral("印刷のプレビュー"));

    // The translator must come off again before `texts` is destroyed at the end of the test; a
    // button box built after removal shows English again.
    QApplication::removeTranslator(texts.get());
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

}  // namespace

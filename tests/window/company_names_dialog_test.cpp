// The 会社名 dialog as a person fills it in.
#include "company_names_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window_app.h"

namespace {

// The OK button follows the Japanese name: blank text or spaces alone disable it. Names() returns
// both texts with surrounding spaces trimmed, as the trailing space typed into the English name
// shows.
TEST(CompanyNamesDialog, StartsWithTheBooksNamesAndNeedsAJapaneseName) {
    // A QApplication has to exist before any widget is built.
    EnsureWindowApp();
    CompanyNamesDialog dialog(CompanyNames{"株式会社みなせ", "Minase Co."});
    EXPECT_EQ(dialog.JapaneseName->text(), QStringLiteral("株式会社みなせ"));
    EXPECT_EQ(dialog.EnglishName->text(), QStringLiteral("Minase Co."));
    QPushButton* ok = dialog.Buttons->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());

    dialog.JapaneseName->selectAll();
    QTest::keyClick(dialog.JapaneseName, Qt::Key_Delete);
    QTest::keyClicks(dialog.JapaneseName, QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled()) << "spaces alone are no name";
    dialog.JapaneseName->setText(QStringLiteral(" 合同会社ひかり "));
    EXPECT_TRUE(ok->isEnabled());
    dialog.EnglishName->clear();
    QTest::keyClicks(dialog.EnglishName, QStringLiteral("Hikari LLC "));
    EXPECT_EQ(dialog.Names(), (CompanyNames{"合同会社ひかり", "Hikari LLC"}));
}

TEST(CompanyNamesDialog, BooksWithoutNamesStartEmpty) {
    EnsureWindowApp();
    // Books without names pass std::nullopt. Both fields start empty, and OK starts disabled
    // because the Japanese name is blank.
    CompanyNamesDialog dialog(std::nullopt);
    EXPECT_TRUE(dialog.JapaneseName->text().isEmpty());
    EXPECT_TRUE(dialog.EnglishName->text().isEmpty());
    EXPECT_FALSE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

}  // namespace

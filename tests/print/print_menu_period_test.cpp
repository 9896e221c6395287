/*
 * Drives the print dialog end to end offscreen over books of May 2014, to which each test adds an
 * April carry-forward and posting for 現金 or a choice of month fields. Each test sets the dialog's
 * month fields and radio buttons, clicks PushButton1 to print to a PDF file, and reads that file
 * back as text or as its outline. It also checks the message and button states the dialog shows
 * for month pairs that make no period. Print settings are cleared before each dialog opens, so
 * every test starts from empty settings.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include "books_fixture.h"
#include "grobal.h"
#include "offscreen_app.h"
#include "pdf_outline_lines.h"
#include "print_books.h"
#include "printmenu.h"
#include "shell_command.h"

namespace {

// The path is passed through Quoted before it goes into the shell command line.
std::string PdfText(const QString& path) {
    return Output("pdftotext -enc UTF-8 " + Quoted(path.toStdString()) + " -");
}

// Two month fields on the month on show: one month prints as before, a
// period prints the period ledgers, "posted" meaning a posting in any month.
TEST(PrintMenuPeriod, MonthFieldsChooseBetweenTheMonthAndAPeriod) {
    EnsureOffscreenApp();
    PrintBooks books({"現金", "売掛金", "売上"});
    // This April carry-forward and posting make April a posted month for 現金 and 売上 but not for
    // 売掛金; the cases that expect 売掛金 to be absent rely on this.
    books.folder().carryForwards("2014:04", {{"現金", "100", "0"}});
    books.folder().slips("2014:04", {Line("2014/04/10", "10", "現金", "四月の入金", "売上", "10")});
    Grobal::gPrintSettings.clear();
    struct Case {
        const char* name;
        QDate first;
        // A pointer to member picks which radio button a case checks: RadioButton1 goes with the
        // posted accounts, RadioButton2 with every account.
        QRadioButton* PrintMenu::*choice;
        bool periodPrinted;
        std::vector<const char*> accounts;
    };
    const Case cases[] = {
        {"the month on show", QDate(2014, 5, 1), &PrintMenu::RadioButton2, false, {}},
        {"April to May, posted in April",
         QDate(2014, 4, 1),
         &PrintMenu::RadioButton1,
         true,
         {"現金", "売上"}},
        {"April to May, every account",
         QDate(2014, 4, 1),
         &PrintMenu::RadioButton2,
         true,
         {"現金", "売掛金", "売上"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
        // The printer callback sends the job to this case's PDF file and returns true without
        // showing a dialog.
        PrintEnvironment environment{[&](QPrinter& printer, QWidget*) {
                                         printer.setOutputFormat(QPrinter::PdfFormat);
                                         printer.setOutputFileName(pdf);
                                         return true;
                                     },
                                     [](QWidget*, const QString&) {},
                                     {}};
        // A QPointer tracks the dialog, which the deferred deletes flushed after the click may
        // destroy; the menu is not touched once they have run.
        QPointer<PrintMenu> menu = PrintMenu::Open(books.Source(), environment, nullptr);
        // Both month fields open on the month on show, May, so leaving them alone prints one
        // month.
        EXPECT_EQ(menu->FirstMonth->date(), QDate(2014, 5, 1));
        EXPECT_EQ(menu->LastMonth->date(), QDate(2014, 5, 1));
        menu->FirstMonth->setDate(c.first);
        (*menu.*c.choice)->setChecked(true);
        menu->PushButton1->click();
        // Deletions queued during the click are run before the PDF is read back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string text = PdfText(pdf);
        // A period heading has the 〜 range and a month heading has 末現在, so exactly one of the two
        // appears in each case.
        EXPECT_EQ(text.find("2014年04月〜2014年05月") != std::string::npos, c.periodPrinted);
        EXPECT_EQ(text.find("2014年05月末現在") != std::string::npos, !c.periodPrinted);
        for (const char* account : c.accounts) {
            EXPECT_NE(text.find(account), std::string::npos) << account;
        }
        // Only the posted-period case lists two accounts, and it also checks that 売掛金, which has
        // no posting in either month, is absent.
        if (c.periodPrinted && c.accounts.size() == 2) {
            EXPECT_EQ(text.find("売掛金"), std::string::npos);
        }
    }
}

// Period ledgers printed to the print dialog's PDF file get the outline
// --pdf gives them: an entry per account, the months under it.
TEST(PrintMenuPeriod, ThePrintDialogsPdfOfAPeriodCarriesTheOutline) {
    EnsureOffscreenApp();
    PrintBooks books({"現金", "売掛金", "売上"});
    books.folder().carryForwards("2014:04", {{"現金", "100", "0"}});
    books.folder().slips("2014:04", {Line("2014/04/10", "10", "現金", "四月の入金", "売上", "10")});
    Grobal::gPrintSettings.clear();
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("period.pdf"));
    QStringList told;
    const PrintEnvironment environment = PdfPrinterEnvironment(pdf, told);
    QPointer<PrintMenu> menu = PrintMenu::Open(books.Source(), environment, nullptr);
    menu->FirstMonth->setDate(QDate(2014, 4, 1));
    menu->PushButton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n")).toStdString();
    const std::string outline = OutlineLines(pdf.toStdString(), " ");
    // The outline has one line per account with its months after it, joined by a space. 売掛金 does
    // not appear under the dialog's default account choice.
    EXPECT_EQ(outline, "現金 2014年04月 2014年05月\n売上 2014年04月 2014年05月\n");
}

// Months that make no period say why, under the month fields; a period
// says nothing.
TEST(PrintMenuPeriod, MonthsThatMakeNoPeriodSayWhy) {
    EnsureOffscreenApp();
    PrintBooks books({"現金"});
    // The dialog is built directly and shown, so that isVisible on the Problem label reflects the
    // label's own state.
    PrintMenu menu(books.Source());
    menu.show();
    const struct {
        const char* name;
        QDate first, last;
        const char* told;
    } cases[] = {
        {"across April", QDate(2014, 3, 1), QDate(2014, 5, 1),
         "期間は一つの会計年度（4月〜翌年3月）の中で選んでください。"},
        {"the last before the first", QDate(2014, 6, 1), QDate(2014, 5, 1),
         "終わりの月が始めの月より前です。"},
        {"a period", QDate(2014, 4, 1), QDate(2014, 5, 1), ""},
        {"the month on show", QDate(2014, 5, 1), QDate(2014, 5, 1), ""},
    };
    // All cases share one dialog, so each case relies on the message and button updating as soon
    // as the fields change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu.FirstMonth->setDate(c.first);
        menu.LastMonth->setDate(c.last);
        const QString told = QString::fromUtf8(c.told);
        EXPECT_EQ(menu.Problem->isVisible(), !told.isEmpty());
        EXPECT_EQ(menu.Problem->text(), told);
        EXPECT_EQ(menu.PushButton1->isEnabled(), told.isEmpty());
        // Beside the month fields, within the dialog and above its buttons.
        EXPECT_GT(menu.Problem->geometry().top(), menu.LastMonth->geometry().bottom());
        EXPECT_LT(menu.Problem->geometry().bottom(), menu.PushButton1->geometry().top());
        EXPECT_TRUE(menu.rect().contains(menu.Problem->geometry()));
    }
}

TEST(PrintMenuPeriod, MonthsThatMakeNoPeriodPrintNothing) {
    EnsureOffscreenApp();
    PrintBooks books({"現金"});
    PrintMenu menu(books.Source());
    // With LastMonth still May, a first month of March crosses April, the start of the fiscal
    // year, so both buttons go disabled until April is chosen.
    menu.FirstMonth->setDate(QDate(2014, 3, 1));
    EXPECT_FALSE(menu.PushButton1->isEnabled());
    EXPECT_FALSE(menu.PushButton3->isEnabled());
    menu.FirstMonth->setDate(QDate(2014, 4, 1));
    EXPECT_TRUE(menu.PushButton1->isEnabled());
}

}  // namespace

/*
 * Drives the print dialog PrintMenu through its buttons and radio choices, and also calls the
 * lower-level PrintThroughDialog directly. Every outside answer comes from Answers: its
 * PrintEnvironment turns the printer choice into a PDF file or a cancel, records each message, and
 * renders the preview instead of showing it. Results are read back from those records, from the
 * page count of the written PDF, and from whether a QPointer to the dialog has gone null once
 * deferred deletions are run. The fixture starts an offscreen application once per suite and
 * clears the saved print settings before each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "dialog_print_job.h"
#include "grobal.h"
#include "offscreen_app.h"
#include "page_setup_text.h"
#include "pdf_paper.h"
#include "print_books.h"
#include "printmenu.h"
#include "screen_offset.h"
#include "write_failure.h"

namespace {

// A print dialog's surroundings that answer at once: the platform's print
// dialog is replaced by one that prints into a PDF file (or is cancelled),
// messages are kept, and the preview is not shown but made to draw its pages.
struct Answers {
    QString pdfPath;  // empty: the print dialog is cancelled
    QStringList messages;
    // Stays -1 unless the preview callback ran, so tests can tell that no preview opened at all.
    int previewPages = -1;
    // Counts calls of the printer-choice callback, whether that call then prints or cancels.
    int printDialogs = 0;
    // The user prints from the preview rather than closing it.
    bool printFromPreview = false;

    // The three callables, in order, choose the printer, report a message to the user and handle
    // the preview. All of them capture this, so the Answers must outlive any dialog that holds the
    // environment.
    PrintEnvironment environment() {
        return {[this](QPrinter& printer, QWidget*) {
                    ++printDialogs;
                    // An empty path answers as a cancelled dialog, so nothing is printed and the
                    // caller reports that the printer could not be opened.
                    if (pdfPath.isEmpty()) return false;
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(pdfPath);
                    return true;
                },
                [this](QWidget*, const QString& message) { messages << message; },
                [this](QPrintPreviewDialog& preview) {
                    // The preview's page widget is found by type, and updatePreview makes it draw
                    // its pages now, so pageCount reports them without the dialog being shown.
                    auto* pages = preview.findChild<QPrintPreviewWidget*>();
                    ASSERT_NE(pages, nullptr);
                    pages->updatePreview();
                    previewPages = pages->pageCount();
                    // The preview accepts itself once it has printed.
                    if (printFromPreview) preview.accept();
                }};
    }
};

// Counts page objects by matching /Type /Page followed by any character but s, which leaves out
// the /Pages tree node. The file is read as Latin-1, so each byte maps to one character. Returns
// -1 when the file cannot be opened, for example when nothing was printed.
int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString content = QString::fromLatin1(file.readAll());
    return static_cast<int>(
        content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Deletes what closed with WA_DeleteOnClose.
void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PrintMenuTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureOffscreenApp(); }
    // Cleared before each test so that a page setup saved by one test, such as the JIS B4 one
    // below, does not shape the pages of the next.
    void SetUp() override { Grobal::gPrintSettings.clear(); }

    // A fresh temporary folder per test holds the PDF files and is removed with the fixture.
    QTemporaryDir folder;
};

TEST_F(PrintMenuTest, ShowsItsControlsWhereTheLayoutPutsThem) {
    PrintBooks books({"現金"});
    PrintMenu menu(books.Source());
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("印刷内容選択"));
    // The size is fixed at 271 by 276: minimum and maximum match, so the dialog cannot be resized.
    EXPECT_EQ(menu.size(), QSize(271, 276));
    EXPECT_EQ(menu.minimumSize(), menu.maximumSize());
    EXPECT_FALSE(menu.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(menu.GroupBox1->geometry(), QRect(13, 13, 245, 87));
    EXPECT_EQ(menu.GroupBox1->title(), QStringLiteral("印刷内容"));
    struct Radio {
        QRadioButton* button;
        QString caption;
        int top;
    };
    for (const Radio& r :
         {Radio{menu.RadioButton1, QStringLiteral("変動のある全ての科目を印刷"), 34},
          Radio{menu.RadioButton2, QStringLiteral("全ての科目を印刷"), 52},
          Radio{menu.RadioButton3, QStringLiteral("現在表示中の科目を印刷"), 70}}) {
        EXPECT_EQ(r.button->text(), r.caption);
        // Each radio button sits inside GroupBox1, so its place is mapped into the dialog's
        // coordinates. All three buttons are 180 wide and 20 high, at tops 34, 52 and 70.
        EXPECT_EQ(QRect(r.button->mapTo(&menu, QPoint()), r.button->size()),
                  QRect(46, r.top, 180, 20));
    }
    EXPECT_TRUE(menu.RadioButton1->isChecked());
    // The first radio button is checked from the start, so the default choice is the accounts with
    // postings.
    EXPECT_EQ(menu.Choice(), PrintChoice::PostedAccounts);
    EXPECT_EQ(menu.PushButton1->geometry(), QRect(178, 242, 80, 20));
    EXPECT_EQ(menu.PushButton1->text(), QStringLiteral("印刷..."));
    EXPECT_TRUE(menu.PushButton1->isDefault());
    EXPECT_EQ(menu.PushButton2->geometry(), QRect(13, 242, 80, 20));
    EXPECT_EQ(menu.PushButton2->text(), QStringLiteral("キャンセル"));
    // The preview button lies between the two, at their height.
    EXPECT_EQ(menu.PushButton3->text(), QStringLiteral("プレビュー..."));
    EXPECT_EQ(menu.PushButton3->y(), 242);
    EXPECT_GT(menu.PushButton3->x(), menu.PushButton2->geometry().right());
    EXPECT_LT(menu.PushButton3->geometry().right(), menu.PushButton1->x());
}

TEST_F(PrintMenuTest, OpensMovableModalAndReturnsAtOnce) {
    PrintBooks books({"現金"});
    // Open shows the dialog and returns without waiting for it; the QPointer follows the dialog so
    // that its deletion on close can be seen.
    QPointer<PrintMenu> menu = PrintMenu::Open(books.Source(), {}, nullptr);
    ASSERT_FALSE(menu.isNull());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(menu->windowFlags() & Qt::WindowTitleHint);
    menu->PushButton2_Action();
    // Cancelling closes the dialog, but it is deleted only once the deferred deletions are run.
    ProcessDeletions();
    EXPECT_TRUE(menu.isNull());
}

TEST_F(PrintMenuTest, ACancelledPrintDialogShowsTheMessageAndPrintsNothing) {
    PrintBooks books({"現金", "売上"});
    books.SetPostings("現金", 2);
    Answers answers;
    // With pdfPath left empty, the environment cancels the print dialog.
    QPointer<PrintMenu> menu = PrintMenu::Open(books.Source(), answers.environment(), nullptr);
    menu->RadioButton2->setChecked(true);
    menu->PushButton1->click();
    ProcessDeletions();
    EXPECT_EQ(answers.messages, QStringList{QStringLiteral("プリンタが開けませんでした")});
    EXPECT_TRUE(menu.isNull()) << "the dialog closes in every outcome";
    // The screen offset globals are expected at zero once the dialog has closed.
    EXPECT_EQ(gScreenX, 0);
    EXPECT_EQ(gScreenY, 0);
}

// With nothing to print the user is told so at once: neither the platform's
// print dialog nor the preview opens.
TEST_F(PrintMenuTest, NothingToPrintIsToldBeforeAnyDialog) {
    struct Case {
        const char* name;
        std::vector<std::string> accounts;
        // Pointers to members pick which radio button and which push button each case uses on the
        // one dialog.
        QRadioButton* PrintMenu::*choice;
        QPushButton* PrintMenu::*button;
    };
    const Case cases[] = {
        {"no ledger on show", {"現金"}, &PrintMenu::RadioButton3, &PrintMenu::PushButton1},
        {"no ledger on show, preview", {"現金"}, &PrintMenu::RadioButton3, &PrintMenu::PushButton3},
        {"no account to walk", {}, &PrintMenu::RadioButton2, &PrintMenu::PushButton1},
        {"only placeholders and gaps",
         {"***", "", "***"},
         &PrintMenu::RadioButton2,
         &PrintMenu::PushButton1},
        {"no account with a posting",
         {"現金", "売上"},
         &PrintMenu::RadioButton1,
         &PrintMenu::PushButton1},
        {"no account with a posting, preview",
         {"現金", "売上"},
         &PrintMenu::RadioButton1,
         &PrintMenu::PushButton3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintBooks books(c.accounts);
        Answers answers;
        // A path is given so that, were a print dialog to open, it would print there; the file's
        // absence then shows that nothing was printed.
        answers.pdfPath = folder.filePath(QStringLiteral("nothing.pdf"));
        QPointer<PrintMenu> menu = PrintMenu::Open(books.Source(), answers.environment(), nullptr);
        (*menu.*c.choice)->setChecked(true);
        (*menu.*c.button)->click();
        EXPECT_EQ(answers.messages, QStringList{kNothingToPrint});
        EXPECT_EQ(answers.printDialogs, 0);
        EXPECT_EQ(answers.previewPages, -1);
        EXPECT_FALSE(QFile::exists(answers.pdfPath));
        // The dialog may still be open after the message, so it is closed here and deleted before
        // the next case.
        if (menu) menu->close();
        ProcessDeletions();
    }
}

TEST_F(PrintMenuTest, TheAccountOnShowIsOfferedOnlyWhileALedgerIsOnShow) {
    PrintBooks books({"現金", "売上"});
    // Without an account named, the source has no ledger on show and the third choice is disabled;
    // naming 売上 enables it.
    EXPECT_FALSE(PrintMenu(books.Source()).RadioButton3->isEnabled());
    EXPECT_TRUE(PrintMenu(books.Source("売上")).RadioButton3->isEnabled());
}

// Printing from the preview ends the dialog as 印刷... does; closing the
// preview leaves it open for another choice.
TEST_F(PrintMenuTest, PrintingFromThePreviewClosesTheDialog) {
    for (const bool printed : {true, false}) {
        SCOPED_TRACE(printed ? "printed from the preview" : "preview closed");
        PrintBooks books({"現金", "売上"});
        // Two postings on 現金 fit on one page, so the preview of the default choice has one page.
        books.SetPostings("現金", 2);
        Answers answers;
        answers.printFromPreview = printed;
        QPointer<PrintMenu> menu = PrintMenu::Open(books.Source(), answers.environment(), nullptr);
        menu->PushButton3->click();
        ProcessDeletions();
        EXPECT_EQ(answers.previewPages, 1);
        // Accepting the preview prints and deletes the dialog; only a closed preview leaves the
        // QPointer set.
        EXPECT_EQ(menu.isNull(), printed);
        if (menu) menu->close();
        ProcessDeletions();
    }
}

// On a machine without printers the platform's print dialog offers a PDF
// file; printing there needs no printer.
TEST_F(PrintMenuTest, PrintsTheChosenLedgersIntoThePrintDialogsFile) {
    struct Case {
        const char* name;
        QRadioButton* PrintMenu::*choice;
        // 現金 with 40 postings takes two pages, and each other ledger takes one.
        int pages;
    };
    // Posted prints only 現金, giving 2 pages. All prints 2 + 1 + 1 = 4. The account on show is 売上,
    // passed to Source below, giving 1 page.
    const Case cases[] = {
        {"accounts with postings", &PrintMenu::RadioButton1, 2},
        {"every account", &PrintMenu::RadioButton2, 4},
        {"the account on show", &PrintMenu::RadioButton3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintBooks books({"現金", "売掛金", "売上"});
        books.SetPostings("現金", 40);
        Answers answers;
        answers.pdfPath = folder.filePath(QStringLiteral("ledgers.pdf"));
        QPointer<PrintMenu> menu =
            PrintMenu::Open(books.Source("売上"), answers.environment(), nullptr);
        (*menu.*c.choice)->setChecked(true);
        menu->PushButton1->click();
        ProcessDeletions();
        EXPECT_TRUE(menu.isNull());
        EXPECT_TRUE(answers.messages.isEmpty());
        EXPECT_EQ(PdfPageCount(answers.pdfPath), c.pages);
        // Removed so that the next case, which writes the same path, is counted afresh.
        QFile::remove(answers.pdfPath);
    }
}

// The preview draws with the printer's code, so it has the printer's pages;
// the dialog stays open for printing afterwards.
TEST_F(PrintMenuTest, ThePreviewShowsAsManyPagesAsThePrintedFile) {
    PrintBooks books({"現金", "売掛金", "売上"});
    books.SetPostings("現金", 40);
    // The default choice prints 現金 on two pages and 売上 on one, making three preview pages.
    books.SetPostings("売上", 3);
    Answers answers;
    answers.pdfPath = folder.filePath(QStringLiteral("ledgers.pdf"));
    QPointer<PrintMenu> menu = PrintMenu::Open(books.Source(), answers.environment(), nullptr);
    menu->PushButton3->click();
    EXPECT_FALSE(menu.isNull());
    EXPECT_EQ(answers.previewPages, 3);
    menu->PushButton1->click();
    ProcessDeletions();
    EXPECT_EQ(PdfPageCount(answers.pdfPath), answers.previewPages);
}

// The platform's own print dialog, confirmed as it opens: on a machine
// without printers it writes a PDF named after the job into the home folder.
TEST_F(PrintMenuTest, PrintsThroughThePlatformsDialogWithoutAPrinter) {
    // Skipped when any printer is installed, since the expected PDF file comes only from the
    // printerless case.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    const QByteArray home = qgetenv("HOME");
    // HOME points to the temporary folder so that the dialog's PDF lands there; it is restored
    // after printing.
    qputenv("HOME", folder.path().toUtf8());
    const auto confirm = [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->accept();
        }
    };
    // A zero timer fires once the modal dialog's event loop runs, and accepts the print dialog
    // found as the active modal widget.
    QTimer::singleShot(0, confirm);
    // Should the dialog not be found at once, the test fails instead of hanging.
    QTimer::singleShot(5000, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    PrintBooks books({"現金"});
    ChosenLedgers all = books.Choose(AccountChoice::All);
    Answers answers;
    PrintEnvironment environment = answers.environment();
    // The printer-choice callable is cleared so that the platform's own print dialog is used
    // instead of the PDF answer.
    environment.choosePrinter = nullptr;
    const PrinterOutcome outcome = PrintThroughDialog(all, environment, nullptr);
    qputenv("HOME", home);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_EQ(PdfPageCount(folder.filePath(QStringLiteral("総勘定元帳 2014年05月.pdf"))), 1);
}

TEST_F(PrintMenuTest, TheSavedPageSetupShapesThePages) {
    PrintBooks books({"現金"});
    ChosenLedgers all = books.Choose(AccountChoice::All);
    Answers answers;
    answers.pdfPath = folder.filePath(QStringLiteral("b4.pdf"));
    const QPageLayout b4(QPageSize(QPageSize::JisB4), QPageLayout::Landscape, {5, 5, 5, 5},
                         QPageLayout::Millimeter);
    // The saved settings hold the layout as page setup text; the print reads them back, so the
    // PDF's paper should be B4 landscape with 5 mm margins.
    Grobal::gPrintSettings = PageSetupText(b4);
    PrintThroughDialog(all, answers.environment(), nullptr);
    EXPECT_TRUE(HasPaperOf(answers.pdfPath, b4)) << "JIS B4 landscape";
}

// The print dialog's file may name a file of the open books: nothing is
// printed over it, and the user is told which file of the books it is.
TEST_F(PrintMenuTest, ThePrintDialogsFileNeverTakesThePlaceOfAFileOfTheBooks) {
    const QString books = folder.filePath(QStringLiteral("books"));
    // A slip file inside the books folder, whose content is checked afterwards.
    const QString slips = books + QStringLiteral("/振替伝票データ/2014/振伝2014:05");
    ASSERT_TRUE(QDir().mkpath(books + QStringLiteral("/振替伝票データ/2014")));
    QFile file(slips);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("slips");
    file.close();
    // The books folder, encoded and with a trailing slash, becomes the base path; it is cleared
    // right after printing so later tests do not see it.
    Grobal::gBasicPath = QFile::encodeName(books).toStdString() + "/";
    PrintBooks printed({"現金"});
    ChosenLedgers all = printed.Choose(AccountChoice::All);
    Answers answers;
    // The print dialog answers with the slip file itself as the output file.
    answers.pdfPath = slips;
    const PrinterOutcome outcome = PrintThroughDialog(all, answers.environment(), nullptr);
    Grobal::gBasicPath.clear();
    // Zero pages shows the job stopped before drawing anything; the message names the file
    // relative to the books folder, with the BooksFile cause.
    EXPECT_EQ(outcome.result.tally.pages, 0);
    EXPECT_EQ(answers.messages,
              QStringList(QString::fromStdString(WriteFailureMessage(
                  QFile::encodeName(slips).toStdString(),
                  {WriteFailure::Cause::BooksFile, 0, "振替伝票データ/2014/振伝2014:05", {}}))));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("slips"));
}

}  // namespace

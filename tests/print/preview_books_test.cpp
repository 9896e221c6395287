// The preview and the PDF of real books: the same drawing gives the same pages.
#include <gtest/gtest.h>

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "books.h"
#include "books_fixture.h"
#include "dialog_print_job.h"
#include "grobal.h"
#include "offscreen_app.h"
#include "pdf_export.h"

namespace {

// May 2014 with one account of 40 cash sales: a ledger of two pages.
void WriteBooks(const TempBooks& books) {
    // 売掛金 gets no posting, so the Posted choice leaves it out while All keeps it.
    books.accounts(
        {{"現金", "0", ""}, {"売掛金", "0", ""}, {"売上", "1", ""}, {"雑収入", "1", ""}});
    std::vector<SlipLine> lines;
    // day % 28 + 1 keeps every date in May: days 1 to 27 give 02 to 28, and 28 to 40 wrap round to
    // 01 to 13.
    for (int day = 1; day <= 40; ++day) {
        lines.push_back(Line("2014/05/" + std::to_string(day % 28 + 1), "1,000", "現金", "店頭売上",
                             "売上", "1,000"));
    }
    lines.push_back(Line("2014/05/30", "500", "現金", "雑収入", "雑収入", "500"));
    books.slips("2014:05", lines);
}

int PreviewPages(ChosenLedgers& chosen) {
    int pages = -1;
    PrintEnvironment environment;
    // If the callback never runs, pages stays -1 and cannot match the PDF's page count;
    // updatePreview lays the pages out before pageCount reads them.
    environment.runPreview = [&pages](QPrintPreviewDialog& preview) {
        auto* widget = preview.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        widget->updatePreview();
        pages = widget->pageCount();
    };
    PreviewThroughDialog(chosen, environment, nullptr);
    return pages;
}

TEST(PreviewOfBooks, ShowsThePagesThePdfGets) {
    EnsureOffscreenApp();
    Grobal::gPrintSettings.clear();
    TempBooks books;
    WriteBooks(books);
    const QTemporaryDir folder;
    // Both choices must give matching counts, with 売掛金 left out under Posted and included under
    // All.
    for (const AccountChoice choice : {AccountChoice::Posted, AccountChoice::All}) {
        Books read(books.basicPath());
        ChosenLedgers chosen(read, {{{2014, 5}, {2014, 5}}, choice, {}, 0}, LedgerForm::Month);
        // The same file name is reused for each choice, so the second export overwrites the first.
        const std::string pdf = folder.filePath(QStringLiteral("ledgers.pdf")).toStdString();
        const PdfExport written = PrintToPdf(pdf, "", chosen, books.basicPath());
        ASSERT_TRUE(written.written) << written.error;
        EXPECT_EQ(PreviewPages(chosen), written.tally.pages);
    }
}

}  // namespace

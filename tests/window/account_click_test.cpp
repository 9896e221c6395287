#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <filesystem>
#include <sstream>

#include "alist.h"
#include "headless_commands.h"
#include "whole_figure_label.h"
#include "window_fixture.h"

namespace {

std::string PrintedLedger(const TempBooks& books, const std::string& month,
                          const std::string& name) {
    std::ostringstream out;
    EXPECT_TRUE(PrintLedger(books.basicPath(), month, name, out));
    return out.str();
}

}  // namespace

TEST(AccountClickTest, LedgerOptionGivesTheSameCellsAndTotalsAsAClickInTheWindow) {
    struct Case {
        const char* name;
        int column, row;
    };
    const Case cases[] = {
        {"現金", 1, 1},    // debit side, carry-forward and three postings
        {"売上", 1, 3},    // credit side
        {"買掛金", 1, 6},  // no carry-forward, a department code and a supplement
        {"売掛金", 1, 2},  // nothing in the month
    };
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickAccount(*window, c.column, c.row);
        EXPECT_EQ(window->KamokuName->text().toStdString(), c.name);
        EXPECT_EQ(ShownLedger(*window), PrintedLedger(books, "2014-05", c.name));
    }
}

// Loading a ledger makes the data folder and the year folder of the month in
// force, as the window always has; opening the books and choosing a month
// make neither.
TEST(AccountClickTest, LoadingALedgerMakesTheDataAndYearFolders) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}});
    auto window = OpenWindow(books.basicPath());
    EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ"));
    ClickAccount(*window, 1, 1);
    EXPECT_TRUE(std::filesystem::is_directory(books.base() / "振替伝票データ" / "2014"));
}

// A fault that loads the right rows but leaves the labels behind shows here.
TEST(AccountClickTest, CashLedgerOfMayIsShownWithItsTotals) {
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    ClickAccount(*window, 1, 1);
    EXPECT_EQ(window->MainList->Cell.at(2, 4), "入金");
    EXPECT_EQ(window->MainList->Cell.at(4, 8), Cell13("102,200"));
    EXPECT_EQ(window->KariTotal->text(), QStringLiteral("11,000"));
    EXPECT_EQ(window->KasiTotal->text(), QStringLiteral("8,800"));
    EXPECT_EQ(window->AllKariTotal->text(), QStringLiteral("111,000"));
    EXPECT_EQ(window->AllKasiTotal->text(), QStringLiteral("8,800"));
}

// A figure of 13 characters is wider than a debit label in the ledger's
// face: it shows whole, in a smaller size, in the same box; a short one keeps
// the face's size.
TEST(AccountClickTest, TotalsOfThirteenCharactersShowWholeInTheirBoxes) {
    TempBooks books;
    WriteMayBooks(books);
    books.carryForwards("2014:05", {{"売上", "0", "1021469980"}, {"現金", "1021958980", "0"}});
    auto window = OpenWindow(books.basicPath());
    const QRect debitBox = window->AllKariTotal->geometry();
    struct Case {
        const char* name;
        int column, row;
        QLabel* Mototyou::*label;
        QString figure;
    };
    const Case cases[] = {
        {"cumulative debit", 1, 1, &Mototyou::AllKariTotal, QStringLiteral("1,021,969,980")},
        {"cumulative credit", 1, 3, &Mototyou::AllKasiTotal, QStringLiteral("1,021,480,580")},
        {"month's debit, short", 1, 1, &Mototyou::KariTotal, QStringLiteral("11,000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickAccount(*window, c.column, c.row);
        const QLabel& label = *(window.get()->*c.label);
        EXPECT_EQ(label.text(), c.figure);
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), TextRoom(label));
        EXPECT_GE(label.font().pixelSize(), 12);
        if (c.figure.size() < 13) {
            EXPECT_EQ(label.font().pixelSize(), 18);
        }
    }
    EXPECT_EQ(window->AllKariTotal->geometry(), debitBox);
    // The next account's short figure is back in the face's size.
    ClickAccount(*window, 1, 4 + 1);
    EXPECT_EQ(window->AllKariTotal->font().pixelSize(), 18);
}

TEST(AccountClickTest, InertButtonChangesNothing) {
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    ClickAccount(*window, 1, 1);
    const std::string before = ShownLedger(*window);
    ClickAccount(*window, 1, 4);  // "***"
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("現金"));
    EXPECT_EQ(ShownLedger(*window), before);
}

TEST(AccountClickTest, ClickingTheShownAccountAgainRereadsTheFilesFromTheFirstRow) {
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    ClickAccount(*window, 1, 1);
    window->MainListScrollBar->setValue(3);
    books.slips("2014:05", {Line("2014/05/09", "2,500", "現金", "小口入金", "売上", "2,500")});
    ClickAccount(*window, 1, 1);
    EXPECT_EQ(window->MainList->Cell.at(2, 4), "小口入金");
    EXPECT_EQ(window->MainList->Cell.at(3, 4), "");
    EXPECT_EQ(window->KariTotal->text(), QStringLiteral("2,500"));
    EXPECT_EQ(window->MainListScrollBar->value(), 1);
    EXPECT_EQ(window->MainList->TopIndex, 1);
}

// The month is the month in force, so a ledger of another month is read from
// that month's files.
TEST(AccountClickTest, ReadsTheMonthInForce) {
    TempBooks books;
    WriteMayBooks(books);
    books.carryForwards("2014:06", {{"現金", "102200", "0"}});
    books.slips("2014:06", {Line("2014/06/02", "300", "現金", "六月分", "売上", "300")});
    auto window = OpenWindow(books.basicPath());
    ShowPickedMonth(*window, {2014, 6});
    ClickAccount(*window, 1, 1);
    EXPECT_EQ(ShownLedger(*window), PrintedLedger(books, "2014-06", "現金"));
    EXPECT_EQ(window->MainList->Cell.at(2, 4), "六月分");
}

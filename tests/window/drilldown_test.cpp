/*
 * Checks the drill-down from the ledger window's grid into the slip window: which row opens which
 * slip, with which line highlighted and which totals. It also covers Return and the arrow keys as
 * another way in, rows that open nothing, and one slip window that is reused, closed by Escape or
 * by any change of the ledger on show, and destroyed with the ledger window. The last tests check
 * that Return in the dialogs over the ledger stays theirs. Every test writes the same May 2014
 * books with WriteDrillBooks, opens them with OpenLedger and reads the slip window through the
 * drill-down helpers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <ostream>

#include "aboutwindow.h"
#include "alist.h"
#include "drilldown_fixture.h"
#include "framed_rectangle.h"
#include "grobal.h"
#include "ledger_columns.h"
#include "menu.h"
#include "printmenu.h"
#include "slip_window.h"
#include "window_app.h"
#include "window_fixture.h"

namespace {

// The slips of May 2014, the month the picker opens on.
const std::vector<SlipLine> kSimpleSlip{
    Line("2014/05/02", "5,000", "現金", "現金売上", "売上", "5,000", "領収書", "01")};
// The other side of 買掛金 names two accounts: its row shows 諸口.
const std::vector<SlipLine> kCompoundSlip{
    Line("2014/05/03", "8,000", "仕入", "商品仕入", "買掛金", "8,800"),
    Line("2014/05/03", "800", "仮払消費税", "消費税", "", "")};
// 現金 debited on one line and credited on the other.
const std::vector<SlipLine> kCashOnBothSides{
    Line("2014/05/10", "10,000", "現金", "売上入金", "売上", "12,000"),
    Line("2014/05/10", "4,000", "普通預金", "預入", "現金", "2,000")};
// The file ends before this slip balances, so it stands as it is.
const std::vector<SlipLine> kSlipLeftOpen{
    Line("2014/05/31", "1,000", "現金", "月末入金", "売上", "900")};

// Buttons down column 1: 現金, 売上, 仕入, 買掛金, 仮払消費税, 普通預金.
// 現金's ledger: the carry-forward row, then kSimpleSlip (row 2),
// kCashOnBothSides (rows 3 and 4) and kSlipLeftOpen (row 5).
void WriteDrillBooks(const TempBooks& books) {
    // Order matters: the buttons fill column 1 from the top in this order, so kCash and kPayables
    // below are positions in this list.
    books.accounts({{"現金", "0", ""},
                    {"売上", "1", ""},
                    {"仕入", "5", ""},
                    {"買掛金", "1", ""},
                    {"仮払消費税", "0", ""},
                    {"普通預金", "0", ""}});
    // The carry-forward gives 現金's ledger its row 1, which has no slip behind it.
    books.carryForwards("2014:05", {{"現金", "100000", "0"}});
    std::vector<SlipLine> lines;
    // The slips go into the one May file in this order, so kSlipLeftOpen is the file's last slip.
    for (const auto* slip : {&kSimpleSlip, &kCompoundSlip, &kCashOnBothSides, &kSlipLeftOpen}) {
        lines.insert(lines.end(), slip->begin(), slip->end());
    }
    books.slips("2014:05", lines);
}

// 現金 is the first button in column 1 and 買掛金 the fourth.
constexpr int kCash = 1;
constexpr int kPayables = 4;

// The ledger window over `books`, active so that its keys reach it, with
// the account on button (1, `accountRow`) shown.
std::unique_ptr<Mototyou> OpenLedger(const TempBooks& books, int accountRow,
                                     MototyouEnvironment environment = {}) {
    EnsureWindowApp();
    Grobal::gBasicPath = books.basicPath();
    environment.today = [] { return kMay2014; };
    environment.screenSize = [] { return kFullHd; };
    // A caller's picker is kept. Otherwise every month change picks the middle sheet, which is May
    // 2014 with today fixed.
    if (!environment.runPicker) environment.runPicker = PickMiddleMonth;
    auto window = std::make_unique<Mototyou>(std::move(environment));
    AttachLedgerWindow(*window, UnexpectedPageSetup);
    window->Event_Open();
    ClickAccount(*window, 1, accountRow);
    window->activateWindow();
    // A failed wait is recorded, but the window is still returned to the caller.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

// Used after a slip window or a dialog has taken activation away from the ledger.
void ActivateLedger(Mototyou& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// What the slip window shows: its lines, the highlighted ones and the totals.
struct ShownSlip {
    SlipTable lines;
    std::vector<int> highlighted;
    std::string debitTotal, creditTotal;
    // Defaulted equality lets a single EXPECT_EQ compare the lines, the highlighted rows and both
    // totals.
    bool operator==(const ShownSlip&) const = default;
};

// Failure messages show the texts rather than the object's bytes.
void PrintTo(const ShownSlip& slip, std::ostream* out) {
    // Each line prints as its cells, each followed by '|', with one text line per row.
    for (const std::vector<std::string>& line : slip.lines) {
        for (const std::string& cell : line) *out << cell << '|';
        *out << '\n';
    }
    *out << "highlighted:";
    for (const int row : slip.highlighted) *out << ' ' << row;
    *out << "\ntotals: " << slip.debitTotal << " / " << slip.creditTotal;
}

ShownSlip WhatIsShown(const SlipWindow& slipWindow) {
    return {ShownLines(slipWindow), HighlightedLines(slipWindow),
            slipWindow.DebitTotal->text().toStdString(),
            slipWindow.CreditTotal->text().toStdString()};
}

std::string GridCell(const Mototyou& window, int row, int column) {
    // Grid rows and columns count from 1; row 1 is the carry-forward row in these books.
    return window.MainList->Cell.at(row, column);
}

}  // namespace

TEST(DrillDownTest, ADoubleClickOnAPostingShowsItsWholeSlipWithItsLineHighlighted) {
    struct Case {
        const char* name;
        int account;  // button row in column 1
        int gridRow;
        const char* counterAccount;  // as the grid shows it on that row
        const std::vector<SlipLine>* slip;
        int line;  // the line behind the row
        const char* debitTotal;
        const char* creditTotal;
    };
    const Case cases[] = {
        {"simple slip", kCash, 2, "売上", &kSimpleSlip, 0, "5,000", "5,000"},
        {"compound slip opened from 諸口", kPayables, 2, "諸口", &kCompoundSlip, 0, "8,800",
         "8,800"},
        {"the debit of an account on both sides", kCash, 3, "諸口", &kCashOnBothSides, 0, "14,000",
         "14,000"},
        {"the credit of an account on both sides", kCash, 4, "諸口", &kCashOnBothSides, 1, "14,000",
         "14,000"},
        {"a slip the file ends before it balances", kCash, 5, "売上", &kSlipLeftOpen, 0, "1,000",
         "900"},
    };
    TempBooks books;
    WriteDrillBooks(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, so no slip window carries over from the last one.
        auto window = OpenLedger(books, c.account);
        const SlipLine& line = (*c.slip)[static_cast<std::size_t>(c.line)];
        // These check that the grid row is the expected posting before the double-click, so a
        // shifted ledger fails here instead of at the slip comparison.
        ASSERT_EQ(GridCell(*window, c.gridRow, kDescriptionColumn), line.description);
        ASSERT_EQ(GridCell(*window, c.gridRow, kCounterAccountColumn), c.counterAccount);
        DoubleClickGridRow(*window, c.gridRow);
        const SlipWindow* slipWindow = ShownSlipWindow(*window);
        ASSERT_NE(slipWindow, nullptr);
        EXPECT_EQ(slipWindow->windowTitle(), QStringLiteral("振替伝票"));
        // Only the line behind the clicked row is highlighted, not the whole slip.
        EXPECT_EQ(WhatIsShown(*slipWindow),
                  (ShownSlip{SlipColumns(*c.slip), {c.line}, c.debitTotal, c.creditTotal}));
    }
}

TEST(DrillDownTest, ReturnOnTheSelectedRowShowsWhatADoubleClickShows) {
    struct Case {
        const char* name;
        int gridRow;
        int scrollValue;  // the grid row on the first line
        bool buttonFocused;
    };
    // scrollValue 3 puts grid row 3 on the first line, which makes row 4 the second visible line.
    const Case cases[] = {
        {"simple slip", 2, 1, false},
        {"the credit line of a slip", 4, 1, false},
        {"a row of a scrolled grid", 4, 3, false},
        {"with the print button focused", 3, 1, true},
    };
    TempBooks books;
    WriteDrillBooks(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenLedger(books, kCash);
        window->MainListScrollBar->setValue(c.scrollValue);
        DoubleClickGridRow(*window, c.gridRow);
        ASSERT_NE(ShownSlipWindow(*window), nullptr);
        const ShownSlip doubleClicked = WhatIsShown(*ShownSlipWindow(*window));
        // Closed so that the Return below has to open the slip again. The ledger is activated
        // before the click because the slip window had taken activation.
        ShownSlipWindow(*window)->close();

        ActivateLedger(*window);
        ClickGridRow(*window, c.gridRow);
        // ClickPosY is the grid's cursor row, which the click sets.
        ASSERT_EQ(window->MainList->ClickPosY, c.gridRow);
        if (c.buttonFocused) {
            window->PushButton2->setFocus();
            ASSERT_EQ(window->focusWidget(), window->PushButton2);
        }
        QWidget* focused = window->focusWidget();
        // Keys go to the focused widget, as the platform would send them. Even with the print
        // button focused, Return has to open the slip.
        QTest::keyClick(focused ? focused : window.get(), Qt::Key_Return);
        ASSERT_NE(ShownSlipWindow(*window), nullptr);
        EXPECT_EQ(WhatIsShown(*ShownSlipWindow(*window)), doubleClicked);
    }
}

TEST(DrillDownTest, NothingOpensForTheCarryForwardRowOrARowWithoutAPosting) {
    struct Case {
        const char* name;
        std::function<void(Mototyou&)> act;
    };
    // Row 1 is the carry-forward row, and row 6 lies past 現金's last posting on row 5.
    const Case cases[] = {
        {"double-click on the carry-forward row",
         [](Mototyou& window) { DoubleClickGridRow(window, 1); }},
        {"double-click on an empty row", [](Mototyou& window) { DoubleClickGridRow(window, 6); }},
        {"Return on the carry-forward row",
         [](Mototyou& window) {
             ClickGridRow(window, 1);
             QTest::keyClick(&window, Qt::Key_Return);
         }},
        {"Return on an empty row",
         [](Mototyou& window) {
             ClickGridRow(window, 6);
             QTest::keyClick(&window, Qt::Key_Return);
         }},
        {"Return with no row selected",
         [](Mototyou& window) { QTest::keyClick(&window, Qt::Key_Return); }},
    };
    TempBooks books;
    WriteDrillBooks(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenLedger(books, kCash);
        c.act(*window);
        // findChild is used rather than ShownSlipWindow, because no slip window may have been
        // created at all.
        EXPECT_EQ(window->findChild<SlipWindow*>(), nullptr);
    }
}

// The arrow keys move the cursor over the ledger's rows, from the
// carry-forward row to the last posting, and Return opens the row reached.
TEST(DrillDownTest, TheArrowKeysReachARowThatReturnOpens) {
    TempBooks books;
    WriteDrillBooks(books);
    auto window = OpenLedger(books, kCash);
    struct Step {
        Qt::Key key;
        int row;  // where the cursor is after it
    };
    const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                          {Qt::Key_Up, 1},   {Qt::Key_Down, 2}, {Qt::Key_Down, 3},
                          {Qt::Key_Down, 4}, {Qt::Key_Down, 5}, {Qt::Key_Down, 5},
                          {Qt::Key_Up, 4}};
    for (const Step& step : steps) {
        QTest::keyClick(window.get(), step.key);
        EXPECT_EQ(window->MainList->ClickPosY, step.row);
    }
    QTest::keyClick(window.get(), Qt::Key_Return);
    SlipWindow* slipWindow = ShownSlipWindow(*window);
    ASSERT_NE(slipWindow, nullptr);
    EXPECT_EQ(ShownLines(*slipWindow), SlipColumns(kCashOnBothSides));
    EXPECT_EQ(HighlightedLines(*slipWindow), std::vector<int>{1});
}

// After another account, month or books folder, the grid's cursor still
// stands where it was, on a row of a ledger no longer shown: Return opens
// nothing until a row of the ledger on show is clicked or reached with the
// arrow keys.
TEST(DrillDownTest, ReturnOpensNothingUntilARowOfTheLedgerOnShowIsChosen) {
    struct Case {
        const char* name;
        std::function<void(Mototyou&)> change;
        const std::vector<SlipLine>* slipOfRow2;  // in the ledger then on show
    };
    // Row 2 of 買掛金's ledger is its compound slip. The other changes leave a ledger whose row 2 is
    // kSimpleSlip.
    const Case cases[] = {
        {"another account", [](Mototyou& w) { ClickAccount(w, 1, kPayables); }, &kCompoundSlip},
        {"the next account's key",
         [](Mototyou& w) { QTest::keyClick(&w, Qt::Key_Down, Qt::ControlModifier); }, &kSimpleSlip},
        {"another month and back",
         [](Mototyou& w) {
             QTest::keyClick(&w, Qt::Key_Right, Qt::ControlModifier);
             QTest::keyClick(&w, Qt::Key_Left, Qt::ControlModifier);
         },
         &kSimpleSlip},
        {"the books folder opened again",
         [](Mototyou& w) {
             w._FileOpenBooks_Action();
             ClickAccount(w, 1, kCash);
             ActivateLedger(w);
         },
         &kSimpleSlip},
    };
    TempBooks books;
    WriteDrillBooks(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MototyouEnvironment environment;
        // The folder chooser returns the same books, so reopening reads the same data.
        environment.chooseBooksFolder = [&books](QWidget*) {
            return std::optional<std::string>(books.basicPath());
        };
        auto window = OpenLedger(books, kCash, std::move(environment));
        ClickGridRow(*window, 2);
        c.change(*window);
        // The cursor stays on 2 even though the ledger it belonged to is no longer shown.
        ASSERT_EQ(window->MainList->ClickPosY, 2);
        QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_EQ(ShownSlipWindow(*window), nullptr);

        // Up then Down moves the cursor off row 2 and back, which makes it a row of the ledger now
        // on show.
        QTest::keyClick(window.get(), Qt::Key_Up);
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_Return);
        ASSERT_NE(ShownSlipWindow(*window), nullptr);
        EXPECT_EQ(ShownLines(*ShownSlipWindow(*window)), SlipColumns(*c.slipOfRow2));
    }
}

// One slip window follows the drill-downs: the next one shows in it.
TEST(DrillDownTest, EscapeClosesTheSlipWindowAndTheNextDrillDownShowsItAgain) {
    TempBooks books;
    WriteDrillBooks(books);
    auto window = OpenLedger(books, kCash);
    DoubleClickGridRow(*window, 2);
    SlipWindow* slipWindow = ShownSlipWindow(*window);
    ASSERT_NE(slipWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(slipWindow));
    QWidget* focused = slipWindow->focusWidget();
    // Escape goes to the slip window's focused widget, as the platform would deliver it.
    QTest::keyClick(focused ? focused : slipWindow, Qt::Key_Escape);
    EXPECT_FALSE(slipWindow->isVisible());
    EXPECT_TRUE(window->isVisible());

    ActivateLedger(*window);
    DoubleClickGridRow(*window, 3);
    // The same object comes back, shown again with the new slip.
    EXPECT_EQ(ShownSlipWindow(*window), slipWindow);
    EXPECT_EQ(ShownLines(*slipWindow), SlipColumns(kCashOnBothSides));
    DoubleClickGridRow(*window, 5);
    EXPECT_EQ(ShownSlipWindow(*window), slipWindow);
    EXPECT_EQ(ShownLines(*slipWindow), SlipColumns(kSlipLeftOpen));
    // Only one slip window was ever created.
    EXPECT_EQ(window->findChildren<SlipWindow*>().size(), 1);
}

TEST(DrillDownTest, TheSlipWindowBlocksNothingAndGoesWithTheLedgerWindow) {
    TempBooks books;
    WriteDrillBooks(books);
    auto window = OpenLedger(books, kCash);
    DoubleClickGridRow(*window, 2);
    // A QPointer becomes null when its object is destroyed, which lets the test see the slip
    // window go with the ledger window below.
    QPointer<SlipWindow> slipWindow = ShownSlipWindow(*window);
    ASSERT_FALSE(slipWindow.isNull());
    EXPECT_FALSE(slipWindow->isModal());
    // The ledger still takes clicks while the slip window is up.
    ClickAccount(*window, 1, kPayables);
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("買掛金"));
    // Destroying the ledger window also destroys its child slip window.
    window.reset();
    EXPECT_TRUE(slipWindow.isNull());
}

// The slip window shows a slip of the ledger on show; whatever replaces or
// empties that ledger closes it.
TEST(DrillDownTest, TheSlipWindowClosesWhenTheLedgerOnShowChanges) {
    struct Case {
        const char* name;
        std::function<void(Mototyou&)> change;
    };
    // Even clicking the same account again, or a 変更 pick of May (the month already shown), closes
    // the slip window.
    const Case cases[] = {
        {"another account", [](Mototyou& w) { ClickAccount(w, 1, kPayables); }},
        {"the same account again", [](Mototyou& w) { ClickAccount(w, 1, kCash); }},
        {"a month changed with 変更",
         [](Mototyou& w) {
             // A press at (4, 4) inside the 変更 block runs the picker, which OpenLedger makes pick
             // the middle sheet.
             QTest::mousePress(w.Rectangle10, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
         }},
        {"the next month's key",
         [](Mototyou& w) { QTest::keyClick(&w, Qt::Key_Right, Qt::ControlModifier); }},
        {"the next account's key",
         [](Mototyou& w) { QTest::keyClick(&w, Qt::Key_Down, Qt::ControlModifier); }},
    };
    TempBooks books;
    WriteDrillBooks(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenLedger(books, kCash);
        DoubleClickGridRow(*window, 2);
        ASSERT_NE(ShownSlipWindow(*window), nullptr);
        // The slip window took activation, so the ledger is activated before the keys below.
        ActivateLedger(*window);
        c.change(*window);
        EXPECT_EQ(ShownSlipWindow(*window), nullptr);
    }
}

// Every posting opened both ways leaves the ledger as it was, and typing into
// the slip window's table changes none of its texts.
TEST(DrillDownTest, DrillingDownChangesNeitherTheLedgerNorTheSlipShown) {
    TempBooks books;
    WriteDrillBooks(books);
    auto window = OpenLedger(books, kCash);
    // The grid's text as ShownLedger gives it, compared after each drill-down.
    const std::string ledger = ShownLedger(*window);
    // Rows 2 to 5 are all of 現金's postings. Each is opened by a double-click and again by Return.
    for (int row = 2; row <= 5; ++row) {
        SCOPED_TRACE(row);
        DoubleClickGridRow(*window, row);
        ActivateLedger(*window);
        ClickGridRow(*window, row);
        QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_EQ(ShownLedger(*window), ledger);
    }
    SlipWindow* slipWindow = ShownSlipWindow(*window);
    ASSERT_NE(slipWindow, nullptr);
    const SlipTable shown = ShownLines(*slipWindow);
    QTableWidget& table = *slipWindow->LineTable;
    // Column 3 is 摘要 in the SlipColumns order. A double-click there would start an edit in an
    // editable table, so the typed x and the Return must change nothing.
    const QPoint cell = table.visualItemRect(table.item(0, 3)).center();
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClicks(&table, QStringLiteral("x"));
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(ShownLines(*slipWindow), shown);
}

// The dialogs over the ledger window keep their own Return, while a posting
// row is selected in the ledger.
TEST(DrillDownTest, ReturnInTheAboutBoxPressesItsOkButton) {
    TempBooks books;
    WriteDrillBooks(books);
    auto window = OpenLedger(books, kCash);
    ClickGridRow(*window, 2);
    // The menu action opens the about box as a child of the ledger window, where findChild finds
    // it.
    Menu::Instance().Item(QStringLiteral("AppleU"))->trigger();
    AboutWindow* box = window->findChild<AboutWindow*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    // Return closes the box through its OK button, and no slip window is created even though row 2
    // is selected.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(window->findChild<SlipWindow*>(), nullptr);
}

TEST(DrillDownTest, ReturnInThePrintDialogPressesItsPrintButton) {
    TempBooks books;
    WriteDrillBooks(books);
    int printDialogs = 0;
    MototyouEnvironment environment;
    // The platform's print dialog is replaced by a counter that cancels, and messages are
    // silenced, so nothing blocks the test.
    environment.print.choosePrinter = [&](QPrinter&, QWidget*) {
        ++printDialogs;
        return false;  // the user cancels the platform's dialog
    };
    environment.print.showMessage = [](QWidget*, const QString&) {};
    auto window = OpenLedger(books, kCash, std::move(environment));
    ClickGridRow(*window, 2);
    // PushButton2 opens the print menu dialog, which is found below as a child of the ledger
    // window.
    window->PushButton2->click();
    PrintMenu* dialog = window->findChild<PrintMenu*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
    // One call means Return pressed the dialog's print button rather than reaching the ledger.
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window->findChild<SlipWindow*>(), nullptr);
}

// The picker has no default button: Return there does nothing at all.
TEST(DrillDownTest, ReturnInTheMonthPickerOpensNoSlip) {
    TempBooks books;
    WriteDrillBooks(books);
    int pickers = 0;
    MototyouEnvironment environment;
    // The first run, made while the ledger opens, picks at once. The second, from the press on the
    // 変更 block, is shown and given Return first. A failed ASSERT here returns from this lambda
    // only, which skips the pick.
    environment.runPicker = [&](CalendarWindow& picker) {
        if (++pickers == 2) {
            picker.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
            QTest::keyClick(&picker, Qt::Key_Return);
            EXPECT_TRUE(picker.isVisible());
        }
        PickMiddleMonth(picker);
    };
    auto window = OpenLedger(books, kCash, std::move(environment));
    ClickGridRow(*window, 2);
    QTest::mousePress(window->Rectangle10, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(pickers, 2);
    EXPECT_EQ(window->findChild<SlipWindow*>(), nullptr);
}

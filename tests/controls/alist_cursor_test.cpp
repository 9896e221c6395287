/*
 * Drives the aList grid in an offscreen window through real mouse, key and wheel events and
 * through direct calls, checking how clicks become a row and column, where the in-cell editor
 * lands, how cursor moves scroll both TopIndex and the coupled scroll bar, and how Return commits
 * typed text by each column's format. Each test builds a fresh Host, whose constructor sets the
 * editor, scroll bar and edit mode before GetReady and then paints once so the row height is
 * known. Keys reach the grid through the editor's event filter, and the grid answers through its
 * CellChange, DoubleClick and MouseWheel signals.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "alist_fixture.h"
#include "offscreen_app.h"

namespace {

// A host window with the grid at the window's place, its scroll bar coupled
// as the ledger window couples it, and an in-cell editor whose key presses go
// to the grid.
struct Host {
    // Members are built in declaration order, so this one makes sure the application object exists
    // before window, which needs it.
    struct App {
        App() { EnsureOffscreenApp(); }
    } app;  // before any widget
    QWidget window;
    std::vector<QString> messages;
    // Declared after window, so it is destroyed before the window it was created on.
    std::unique_ptr<aList> grid;
    // Both widgets are owned by their Qt parents, the window or the grid, and are deleted with
    // them.
    QScrollBar* scrollBar = nullptr;
    QLineEdit* editor = nullptr;

    // editMode goes straight into EditMode; the tests use 0 for cell editing and 1 for row
    // selection. editorInsideGrid makes the editor a child of the grid, so its coordinates count
    // from the grid's corner rather than the window's.
    explicit Host(int editMode, bool editorInsideGrid = false) {
        window.resize(1114, 500);
        grid = MakeLedgerGrid(&messages, &window);
        scrollBar = new QScrollBar(Qt::Vertical, &window);
        scrollBar->setGeometry(1078, 58, 16, 378);
        scrollBar->setRange(0, 2000);
        scrollBar->setPageStep(10);
        // The grid scrolls by moving this bar, and the connection copies the value back into
        // TopIndex and redraws, which is why the move tests expect the bar's value to equal
        // TopIndex. Using the grid as context disconnects the lambda when the grid goes.
        QObject::connect(scrollBar, &QScrollBar::valueChanged, grid.get(), [this](int value) {
            grid->TopIndex = value;
            grid->aListRefresh();
        });
        editor = new QLineEdit(editorInsideGrid ? static_cast<QWidget*>(grid.get()) : &window);
        editor->setGeometry(20, 81, 80, 16);
        // Keys pressed in the editor are filtered by the grid first, which is how arrows, Return
        // and typing in these tests reach it.
        editor->installEventFilter(grid.get());
        grid->TextField = editor;
        grid->ScrollBar = scrollBar;
        grid->EditMode = editMode;
        // Called after TextField, ScrollBar and EditMode are set. It narrows the scroll bar each
        // time it runs, here from 0–2000 to 1–1990, so a Host calls it once.
        grid->GetReady();
        window.show();
        // Waiting for exposure lets the paint below run against a shown window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        RenderGrid(*grid);  // measures the font as every paint does
    }
    // Line height in pixels; textheight is known only once RenderGrid has measured the font.
    int rowHeight() const { return grid->textheight + 4; }
    // The grid hides the editor by moving it to y = −100; an editor the grid never moved stays at
    // its starting y of 81.
    bool editorHidden() const { return editor->y() == -100; }
    // Entry columns: 2 and 4 text, 6 to 8 amounts with 0, 1 and 2 decimals.
    void allowEntry() {
        // Masks are read by position from column 1; typing is refused where the mask is @ (columns
        // 1, 3 and 5, as the read-only test shows for column 3) and taken where it is 0.
        grid->ColumnMasks(QStringLiteral("@,0,@,0,@,0,0,0"));
        // Return formats an entry by these; r0 right-aligns an amount to 13 characters with
        // thousands separators, as the commit cases show.
        grid->DrawUp(QStringLiteral("r0,l,l,l,l,r0,r1,r2"));
    }
};

// Types `text` key by key into `editor`, Japanese included.
void Type(QLineEdit* editor, const QString& text) {
    // Each character goes as its own key event with no key code but its text, so characters that
    // have no key, such as kana and kanji, still arrive as typed text.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// A double-click as the platform delivers it: press, release, then the second
// press as a double-click event, and its release.
void DoubleClickAt(aList& grid, QPoint position) {
    QTest::mouseClick(&grid, Qt::LeftButton, {}, position);
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, position);
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, position);
}

}  // namespace

TEST(AListClick, RowModeHitTesting) {
    Host host(1);
    aList& grid = *host.grid;
    QSignalSpy changes(&grid, &aList::CellChange);
    grid.ClickPosY = 7;
    grid.ClickPosX = 2;

    // y = 16 is the top edge of the header, which reports and moves nothing.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(300, 16));
    EXPECT_EQ(changes.count(), 0) << "y = 16 does nothing";
    EXPECT_EQ(grid.ClickPosY, 7);

    // The third line below the header, which the test expects to be row 3.
    const int y = grid.headerheight + (5 * host.rowHeight()) / 2;  // 2.5 lines down
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(300, y));
    ASSERT_EQ(changes.count(), 1);
    // Row mode reports column 0 in the signal yet still moves ClickPosX to the column under the
    // pointer, 4 at x = 300.
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
    EXPECT_EQ(changes.at(0).at(1).toInt(), 0);
    EXPECT_EQ(grid.ClickPosY, 3);
    EXPECT_EQ(grid.ClickPosX, 4);
    EXPECT_TRUE(host.editorHidden() || host.editor->y() == 81) << "row mode leaves the editor";
}

TEST(AListClick, PositionsAndColumns) {
    struct Case {
        const char* name;
        int x, y, topIndex, columnBefore;
        int row, column;
    };
    // Header 23 and lines of 23 pixels; columns end at 54, 171, ..., 900.
    const Case cases[] = {
        {"header band below 16 selects the row above the top", 10, 17, 5, 1, 4, 1},
        {"first line, first column", 0, 23, 1, 3, 1, 1},
        {"separator pixel belongs to the next column", 54, 30, 1, 1, 1, 2},
        {"scrolled", 600, 23 + 46, 40, 1, 42, 6},
        {"right of the last column keeps the column", 950, 23, 1, 3, 1, 3},
        {"x = 1072 keeps column 10", 1072, 23 + 57, 1, 10, 3, 10},
    };
    // Worked: in "scrolled", y = 23 + 46 is two lines below the header, so the row is TopIndex 40
    // + 2 = 42; in the last case 57 pixels is two whole lines, giving row 1 + 2 = 3. A y inside
    // the header but below 16 gives the row above the top, 5 − 1 = 4, and an x past the last
    // column leaves columnBefore in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(1);
        host.grid->TopIndex = c.topIndex;
        host.grid->ClickPosX = c.columnBefore;
        // ClickCell is called with the coordinates directly, skipping the mouse event, so the same
        // arithmetic is checked without a press.
        host.grid->ClickCell(c.x, c.y);
        EXPECT_EQ(host.grid->ClickPosY, c.row);
        EXPECT_EQ(host.grid->ClickPosX, c.column);
    }
}

TEST(AListDoubleClick, ReportsTheCellUnderThePointerAndMovesTheCursorAsAClickDoes) {
    struct Case {
        const char* name;
        int x, y, topIndex;
        bool reported;
        int row, column;  // what DoubleClick reports
    };
    // Header 23 and lines of 23 pixels; columns end at 54, 171, ..., 900.
    const Case cases[] = {
        {"first line, first column", 10, 23, 1, true, 1, 1},
        {"scrolled", 600, 23 + 46, 40, true, 42, 6},
        {"right of the last column reports column 0", 950, 23 + 23, 1, true, 2, 0},
        {"header band below 16 reports the row above the top", 10, 17, 5, true, 4, 1},
        {"the header's top reports nothing", 300, 16, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two fresh grids in the same state, one clicked and one double-clicked, so the
        // double-click's cursor and signal counts can be checked against a plain click's.
        Host clicked(1);
        Host doubleClicked(1);
        for (Host* host : {&clicked, &doubleClicked}) {
            host->grid->TopIndex = c.topIndex;
            host->grid->ClickPosY = 7;
            host->grid->ClickPosX = 3;
        }
        QSignalSpy clickChanges(clicked.grid.get(), &aList::CellChange);
        QSignalSpy doubleClickChanges(doubleClicked.grid.get(), &aList::CellChange);
        QSignalSpy reports(doubleClicked.grid.get(), &aList::DoubleClick);
        QTest::mouseClick(clicked.grid.get(), Qt::LeftButton, {}, QPoint(c.x, c.y));
        DoubleClickAt(*doubleClicked.grid, QPoint(c.x, c.y));

        EXPECT_EQ(doubleClicked.grid->ClickPosY, clicked.grid->ClickPosY);
        EXPECT_EQ(doubleClicked.grid->ClickPosX, clicked.grid->ClickPosX);
        // Each press moves the cursor, and a double-click delivers two presses, so CellChange
        // fires twice as often.
        EXPECT_EQ(doubleClickChanges.count(), 2 * clickChanges.count()) << "one per press";
        if (!c.reported) {
            EXPECT_EQ(reports.count(), 0);
            continue;
        }
        ASSERT_EQ(reports.count(), 1);
        // Unlike the cursor, which keeps its previous column, the report gives column 0 for a
        // point right of the last column.
        EXPECT_EQ(reports.at(0).at(0).toInt(), c.row);
        EXPECT_EQ(reports.at(0).at(1).toInt(), c.column);
        EXPECT_EQ(doubleClicked.grid->ClickPosY, c.row);
    }
}

TEST(AListMoveCell, CellModePlacesTheEditorOverTheCell) {
    for (const bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "editor inside the grid" : "editor beside the grid");
        Host host(0, inside);
        aList& grid = *host.grid;
        QSignalSpy changes(&grid, &aList::CellChange);
        grid.TopIndex = 5;
        grid.ClickPosY = 7;
        grid.ClickPosX = 2;
        grid.Cell.set(7, 2, "売上高");
        // Row 7 with TopIndex 5 is the third line, two line heights below the header, and column 2
        // starts at x = 54 where column 1 ends.
        grid.MoveCell(grid.ClickPosY, grid.ClickPosX);
        // An editor beside the grid is placed in window coordinates, so the grid's own position is
        // added; an editor inside the grid counts from the grid's corner.
        const QPoint origin = inside ? QPoint(0, 0) : grid.pos();
        EXPECT_EQ(host.editor->x(), origin.x() + 54);
        EXPECT_EQ(host.editor->y(), origin.y() + grid.headerheight + 2 * host.rowHeight());
        EXPECT_EQ(host.editor->width(), 9 * 13 + 1);
        EXPECT_TRUE(host.editor->isVisible());
        EXPECT_TRUE(host.editor->isEnabled());
        // The editor is loaded with the cell's text, and one CellChange names the cell.
        EXPECT_EQ(host.editor->text(), QStringLiteral("売上高"));
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes.at(0).at(0).toInt(), 7);
        EXPECT_EQ(changes.at(0).at(1).toInt(), 2);
    }
}

TEST(AListMoveCell, OtherModesLeaveEverythingAlone) {
    Host host(2);
    QSignalSpy changes(host.grid.get(), &aList::CellChange);
    host.grid->MoveCell(1, 1);
    EXPECT_EQ(changes.count(), 0);
    // Mode 2 neither signals nor moves the editor from where Host put it.
    EXPECT_EQ(host.editor->y(), 81);
}

TEST(AListMoves, DownKeepsTheCursorVisibleUpToRow300) {
    struct Case {
        const char* name;
        int row, top;
        int expectedRow, expectedTop;
    };
    // 15 visible lines: RowCount 14.
    const Case cases[] = {
        {"inside the screen", 5, 1, 6, 1},
        {"past the last line scrolls by one", 15, 1, 16, 2},
        {"row 299 moves to 300, the last visible line", 299, 1, 300, 286},
        {"row 300 stays", 300, 286, 300, 286},
    };
    // Worked: row 15 with top 1 is the last of the 15 lines, so moving to 16 scrolls the top to 2.
    // From row 299 the cursor reaches 300, the limit, and the top becomes 300 − 14 = 286 so row
    // 300 is the last visible line. When nothing scrolls the bar still reads 1, the minimum
    // GetReady set, below which its value cannot go.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(1);
        host.grid->ClickPosY = c.row;
        host.grid->ClickPosX = 1;
        host.grid->TopIndex = c.top;
        host.grid->MoveDown();
        EXPECT_EQ(host.grid->ClickPosY, c.expectedRow);
        EXPECT_EQ(host.grid->TopIndex, c.expectedTop);
        EXPECT_EQ(host.scrollBar->value(), c.expectedTop);
    }
}

TEST(AListMoves, UpStopsAtRow1AndScrollsBack) {
    struct Case {
        const char* name;
        int row, top, expectedRow, expectedTop;
    };
    const Case cases[] = {
        {"row 1 stays", 1, 1, 1, 1},
        {"above the first line scrolls", 5, 5, 4, 4},
        {"inside the screen", 8, 2, 7, 2},
    };
    // Moving above the top line scrolls the top back with the cursor, row 5 at top 5 becoming row
    // 4 at top 4; row 1 is the floor.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(1);
        host.grid->ClickPosY = c.row;
        host.grid->TopIndex = c.top;
        host.grid->MoveUp();
        EXPECT_EQ(host.grid->ClickPosY, c.expectedRow);
        EXPECT_EQ(host.grid->TopIndex, c.expectedTop);
        EXPECT_EQ(host.scrollBar->value(), c.expectedTop);
    }
}

TEST(AListMoves, LeftAndRightWrapAroundRows) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop drive both moves.
        void (aList::*move)();
        int row, column, expectedRow, expectedColumn;
    };
    const Case cases[] = {
        {"left inside a row", &aList::MoveLeft, 5, 3, 5, 2},
        {"left from column 1 goes to the row above", &aList::MoveLeft, 5, 1, 4, 8},
        {"left from row 1 column 1 stays in row 1", &aList::MoveLeft, 1, 1, 1, 8},
        {"right inside a row", &aList::MoveRight, 5, 2, 5, 3},
        {"right from the last column goes to the next row", &aList::MoveRight, 5, 8, 6, 1},
    };
    // Columns run 1 to 8. Left from column 1 wraps to column 8 of the row above, or of row 1 when
    // already there; right from column 8 wraps to column 1 of the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(0);
        // Cell mode loads the editor with the destination cell's text, so "target" in the editor
        // shows the move reached that cell.
        host.grid->Cell.set(c.expectedRow, c.expectedColumn, "target");
        host.grid->ClickPosY = c.row;
        host.grid->ClickPosX = c.column;
        ((*host.grid).*c.move)();
        EXPECT_EQ(host.grid->ClickPosY, c.expectedRow);
        EXPECT_EQ(host.grid->ClickPosX, c.expectedColumn);
        EXPECT_EQ(host.editor->text(), QStringLiteral("target"));
    }
}

TEST(AListKeys, ArrowKeysMoveAndHideTheEditor) {
    Host host(0);
    aList& grid = *host.grid;
    grid.ClickPosY = 2;
    grid.ClickPosX = 2;
    grid.MoveCell(2, 2);
    ASSERT_FALSE(host.editorHidden());
    // The arrow keys arrive through the editor's event filter and hide the editor as they move.
    QTest::keyClick(host.editor, Qt::Key_Down);
    EXPECT_EQ(grid.ClickPosY, 3);
    EXPECT_TRUE(host.editorHidden());
    QTest::keyClick(host.editor, Qt::Key_Right);
    EXPECT_EQ(grid.ClickPosX, 3);
    QTest::keyClick(host.editor, Qt::Key_Left);
    QTest::keyClick(host.editor, Qt::Key_Up);
    EXPECT_EQ(grid.ClickPosY, 2);
    EXPECT_EQ(grid.ClickPosX, 2);
    EXPECT_TRUE(host.editorHidden());
    // The next typed key shows the editor again over the cursor cell.
    host.allowEntry();
    // Column 2 takes typing once allowEntry has run; the key shows the editor on row 2, one line
    // height below the header, holding just the typed letter.
    QTest::keyClick(host.editor, Qt::Key_A);
    EXPECT_EQ(host.editor->y(), grid.pos().y() + grid.headerheight + host.rowHeight());
    EXPECT_EQ(host.editor->text(), QStringLiteral("a"));
}

TEST(AListKeys, ReturnCommitsByTheColumnsFormat) {
    struct Case {
        const char* name;
        int column;
        QString typed;
        std::string expected;
    };
    const Case cases[] = {
        {"seven digits in r0 width 13", 6, "1234567", "    1,234,567"},
        {"negative with its separator", 6, "-1,234", "       -1,234"},
        {"zero stores an empty cell", 6, "0", ""},
        {"no leading number stores an empty cell", 6, "abc", ""},
        {"one decimal", 7, "1234.56", "      1,234.6"},
        {"two decimals", 8, "1234.5", "     1,234.50"},
        {"text as typed", 4, "現金引出", "現金引出"},
    };
    // Worked: r0 right-aligns to 13 characters with thousands separators, so 1234567 becomes four
    // spaces and 1,234,567; r1 rounds 1234.56 to 1,234.6, and r2 pads 1234.5 to 1,234.50. An
    // amount of 0, or text with no leading number, stores an empty cell.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(0);
        host.allowEntry();
        aList& grid = *host.grid;
        grid.Cell.set(2, c.column, "old");
        grid.ClickPosY = 2;
        grid.ClickPosX = c.column;
        grid.MoveCell(2, c.column);
        // MoveCell loaded "old" into the editor, so it is cleared before typing.
        host.editor->clear();
        Type(host.editor, c.typed);
        ASSERT_EQ(host.editor->text(), c.typed);
        QTest::keyClick(host.editor, Qt::Key_Return);
        EXPECT_EQ(grid.Cell.at(2, c.column), c.expected);
        EXPECT_TRUE(host.editorHidden());
        // Return moves one column right, and from the last column, 8, to column 1 of the next row.
        const bool last = c.column == 8;
        EXPECT_EQ(grid.ClickPosY, last ? 3 : 2);
        EXPECT_EQ(grid.ClickPosX, last ? 1 : c.column + 1);
    }
}

TEST(AListKeys, EnterCommitsLikeReturn) {
    Host host(0);
    host.allowEntry();
    host.grid->ClickPosY = 4;
    host.grid->ClickPosX = 6;
    host.grid->MoveCell(4, 6);
    QTest::keyClicks(host.editor, QStringLiteral("5000"));
    // Qt::Key_Enter is the keypad key; it commits the same right-aligned 13-character amount as
    // Return.
    QTest::keyClick(host.editor, Qt::Key_Enter);
    EXPECT_EQ(host.grid->Cell.at(4, 6), "        5,000");
}

TEST(AListKeys, ReadOnlyColumnsRefuseTypingAndWriteNothingBack) {
    Host host(0);
    host.allowEntry();
    aList& grid = *host.grid;
    grid.Cell.set(2, 3, "kept");
    grid.ClickPosY = 2;
    grid.ClickPosX = 3;
    grid.MoveCell(2, 3);
    // KeyPress returns true where typing is refused; column 3's mask is @.
    EXPECT_TRUE(grid.KeyPress(QStringLiteral("x")));
    QTest::keyClick(host.editor, Qt::Key_X);
    EXPECT_EQ(host.editor->text(), QStringLiteral("kept"));
    // Return on a refused column writes nothing back but still moves the cursor.
    QTest::keyClick(host.editor, Qt::Key_Return);
    EXPECT_EQ(grid.Cell.at(2, 3), "kept");
    EXPECT_EQ(grid.ClickPosX, 4) << "Return still advances";
    EXPECT_FALSE(grid.KeyPress(QStringLiteral("x"))) << "column 4 takes typing";
}

TEST(AListKeys, TheWindowsMasksRefuseTyping) {
    Host host(0);
    // Without allowEntry the masks MakeLedgerGrid sets are in force, and they refuse typing in
    // columns 1 to 7.
    for (int column = 1; column <= 7; ++column) {
        SCOPED_TRACE(column);
        host.grid->ClickPosX = column;
        EXPECT_TRUE(host.grid->KeyPress(QStringLiteral("1")));
    }
    host.grid->ClickPosX = 8;  // the eighth mask is empty
    EXPECT_FALSE(host.grid->KeyPress(QStringLiteral("1")));
}

TEST(AListKeys, TypingLimitLeavesLongerCellTextsWhole) {
    Host host(0);
    host.allowEntry();
    aList& grid = *host.grid;
    grid.Cell.set(2, 6, "    1,234,567");
    grid.ClickPosY = 2;
    grid.ClickPosX = 6;
    grid.MoveCell(2, 6);
    // A cell text longer than the typing limit is loaded whole; the limit only stops typing from
    // lengthening it.
    EXPECT_EQ(host.editor->text(), QStringLiteral("    1,234,567"));
    QTest::keyClick(host.editor, Qt::Key_8);
    EXPECT_EQ(host.editor->text().size(), 13) << "typing may not lengthen it";
    QTest::keyClick(host.editor, Qt::Key_Backspace);
    EXPECT_EQ(host.editor->text(), QStringLiteral("    1,234,56"));
    // An empty r0 cell of width 13 takes 10 characters.
    grid.Cell.set(3, 6, "");
    grid.ClickPosY = 3;
    grid.MoveCell(3, 6);
    // Twelve digits are typed but only the first ten are kept.
    QTest::keyClicks(host.editor, QStringLiteral("123456789012"));
    EXPECT_EQ(host.editor->text(), QStringLiteral("1234567890"));
}

TEST(AListGetReady, NarrowsTheScrollBarOnEachCall) {
    std::vector<QString> messages;
    auto grid = MakeLedgerGrid(&messages);
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 2000);
    bar.setPageStep(10);
    grid->ScrollBar = &bar;
    grid->GetReady();
    EXPECT_EQ(bar.minimum(), 1);
    // Each call takes one page step, 10, off the maximum and sets the minimum to 1: 2000 becomes
    // 1990, then 1980.
    EXPECT_EQ(bar.maximum(), 1990);
    grid->GetReady();
    EXPECT_EQ(bar.minimum(), 1);
    EXPECT_EQ(bar.maximum(), 1980);
}

TEST(AListWheel, ReportsWholeNotchesDownwardPositive) {
    auto grid = MakeLedgerGrid();
    QSignalSpy wheel(grid.get(), &aList::MouseWheel);
    const auto turn = [&](int angle) {
        // One notch is an angle of 120; the event is sent straight to the grid.
        QWheelEvent event(QPointF(100, 50), QPointF(100, 50), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.get(), &event);
        // The grid leaves the event unaccepted, so Qt may still pass it on to the parent.
        EXPECT_FALSE(event.isAccepted());
    };
    turn(-120);  // towards the user: scroll down
    ASSERT_EQ(wheel.count(), 1);
    // Index 1 carries the pointer's y, 50, and index 3 the notches, positive for a turn toward the
    // user.
    EXPECT_EQ(wheel.at(0).at(1).toInt(), 50);
    EXPECT_EQ(wheel.at(0).at(3).toInt(), 1);
    turn(60);
    // 60 is half a notch; the grid holds it until the next 60 completes a notch upward, reported
    // as −1.
    EXPECT_EQ(wheel.count(), 1) << "half a notch waits";
    turn(60);
    ASSERT_EQ(wheel.count(), 2);
    EXPECT_EQ(wheel.at(1).at(3).toInt(), -1);
}

TEST(AListHelpers, DelegateToTheLedgerHelpers) {
    auto grid = MakeLedgerGrid();
    // ChangeSequence reads past leading spaces, thousands separators and a trailing 円; SpaceSup
    // pads on the left to the given width; RemoveString deletes every occurrence of the given
    // text.
    EXPECT_EQ(grid->ChangeSequence(QStringLiteral("  -1,234,567円")), -1234567.0);
    EXPECT_EQ(grid->SpaceSup(QStringLiteral("1,234"), 8), QStringLiteral("   1,234"));
    EXPECT_EQ(grid->RemoveString(QStringLiteral("1,234,567"), QStringLiteral(",")),
              QStringLiteral("1234567"));
}

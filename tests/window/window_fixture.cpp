/*
 * Helpers that open, drive and read the ledger window in window tests. OpenWindow sets the global
 * basic path and builds the window with an injected day, screen size, month picker and message
 * sink. It then attaches the page-setup hook, makes grid alerts fail the test and runs the
 * window's opening step. The other helpers click inside widgets at computed points or read the
 * shown ledger back as text.
 */
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <sstream>

#include "alist.h"
#include "cellbutton.h"
#include "grobal.h"
#include "window_app.h"

void PickMiddleMonth(CalendarWindow& picker) {
    const QSize size = picker.Calendar->size();
    // Clicks the exact centre of the calendar widget.
    QTest::mouseClick(picker.Calendar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(size.width() / 2, size.height() / 2));
}

bool UnexpectedPageSetup(QPrinter&) {
    ADD_FAILURE() << "the page-setup dialog was opened";
    // The failure is recorded without stopping the test, and false goes back to the caller in
    // place of the dialog's answer.
    return false;
}

std::unique_ptr<Mototyou> OpenWindow(const std::string& basicPath, QDate today,
                                     std::function<void(CalendarWindow&)> runPicker, QSize screen,
                                     PageSetupDialogFunction runPageSetup,
                                     std::function<void(QWidget*, const QString&)> showMessage) {
    EnsureWindowApp();
    // Set before the window is built and opened.
    Grobal::gBasicPath = basicPath;
    MototyouEnvironment environment{[today] { return today; }, [screen] { return screen; },
                                    std::move(runPicker)};
    environment.print.showMessage =
        showMessage ? std::move(showMessage) : [](QWidget*, const QString& message) {
            ADD_FAILURE() << "told: " << message.toStdString();
        };
    auto window = std::make_unique<Mototyou>(std::move(environment));
    AttachLedgerWindow(*window, std::move(runPageSetup));
    window->MainList->setAlert(
        [](const QString& message) { ADD_FAILURE() << "grid alert: " << message.toStdString(); });
    window->Event_Open();
    return window;
}

void WriteMayBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""},
                    {"売掛金", "0", ""},
                    {"売上", "1", ""},
                    {"***", "0", ""},
                    {"仕入", "5", ""},
                    {"買掛金", "1", ""},
                    {"仮払消費税", "0", ""},
                    {"", "0", ""}});
    WriteMayPostings(books);
}

void ClickAccount(Mototyou& window, int column, int row) {
    const CellButton& buttons = *window.MainButton;
    // Uses the button widget's own cell size and margins, so the click lands where the widget
    // draws that button.
    const ButtonGeometry geometry{buttons.CellWidth, buttons.CellHeight, buttons.LeftMargin,
                                  buttons.TopMargin};
    QTest::mouseClick(window.MainButton, Qt::LeftButton, Qt::NoModifier,
                      geometry.ButtonRect(column, row).center());
}

std::string ShownLedger(const Mototyou& window) {
    const CellTable& cells = window.MainList->Cell;
    std::ostringstream out;
    // Row 1, the carry-forward row, is always printed. After it, rows continue while column 4 is
    // non-empty, so the first row with an empty column 4 ends the listing.
    for (int row = 1; row == 1 || !cells.at(row, 4).empty(); ++row) {
        for (int column = 1; column <= 8; ++column) {
            out << (column > 1 ? "\t" : "") << cells.at(row, column);
        }
        out << '\n';
    }
    out << "当月合計\t" << window.KariTotal->text().toStdString() << '\t'
        << window.KasiTotal->text().toStdString() << '\n';
    out << "累計\t" << window.AllKariTotal->text().toStdString() << '\t'
        << window.AllKasiTotal->text().toStdString() << '\n';
    return out.str();
}

QRect ContentRect(const Mototyou& window, const QWidget* control) {
    // The control's top-left corner mapped into the central widget, paired with the control's own
    // size.
    return QRect(control->mapTo(window.centralWidget(), QPoint()), control->size());
}

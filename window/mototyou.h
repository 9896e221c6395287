#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "books_in_force.h"
#include "button_tables.h"
#include "calendarwindow.h"
#include "company_names.h"
#include "consistency_check.h"
#include "csv_export.h"
#include "ledger.h"
#include "ledger_view.h"
#include "ledger_window_state.h"
#include "listed_rows.h"
#include "monthcalendarclass.h"
#include "period.h"
#include "print_environment.h"
#include "screen_centre.h"

class aList;
class CellButton;
class CheckWindow;
class FramedRectangle;
class PeriodLedgerWindow;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class SearchWindow;
class SlipWindow;

// What the ledger window takes from its surroundings; tests fix them all.
struct MototyouEnvironment {
    // Today's date; the system date when empty.
    MonthCalendarClass::Clock today;
    // The main screen's full size; the real screen when empty.
    ScreenSizeFunction screenSize;
    // Shows a month picker and returns once it has closed; exec() when empty.
    std::function<void(CalendarWindow&)> runPicker;
    // What printing shows a person (the platform's print dialog, messages,
    // the preview); the platform's own when empty.
    PrintEnvironment print = {};
    // Asks where the ledger on show goes as CSV, offering `suggested`; a file
    // dialog in the folder and with the encoding last chosen when empty.
    // Nothing when the user cancels.
    std::function<std::optional<CsvTarget>(QWidget* parent, const QString& suggested)>
        chooseCsvFile = {};
    // Asks for another books folder and returns its base path (ending in
    // "/"); nothing when the user cancels. 帳簿フォルダを開く... stays
    // disabled when empty.
    std::function<std::optional<std::string>(QWidget* parent)> chooseBooksFolder = {};
    // Asks for the company's names, showing `current`; the 会社名 dialog when
    // empty. Nothing when the user cancels.
    std::function<std::optional<CompanyNames>(QWidget* parent,
                                              const std::optional<CompanyNames>& current)>
        askCompanyNames = {};
};

// Told when CSV書き出し finds no ledger to write.
inline const QString kNothingToWriteAsCsv = QStringLiteral("CSVに書き出す元帳がありません");

// The ledger window: the program's one main window. It shows one account's
// ledger for one month with its totals, the month in force and the account
// buttons. What it shows is held apart from its controls (LedgerWindowState);
// the books it and every other window read are the books in force
// (BooksInForce).
class Mototyou : public QMainWindow, public MonthTarget {
    Q_OBJECT
  public:
    explicit Mototyou(MototyouEnvironment environment = {}, QWidget* parent = nullptr);

    // --- Controls, in creation order (later ones lie above earlier ones) ----
    QPushButton* PushButton2 = nullptr;  // 印刷
    QPushButton* PushButton1 = nullptr;  // 終了
    aList* MainList = nullptr;
    QLineEdit* MainListField = nullptr;  // the grid's editor, never shown
    QScrollBar* MainListScrollBar = nullptr;
    FramedRectangle* Rectangle2 = nullptr;
    QLabel* AllKasiTotal = nullptr;
    FramedRectangle* Rectangle4 = nullptr;
    QLabel* AllKariTotal = nullptr;
    FramedRectangle* Rectangle6 = nullptr;
    QLabel* KasiTotal = nullptr;
    FramedRectangle* Rectangle8 = nullptr;
    QLabel* KariTotal = nullptr;
    CellButton* MainButton = nullptr;
    QLabel* KamokuName = nullptr;
    QComboBox* PopupMenu1 = nullptr;  // department; stays on 全体
    FramedRectangle* Rectangle9 = nullptr;
    QLabel* DateField = nullptr;             // the month in force, "YYYY年MM月現在"
    FramedRectangle* Rectangle10 = nullptr;  // the 変更 block
    QLabel* Label1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText5 = nullptr;
    // Shown right of the month frame when the month check finds something.
    QPushButton* CheckMark = nullptr;

    // The grid's cells and the four total texts, for the ledger functions.
    // The total labels show the texts after ShowTotals.
    LedgerView Ledger();
    void ShowTotals();

    // --- Event handlers ----------------------------------------------------
    // The start-up sequence; ends with the modal month picker.
    void Event_Open();
    // Turns the window to the books under `basicPath`: BooksOpened tells
    // whoever keeps what belongs to the books, the account list is read, the
    // ledger is emptied, and the month picker asks for the month.
    void OpenBooks(const std::string& basicPath);
    void MainButton_MouseClick(int column, int row);
    void MainList_MouseWheel(int x, int y, int deltaX, int deltaY);
    // Shows the slip behind the posting on grid row `row`, as Return does
    // for the row the grid's cursor is on (mototyou_drilldown.cpp).
    void MainList_DoubleClick(int row, int column);
    void MainListScrollBar_ValueChanged(int value);
    void Rectangle10_MouseDown(int x, int y);
    // Opens a new print dialog and returns without waiting for it.
    void PushButton2_Action();
    void PushButton1_Action();

    // --- Menu commands ------------------------------------------------------
    // The application attaches the menu bar's items to these.
    void _Print_Action();
    // Writes the ledger on show into a CSV file the user names.
    void _FileExportCsv_Action();
    // Asks for another books folder and opens it (mototyou_books.cpp).
    void _FileOpenBooks_Action();
    // Asks for the company's names and keeps them in the open books
    // (mototyou_company.cpp).
    void _FileCompanyNames_Action();
    // Whether another books folder can be asked for: the window was given a
    // folder dialog.
    bool CanOpenBooks() const;
    // The month before or after the one in force, with the account on show
    // loaded for it as a click on its button would.
    void _ViewPreviousMonth_Action();
    void _ViewNextMonth_Action();
    // A click on the account button before or after the one pressed, down the
    // columns; placeholders and empty cells are passed over.
    void _ViewPreviousAccount_Action();
    void _ViewNextAccount_Action();
    // Opens the search window over the books, or brings it forward
    // (mototyou_search.cpp).
    void _ViewSearch_Action();
    // Opens the period ledger of the account on show, or brings the one open
    // forward showing that account (mototyou_period.cpp).
    void _ViewPeriodLedger_Action();
    // Opens the trial balance of the books in force over the month in force
    // (mototyou_trial_balance.cpp).
    void _ViewTrialBalance_Action();
    // Opens the ledger of `account`: for a one-month period in this window,
    // for a longer one in a period ledger window over `period`.
    void OpenLedgerOver(const ListedAccount& account, const Period& period);
    // Brings the one period window forward showing `account` (its name and
    // class) over `period`, or over its own period when none is given; makes
    // it when there is none, or none for the department in force
    // (mototyou_period.cpp).
    void ShowPeriodWindow(const std::string& account, int accountClass,
                          const std::optional<Period>& period);
    // Tells the user `message` over the window, as its own failures are told.
    void Tell(const QString& message);

    // --- What the month picker does to this window --------------------------
    void SetMonth(YearMonth month) override;
    void MainListClear() override;
    void RefreshMainList() override;
    void ScrollToFirstRow() override;
    void RepaintNow() override;

    // Whether a ledger is on show: not before an account is chosen, nor
    // after a month change.
    bool ShowsLedger() const;

  signals:
    // Another books folder is in force (Grobal::gBasicPath), before its month
    // is asked for: what belongs to the books, such as the page setup, is to
    // be read from it.
    void BooksOpened();

  protected:
    // Return or Enter, unmodified, shows the slip behind the row the grid's
    // cursor is on, once a row of the ledger on show was chosen; the up and
    // down arrows move the cursor; other keys go on as before.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();
    void CreateButtons();
    void CreateGrid();
    void CreateGridEditor();
    void CreateScrollBar();
    void CreateTotals();
    QLabel* CreateTotalBox(FramedRectangle*& box, const QRect& boxRect, const QColor& fill,
                           const QRect& labelRect);
    void CreateHeading();
    void CreateMonthFrame();
    void CreateTotalCaptions();
    void CreateCheckMark();
    // Checks the month in force and shows or hides the mark.
    void CheckMonthInForce();
    // Shows the state's month in the date label.
    void ShowMonth();
    // The title, with the company the books in force name.
    void ShowTitle();
    void CheckMark_Action();
    void ConnectHandlers();
    void CreateScrollKeys();
    void ConnectDrillDown();
    void ConnectBooksInForce();
    // Whether the grid's cursor may move a row up (-1) or down (+1): it stays
    // on the rows of the ledger on show (mototyou_drilldown.cpp).
    bool CursorMayMove(int step) const;
    // Shows the slip behind the posting on grid row `row` in the slip window,
    // made at the first drill-down; the carry-forward row and rows without a
    // posting show nothing.
    void ShowSlipOfRow(int row);
    // Shows `lines` in the slip window, made at its first use, line
    // `highlighted` highlighted.
    void ShowSlip(const std::vector<SlipLine>& lines, std::size_t highlighted);
    // Shows the slip a finding of the month check is about.
    void ShowSlipOfFinding(SlipPlace place);
    // Shows the ledger of the month in force of the account a finding is
    // about (mototyou_check.cpp).
    void ShowLedgerOfFinding(const QString& account);
    // The slip window shows a slip of the ledger on show; when that ledger
    // goes, the window goes with it.
    void CloseSlipWindow();
    // Shows slip `source.slip` of `slips` in the slip window with line
    // `source.line` highlighted.
    void ShowSlip(const MonthSlips& slips, PostingSource source);

    void CentreOnScreen();
    void ScrollContent(QSize clientSize);
    // Scrolls the content, when it scrolls, so that `area` of `control` (in
    // the control's coordinates) is in view.
    void BringIntoView(const QWidget& control, const QRect& area);
    void ConfigureMainList();
    void ConfigureMainButton();
    // Fills the account buttons from the account list of the books in force.
    void ReadKamoku();
    void ShowMonthPicker();
    // Loads the account of the button as a click does, leaving the grid's
    // scroll position to the caller.
    void LoadAccountOfButton(int column, int row);
    // When the files of the month in force have changed: checks the month
    // again and reloads the ledger on show where it was scrolled to
    // (mototyou_reload.cpp).
    void Months_Changed(const std::vector<BooksMonth>& months);
    // Shows the ledger on show in the grid and the totals.
    void ShowLedgerOnShow();
    void FitScrollRangeToLedger();
    void TellUnreadable();
    void ShowMonthAfter(int months);
    void PressAccountButton(std::optional<ButtonCell> cell);
    std::optional<ButtonCell> PressedAccountButton() const;
    int LastLedgerRow() const;

    MototyouEnvironment environment_;
    QWidget* content_ = nullptr;
    // The scroll bar's maximum once the grid is ready.
    int readyScrollMaximum_ = 0;
    // What the window shows.
    LedgerWindowState state_;
    // The books every window reads, made at the opening.
    BooksInForce* booksInForce_ = nullptr;
    std::string kariTotal_;
    std::string kasiTotal_;
    std::string allKariTotal_;
    std::string allKasiTotal_;
    // The slips behind the ledger rows on show.
    LedgerSources ledgerSources_;
    // The one slip window, a child of this window; made at the first drill-down.
    SlipWindow* slipWindow_ = nullptr;
    // The list of the month check's findings, a child of this window; made
    // when the mark is first clicked.
    CheckWindow* checkWindow_ = nullptr;
    // The one search window, a child of this window; made when first asked for.
    SearchWindow* searchWindow_ = nullptr;
    // The period window while one is open; it deletes itself when closed.
    QPointer<PeriodLedgerWindow> periodWindow_;
    // The period last chosen in a print dialog; nothing for the month on show.
    std::optional<Period> printPeriod_;
};

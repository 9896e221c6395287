#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "books_window.h"
#include "listed_rows.h"
#include "period.h"
#include "trial_balance_pages.h"

class MonthField;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TrendModel;
class TrialBalanceModel;

// 残高試算表: every account's opening balance, debits, credits and closing
// balance over a period of one fiscal year, grouped by class with their
// subtotals, the totals with 貸借差額 and the slips behind it, 当期損益 and the
// check that the balance sheet ties out. Its second tab, 月次推移表, shows
// each account's month by month over the fiscal year to the period's last
// month: the months' closing balances, or the profit-and-loss accounts'
// movements. A double-click or Return on an account opens its ledger over
// the period, or on a month of the trend over that month. The window
// follows the books in force: when a month it shows is saved it reads them
// again where it was scrolled to; when another books folder is opened it
// closes. It prints, previews and writes as PDF and CSV the tab on show: the
// 残高試算表 on a page per group of classes, the 月次推移表 on landscape pages
// with the figure it shows (trial_balance_pages.h).
class TrialBalanceWindow : public BooksWindow {
    Q_OBJECT
  public:
    // Opens the ledger of `account` over `period`.
    using LedgerOpener = std::function<void(const ListedAccount& account, const Period& period)>;

    // For the books in force (department `departmentIndex`), the period of
    // the month `shown`.
    TrialBalanceWindow(QWidget* parent, BooksInForce& books, int departmentIndex, YearMonth shown,
                       LedgerOpener openLedger, ExportEnvironment environment = {});
    ~TrialBalanceWindow() override;

    // Controls, in creation order.
    MonthField* FirstMonth = nullptr;
    MonthField* LastMonth = nullptr;
    QLabel* Problem = nullptr;  // why the months make no period; empty when they do
    QTabWidget* Tabs = nullptr;
    QTableView* Table = nullptr;
    QRadioButton* ClosingButton = nullptr;   // 月末残高
    QRadioButton* MovementButton = nullptr;  // 月の増減
    QTableView* TrendTable = nullptr;
    // PrintButton, PreviewButton, PdfButton and CsvButton (BooksWindow).

    const TrialBalanceModel& Model() const { return *model_; }
    const TrendModel& Trend() const { return *trend_; }
    // What the tab on show puts on paper.
    TrialBalancePaper Paper() const;

    // Reads the period the month fields name and shows it.
    void Reload();
    // Reads the books again when a month the window shows has changed,
    // keeping both tables where they were scrolled to.
    void Months_Changed(const std::vector<BooksMonth>& months);
    // Opens the ledger of the account on table row `row` over the period.
    void OpenLedgerOfRow(int row);
    // Opens the ledger of the account on trend row `row` for the month of
    // `column`, or over the trend's months from the name column.
    void OpenLedgerOfTrendCell(int row, int column);

  private:
    void CreateControls();
    QWidget* CreateTrialBalanceTab();
    QWidget* CreateTrendTab();
    QTableView* CreateTable(QWidget* parent);
    void ShowFigure();
    void PrintSheet();
    void PreviewSheet();
    void WritePdf();
    void WriteCsv();
    // 残高試算表_FIRST[-LAST].suffix, or 月次推移表_… for the trend.
    QString SuggestedName(const QString& suffix) const;
    bool TrendOnShow() const;

    LedgerOpener openLedger_;
    TrialBalanceModel* model_ = nullptr;
    TrendModel* trend_ = nullptr;
    // The fiscal year's months to the period's last, held while shown so that
    // their files are watched.
    std::vector<std::shared_ptr<const MonthBooks>> months_;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account_chooser.h"
#include "books_window.h"
#include "chosen_ledgers.h"

class MonthField;
class PeriodLedgerModel;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;
class SlipWindow;

// 期間元帳: the ledger of one account across months of one fiscal year. The
// account chooser at the top (or Ctrl+Up and Ctrl+Down, stepping through the
// accounts in button order) chooses the account, the title names it, and two
// month fields choose the period; a new account or period is shown from its
// first row. The table shows its rows with the month of each, the 月計 and
// 累計 rows set apart and ⚠ on a month whose carry-forward does not follow
// on, which its rows' tooltip and a line under the table explain. A
// double-click or Return on a posting
// shows its slip in the slip window. The window prints, previews and writes
// as PDF or CSV the ledger it shows, as every other window prints (the print
// dialog's job, with the page setup as saved when it prints). It follows the
// books in force: when a month it shows is saved, it reads the period again
// where it was scrolled to; when another books folder is opened, it closes,
// its account being one of the books left behind.
class PeriodLedgerWindow : public BooksWindow {
    Q_OBJECT
  public:
    // An account's name and class, as its button has them.
    using Account = AccountChooser::Account;

    // For `account` in the books in force (department `departmentIndex`),
    // the period from the fiscal year's first month through `shown`.
    PeriodLedgerWindow(QWidget* parent, BooksInForce& books, int departmentIndex, Account account,
                       YearMonth shown, ExportEnvironment environment = {});
    ~PeriodLedgerWindow() override;

    // Controls, in creation order.
    AccountChooser* Accounts = nullptr;
    MonthField* FirstMonth = nullptr;
    MonthField* LastMonth = nullptr;
    QLabel* Problem = nullptr;  // why the months make no period; empty when they do
    QTableView* Table = nullptr;
    QLabel* Notes = nullptr;  // why the months marked ⚠ are; hidden when none is
    // PrintButton, PreviewButton, PdfButton and CsvButton (BooksWindow).

    const PeriodLedgerModel& Model() const { return *model_; }
    // The slip window of the last drill-down; null before the first.
    SlipWindow* Slips() const { return slipWindow_; }

    // Shows `account` over the period on show, from its first row.
    void ShowAccount(Account account);
    // Shows `account` over `period`, from its first row.
    void ShowAccountOver(Account account, const Period& period);
    // Reads the period the month fields name and shows its ledger.
    void Reload();
    // Reads the period again when a month of it has changed, keeping the
    // rows where they were scrolled to.
    void Months_Changed(const std::vector<BooksMonth>& months);
    // Shows the slip behind table row `row` when it is a posting.
    void ShowSlipOfRow(int row);

  private:
    void CreateControls();
    void CreateChoosers(QVBoxLayout& layout);
    void CreateTable(QVBoxLayout& layout);
    void CreateAccountKeys();
    void Account_Chosen();
    // Reads the period again and shows its first row.
    void ShowFromTheTop();
    void ShowNotes();
    // The ledger on show, in its period form.
    ChosenLedgers Shown() const;
    void PrintLedger();
    void PreviewLedger();
    void WritePdf();
    void WriteCsv();
    // 元帳_ACCOUNT_FIRST-LAST.suffix
    QString SuggestedName(const QString& suffix) const;

    Account account_;
    PeriodLedgerModel* model_ = nullptr;
    SlipWindow* slipWindow_ = nullptr;
};

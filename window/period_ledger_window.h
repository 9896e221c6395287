#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "books_in_force.h"
#include "chosen_ledgers.h"
#include "print_environment.h"

class PeriodLedgerModel;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class SlipWindow;

// What the period ledger window takes from its surroundings besides the
// print environment: where its PDF and CSV files go (a save dialog when
// empty; an empty path cancels).
struct PeriodWindowEnvironment {
    PrintEnvironment print;
    std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>
        chooseFile;
};

// 期間元帳: the ledger of one account across months of one fiscal year. Two
// month fields choose the period; the table shows its rows with the month
// of each, the 月計 and 累計 rows set apart and ⚠ on a month whose
// carry-forward does not follow on. A double-click or Return on a posting
// shows its slip in the slip window. The window prints, previews and writes
// as PDF or CSV the ledger it shows, as every other window prints (the print
// dialog's job, with the page setup as saved when it prints). It follows the
// books in force: when a month it shows is saved, it reads the period again
// where it was scrolled to; when another books folder is opened, it closes,
// its account being one of the books left behind.
class PeriodLedgerWindow : public QDialog {
    Q_OBJECT
  public:
    // An account's name and class, as its button has them.
    struct Account {
        std::string name;
        int accountClass = 0;
    };

    // For `account` in the books in force (department `departmentIndex`),
    // the period from the fiscal year's first month through `shown`.
    PeriodLedgerWindow(QWidget* parent, BooksInForce& books, int departmentIndex, Account account,
                       YearMonth shown, PeriodWindowEnvironment environment = {});
    ~PeriodLedgerWindow() override;

    // Controls, in creation order.
    QDateEdit* FirstMonth = nullptr;
    QDateEdit* LastMonth = nullptr;
    QLabel* Problem = nullptr;  // why the months make no period; empty when they do
    QTableView* Table = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* PreviewButton = nullptr;
    QPushButton* PdfButton = nullptr;
    QPushButton* CsvButton = nullptr;

    const PeriodLedgerModel& Model() const { return *model_; }
    // The slip window of the last drill-down; null before the first.
    SlipWindow* Slips() const { return slipWindow_; }

    // Reads the period the month fields name and shows its ledger.
    void Reload();
    // Reads the period again when a month of it has changed, keeping the
    // rows where they were scrolled to.
    void Months_Changed(const std::vector<BooksMonth>& months);
    // Shows the slip behind table row `row` when it is a posting.
    void ShowSlipOfRow(int row);

  private:
    void CreateControls();
    QPushButton* AddButton(const QString& caption, void (PeriodLedgerWindow::*action)());
    // The ledger on show, in its period form.
    ChosenLedgers Shown() const;
    void PrintLedger();
    void PreviewLedger();
    void WritePdf();
    void WriteCsv();
    QString FileFor(const QString& suffix, const QString& filter);

    BooksInForce& books_;
    int departmentIndex_;
    Account account_;
    PeriodWindowEnvironment environment_;
    PeriodLedgerModel* model_ = nullptr;
    SlipWindow* slipWindow_ = nullptr;
};

#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "period_ledger.h"
#include "period_print_job.h"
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
// its ledger as PDF or CSV.
class PeriodLedgerWindow : public QDialog {
    Q_OBJECT
  public:
    // For `account` in the books under `basicPath` (department
    // `departmentIndex`), the period April of the fiscal year of `shown`
    // through `shown`.
    PeriodLedgerWindow(QWidget* parent, std::string basicPath, int departmentIndex,
                       PeriodAccount account, YearMonth shown, std::string pageSetup,
                       PeriodWindowEnvironment environment = {});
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
    // Shows the slip behind table row `row` when it is a posting.
    void ShowSlipOfRow(int row);

  private:
    void CreateControls();
    QPushButton* AddButton(const QString& caption, void (PeriodLedgerWindow::*action)());
    PeriodChoice Choice() const;
    void PrintLedger();
    void PreviewLedger();
    void WritePdf();
    void WriteCsv();
    QString FileFor(const QString& suffix, const QString& filter);

    std::string basicPath_;
    int departmentIndex_;
    PeriodAccount account_;
    std::string pageSetup_;
    PeriodWindowEnvironment environment_;
    std::unique_ptr<PeriodBooks> books_;
    PeriodLedgerModel* model_ = nullptr;
    SlipWindow* slipWindow_ = nullptr;
};

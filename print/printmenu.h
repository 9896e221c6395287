#pragma once

#include <QDialog>
#include <optional>

#include "ledger_print_source.h"
#include "period_print_job.h"
#include "print_environment.h"
#include "print_job.h"

class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The print dialog 印刷内容選択: which ledgers to print (accounts with
// postings, every account, or the account on screen) and over which months:
// two month fields, both on the month on show to begin with, which then
// prints as it always has; months further apart print period ledgers, an
// account counted as posted when any month of the period has a posting. Then
// 印刷... to print them, プレビュー... to see the same pages first, or
// キャンセル. A new dialog is made for every opening and remembers nothing;
// it closes itself after printing (from 印刷... or from the preview) or
// cancelling, whatever the outcome. 現在表示中の科目を印刷 is disabled while
// no ledger is on show.
class PrintMenu : public QDialog {
    Q_OBJECT
  public:
    PrintMenu(LedgerPrintSource& source, PrintEnvironment environment = {},
              QWidget* parent = nullptr);

    // Opens a new dialog over `parent`, movable and modal to the application,
    // and returns at once; the dialog deletes itself when it closes.
    static PrintMenu* Open(LedgerPrintSource& source, PrintEnvironment environment,
                           QWidget* parent);

    // Controls, in creation order.
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // 変動のある全ての科目を印刷
    QRadioButton* RadioButton2 = nullptr;  // 全ての科目を印刷
    QRadioButton* RadioButton3 = nullptr;  // 現在表示中の科目を印刷
    QPushButton* PushButton1 = nullptr;    // 印刷...
    QPushButton* PushButton2 = nullptr;    // キャンセル
    QPushButton* PushButton3 = nullptr;    // プレビュー...
    QDateEdit* FirstMonth = nullptr;       // 期間: the first month
    QDateEdit* LastMonth = nullptr;        // 期間: the last month

    PrintChoice Choice() const;
    // The period the month fields name; nothing when it is the month on
    // show alone (the month's own job prints) or when the months make no
    // period (then neither button prints).
    std::optional<Period> ChosenPeriod() const;

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

  private:
    void CreateControls();
    QRadioButton* CreateRadioButton(const QString& caption, int top);
    QPushButton* CreatePushButton(const QString& caption, int left);
    void CreateMonthFields();
    void EnableForMonths();
    PeriodChoice ChosenAccounts() const;

    LedgerPrintSource& source_;
    PrintEnvironment environment_;
};

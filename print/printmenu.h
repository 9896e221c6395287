#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "books.h"
#include "chosen_ledgers.h"
#include "print_environment.h"
#include "print_work.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// What the print dialog prints from: the books in force, the month and the
// department on show, and the ledger on show, when there is one.
struct PrintSource {
    std::shared_ptr<Books> books;
    YearMonth month;
    int departmentIndex = 0;
    std::optional<Ledger> onShow;
    // The period last chosen in a print dialog of the window; the month
    // fields start on it. Nothing: on the month on show.
    std::optional<Period> period = {};
};

// Which ledgers the dialog's three choices print.
enum class PrintChoice {
    PostedAccounts,  // 変動のある全ての科目を印刷: accounts with a posting
    AllAccounts,     // 全ての科目を印刷
    AccountOnShow,   // 現在表示中の科目を印刷: the ledger on screen as it stands
};

// The print dialog 印刷内容選択: which ledgers to print (accounts with
// postings, every account, or the account on screen) and over which months:
// two month fields, both on the month on show to begin with (or on the
// period last chosen, which the window keeps), which then prints as it always
// has; months further apart print period ledgers, an account counted as
// posted when any month of the period has a posting. Months that make no
// period print nothing, and a line under the fields says why. Then 印刷... to
// print them, プレビュー... to see the same pages first, or キャンセル. A new
// dialog is made for every opening; it closes itself after printing (from
// 印刷... or from the preview) or cancelling, whatever the outcome.
// 現在表示中の科目を印刷 is disabled while no ledger is on show.
class PrintMenu : public QDialog {
    Q_OBJECT
  public:
    PrintMenu(PrintSource source, PrintEnvironment environment = {}, QWidget* parent = nullptr);

    // Opens a new dialog over `parent`, movable and modal to the application,
    // and returns at once; the dialog deletes itself when it closes.
    static PrintMenu* Open(PrintSource source, PrintEnvironment environment, QWidget* parent);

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
    QCheckBox* TrialBalanceFirst = nullptr;  // 残高試算表を前に付ける
    QLabel* Problem = nullptr;             // why the months make no period; hidden when they do

    PrintChoice Choice() const;
    // The period the month fields name; nothing when it is the month on
    // show alone (the month's own job prints) or when the months make no
    // period (then neither button prints).
    std::optional<Period> ChosenPeriod() const;
    // The ledgers the choice and the month fields name: of the month on show
    // in its month form, or of the period in its period form, where the
    // account on show is that account's ledger over the period. Nothing for
    // the account on show while no ledger is on show.
    std::optional<ChosenLedgers> Chosen() const;
    // What the job prints of `chosen`: the ledgers, after the trial balance
    // of their months when it is asked for.
    PrintWork WorkOf(ChosenLedgers& chosen) const;

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

  signals:
    // The month fields name another period, or the month on show alone
    // (nothing); months that make no period are not told.
    void PeriodChosen(std::optional<Period> period);

  private:
    void CreateControls();
    QRadioButton* CreateRadioButton(const QString& caption, int top);
    QPushButton* CreatePushButton(const QString& caption, int left);
    void CreateMonthFields();
    void EnableForMonths();
    PrintSource source_;
    PrintEnvironment environment_;
};

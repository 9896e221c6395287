/*
 * Runs the 印刷内容選択 dialog: it lays out fixed-size controls at pixel places and checks the two month
 * fields on every change. On 印刷... or プレビュー... it turns the radio choice and the months into
 * ChosenLedgers, puts a trial balance in front when that box is ticked, and hands the work to the
 * print or preview dialog. EnableForMonths keeps the buttons, the Problem line and the
 * PeriodChosen signal in step with the months. Chosen and ChosenPeriod read the fields afresh on
 * every call, so the dialog keeps no state of its own beyond the source and the environment.
 */
#include "printmenu.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_print_job.h"

namespace {

// Every place below is in pixels in the dialog's coordinates; the 20 px buttons at 242 end at 262,
// inside the dialog's 276.
const QSize kSize(271, 276);
const QRect kGroupBox(13, 13, 245, 87);
// The month fields are indented 10 px past this, at 56.
constexpr int kRadioLeft = 46;
constexpr int kButtonTop = 242;
const QSize kRadioSize(180, 20);
const QSize kButtonSize(80, 20);
// 期間 and its two month fields, below the group box; under them the choice
// of the trial balance, and why the months make no period.
constexpr int kMonthTop = 120;
// The fields stack at 120 and 150 (120 + 22 + 8), so the second one ends at 172, above the check
// box at 178.
const QSize kMonthSize(100, 22);
const QRect kTrialBalanceFirst(13, 178, 245, 20);
// Ends at 238, just above the buttons at 242.
const QRect kProblem(13, 202, 245, 36);

// Only year and month are shown, so day 1 stands for the whole month.
QDate DateOf(YearMonth month) { return QDate(month.year, month.month, 1); }

// The day of the field's date is dropped.
YearMonth MonthOf(const QDateEdit& field) { return {field.date().year(), field.date().month()}; }

// Captions are in Osaka at 12, sized in pixels like the window's controls.
QFont CaptionFont() {
    QFont font(QStringLiteral("Osaka"));
    font.setPixelSize(12);
    return font;
}

}  // namespace

// A title bar to move it by, but no close, minimise or maximise box.
PrintMenu::PrintMenu(PrintSource source, PrintEnvironment environment, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      source_(std::move(source)),
      environment_(std::move(environment)) {
    setWindowTitle(QStringLiteral("印刷内容選択"));
    setFixedSize(kSize);
    setFont(CaptionFont());
    // Must come before the lines below, which use the controls it creates.
    CreateControls();
    // Without a ledger on show there is nothing for 現在表示中の科目を印刷.
    RadioButton3->setEnabled(source_.onShow.has_value());
    connect(PushButton1, &QPushButton::clicked, this, &PrintMenu::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &PrintMenu::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &PrintMenu::PushButton3_Action);
}

// WA_DeleteOnClose makes the returned pointer dangle once the dialog closes, so it must not be
// kept past that.
PrintMenu* PrintMenu::Open(PrintSource source, PrintEnvironment environment, QWidget* parent) {
    auto* menu = new PrintMenu(std::move(source), std::move(environment), parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setWindowModality(Qt::ApplicationModal);
    menu->show();
    return menu;
}

// The radio buttons lie in the group box; their places are given in the
// dialog's coordinates.
void PrintMenu::CreateControls() {
    GroupBox1 = new QGroupBox(QStringLiteral("印刷内容"), this);
    GroupBox1->setGeometry(kGroupBox);
    // Tops are in the dialog's coordinates; CreateRadioButton moves them into the group box, so 34
    // becomes 21 there.
    RadioButton1 = CreateRadioButton(QStringLiteral("変動のある全ての科目を印刷"), 34);
    RadioButton2 = CreateRadioButton(QStringLiteral("全ての科目を印刷"), 52);
    RadioButton3 = CreateRadioButton(QStringLiteral("現在表示中の科目を印刷"), 70);
    RadioButton1->setChecked(true);
    PushButton1 = CreatePushButton(QStringLiteral("印刷..."), 178);
    // CreatePushButton turns auto-default off on every button, so Enter goes only to 印刷....
    PushButton1->setDefault(true);
    PushButton2 = CreatePushButton(QStringLiteral("キャンセル"), 13);
    // Between キャンセル and 印刷..., at their height.
    PushButton3 = CreatePushButton(QStringLiteral("プレビュー..."), 95);
    CreateMonthFields();
    TrialBalanceFirst = new QCheckBox(QStringLiteral("残高試算表を前に付ける"), this);
    TrialBalanceFirst->setGeometry(kTrialBalanceFirst);
}

void PrintMenu::CreateMonthFields() {
    auto* caption = new QLabel(QStringLiteral("期間"), this);
    caption->setGeometry(kGroupBox.left(), kMonthTop, 40, kMonthSize.height());
    // Without a period kept by the window, both fields start on the month on show.
    const Period shown = source_.period.value_or(Period{source_.month, source_.month});
    FirstMonth = new QDateEdit(DateOf(shown.first), this);
    LastMonth = new QDateEdit(DateOf(shown.last), this);
    int top = kMonthTop;
    for (QDateEdit* field : {FirstMonth, LastMonth}) {
        field->setDisplayFormat(QStringLiteral("yyyy年MM月"));
        field->setGeometry(QRect(QPoint(kRadioLeft + 10, top), kMonthSize));
        // Connected after the start dates are set, so no period is checked or emitted while the
        // dialog is built.
        connect(field, &QDateEdit::dateChanged, this, &PrintMenu::EnableForMonths);
        top += kMonthSize.height() + 8;
    }
    auto* through = new QLabel(QStringLiteral("〜"), this);
    through->setGeometry(kRadioLeft + 10 + kMonthSize.width() + 6, kMonthTop, 20,
                         kMonthSize.height());
    Problem = new QLabel(this);
    Problem->setGeometry(kProblem);
    Problem->setWordWrap(true);
    Problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Problem->setStyleSheet(QStringLiteral("color: #b00000"));
    Problem->hide();
}

// Months that make no period print nothing, and say why.
void PrintMenu::EnableForMonths() {
    // Runs on every change of either field.
    const PeriodProblem problem = CheckPeriod(MonthOf(*FirstMonth), MonthOf(*LastMonth));
    const bool period = problem == PeriodProblem::None;
    PushButton1->setEnabled(period);
    PushButton3->setEnabled(period);
    Problem->setText(QString::fromUtf8(PeriodProblemText(problem)));
    Problem->setVisible(!period);
    // ChosenPeriod is nothing when both months are the month on show, which tells the window to go
    // back to the month alone.
    if (period) emit PeriodChosen(ChosenPeriod());
}

QRadioButton* PrintMenu::CreateRadioButton(const QString& caption, int top) {
    auto* button = new QRadioButton(caption, GroupBox1);
    // For example, (46, 34) minus the box's (13, 13) gives (33, 21) inside the box.
    button->setGeometry(QRect(QPoint(kRadioLeft, top) - kGroupBox.topLeft(), kRadioSize));
    return button;
}

QPushButton* PrintMenu::CreatePushButton(const QString& caption, int left) {
    auto* button = new QPushButton(caption, this);
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    button->setAutoDefault(false);
    return button;
}

PrintChoice PrintMenu::Choice() const {
    // Anything not checked as 2 or 3 counts as the first choice, the one checked at the start.
    if (RadioButton2->isChecked()) return PrintChoice::AllAccounts;
    if (RadioButton3->isChecked()) return PrintChoice::AccountOnShow;
    return PrintChoice::PostedAccounts;
}

std::optional<Period> PrintMenu::ChosenPeriod() const {
    const Period period{MonthOf(*FirstMonth), MonthOf(*LastMonth)};
    if (CheckPeriod(period.first, period.last) != PeriodProblem::None) return std::nullopt;
    // Both months on the month on show print the month's own job, not a one-month period.
    if (period.first == source_.month && period.last == source_.month) return std::nullopt;
    return period;
}

std::optional<ChosenLedgers> PrintMenu::Chosen() const {
    // RadioButton3 is disabled in this case, but the check is kept for callers that set the choice
    // directly.
    if (Choice() == PrintChoice::AccountOnShow && !source_.onShow) return std::nullopt;
    const std::optional<Period> period = ChosenPeriod();
    const LedgerForm form = period ? LedgerForm::Period : LedgerForm::Month;
    // Defaults to the posted accounts of the month on show, in the department on show.
    LedgerSelection selection{period.value_or(Period{source_.month, source_.month}),
                              AccountChoice::Posted,
                              {},
                              source_.departmentIndex};
    switch (Choice()) {
        case PrintChoice::AccountOnShow:
            // With no period, the ledger on screen is printed as it stands instead of being read
            // again from the books.
            if (!period) return ChosenLedgers(*source_.onShow, form, source_.books->Company());
            selection.accounts = AccountChoice::One;
            selection.account = source_.onShow->account;
            break;
        case PrintChoice::AllAccounts:
            selection.accounts = AccountChoice::All;
            break;
        case PrintChoice::PostedAccounts:
            break;
    }
    return ChosenLedgers(*source_.books, selection, form);
}

PrintWork PrintMenu::WorkOf(ChosenLedgers& chosen) const {
    // Converts to the ledgers-only PrintWork, which keeps a reference to `chosen`, so `chosen`
    // must outlive the work.
    if (!TrialBalanceFirst->isChecked()) return chosen;
    // The trial balance covers the same months and department as the ledgers.
    return {{BuildTrialBalance(*source_.books, chosen.period(), source_.departmentIndex)}, chosen};
}

void PrintMenu::PushButton1_Action() {
    // `chosen` lives in this scope, so it outlasts PrintThroughDialog's use of the work.
    if (std::optional<ChosenLedgers> chosen = Chosen()) {
        PrintThroughDialog(WorkOf(*chosen), environment_, this);
    } else {
        ShowMessage(environment_, this, kNothingToPrint);
    }
    // Closes whether it printed, showed the message or failed.
    close();
}

void PrintMenu::PushButton2_Action() { close(); }

// Printing from the preview ends the dialog's work as 印刷... does.
void PrintMenu::PushButton3_Action() {
    std::optional<ChosenLedgers> chosen = Chosen();
    if (!chosen) {
        // The dialog stays open so that another choice can be made.
        ShowMessage(environment_, this, kNothingToPrint);
    } else if (PreviewThroughDialog(WorkOf(*chosen), environment_, this)) {
        close();
    }
}

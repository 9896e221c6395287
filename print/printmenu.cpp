#include "printmenu.h"

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "account_list.h"
#include "data_paths.h"
#include "dialog_print_job.h"
#include "grobal.h"
#include "ledger_walk.h"

namespace {

const QSize kSize(271, 276);
const QRect kGroupBox(13, 13, 245, 87);
constexpr int kRadioLeft = 46;
constexpr int kButtonTop = 242;
const QSize kRadioSize(180, 20);
const QSize kButtonSize(80, 20);
// 期間 and its two month fields, below the group box.
constexpr int kMonthTop = 120;
const QSize kMonthSize(100, 22);

QDate DateOf(YearMonth month) { return QDate(month.year, month.month, 1); }

YearMonth MonthOf(const QDateEdit& field) { return {field.date().year(), field.date().month()}; }

// Captions are in Osaka at 12, sized in pixels like the window's controls.
QFont CaptionFont() {
    QFont font(QStringLiteral("Osaka"));
    font.setPixelSize(12);
    return font;
}

}  // namespace

// A title bar to move it by, but no close, minimise or maximise box.
PrintMenu::PrintMenu(LedgerPrintSource& source, PrintEnvironment environment, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      source_(source),
      environment_(std::move(environment)) {
    setWindowTitle(QStringLiteral("印刷内容選択"));
    setFixedSize(kSize);
    setFont(CaptionFont());
    CreateControls();
    // Without a ledger on show there is nothing for 現在表示中の科目を印刷.
    RadioButton3->setEnabled(HoldsLedger(source_.LedgerOnShow()));
    connect(PushButton1, &QPushButton::clicked, this, &PrintMenu::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &PrintMenu::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &PrintMenu::PushButton3_Action);
}

PrintMenu* PrintMenu::Open(LedgerPrintSource& source, PrintEnvironment environment,
                           QWidget* parent) {
    auto* menu = new PrintMenu(source, std::move(environment), parent);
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
    RadioButton1 = CreateRadioButton(QStringLiteral("変動のある全ての科目を印刷"), 34);
    RadioButton2 = CreateRadioButton(QStringLiteral("全ての科目を印刷"), 52);
    RadioButton3 = CreateRadioButton(QStringLiteral("現在表示中の科目を印刷"), 70);
    RadioButton1->setChecked(true);
    PushButton1 = CreatePushButton(QStringLiteral("印刷..."), 178);
    PushButton1->setDefault(true);
    PushButton2 = CreatePushButton(QStringLiteral("キャンセル"), 13);
    // Between キャンセル and 印刷..., at their height.
    PushButton3 = CreatePushButton(QStringLiteral("プレビュー..."), 95);
    CreateMonthFields();
}

void PrintMenu::CreateMonthFields() {
    auto* caption = new QLabel(QStringLiteral("期間"), this);
    caption->setGeometry(kGroupBox.left(), kMonthTop, 40, kMonthSize.height());
    const YearMonth shown = source_.MonthInForce().value_or(YearMonth{2000, 4});
    FirstMonth = new QDateEdit(DateOf(shown), this);
    LastMonth = new QDateEdit(DateOf(shown), this);
    int top = kMonthTop;
    for (QDateEdit* field : {FirstMonth, LastMonth}) {
        field->setDisplayFormat(QStringLiteral("yyyy年MM月"));
        field->setGeometry(QRect(QPoint(kRadioLeft + 10, top), kMonthSize));
        connect(field, &QDateEdit::dateChanged, this, &PrintMenu::EnableForMonths);
        top += kMonthSize.height() + 8;
    }
    auto* through = new QLabel(QStringLiteral("〜"), this);
    through->setGeometry(kRadioLeft + 10 + kMonthSize.width() + 6, kMonthTop, 20,
                         kMonthSize.height());
}

// Months that make no period print nothing.
void PrintMenu::EnableForMonths() {
    const bool period =
        CheckPeriod(MonthOf(*FirstMonth), MonthOf(*LastMonth)) == PeriodProblem::None;
    PushButton1->setEnabled(period);
    PushButton3->setEnabled(period);
}

QRadioButton* PrintMenu::CreateRadioButton(const QString& caption, int top) {
    auto* button = new QRadioButton(caption, GroupBox1);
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
    if (RadioButton2->isChecked()) return PrintChoice::AllAccounts;
    if (RadioButton3->isChecked()) return PrintChoice::AccountOnShow;
    return PrintChoice::PostedAccounts;
}

std::optional<Period> PrintMenu::ChosenPeriod() const {
    const Period period{MonthOf(*FirstMonth), MonthOf(*LastMonth)};
    if (CheckPeriod(period.first, period.last) != PeriodProblem::None) return std::nullopt;
    const std::optional<YearMonth> shown = source_.MonthInForce();
    if (shown && period.first == *shown && period.last == *shown) return std::nullopt;
    return period;
}

PeriodChoice PrintMenu::ChosenAccounts() const {
    const ButtonTables& buttons = source_.AccountButtons();
    const std::string name = source_.KamokuNameText();
    const std::optional<ButtonCell> button = FindAccountButton(buttons, name);
    const int accountClass = button ? buttons.ButtonColor[button->column][button->row] : 0;
    return ChoosePeriodAccounts(Choice(), buttons, source_.BadName(), {name, accountClass});
}

void PrintMenu::PushButton1_Action() {
    if (const std::optional<Period> period = ChosenPeriod()) {
        const PeriodBooks books(Grobal::gBasicPath, *period, source_.DepartmentIndex());
        PrintPeriodThroughDialog(books, ChosenAccounts(), environment_, this);
    } else {
        PrintThroughDialog(Choice(), source_, environment_, this);
    }
    close();
}

void PrintMenu::PushButton2_Action() { close(); }

// Printing from the preview ends the dialog's work as 印刷... does.
void PrintMenu::PushButton3_Action() {
    if (const std::optional<Period> period = ChosenPeriod()) {
        const PeriodBooks books(Grobal::gBasicPath, *period, source_.DepartmentIndex());
        if (PreviewPeriodThroughDialog(books, ChosenAccounts(), environment_, this)) close();
    } else if (PreviewThroughDialog(Choice(), source_, environment_, this)) {
        close();
    }
}

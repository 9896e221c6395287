/*
 * Shows one account's ledger over a run of months of one department and keeps it current. The
 * account chooser and the two month fields lead to ShowAccount or ShowFromTheTop, and both reach
 * Reload. Reload checks the months, builds the ledger from the books in force with BuildLedger,
 * hands it to the model and fills the notes line from it. MonthsChanged from the books re-reads
 * the ledger in place. Activating a posting row opens its slip, and the export buttons work on the
 * ledger the model holds.
 */
#include "period_ledger_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ledger_builder.h"
#include "month_field.h"
#include "month_fields.h"
#include "month_slips.h"
#include "month_titles.h"
#include "period_ledger_model.h"
#include "slip_window.h"

PeriodLedgerWindow::PeriodLedgerWindow(QWidget* parent, BooksInForce& books, int departmentIndex,
                                       Account account, YearMonth shown,
                                       ExportEnvironment environment)
    : BooksWindow(parent, books, departmentIndex, std::move(environment)),
      model_(new PeriodLedgerModel(this)) {
    // The fields are set and the first ledger read before any signal is connected, so building the
    // window reads the books once, through ShowAccount.
    CreateControls();
    Accounts->SetAccounts(books_.books()->AccountButtons());
    FirstMonth->SetMonth(FiscalYearStart(shown));
    LastMonth->SetMonth(shown);
    ShowAccount(std::move(account));
    connect(Accounts, &QComboBox::currentIndexChanged, this, &PeriodLedgerWindow::Account_Chosen);
    connect(FirstMonth, &QDateEdit::dateChanged, this, &PeriodLedgerWindow::ShowFromTheTop);
    connect(LastMonth, &QDateEdit::dateChanged, this, &PeriodLedgerWindow::ShowFromTheTop);
    connect(&books_, &BooksInForce::MonthsChanged, this, &PeriodLedgerWindow::Months_Changed);
    CreateAccountKeys();
    resize(1100, 700);
}

PeriodLedgerWindow::~PeriodLedgerWindow() = default;

void PeriodLedgerWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    CreateChoosers(*layout);
    CreateTable(*layout);
    AddExportButtons(*layout, {[this] { PrintLedger(); }, [this] { PreviewLedger(); },
                               [this] { WritePdf(); }, [this] { WriteCsv(); }});
}

void PeriodLedgerWindow::CreateChoosers(QVBoxLayout& layout) {
    auto* choosers = new QHBoxLayout;
    Accounts = new AccountChooser(this);
    choosers->addWidget(Accounts);
    choosers->addSpacing(24);
    const PeriodFields fields = AddPeriodFields(this, *choosers);
    FirstMonth = fields.first;
    LastMonth = fields.last;
    Problem = fields.problem;
    layout.addLayout(choosers);
}

void PeriodLedgerWindow::CreateTable(QVBoxLayout& layout) {
    Table = new QTableView(this);
    Table->setModel(model_);
    MakeRowList(*Table);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setStretchLastSection(false);
    // One width per column, nine to match kColumnCount; the headers stay resizable and the last
    // column does not stretch.
    const int widths[] = {100, 55, 100, 45, 260, 90, 110, 110, 120};
    for (int column = 0; column < PeriodLedgerModel::kColumnCount; ++column) {
        Table->setColumnWidth(column, widths[column]);
    }
    connect(Table, &QTableView::activated, this,
            [this](const QModelIndex& index) { ShowSlipOfRow(index.row()); });
    Notes = new QLabel(this);
    Notes->setStyleSheet(QStringLiteral("color: #b00000"));
    Notes->setWordWrap(true);
    Notes->hide();
    layout.addWidget(Table, 1);
    layout.addWidget(Notes);
}

// The keys step through the accounts as the ledger window's keys do.
void PeriodLedgerWindow::CreateAccountKeys() {
    // Each key gets its own QShortcut owned by the window, with its own step captured by value.
    const auto addKey = [this](QKeyCombination key, int steps) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, steps] { Accounts->Step(steps); });
    };
    addKey(Qt::CTRL | Qt::Key_Up, -1);
    addKey(Qt::CTRL | Qt::Key_Down, +1);
}

void PeriodLedgerWindow::ShowAccount(Account account) {
    account_ = std::move(account);
    {
        // Blocked so that choosing the name does not emit currentIndexChanged and run
        // Account_Chosen, which would call ShowAccount again and read the books twice.
        const QSignalBlocker quiet(Accounts);
        Accounts->Choose(account_.name);
    }
    setWindowTitle(QStringLiteral("期間元帳 ") + QString::fromStdString(account_.name));
    ShowFromTheTop();
}

void PeriodLedgerWindow::ShowAccountOver(Account account, const Period& period) {
    {
        // Both fields are silenced while they change, so neither reloads a half-set period, such
        // as a new first month past the old last; ShowAccount then reloads once.
        const QSignalBlocker quietFirst(FirstMonth);
        const QSignalBlocker quietLast(LastMonth);
        FirstMonth->SetMonth(period.first);
        LastMonth->SetMonth(period.last);
    }
    ShowAccount(std::move(account));
}

void PeriodLedgerWindow::Account_Chosen() {
    if (std::optional<Account> chosen = Accounts->Chosen()) ShowAccount(std::move(*chosen));
}

void PeriodLedgerWindow::ShowFromTheTop() {
    Reload();
    Table->scrollToTop();
}

void PeriodLedgerWindow::Reload() {
    const YearMonth first = FirstMonth->Month();
    const YearMonth last = LastMonth->Month();
    // A rejected period clears the table and disables the exports, leaving the problem's text
    // shown.
    const PeriodProblem problem = CheckPeriod(first, last);
    Problem->setText(QString::fromUtf8(PeriodProblemText(problem)));
    const bool usable = problem == PeriodProblem::None;
    EnableExportButtons(usable);
    if (!usable) {
        model_->Clear();
        ShowNotes();
        return;
    }
    std::vector<BooksMonth> months;
    // One BooksMonth per month of the period, all in this window's department, read in one Months
    // call.
    for (const YearMonth month : PeriodMonths({first, last})) {
        months.push_back({month, departmentIndex_});
    }
    model_->SetLedger(
        BuildLedger(books_.books()->Months(months), account_.name, account_.accountClass));
    ShowNotes();
    books_.WatchHeldMonths();
}

void PeriodLedgerWindow::ShowNotes() {
    const QStringList notes = model_->Notes();
    Notes->setText(notes.join(QLatin1Char('\n')));
    Notes->setVisible(!notes.isEmpty());
}

void PeriodLedgerWindow::Months_Changed(const std::vector<BooksMonth>& months) {
    // The period compared is the model's, the last one read, not what the fields now say; an empty
    // table, another department or a month outside that period returns at once.
    const Period& shown = model_->Shown().period;
    const bool mine = std::any_of(months.begin(), months.end(), [&](const BooksMonth& month) {
        return month.departmentIndex == departmentIndex_ && shown.first <= month.month &&
               month.month <= shown.last;
    });
    if (model_->rowCount() == 0 || !mine) return;
    // Reload itself does not scroll, so restoring the value puts the rows back where they were.
    const int top = Table->verticalScrollBar()->value();
    Reload();
    Table->verticalScrollBar()->setValue(top);
}

void PeriodLedgerWindow::ShowSlipOfRow(int row) {
    const LedgerPosting* posting = model_->PostingAt(row);
    const MonthSlips* slips = model_->SlipsAt(row);
    // The posting names the slip and line; the month's slips hold the lines.
    if (posting == nullptr || slips == nullptr) return;
    // Made on the first drill-down, parented to this window, then reused.
    if (slipWindow_ == nullptr) slipWindow_ = new SlipWindow(this);
    slipWindow_->ShowSlip(slips->Lines(posting->source.slip), posting->source.line);
    slipWindow_->show();
    slipWindow_->raise();
    slipWindow_->activateWindow();
}

ChosenLedgers PeriodLedgerWindow::Shown() const {
    return ChosenLedgers(model_->Shown(), LedgerForm::Period, books_.books()->Company());
}

void PeriodLedgerWindow::PrintLedger() {
    // Each export does nothing when the table has no rows.
    if (model_->rowCount() == 0) return;
    ChosenLedgers shown = Shown();
    PrintInDialog(shown);
}

void PeriodLedgerWindow::PreviewLedger() {
    if (model_->rowCount() == 0) return;
    ChosenLedgers shown = Shown();
    PreviewInDialog(shown);
}

QString PeriodLedgerWindow::SuggestedName(const QString& suffix) const {
    // Named from the model's period, the one on show: for 現金 it is 元帳_現金_, the first month's
    // title, -, the last month's title, a dot and the suffix.
    const Period& period = model_->Shown().period;
    return QString::fromStdString("元帳_" + account_.name + "_" + PeriodMonthTitle(period.first) +
                                  "-" + PeriodMonthTitle(period.last) + ".") +
           suffix;
}

void PeriodLedgerWindow::WritePdf() {
    if (model_->rowCount() == 0) return;
    ChosenLedgers shown = Shown();
    WritePdfFile(shown, SuggestedName(QStringLiteral("pdf")));
}

void PeriodLedgerWindow::WriteCsv() {
    if (model_->rowCount() == 0) return;
    // No target from ChooseCsv returns without writing; the write's error goes to TellFailure.
    const std::optional<CsvTarget> target = ChooseCsv(SuggestedName(QStringLiteral("csv")));
    if (!target) return;
    ChosenLedgers shown = Shown();
    TellFailure(
        WriteLedgersCsv(PathOf(target->path), target->encoding, shown, books_.books()->basicPath())
            .error);
}

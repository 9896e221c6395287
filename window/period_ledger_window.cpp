#include "period_ledger_window.h"

#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "csv_export.h"
#include "dialog_print_job.h"
#include "grobal.h"
#include "ledger_builder.h"
#include "month_fields.h"
#include "month_slips.h"
#include "month_titles.h"
#include "pdf_export.h"
#include "period_ledger_model.h"
#include "slip_window.h"

PeriodLedgerWindow::PeriodLedgerWindow(QWidget* parent, BooksInForce& books, int departmentIndex,
                                       Account account, YearMonth shown,
                                       PeriodWindowEnvironment environment)
    : QDialog(parent),
      books_(books),
      departmentIndex_(departmentIndex),
      account_(std::move(account)),
      environment_(std::move(environment)),
      model_(new PeriodLedgerModel(this)) {
    setWindowTitle(QStringLiteral("期間元帳 ") + QString::fromStdString(account_.name));
    CreateControls();
    FirstMonth->setDate(DateOf(FiscalYearStart(shown)));
    LastMonth->setDate(DateOf(shown));
    connect(FirstMonth, &QDateEdit::dateChanged, this, &PeriodLedgerWindow::Reload);
    connect(LastMonth, &QDateEdit::dateChanged, this, &PeriodLedgerWindow::Reload);
    connect(&books_, &BooksInForce::MonthsChanged, this, &PeriodLedgerWindow::Months_Changed);
    connect(&books_, &BooksInForce::Replaced, this, &QWidget::close);
    Reload();
    resize(1100, 700);
}

PeriodLedgerWindow::~PeriodLedgerWindow() = default;

void PeriodLedgerWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* months = new QHBoxLayout;
    months->addWidget(new QLabel(QString::fromStdString(account_.name), this));
    months->addSpacing(24);
    const PeriodFields fields = AddPeriodFields(this, *months);
    FirstMonth = fields.first;
    LastMonth = fields.last;
    Problem = fields.problem;
    layout->addLayout(months);

    Table = new QTableView(this);
    Table->setModel(model_);
    MakeRowList(*Table);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setStretchLastSection(false);
    const int widths[] = {100, 55, 100, 45, 260, 90, 110, 110, 120};
    for (int column = 0; column < PeriodLedgerModel::kColumnCount; ++column) {
        Table->setColumnWidth(column, widths[column]);
    }
    connect(Table, &QTableView::activated, this,
            [this](const QModelIndex& index) { ShowSlipOfRow(index.row()); });
    layout->addWidget(Table, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    layout->addLayout(buttons);
    PrintButton = AddButton(QStringLiteral("印刷..."), &PeriodLedgerWindow::PrintLedger);
    PreviewButton = AddButton(QStringLiteral("プレビュー..."), &PeriodLedgerWindow::PreviewLedger);
    PdfButton = AddButton(QStringLiteral("PDF..."), &PeriodLedgerWindow::WritePdf);
    CsvButton = AddButton(QStringLiteral("CSV..."), &PeriodLedgerWindow::WriteCsv);
    for (QPushButton* button : {PrintButton, PreviewButton, PdfButton, CsvButton}) {
        buttons->addWidget(button);
    }
}

QPushButton* PeriodLedgerWindow::AddButton(const QString& caption,
                                           void (PeriodLedgerWindow::*action)()) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void PeriodLedgerWindow::Reload() {
    const YearMonth first = MonthOf(*FirstMonth);
    const YearMonth last = MonthOf(*LastMonth);
    const PeriodProblem problem = CheckPeriod(first, last);
    Problem->setText(PeriodProblemText(problem));
    const bool usable = problem == PeriodProblem::None;
    for (QPushButton* button : {PrintButton, PreviewButton, PdfButton, CsvButton}) {
        button->setEnabled(usable);
    }
    if (!usable) {
        model_->Clear();
        return;
    }
    std::vector<BooksMonth> months;
    for (const YearMonth month : PeriodMonths({first, last})) {
        months.push_back({month, departmentIndex_});
    }
    model_->SetLedger(
        BuildLedger(books_.books()->Months(months), account_.name, account_.accountClass));
    books_.WatchHeldMonths();
}

void PeriodLedgerWindow::Months_Changed(const std::vector<BooksMonth>& months) {
    const Period& shown = model_->Shown().period;
    const bool mine = std::any_of(months.begin(), months.end(), [&](const BooksMonth& month) {
        return month.departmentIndex == departmentIndex_ && shown.first <= month.month &&
               month.month <= shown.last;
    });
    if (model_->rowCount() == 0 || !mine) return;
    const int top = Table->verticalScrollBar()->value();
    Reload();
    Table->verticalScrollBar()->setValue(top);
}

void PeriodLedgerWindow::ShowSlipOfRow(int row) {
    const LedgerPosting* posting = model_->PostingAt(row);
    const MonthSlips* slips = model_->SlipsAt(row);
    if (posting == nullptr || slips == nullptr) return;
    if (slipWindow_ == nullptr) slipWindow_ = new SlipWindow(this);
    slipWindow_->ShowSlip(slips->Lines(posting->source.slip), posting->source.line);
    slipWindow_->show();
    slipWindow_->raise();
    slipWindow_->activateWindow();
}

ChosenLedgers PeriodLedgerWindow::Shown() const {
    return ChosenLedgers(model_->Shown(), LedgerForm::Period);
}

void PeriodLedgerWindow::PrintLedger() {
    if (model_->rowCount() == 0) return;
    ChosenLedgers shown = Shown();
    PrintThroughDialog(shown, environment_.print, this);
}

void PeriodLedgerWindow::PreviewLedger() {
    if (model_->rowCount() == 0) return;
    ChosenLedgers shown = Shown();
    PreviewThroughDialog(shown, environment_.print, this);
}

QString PeriodLedgerWindow::FileFor(const QString& suffix, const QString& filter) {
    const Period& period = model_->Shown().period;
    const QString suggested =
        QString::fromStdString("元帳_" + account_.name + "_" + PeriodMonthTitle(period.first) +
                               "-" + PeriodMonthTitle(period.last) + ".") +
        suffix;
    if (environment_.chooseFile) return environment_.chooseFile(this, suggested, filter);
    return QFileDialog::getSaveFileName(this, QString(), suggested, filter);
}

void PeriodLedgerWindow::WritePdf() {
    if (model_->rowCount() == 0) return;
    const QString path = FileFor(QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    ChosenLedgers shown = Shown();
    const PdfExport pdf =
        PrintLedgersToPdf(QFile::encodeName(path).toStdString(), Grobal::gPrintSettings, shown,
                          books_.books()->basicPath());
    if (!pdf.error.empty())
        ShowMessage(environment_.print, this, QString::fromStdString(pdf.error));
}

void PeriodLedgerWindow::WriteCsv() {
    if (model_->rowCount() == 0) return;
    const QString path = FileFor(QStringLiteral("csv"), QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    ChosenLedgers shown = Shown();
    const CsvExport csv = WriteLedgersCsv(QFile::encodeName(path).toStdString(), CsvEncoding::Utf8,
                                          shown, books_.books()->basicPath());
    if (!csv.error.empty())
        ShowMessage(environment_.print, this, QString::fromStdString(csv.error));
}

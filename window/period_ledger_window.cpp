#include "period_ledger_window.h"

#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "csv_export.h"
#include "month_slips.h"
#include "page_setup_text.h"
#include "pdf_export.h"
#include "period_ledger_model.h"
#include "period_ledger_rows.h"
#include "slip_window.h"

namespace {

constexpr const char* kMonthFormat = "yyyy年MM月";

QDate DateOf(YearMonth month) { return QDate(month.year, month.month, 1); }

YearMonth MonthOf(const QDateEdit& field) { return {field.date().year(), field.date().month()}; }

QString ProblemText(PeriodProblem problem) {
    switch (problem) {
        case PeriodProblem::None:
            return {};
        case PeriodProblem::LastBeforeFirst:
            return QStringLiteral("終わりの月が始めの月より前です。");
        case PeriodProblem::CrossesFiscalYear:
            return QStringLiteral("期間は一つの会計年度（4月〜翌年3月）の中で選んでください。");
    }
    return {};
}

QDateEdit* MonthField(QWidget* parent, YearMonth month) {
    auto* field = new QDateEdit(DateOf(month), parent);
    field->setDisplayFormat(QString::fromUtf8(kMonthFormat));
    field->setCurrentSection(QDateTimeEdit::MonthSection);
    return field;
}

}  // namespace

PeriodLedgerWindow::PeriodLedgerWindow(QWidget* parent, std::string basicPath, int departmentIndex,
                                       PeriodAccount account, YearMonth shown,
                                       std::string pageSetup, PeriodWindowEnvironment environment)
    : QDialog(parent),
      basicPath_(std::move(basicPath)),
      departmentIndex_(departmentIndex),
      account_(std::move(account)),
      pageSetup_(std::move(pageSetup)),
      environment_(std::move(environment)),
      model_(new PeriodLedgerModel(this)) {
    setWindowTitle(QStringLiteral("期間元帳 ") + QString::fromStdString(account_.name));
    CreateControls();
    FirstMonth->setDate(DateOf(FiscalYearStart(shown)));
    LastMonth->setDate(DateOf(shown));
    connect(FirstMonth, &QDateEdit::dateChanged, this, &PeriodLedgerWindow::Reload);
    connect(LastMonth, &QDateEdit::dateChanged, this, &PeriodLedgerWindow::Reload);
    Reload();
    resize(1100, 700);
}

PeriodLedgerWindow::~PeriodLedgerWindow() = default;

void PeriodLedgerWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* months = new QHBoxLayout;
    FirstMonth = MonthField(this, {2000, 4});
    LastMonth = MonthField(this, {2000, 4});
    months->addWidget(new QLabel(QString::fromStdString(account_.name), this));
    months->addSpacing(24);
    months->addWidget(FirstMonth);
    months->addWidget(new QLabel(QStringLiteral("〜"), this));
    months->addWidget(LastMonth);
    Problem = new QLabel(this);
    Problem->setStyleSheet(QStringLiteral("color: #b00000"));
    months->addWidget(Problem, 1);
    layout->addLayout(months);

    Table = new QTableView(this);
    Table->setModel(model_);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height let the view place any row without measuring the
    // ones above it.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Table->verticalHeader()->hide();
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
    Problem->setText(ProblemText(problem));
    const bool usable = problem == PeriodProblem::None;
    for (QPushButton* button : {PrintButton, PreviewButton, PdfButton, CsvButton}) {
        button->setEnabled(usable);
    }
    if (!usable) {
        books_.reset();
        model_->Clear();
        return;
    }
    books_ = std::make_unique<PeriodBooks>(basicPath_, Period{first, last}, departmentIndex_);
    model_->SetLedger(books_->Ledger(account_.name, account_.accountClass));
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

PeriodChoice PeriodLedgerWindow::Choice() const { return {{account_}, false}; }

void PeriodLedgerWindow::PrintLedger() {
    if (!books_) return;
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, pageSetup_);
    NamePeriodJob(printer, books_->period());
    const bool chosen = environment_.print.choosePrinter
                            ? environment_.print.choosePrinter(printer, this)
                            : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
    if (!chosen) return;
    const PrinterOutcome outcome = PrintPeriodOnPrinter(printer, *books_, Choice()).JobOutcome();
    if (outcome.booksChanged) {
        ShowMessage(environment_.print, this,
                    QString::fromStdString(BooksChangedWhilePrinting(outcome.tally.ledgers)));
    } else if (!outcome.finished) {
        ShowMessage(environment_.print, this, QStringLiteral("印刷できませんでした。"));
    }
}

void PeriodLedgerWindow::PreviewLedger() {
    if (!books_) return;
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, pageSetup_);
    NamePeriodJob(printer, books_->period());
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintPeriodOnPrinter(*target, *books_, Choice()); });
    if (environment_.print.runPreview) {
        environment_.print.runPreview(preview);
    } else {
        preview.exec();
    }
}

QString PeriodLedgerWindow::FileFor(const QString& suffix, const QString& filter) {
    const Period& period = books_->period();
    const QString suggested =
        QString::fromStdString("元帳_" + account_.name + "_" + PeriodMonthTitle(period.first) +
                               "-" + PeriodMonthTitle(period.last) + ".") +
        suffix;
    if (environment_.chooseFile) return environment_.chooseFile(this, suggested, filter);
    return QFileDialog::getSaveFileName(this, QString(), suggested, filter);
}

void PeriodLedgerWindow::WritePdf() {
    if (!books_) return;
    const QString path = FileFor(QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    const PdfExport pdf = PrintPeriodLedgersToPdf(QFile::encodeName(path).toStdString(), pageSetup_,
                                                  *books_, Choice(), basicPath_);
    if (!pdf.error.empty())
        ShowMessage(environment_.print, this, QString::fromStdString(pdf.error));
}

void PeriodLedgerWindow::WriteCsv() {
    if (!books_) return;
    const QString path = FileFor(QStringLiteral("csv"), QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    const CsvExport csv = WritePeriodLedgersCsv(QFile::encodeName(path).toStdString(),
                                                CsvEncoding::Utf8, *books_, Choice(), basicPath_);
    if (!csv.error.empty())
        ShowMessage(environment_.print, this, QString::fromStdString(csv.error));
}

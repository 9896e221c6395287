/*
 * Shows one department's trial balance over a period on one tab and the fiscal year's
 * month-by-month trend on another, both read from the books in force. The constructor makes the
 * controls, sets both month fields to the given month and calls Reload. Changes to the month
 * fields and the books' MonthsChanged signal call Reload again. Reload holds the fiscal year's
 * months up to the period's last month. It builds the trend from all of them and the trial balance
 * from the period's months alone, handing each to its model. Activating an account opens its
 * ledger through openLedger_, and printing, preview, PDF and CSV take whichever tab is current.
 */
#include "trial_balance_window.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "month_fields.h"
#include "month_titles.h"
#include "trend_model.h"
#include "trial_balance_csv_export.h"
#include "trial_balance_model.h"

namespace {

// Keeps a table where it was scrolled to while its rows are made again.
class KeptScroll {
  public:
    // Reads both scroll positions when made and sets them back when destroyed. It must therefore
    // be made before the rows are rebuilt and outlive the rebuild.
    explicit KeptScroll(QTableView& table)
        : table_(table),
          top_(table.verticalScrollBar()->value()),
          left_(table.horizontalScrollBar()->value()) {}
    ~KeptScroll() {
        table_.verticalScrollBar()->setValue(top_);
        table_.horizontalScrollBar()->setValue(left_);
    }
    KeptScroll(const KeptScroll&) = delete;
    KeptScroll& operator=(const KeptScroll&) = delete;

  private:
    QTableView& table_;
    int top_, left_;
};

}  // namespace

TrialBalanceWindow::TrialBalanceWindow(QWidget* parent, BooksInForce& books, int departmentIndex,
                                       YearMonth shown, LedgerOpener openLedger,
                                       ExportEnvironment environment)
    : BooksWindow(parent, books, departmentIndex, std::move(environment)),
      openLedger_(std::move(openLedger)),
      model_(new TrialBalanceModel(this)),
      trend_(new TrendModel(this)) {
    setWindowTitle(QStringLiteral("残高試算表"));
    CreateControls();
    // The fields are set before dateChanged is connected, so only the single Reload below runs
    // during construction.
    FirstMonth->SetMonth(shown);
    LastMonth->SetMonth(shown);
    connect(FirstMonth, &QDateEdit::dateChanged, this, &TrialBalanceWindow::Reload);
    connect(LastMonth, &QDateEdit::dateChanged, this, &TrialBalanceWindow::Reload);
    connect(&books_, &BooksInForce::MonthsChanged, this, &TrialBalanceWindow::Months_Changed);
    Reload();
    resize(900, 700);
}

TrialBalanceWindow::~TrialBalanceWindow() = default;

void TrialBalanceWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* months = new QHBoxLayout;
    const PeriodFields fields = AddPeriodFields(this, *months);
    FirstMonth = fields.first;
    LastMonth = fields.last;
    Problem = fields.problem;
    layout->addLayout(months);
    Tabs = new QTabWidget(this);
    Tabs->addTab(CreateTrialBalanceTab(), QStringLiteral("残高試算表"));
    Tabs->addTab(CreateTrendTab(), QStringLiteral("月次推移表"));
    layout->addWidget(Tabs, 1);
    AddExportButtons(*layout, {[this] { PrintSheet(); }, [this] { PreviewSheet(); },
                               [this] { WritePdf(); }, [this] { WriteCsv(); }});
}

QTableView* TrialBalanceWindow::CreateTable(QWidget* parent) {
    auto* table = new QTableView(parent);
    MakeRowList(*table);
    return table;
}

QWidget* TrialBalanceWindow::CreateTrialBalanceTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    Table = CreateTable(tab);
    Table->setModel(model_);
    const int widths[] = {260, 120, 120, 120, 120};
    // Only the five columns before kBreaks get a width, and the last one stretches.
    for (int column = 0; column < TrialBalanceModel::kBreaks; ++column) {
        Table->setColumnWidth(column, widths[column]);
    }
    Table->horizontalHeader()->setStretchLastSection(true);
    connect(Table, &QTableView::activated, this,
            [this](const QModelIndex& index) { OpenLedgerOfRow(index.row()); });
    layout->addWidget(Table);
    return tab;
}

QWidget* TrialBalanceWindow::CreateTrendTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* figures = new QHBoxLayout;
    ClosingButton = new QRadioButton(QStringLiteral("月末残高"), tab);
    MovementButton =
        new QRadioButton(QStringLiteral("月の増減（借方 − 貸方、費用・収益の科目）"), tab);
    // Closing is checked to match TrendModel's default figure.
    ClosingButton->setChecked(true);
    auto* group = new QButtonGroup(tab);
    group->addButton(ClosingButton);
    group->addButton(MovementButton);
    // Only ClosingButton's toggled is connected: checking either button in the exclusive group
    // toggles it, and ShowFigure reads its state.
    connect(ClosingButton, &QRadioButton::toggled, this, &TrialBalanceWindow::ShowFigure);
    figures->addWidget(ClosingButton);
    figures->addWidget(MovementButton);
    figures->addStretch(1);
    layout->addLayout(figures);
    TrendTable = CreateTable(tab);
    // Selection is by cell, since activating a cell opens the ledger for that cell's month.
    TrendTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    TrendTable->setModel(trend_);
    TrendTable->horizontalHeader()->setDefaultSectionSize(110);
    connect(TrendTable, &QTableView::activated, this, [this](const QModelIndex& index) {
        OpenLedgerOfTrendCell(index.row(), index.column());
    });
    layout->addWidget(TrendTable, 1);
    return tab;
}

void TrialBalanceWindow::ShowFigure() {
    trend_->SetFigure(ClosingButton->isChecked() ? TrendFigure::Closing : TrendFigure::Movement);
}

void TrialBalanceWindow::Reload() {
    const Period period{FirstMonth->Month(), LastMonth->Month()};
    const PeriodProblem problem = CheckPeriod(period.first, period.last);
    Problem->setText(QString::fromUtf8(PeriodProblemText(problem)));
    // Export stays disabled while the months make no period.
    EnableExportButtons(problem == PeriodProblem::None);
    if (problem != PeriodProblem::None) {
        // On a bad period the held months are released and both tables emptied.
        months_.clear();
        model_->Clear();
        trend_->Clear();
        return;
    }
    std::vector<BooksMonth> months;
    // The months run from FiscalYearStart(period.last) through period.last, one BooksMonth each
    // for this department.
    for (const YearMonth month : PeriodMonths({FiscalYearStart(period.last), period.last})) {
        months.push_back({month, departmentIndex_});
    }
    const std::shared_ptr<Books>& books = books_.books();
    // The months held until now are let go only once they are taken again:
    // the books keep a month only while someone holds it.
    months_ = books->Months(months);
    const std::vector<ListedAccount> accounts = ListedAccounts(books->AccountButtons());
    TrialBalance trend = BuildTrialBalance(months_, accounts);
    // Counts back from the end: for a June to August period with months_ running April to August,
    // it counts back three and first is June.
    const auto first = months_.end() - (MonthsBetween(period.first, period.last) + 1);
    // From the year's first month the period is the trend's own months.
    model_->SetTrialBalance(first == months_.begin() ? trend
                                                     : BuildTrialBalance({first, months_.end()},
                                                                         accounts));
    // trend is moved only after the model may have copied it above.
    trend_->SetTrialBalance(std::move(trend));
    books_.WatchHeldMonths();
}

void TrialBalanceWindow::Months_Changed(const std::vector<BooksMonth>& months) {
    // Reloads only when a changed month is of this window's department and matches a held month.
    // Other departments and months outside those held are ignored.
    const bool mine = std::any_of(months.begin(), months.end(), [&](const BooksMonth& changed) {
        return std::any_of(months_.begin(), months_.end(), [&](const auto& held) {
            return changed.departmentIndex == departmentIndex_ && changed.month == held->month;
        });
    });
    if (!mine) return;
    // Both guards outlive Reload, so each table's scroll is set back after its rows are remade.
    const KeptScroll table(*Table);
    const KeptScroll trendTable(*TrendTable);
    Reload();
}

void TrialBalanceWindow::OpenLedgerOfRow(int row) {
    const TrialBalanceAccount* account = model_->AccountAt(row);
    // Heading, total and check rows give null and open nothing; an account opens over the trial
    // balance's period.
    if (account == nullptr || !openLedger_) return;
    openLedger_(account->account, model_->Shown().period);
}

void TrialBalanceWindow::OpenLedgerOfTrendCell(int row, int column) {
    // The row is checked first because TrendModel::AccountAt throws for a row outside the table.
    if (row < 0 || row >= trend_->rowCount() || !openLedger_) return;
    const std::optional<YearMonth> month = trend_->MonthAt(column);
    // The name column has no month, so the ledger spans every trend month, while a month column
    // opens just that month.
    const Period period = month ? Period{*month, *month} : trend_->Shown().period;
    openLedger_(trend_->AccountAt(row).account, period);
}

// Tab 1 is the trend, the second tab added.
bool TrialBalanceWindow::TrendOnShow() const { return Tabs->currentIndex() == 1; }

TrialBalancePaper TrialBalanceWindow::Paper() const {
    // The trend prints with the figure on show, while the balances always print as closing.
    if (TrendOnShow()) return {trend_->Shown(), TrialBalanceSheet::Trend, trend_->Figure()};
    return {model_->Shown(), TrialBalanceSheet::Balances, TrendFigure::Closing};
}

void TrialBalanceWindow::PrintSheet() {
    PrintInDialog(PrintWork(Paper(), books_.books()->Company()));
}

void TrialBalanceWindow::PreviewSheet() {
    PreviewInDialog(PrintWork(Paper(), books_.books()->Company()));
}

void TrialBalanceWindow::WritePdf() {
    WritePdfFile(PrintWork(Paper(), books_.books()->Company()),
                 SuggestedName(QStringLiteral("pdf")));
}

QString TrialBalanceWindow::SuggestedName(const QString& suffix) const {
    const Period& period = TrendOnShow() ? trend_->Shown().period : model_->Shown().period;
    // For example, equal first and last months give 月次推移表_ plus that month's title and ".pdf";
    // differing months add "-" and the last month's title.
    return QString::fromStdString(
               (TrendOnShow() ? "月次推移表_" : "残高試算表_") + PeriodMonthTitle(period.first) +
               (period.first == period.last ? "" : "-" + PeriodMonthTitle(period.last)) + ".") +
           suffix;
}

void TrialBalanceWindow::WriteCsv() {
    const std::optional<CsvTarget> target = ChooseCsv(SuggestedName(QStringLiteral("csv")));
    if (!target) return;
    const std::string folder = books_.books()->basicPath();
    // Only the chosen writer's error reaches TellFailure.
    TellFailure(TrendOnShow() ? WriteTrendCsv(PathOf(target->path), target->encoding,
                                              trend_->Shown(), trend_->Figure(), folder)
                                    .error
                              : WriteTrialBalanceCsv(PathOf(target->path), target->encoding,
                                                     model_->Shown(), folder)
                                    .error);
}

/*
 * Builds the search dialog: condition fields in a grid above a results table, with a line under it
 * for the count, the sums and the CSV button. Every edit restarts a single-shot timer. When the
 * timer fires, SearchNow turns the fields into months and conditions, or shows which field is
 * wrong, and StartSearch runs SearchBooks on a QThread over a shared pointer to the books in
 * force. When the thread finishes, its results show only if those books are still in force, and a
 * request made meanwhile or a change of books runs the search again. searched_ keeps the months
 * held from the last search: Months_Changed checks it and Books_Replaced empties it.
 */
#include "search_window.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "account_buttons.h"
#include "csv_file_choice.h"
#include "departments.h"
#include "print_environment.h"
#include "search_csv.h"
#include "search_csv_export.h"
#include "search_results_model.h"

namespace {

// Long enough that a word typed at speed searches once, at its end.
constexpr int kSearchDelayMs = 150;
constexpr int kMonthsOfAYear = 12;
// Where SearchResultsModel shows 摘要.
constexpr int kDescriptionColumn = 6;

QString IsoMonth(YearMonth month) { return QString::fromStdString(IsoMonthText(month)); }

QLineEdit* CreateField(const QString& placeholder, int width) {
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setMinimumWidth(width);
    return field;
}

// A row of the conditions: its caption, then its fields with "〜" between
// the ends of a range.
QHBoxLayout* RangeRow(QWidget* first, QWidget* last) {
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    row->addWidget(new QLabel(QStringLiteral("〜")));
    row->addWidget(last);
    return row;
}

// The words of the text field: runs of anything but spaces, ideographic
// ones included.
std::vector<std::string> WordsOf(const QString& text) {
    std::vector<std::string> words;
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("[ \u3000]+")), Qt::SkipEmptyParts);
    for (const QString& part : parts) words.push_back(part.toStdString());
    return words;
}

// An optional end of a range: empty text is no end; unreadable text sets
// `readable` to false.
template <typename T, typename Parse>
std::optional<T> RangeEnd(const QLineEdit* field, Parse parse, bool& readable) {
    // Trimmed, so a field of nothing but spaces counts as no end rather than as unreadable text.
    const std::string text = field->text().trimmed().toStdString();
    if (text.empty()) return std::nullopt;
    std::optional<T> value = parse(text);
    // Empty and unreadable text both return nullopt, and only `readable` tells them apart. It is
    // only ever cleared, so one flag covers both ends of a range.
    readable = readable && value.has_value();
    return value;
}

// A sum under the results: "0" rather than nothing, which would look like
// a figure missing.
QString SumText(Yen sum) {
    return sum == 0 ? QStringLiteral("0") : QString::fromStdString(YenTotal(sum));
}

}  // namespace

SearchWindow::SearchWindow(BooksInForce& books, YearMonth monthOnShow, ShowSlipFunction showSlip,
                           QWidget* parent)
    : QDialog(parent),
      chooseCsvFile(ChooseCsvFileInDialog),
      books_(books),
      showSlip_(std::move(showSlip)) {
    setWindowTitle(QStringLiteral("検索"));
    // The layout becomes the dialog's own, and CreateConditions and CreateResults reach it through
    // layout(), so it must exist before they run.
    new QVBoxLayout(this);  // the conditions above the results
    CreateConditions();
    CreateResults();
    // Needs Account, which CreateConditions creates.
    OfferAccounts();
    connect(&books_, &BooksInForce::Replaced, this, &SearchWindow::Books_Replaced);
    connect(&books_, &BooksInForce::MonthsChanged, this, &SearchWindow::Months_Changed);
    const YearMonth first = FiscalYearStart(monthOnShow);
    // The month fields are already connected to SearchSoon, so setting them also restarts the
    // timer.
    FromMonth->setText(IsoMonth(first));
    // The default run is the fiscal year's first month through the eleventh month after it, twelve
    // months in all.
    ToMonth->setText(IsoMonth(AddMonths(first, kMonthsOfAYear - 1)));
    searchTimer_.setSingleShot(true);
    searchTimer_.setInterval(kSearchDelayMs);
    connect(&searchTimer_, &QTimer::timeout, this, &SearchWindow::SearchNow);
    resize(1100, 640);
    // The first search runs kSearchDelayMs after construction, once the event loop turns.
    SearchSoon();
}

void SearchWindow::CreateConditions() {
    FromMonth = CreateField(QStringLiteral("YYYY-MM"), 90);
    ToMonth = CreateField(QStringLiteral("YYYY-MM"), 90);
    FromDate = CreateField(QStringLiteral("YYYY-MM-DD"), 110);
    ToDate = CreateField(QStringLiteral("YYYY-MM-DD"), 110);
    MinAmount = CreateField(QStringLiteral("下限"), 110);
    MaxAmount = CreateField(QStringLiteral("上限"), 110);
    Account = new QComboBox;
    Account->setEditable(true);
    // A typed account name only stands as the current text; it is never added to the list.
    Account->setInsertPolicy(QComboBox::NoInsert);
    Account->setMinimumWidth(180);
    Words = CreateField(QStringLiteral("空白で区切った語をすべて含む"), 240);
    Department = new QComboBox;
    // Item 0 means no department; ReadFields takes any later index as the department code, so the
    // loop below puts department n at index n.
    Department->addItem(QStringLiteral("すべて"));
    for (int department = 1; department <= kLastDepartment; ++department) {
        Department->addItem(QString::number(department) + QStringLiteral("　") +
                            QString::fromStdString(DepartmentName(department)));
    }

    auto* grid = new QGridLayout;
    const auto addRow = [grid](int row, int column, const QString& caption, QLayout* fields) {
        grid->addWidget(new QLabel(caption), row, column);
        grid->addLayout(fields, row, column + 1);
    };
    const auto single = [](QWidget* field) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        return row;
    };
    addRow(0, 0, QStringLiteral("月"), RangeRow(FromMonth, ToMonth));
    addRow(0, 2, QStringLiteral("日付"), RangeRow(FromDate, ToDate));
    addRow(1, 0, QStringLiteral("金額"), RangeRow(MinAmount, MaxAmount));
    addRow(1, 2, QStringLiteral("科目"), single(Account));
    addRow(2, 0, QStringLiteral("摘要・補助"), single(Words));
    addRow(2, 2, QStringLiteral("部門"), single(Department));
    // The stretch goes to column 4, past the last used column 3, so the fields keep their widths
    // at the left.
    grid->setColumnStretch(4, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);

    for (QLineEdit* field : {FromMonth, ToMonth, FromDate, ToDate, MinAmount, MaxAmount, Words}) {
        connect(field, &QLineEdit::textChanged, this, &SearchWindow::SearchSoon);
    }
    connect(Account, &QComboBox::currentTextChanged, this, &SearchWindow::SearchSoon);
    connect(Department, &QComboBox::currentIndexChanged, this, &SearchWindow::SearchSoon);
}

void SearchWindow::CreateResults() {
    model_ = new SearchResultsModel(this);
    Results = new QTableView;
    Results->setModel(model_);
    Results->setSelectionBehavior(QAbstractItemView::SelectRows);
    Results->setSelectionMode(QAbstractItemView::SingleSelection);
    Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // File order until a header is clicked.
    Results->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Results->setSortingEnabled(true);
    Results->verticalHeader()->setDefaultSectionSize(Results->fontMetrics().height() + 6);
    // 摘要 takes the width the other columns leave.
    Results->horizontalHeader()->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    // Return and a double-click both activate a row.
    connect(Results, &QAbstractItemView::activated, this, &SearchWindow::ShowResultSlip);

    Count = new QLabel;
    Sums = new QLabel;
    ExportButton = new QPushButton(QStringLiteral("CSV書き出し..."));
    // Return belongs to the results, never to this button.
    ExportButton->setAutoDefault(false);
    connect(ExportButton, &QPushButton::clicked, this, &SearchWindow::ExportCsv);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Count);
    bottom->addSpacing(24);
    bottom->addWidget(Sums);
    bottom->addStretch();
    bottom->addWidget(ExportButton);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addWidget(Results, 1);
    column->addLayout(bottom);
}

// The names on the account buttons, down each column and then across, the
// placeholder and empty buttons left out; what was typed stays.
void SearchWindow::OfferAccounts() {
    // Reading the text before clear() lets a typed condition survive a change of books.
    const QString typed = Account->currentText();
    // Without the blocker, clear, addItem and setCurrentText would each emit currentTextChanged
    // and queue a search. The blocker lasts to the end of the method.
    const QSignalBlocker quiet(Account);
    Account->clear();
    // The empty first item lets the user go back to any account.
    Account->addItem(QString());
    const ButtonTables& buttons = books_.books()->AccountButtons();
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, ButtonWalk::Step)) {
        Account->addItem(QString::fromStdString(buttons.ButtonName[cell.column][cell.row]));
    }
    Account->setCurrentText(typed);
}

void SearchWindow::Books_Replaced() {
    // Months held from the old books must not be reused. If a search is still running, SearchNow
    // only sets searchAgain_, and the finished handler searches again anyway because the books
    // differ.
    searched_.clear();
    model_->SetHits({});
    OfferAccounts();
    SearchNow();
}

void SearchWindow::Months_Changed(const std::vector<BooksMonth>& months) {
    // Only changes to months held from the last search matter. When searched_ is empty, no change
    // reruns the search.
    const bool searched =
        std::any_of(searched_.begin(), searched_.end(), [&](const SearchMonth& month) {
            return std::find(months.begin(), months.end(), BooksMonth{month.month, 0}) !=
                   months.end();
        });
    if (searched) SearchNow();
}

// start() restarts a running timer, so each edit pushes the search back. Only a pause of
// kSearchDelayMs reaches SearchNow.
void SearchWindow::SearchSoon() { searchTimer_.start(); }

std::optional<SearchWindow::FieldSearch> SearchWindow::ReadFields(QString& problem) const {
    const std::optional<YearMonth> first = ParseIsoMonth(FromMonth->text().trimmed().toStdString());
    const std::optional<YearMonth> last = ParseIsoMonth(ToMonth->text().trimmed().toStdString());
    // Both months are required and may be equal, which gives a single month; a reversed run is
    // refused.
    if (!first || !last || *last < *first) {
        problem = QStringLiteral("月は YYYY-MM で、始めから終わりの順に入れてください");
        return std::nullopt;
    }
    FieldSearch search{*first, *last, {}};
    bool readable = true;
    const auto date = [](const std::string& text) { return ParseIsoDate(text); };
    const SearchRange<CalendarDate> dates{RangeEnd<CalendarDate>(FromDate, date, readable),
                                          RangeEnd<CalendarDate>(ToDate, date, readable)};
    // Equal ends allow a single day; only an end before the start is refused. Either end may be
    // missing.
    if (!readable || (dates.first && dates.last && *dates.last < *dates.first)) {
        problem = QStringLiteral("日付は YYYY-MM-DD で、始めから終わりの順に入れてください");
        return std::nullopt;
    }
    const auto amount = [](const std::string& text) { return AmountOfField(text); };
    const SearchRange<std::int64_t> amounts{RangeEnd<std::int64_t>(MinAmount, amount, readable),
                                            RangeEnd<std::int64_t>(MaxAmount, amount, readable)};
    // The same rule as for dates, for whole-yen amounts: a minimum equal to the maximum matches
    // one amount.
    if (!readable || (amounts.first && amounts.last && *amounts.last < *amounts.first)) {
        problem = QStringLiteral("金額は円単位の整数で、下限から上限の順に入れてください");
        return std::nullopt;
    }
    // A range is set only when at least one end was given, so two empty fields leave the condition
    // at its default.
    if (dates.first || dates.last) search.conditions.date = dates;
    if (amounts.first || amounts.last) search.conditions.amount = amounts;
    const QString account = Account->currentText().trimmed();
    if (!account.isEmpty()) search.conditions.account = account.toStdString();
    // Always assigned: no words gives an empty vector.
    search.conditions.words = WordsOf(Words->text());
    if (Department->currentIndex() > 0) search.conditions.department = Department->currentIndex();
    return search;
}

void SearchWindow::SearchNow() {
    // Stopping the timer keeps it from firing a second search for the same edits when SearchNow is
    // called directly.
    searchTimer_.stop();
    // At most one search thread runs. Requests made while it runs collapse into one rerun, which
    // reads the fields as they stand when the thread is done.
    if (searching_ != nullptr) {
        searchAgain_ = true;
        return;
    }
    QString problem;
    const std::optional<FieldSearch> search = ReadFields(problem);
    // Unreadable fields clear the results and put the problem text where the count goes.
    if (!search) {
        ShowNothingFound(problem);
        return;
    }
    StartSearch(*search);
}

void SearchWindow::ShowNothingFound(const QString& problem) {
    model_->SetHits({});
    Count->setText(problem);
    Sums->clear();
    ExportButton->setEnabled(false);
}

void SearchWindow::StartSearch(const FieldSearch& search) {
    struct Found {
        std::vector<SlipSearchHit> hits;
        BooksSearch search;
    };
    // Shared between the thread, which fills it, and the finished handler, which reads it after
    // the thread has ended.
    auto found = std::make_shared<Found>();
    // This shared pointer keeps the books searched alive even if another folder comes into force
    // meanwhile; the handler compares it with books_.books() later.
    const std::shared_ptr<Books> books = books_.books();
    // `search` is captured by value, so edits made during the search cannot change the conditions
    // under way.
    searching_ = QThread::create([books, search, found] {
        found->search =
            SearchBooks(*books, search.first, search.last, search.conditions,
                        [&found](SlipSearchHit&& hit) { found->hits.push_back(std::move(hit)); });
    });
    // With `this` as context, the handler runs in the window's thread, where touching the model
    // and labels is allowed.
    connect(searching_, &QThread::finished, this, [this, books, found] {
        // deleteLater rather than delete, because the QThread object is still emitting this
        // signal.
        searching_->deleteLater();
        searching_ = nullptr;
        // What was found in books no longer in force is not shown.
        const bool replaced = books != books_.books();
        if (!replaced) {
            searched_ = std::move(found->search.held);
            // The months searched are watched from now on.
            books_.WatchHeldMonths();
            ShowHits(std::move(found->hits), found->search.unreadable);
        }
        // After a change of books, the search runs again over the books now in force, even if no
        // field changed.
        if (replaced || searchAgain_) {
            searchAgain_ = false;
            SearchNow();
        }
    });
    searching_->start();
}

// A month whose slip file cannot be read adds none of its lines: the count
// says so, naming the file.
void SearchWindow::ShowHits(std::vector<SlipSearchHit> hits,
                            const std::vector<std::string>& unreadable) {
    model_->SetHits(std::move(hits));
    // The count is read back from the model, which holds exactly the hits just set.
    QString count = QString::number(model_->rowCount()) + QStringLiteral("件");
    // Each unreadable file gets its own line under the count.
    for (const std::string& line : unreadable) {
        count += QStringLiteral("\n読めないファイルの行は探せませんでした: ") +
                 QString::fromStdString(line);
    }
    Count->setText(count);
    const SearchSums sums = SumsOf(model_->HitsAsShown());
    Sums->setText(
        QStringLiteral("借方合計 %1　貸方合計 %2").arg(SumText(sums.debit), SumText(sums.credit)));
    // With no rows there is nothing to write, so the button is disabled.
    ExportButton->setEnabled(model_->rowCount() > 0);
}

SearchWindow::~SearchWindow() {
    if (searching_ == nullptr) return;
    // Destroying a running QThread is not allowed, so the destructor waits. The finished handler
    // will not run after this, so the thread is deleted here instead of by deleteLater.
    searching_->wait();
    delete searching_;
}

void SearchWindow::ShowResultSlip(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The row indexes the order shown, which HitAt maps back to the hit under any sort.
    const SlipSearchHit& hit = model_->HitAt(index.row());
    showSlip_(*hit.slips, hit.source);
}

// The choice is kept even when the writing fails: the user chose the folder.
void SearchWindow::ExportCsv() {
    // The suggested name uses the month fields as typed, e.g. "検索_2024-04_2025-03.csv".
    const QString suggested = QStringLiteral("検索_%1_%2.csv")
                                  .arg(FromMonth->text().trimmed(), ToMonth->text().trimmed());
    const std::optional<CsvTarget> target = chooseCsvFile(this, suggested);
    if (!target) return;
    RememberCsvChoice(*target);
    const CsvExport csv =
        WriteSearchCsv(QFile::encodeName(target->path).toStdString(), target->encoding,
                       model_->HitsAsShown(), books_.books()->basicPath());
    if (!csv.error.empty()) {
        // showMessage is handed to ShowMessage inside a PrintEnvironment whose other members are
        // left empty.
        ShowMessage(PrintEnvironment{{}, showMessage, {}}, this, QString::fromStdString(csv.error));
    }
}

#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "books_in_force.h"
#include "csv_export.h"
#include "posting_sources.h"
#include "slip_search.h"

class MonthSlips;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QThread;
class SearchResultsModel;

// 検索: finds slip lines over a run of months by date, amount, account, text
// and department, and lists them with their count and the sums of their
// debit and credit amounts; a click on a column's header sorts them by it.
// The search runs a moment after the last edit, on a thread of its own, so
// typing goes on undisturbed however many lines a loose condition finds; the
// months read are kept until their files change, and when a month searched
// is saved the search runs again. It searches the books in force: when
// another books folder is opened, it offers that folder's accounts and
// searches it again. A double-click or Return on a result shows its slip; a
// month whose slip file cannot be read is named under the results. The
// window blocks nothing; Escape closes it.
class SearchWindow : public QDialog {
    Q_OBJECT
  public:
    // Shows slip `source.slip` of `slips` with line `source.line` highlighted.
    using ShowSlipFunction = std::function<void(const MonthSlips& slips, PostingSource source)>;
    // Asks where the results go as CSV and in which encoding, offering
    // `suggested`; nothing when the user cancels.
    using ChooseFileFunction =
        std::function<std::optional<CsvTarget>(QWidget* parent, const QString& suggested)>;

    // A search over the books in force, its months set to the fiscal year of
    // `monthOnShow`, its accounts offered from the books' account buttons.
    SearchWindow(BooksInForce& books, YearMonth monthOnShow, ShowSlipFunction showSlip,
                 QWidget* parent = nullptr);
    // Waits for a search under way.
    ~SearchWindow() override;

    // Starts the search with the conditions as they stand; the results show
    // when it is done. While a search runs, the next one waits for it.
    void SearchNow();
    // Writes the results, in the order shown, into a CSV file the user names.
    void ExportCsv();

    // Where ExportCsv writes; a save dialog in the folder and with the
    // encoding of the last CSV written unless replaced.
    ChooseFileFunction chooseCsvFile;
    // Tells the user the CSV could not be written; a warning box when empty.
    std::function<void(QWidget* parent, const QString& message)> showMessage;

    // Controls, in creation order.
    QLineEdit* FromMonth = nullptr;  // YYYY-MM
    QLineEdit* ToMonth = nullptr;
    QLineEdit* FromDate = nullptr;  // YYYY-MM-DD, empty for no bound
    QLineEdit* ToDate = nullptr;
    QLineEdit* MinAmount = nullptr;  // whole yen, empty for no bound
    QLineEdit* MaxAmount = nullptr;
    QComboBox* Account = nullptr;  // editable; empty for any account
    QLineEdit* Words = nullptr;    // words separated by spaces, each required
    QComboBox* Department = nullptr;
    QTableView* Results = nullptr;
    QLabel* Count = nullptr;  // how many lines were found, or what is wrong
    QLabel* Sums = nullptr;   // the sums of their debit and credit amounts
    QPushButton* ExportButton = nullptr;

  private:
    void CreateConditions();
    // Offers the accounts of the books in force.
    void OfferAccounts();
    // Another books folder is in force: what was found goes, and it is
    // searched.
    void Books_Replaced();
    // Months' files have changed: when one was searched, the search runs
    // again.
    void Months_Changed(const std::vector<BooksMonth>& months);
    void CreateResults();
    void SearchSoon();
    void ShowResultSlip(const QModelIndex& index);
    // The months and conditions the fields ask for, or a text saying which
    // field is wrong.
    struct FieldSearch {
        YearMonth first;
        YearMonth last;
        SlipSearchConditions conditions;
    };
    std::optional<FieldSearch> ReadFields(QString& problem) const;
    void StartSearch(const FieldSearch& search);
    void ShowHits(std::vector<SlipSearchHit> hits, const std::vector<std::string>& unreadable);
    void ShowNothingFound(const QString& problem);

    BooksInForce& books_;
    ShowSlipFunction showSlip_;
    SearchResultsModel* model_ = nullptr;
    QTimer searchTimer_;
    // The months last searched, kept read while their files stay as they
    // were, so that the next search reads only what changed; none when they
    // were too large to hold together.
    std::vector<SearchMonth> searched_;
    QThread* searching_ = nullptr;
    // The fields changed while a search ran: search again when it is done.
    bool searchAgain_ = false;
};

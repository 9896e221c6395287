/*
 * Turns a Ledger into the flat rows of a period table and answers the view from them. SetLedger
 * keeps the ledger and, inside a single model reset, builds its rows with PeriodRows and one
 * CarryForwardNote per month. Each row records its kind and the indexes of its month and posting.
 * data makes text, tooltip, alignment, background and font from those indexes when the view asks
 * for them. PostingAt and SlipsAt give the window what lies behind a row.
 */
#include "period_ledger_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "carry_forward_note.h"
#include "ledger_columns.h"
#include "ledger_row_cells.h"
#include "month_books.h"
#include "month_titles.h"

namespace {

// One header per column from kMonthColumn, so a header's index is the view's column number: 月 is
// 0, 借方 6, 残高 8.
const char* const kHeaders[] = {"月",   "日付", "科目", "部門", "摘要",
                                "補助", "借方", "貸方", "残高"};
// The 借方, 貸方 and 残高 columns, right-aligned.
constexpr int kFirstAmountColumn = 6;
// A month whose carry-forward does not follow on from the 累計 before it.
constexpr const char* kBreakMark = "⚠ ";
// The 月計 rows' background; the 累計 rows take the next one, and every other row keeps the view's
// own.
constexpr QRgb kMonthTotalBackground = 0xE8EEF6;
constexpr QRgb kCumulativeBackground = 0xD6E0EE;

// An amount as its figure with ",", blank for zero; a filed fraction as
// filed, since its whole yen would not add up to the totals that count it.
QString AmountText(const std::string& filed, Yen figure) {
    // Only a nonzero figure whose filed text has a decimal point keeps that text; a zero or a
    // whole figure is written by YenTotal.
    if (figure && filed.find('.') != std::string::npos) {
        return QString::fromStdString(filed).trimmed();
    }
    return QString::fromStdString(YenTotal(figure));
}

// The debit and credit cells, matched against kDebitColumn - 1 and kCreditColumn - 1, go through
// AmountText; every other cell is PostingCells' text for the account class, trimmed.
QString PostingText(const LedgerPosting& posting, std::size_t cell, int accountClass) {
    if (cell == kDebitColumn - 1) return AmountText(posting.debitText, posting.debit);
    if (cell == kCreditColumn - 1) return AmountText(posting.creditText, posting.credit);
    return QString::fromStdString(PostingCells(posting, accountClass)[cell]).trimmed();
}

bool IsTotal(PeriodRowKind kind) {
    return kind == PeriodRowKind::MonthTotal || kind == PeriodRowKind::CumulativeTotal;
}

}  // namespace

PeriodLedgerModel::PeriodLedgerModel(QObject* parent) : QAbstractTableModel(parent) {}

// The ledger is moved in before PeriodRows and CarryForwardNote read it, so rows and notes index
// the kept copy; notes_ gets one entry per month, which data's notes_.at(row.month) relies on.
void PeriodLedgerModel::SetLedger(Ledger ledger) {
    beginResetModel();
    ledger_ = std::move(ledger);
    rows_ = PeriodRows(ledger_);
    notes_.clear();
    for (std::size_t month = 0; month < ledger_.months.size(); ++month) {
        notes_.push_back(CarryForwardNote(ledger_, month));
    }
    endResetModel();
}

void PeriodLedgerModel::Clear() {
    beginResetModel();
    ledger_ = {};
    rows_.clear();
    notes_.clear();
    endResetModel();
}

// No range check here: rows_.at throws std::out_of_range for a row outside the table.
PeriodRowKind PeriodLedgerModel::KindOf(int row) const {
    return rows_.at(static_cast<std::size_t>(row)).kind;
}

// The pointer is into the ledger held, so it stays valid only until SetLedger or Clear replaces
// it; an out-of-range, carry-forward or total row gives null.
const LedgerPosting* PeriodLedgerModel::PostingAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    const PeriodRow& at = rows_[static_cast<std::size_t>(row)];
    if (at.kind != PeriodRowKind::Posting) return nullptr;
    return &ledger_.months[static_cast<std::size_t>(at.month)]
                .postings[static_cast<std::size_t>(at.posting)];
}

const MonthSlips* PeriodLedgerModel::SlipsAt(int row) const {
    if (PostingAt(row) == nullptr) return nullptr;
    const LedgerMonth& month =
        ledger_.months[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].month)];
    // A posting whose month has no books gives null too.
    return month.books ? month.books->slips.get() : nullptr;
}

int PeriodLedgerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PeriodLedgerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Months that follow on have empty notes and are skipped.
QStringList PeriodLedgerModel::Notes() const {
    QStringList notes;
    for (const QString& note : notes_) {
        if (!note.isEmpty()) notes << note;
    }
    return notes;
}

// The carry-forward row opens the period: only the month's own rows are marked.
bool PeriodLedgerModel::Marked(const PeriodRow& row) const {
    return row.kind != PeriodRowKind::CarryForward &&
           !ledger_.months.at(static_cast<std::size_t>(row.month)).followsOn;
}

QString PeriodLedgerModel::MonthText(const PeriodRow& row) const {
    const LedgerMonth& month = ledger_.months.at(static_cast<std::size_t>(row.month));
    return QString::fromStdString((Marked(row) ? kBreakMark : "") + PeriodMonthTitle(month.month));
}

QString PeriodLedgerModel::Text(int row, int column) const {
    const PeriodRow& at = rows_[static_cast<std::size_t>(row)];
    if (column == kMonthColumn) return MonthText(at);
    const LedgerMonth& month = ledger_.months.at(static_cast<std::size_t>(at.month));
    const std::size_t cell = static_cast<std::size_t>(column - kFirstLedgerColumn);
    switch (at.kind) {
        case PeriodRowKind::CarryForward:
            return QString::fromStdString(
                       CarryForwardCells(ledger_.Opening(), ledger_.accountClass)[cell])
                .trimmed();
        case PeriodRowKind::Posting:
            return PostingText(month.postings[static_cast<std::size_t>(at.posting)], cell,
                               ledger_.accountClass);
        case PeriodRowKind::MonthTotal:
        case PeriodRowKind::CumulativeTotal: {
            const bool monthly = at.kind == PeriodRowKind::MonthTotal;
            const LedgerTotals& totals = monthly ? month.monthTotals : month.cumulativeTotals;
            // cell counts from 日付 as 0, so a total row fills cell 3 (摘要) with its caption and
            // cells 5 and 6 (借方, 貸方) with the month's or the cumulative totals; 残高 stays blank.
            if (cell == 3) {
                return QString::fromUtf8(monthly ? kPeriodMonthTotalCaption
                                                 : kPeriodCumulativeCaption);
            }
            if (cell == 5) return QString::fromStdString(YenTotal(totals.debit));
            if (cell == 6) return QString::fromStdString(YenTotal(totals.credit));
            return {};
        }
    }
    return {};
}

QVariant PeriodLedgerModel::data(const QModelIndex& index, int role) const {
    // Rows past the end give nothing in any role; Text and the tooltip index rows_ without a check
    // of their own.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PeriodRowKind kind = rows_[static_cast<std::size_t>(index.row())].kind;
    switch (role) {
        case Qt::DisplayRole:
            return Text(index.row(), index.column());
        case Qt::ToolTipRole: {
            const PeriodRow& row = rows_[static_cast<std::size_t>(index.row())];
            // Only marked rows carry a tooltip, their month's note, so all rows of a marked month
            // share one reason.
            if (!Marked(row)) return {};
            return notes_.at(static_cast<std::size_t>(row.month));
        }
        case Qt::TextAlignmentRole:
            return index.column() >= kFirstAmountColumn
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (kind == PeriodRowKind::MonthTotal) return QBrush(QColor(kMonthTotalBackground));
            if (kind == PeriodRowKind::CumulativeTotal)
                return QBrush(QColor(kCumulativeBackground));
            return {};
        case Qt::FontRole:
            if (IsTotal(kind)) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant PeriodLedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= kColumnCount) return {};
    return QString::fromUtf8(kHeaders[section]);
}

/*
 * Shows slip search hits as a sortable table. hits_ keeps the order given, and shown_ holds their
 * indexes in display order. Order rebuilds shown_ from file order and stable-sorts it by the
 * chosen column's keys, and every row lookup goes through it. sort keeps the view's persistent
 * indexes, such as the selection, on the same hits.
 */
#include "search_results_model.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <tuple>

#include "amount_text.h"
#include "search_csv.h"

namespace {

struct ResultColumn {
    const char* header;
    // The field shown; nothing for the month, which is the hit's own.
    std::optional<SlipField> field;
    Qt::Alignment alignment;
};

// The model's column numbers index this table; only the two amount columns align right.
const ResultColumn kColumns[] = {
    {"月", std::nullopt, Qt::AlignLeft},
    {"日付", SlipField::Date, Qt::AlignLeft},
    {"借方科目", SlipField::DebitAccount, Qt::AlignLeft},
    {"借方金額", SlipField::DebitAmount, Qt::AlignRight},
    {"貸方科目", SlipField::CreditAccount, Qt::AlignLeft},
    {"貸方金額", SlipField::CreditAmount, Qt::AlignRight},
    {"摘要", SlipField::Description, Qt::AlignLeft},
    {"補助", SlipField::Supplement, Qt::AlignLeft},
    {"部門", SlipField::DepartmentCode, Qt::AlignLeft},
};

bool IsAmount(SlipField field) {
    return field == SlipField::DebitAmount || field == SlipField::CreditAmount;
}

QString CellText(const SlipSearchHit& hit, const ResultColumn& column) {
    if (!column.field) return QString::fromStdString(IsoMonthText(hit.month));
    if (*column.field == SlipField::DebitAmount) return SearchAmountText(hit.line.debitAmount);
    if (*column.field == SlipField::CreditAmount) return SearchAmountText(hit.line.creditAmount);
    return QString::fromStdString(SlipFieldText(hit.line, *column.field));
}

// What a column sorts by: the month by the months, a date by the day it
// names in its month, an amount by its figure (a field that is no whole
// number before every figure), any other column by its text.
struct SortKey {
    YearMonth month;
    std::optional<int> day;
    std::optional<std::int64_t> amount;
    std::string text;

    // std::tie compares in member order and an empty optional is less than any value, so a date
    // with no day from DayOfSlipDate sorts before the month's dated lines, a non-figure amount
    // sorts before every figure, and equal amounts fall back to their text.
    bool operator<(const SortKey& other) const {
        return std::tie(month, day, amount, text) <
               std::tie(other.month, other.day, other.amount, other.text);
    }
};

SortKey KeyOf(const SlipSearchHit& hit, const ResultColumn& column) {
    // Each kind fills only the members it sorts by; the rest stay empty and tie.
    if (!column.field) return {hit.month, {}, {}, {}};
    const std::string& text = SlipFieldText(hit.line, *column.field);
    if (*column.field == SlipField::Date) return {hit.month, DayOfSlipDate(text), {}, {}};
    if (IsAmount(*column.field)) return {{}, {}, AmountOfField(text), text};
    return {{}, {}, {}, text};
}

}  // namespace

// A field AmountOfField reads as a whole figure is rewritten by YenTotal; anything else shows as
// filed.
QString SearchAmountText(const SlipAmount& amount) {
    const std::optional<std::int64_t> yen = AmountOfField(amount.text());
    return QString::fromStdString(yen ? YenTotal(*yen) : amount.text());
}

void SearchResultsModel::SetHits(std::vector<SlipSearchHit> hits) {
    beginResetModel();
    hits_ = std::move(hits);
    Order();
    endResetModel();
}

const SlipSearchHit& SearchResultsModel::HitAt(int row) const {
    // A view row, mapped through shown_ to its hit.
    return hits_[shown_[static_cast<std::size_t>(row)]];
}

std::vector<const SlipSearchHit*> SearchResultsModel::HitsAsShown() const {
    std::vector<const SlipSearchHit*> hits;
    hits.reserve(shown_.size());
    for (const std::size_t index : shown_) hits.push_back(&hits_[index]);
    return hits;
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(kColumns));
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ResultColumn& column = kColumns[index.column()];
    if (role == Qt::DisplayRole) return CellText(HitAt(index.row()), column);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    return {};
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row numbers count from 1 in display order, not by the hit's file position.
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromUtf8(kColumns[section].header);
}

// The selected line stays selected, wherever it moves.
void SearchResultsModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> lines;
    // Each persistent index is remembered by the hit it shows, not by its row.
    for (const QModelIndex& index : before) lines.push_back(shown_[index.row()]);
    // An out-of-range column, such as -1, restores file order.
    sortColumn_ = column >= 0 && column < columnCount() ? column : -1;
    sortOrder_ = order;
    Order();
    // rowOf inverts shown_: for shown_ {2, 0, 1}, rowOf is {1, 2, 0}, so an index on hit 0 moves
    // to row 1 in its own column.
    std::vector<int> rowOf(hits_.size());
    for (std::size_t row = 0; row < shown_.size(); ++row)
        rowOf[shown_[row]] = static_cast<int>(row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        after << index(rowOf[lines[static_cast<std::size_t>(i)]], before[i].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Sorted from the file order each time, so that lines alike keep it in
// either direction.
void SearchResultsModel::Order() {
    shown_.resize(hits_.size());
    std::iota(shown_.begin(), shown_.end(), std::size_t{0});
    if (sortColumn_ < 0) return;
    const ResultColumn& column = kColumns[sortColumn_];
    // Keys are made once per hit and indexed by hit, so a compare is two lookups, not two parses.
    std::vector<SortKey> keys;
    keys.reserve(hits_.size());
    for (const SlipSearchHit& hit : hits_) keys.push_back(KeyOf(hit, column));
    std::stable_sort(shown_.begin(), shown_.end(), [&](std::size_t a, std::size_t b) {
        // Descending swaps the operands rather than negating the result, which keeps the
        // comparison a strict ordering.
        return sortOrder_ == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
    });
}

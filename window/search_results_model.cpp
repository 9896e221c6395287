#include "search_results_model.h"

#include <iterator>
#include <optional>

#include "search_csv.h"

namespace {

struct ResultColumn {
    const char* header;
    // The field shown; nothing for the month, which is the hit's own.
    std::optional<SlipField> field;
    Qt::Alignment alignment;
};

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

QString CellText(const SlipSearchHit& hit, const ResultColumn& column) {
    if (!column.field) return QString::fromStdString(IsoMonthText(hit.month));
    return QString::fromStdString(SlipFieldText(hit.line, *column.field));
}

}  // namespace

void SearchResultsModel::SetHits(std::vector<SlipSearchHit> hits) {
    beginResetModel();
    hits_ = std::move(hits);
    endResetModel();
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
    if (role == Qt::DisplayRole)
        return CellText(hits_[static_cast<std::size_t>(index.row())], column);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    return {};
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromUtf8(kColumns[section].header);
}

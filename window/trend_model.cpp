/*
 * Feeds the trial balance's month-by-month figures to a Qt table view. SetTrialBalance flattens
 * the class groups from Summarize into rows_, which holds places in trial_.accounts, so rows
 * follow group order and an account in no group gets no row. Columns are the name column, then one
 * per month of the period; each cell asks TrendValue for its month offset under the figure
 * SetFigure chose.
 */
#include "trend_model.h"

#include <QBrush>
#include <QColor>

#include "month_titles.h"
#include "trial_balance_model.h"

namespace {

const QColor kRed(0xb0, 0x00, 0x00);

}  // namespace

TrendModel::TrendModel(QObject* parent) : QAbstractTableModel(parent) {}

void TrendModel::SetTrialBalance(TrialBalance trial) {
    beginResetModel();
    trial_ = std::move(trial);
    rows_.clear();
    for (const TrialBalanceGroup& group : Summarize(trial_).groups) {
        rows_.insert(rows_.end(), group.accounts.begin(), group.accounts.end());
    }
    endResetModel();
}

void TrendModel::Clear() {
    beginResetModel();
    trial_ = {};
    rows_.clear();
    endResetModel();
}

void TrendModel::SetFigure(TrendFigure figure) {
    if (figure == figure_) return;
    figure_ = figure;
    // With no rows, columnCount() is 0 and index(0, …) names no cell, so no signal is sent; the
    // name column never changes with the figure.
    if (!rows_.empty()) {
        emit dataChanged(index(0, kFirstMonthColumn), index(rowCount() - 1, columnCount() - 1));
    }
}

const TrialBalanceAccount& TrendModel::AccountAt(int row) const {
    // rows_.at throws std::out_of_range for a row outside the table.
    return trial_.accounts[rows_.at(static_cast<std::size_t>(row))];
}

std::optional<YearMonth> TrendModel::MonthAt(int column) const {
    // With kFirstMonthColumn 1, column 3 gives the period's first month plus 2.
    if (column < kFirstMonthColumn || column >= columnCount()) return std::nullopt;
    return AddMonths(trial_.period.first, column - kFirstMonthColumn);
}

int TrendModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TrendModel::columnCount(const QModelIndex& parent) const {
    // With no rows there is no name column either; a period whose MonthsBetween is 2 gives 1 + 2 +
    // 1 = 4 columns.
    if (parent.isValid() || rows_.empty()) return 0;
    return kFirstMonthColumn + MonthsBetween(trial_.period.first, trial_.period.last) + 1;
}

Yen TrendModel::Value(int row, int column) const {
    // Only month columns reach here, since data answers the name column itself.
    return TrendValue(AccountAt(row), static_cast<std::size_t>(column - kFirstMonthColumn),
                      figure_);
}

QVariant TrendModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int column = index.column();
    if (column == kNameColumn) {
        if (role != Qt::DisplayRole) return {};
        return QString::fromStdString(AccountAt(index.row()).account.name);
    }
    switch (role) {
        case Qt::DisplayRole:
            return TrialBalanceAmount(Value(index.row(), column));
        case Qt::ForegroundRole: {
            const Yen value = Value(index.row(), column);
            // An empty Yen shows no red; only a known negative amount does.
            if (value && *value < 0) return QBrush(kRed);
            return {};
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == kNameColumn) return QStringLiteral("科目");
    if (const std::optional<YearMonth> month = MonthAt(section)) {
        return QString::fromStdString(PeriodMonthTitle(*month));
    }
    return {};
}

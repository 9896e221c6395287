#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <vector>

#include "trial_balance.h"
#include "trial_balance_summary.h"

// The trend over the months (月次推移表) for a table view: one row per
// account, grouped by class in class order, one column per month of the
// trial balance after the account's name; each cell the month's closing
// balance, or its movement for the profit-and-loss classes (TrendFigure).
// Amounts show with "," and blank for zero, negative ones in red.
class TrendModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kNameColumn = 0;
    static constexpr int kFirstMonthColumn = 1;

    explicit TrendModel(QObject* parent = nullptr);

    // Shows the months of `trial` in place of what was shown.
    void SetTrialBalance(TrialBalance trial);
    void Clear();
    void SetFigure(TrendFigure figure);
    TrendFigure Figure() const { return figure_; }
    const TrialBalance& Shown() const { return trial_; }

    // The account on `row`.
    const TrialBalanceAccount& AccountAt(int row) const;
    // The month of `column`; nothing for the name column.
    std::optional<YearMonth> MonthAt(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    Yen Value(int row, int column) const;

    TrialBalance trial_;
    // The places of the accounts in trial_.accounts, in group order.
    std::vector<std::size_t> rows_;
    TrendFigure figure_ = TrendFigure::Closing;
};

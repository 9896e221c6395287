#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <optional>
#include <vector>

#include "trial_balance.h"
#include "trial_balance_summary.h"

// The rows of a trial balance for a table view: the accounts grouped by
// class, each group under its heading and over its subtotal; then the
// totals of the debits and credits, 貸借差額 with the slips that cause it
// when they differ, 当期損益 and the check that the balance sheet ties out.
// Amounts show with "," and blank for zero; negative balances and every
// difference show in red; an account whose carry-forward does not follow on
// names the months with ⚠.
class TrialBalanceModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum class RowKind {
        Heading,
        Account,
        Subtotal,
        Totals,
        Difference,
        UnbalancedSlip,
        Profit,
        CheckAssets,
        CheckOtherSide,
        CheckDifference,
    };
    enum Column { kName, kOpening, kDebit, kCredit, kClosing, kBreaks, kColumnCount };

    explicit TrialBalanceModel(QObject* parent = nullptr);

    // Shows `trial` in place of what was shown.
    void SetTrialBalance(TrialBalance trial);
    void Clear();
    const TrialBalance& Shown() const { return trial_; }

    RowKind KindOf(int row) const { return rows_.at(static_cast<std::size_t>(row)).kind; }
    // The account on `row`; null when the row shows none.
    const TrialBalanceAccount* AccountAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Row {
        RowKind kind;
        std::size_t item = 0;  // the account, group or slip the row shows
    };
    void MakeRows();
    void AddGroupRows(std::size_t group);
    void AddEndRows();
    QString Name(const Row& row) const;
    QString BreaksText(const Row& row) const;
    // The figure the row shows in `column`; nothing where it shows none.
    std::optional<Yen> Figure(const Row& row, int column) const;
    std::optional<Yen> EndFigure(const Row& row, int column) const;
    bool IsRed(const Row& row, int column) const;

    TrialBalance trial_;
    TrialBalanceSummary summary_;
    std::vector<Row> rows_;
};

// `yen` as the trial balance shows it: "," between thousands, blank for
// zero, the overflow mark when it cannot be known.
QString TrialBalanceAmount(Yen yen);

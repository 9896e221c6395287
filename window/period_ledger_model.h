#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "ledger.h"
#include "period_rows.h"

// The rows of a period ledger for a table view: the month each row belongs
// to, then the ledger's eight columns. Texts are made when the view asks for
// the rows it shows, so tens of thousands of rows cost only their index.
// Amounts read as a bookkeeper reads them: every figure with ",", the side a
// posting does not touch blank; a filed fraction stands as filed. The rows of a month whose carry-forward does
// not follow on are marked ⚠ and say why in their tooltip.
class PeriodLedgerModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kMonthColumn = 0;
    static constexpr int kFirstLedgerColumn = 1;  // 日付; the ledger's columns follow
    static constexpr int kColumnCount = 9;

    explicit PeriodLedgerModel(QObject* parent = nullptr);

    // Shows `ledger` in place of what was shown.
    void SetLedger(Ledger ledger);
    void Clear();
    const Ledger& Shown() const { return ledger_; }
    // Why each marked month is marked (CarryForwardNote), in month order.
    QStringList Notes() const;

    // The kind of the row, and the posting behind it when it is one.
    PeriodRowKind KindOf(int row) const;
    const LedgerPosting* PostingAt(int row) const;
    // The month's slips behind a posting row; null for other rows.
    const MonthSlips* SlipsAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString Text(int row, int column) const;
    QString MonthText(const PeriodRow& row) const;
    bool Marked(const PeriodRow& row) const;

    Ledger ledger_;
    std::vector<PeriodRow> rows_;
    // Per month: why it is marked; empty when it is not.
    std::vector<QString> notes_;
};

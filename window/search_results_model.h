#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "slip_search.h"

// The slip lines a search found, one row each: 月, 日付, 借方科目, 借方金額,
// 貸方科目, 貸方金額, 摘要, 補助 and 部門, the texts as filed. An amount that
// is a whole number shows grouped by "," and right-aligned, a zero amount as
// nothing; any other amount text as filed.
//
// The rows come in file order, month by month, until sort() orders them by a
// column (a click on its header); the order chosen holds for the next
// results too. Lines that sort alike stay in file order.
class SearchResultsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `hits` in place of what was shown, in the order chosen.
    void SetHits(std::vector<SlipSearchHit> hits);
    // The line of row `row`.
    const SlipSearchHit& HitAt(int row) const;
    // Every line, in the order shown.
    std::vector<const SlipSearchHit*> HitsAsShown() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Orders the rows by `column`; -1 gives back the file order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  private:
    void Order();

    std::vector<SlipSearchHit> hits_;  // in file order
    std::vector<std::size_t> shown_;   // the rows' lines, indices into hits_
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// A filed amount as the search shows it: a whole number with "," between
// groups ("-" before a negative one) and nothing for zero; any other text as
// filed.
QString SearchAmountText(const SlipAmount& amount);

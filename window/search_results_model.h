#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "slip_search.h"

// The slip lines a search found, one row each: 月, 日付, 借方科目, 借方金額,
// 貸方科目, 貸方金額, 摘要, 補助 and 部門, the texts as filed, amounts
// right-aligned.
class SearchResultsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `hits` in place of what was shown.
    void SetHits(std::vector<SlipSearchHit> hits);
    const std::vector<SlipSearchHit>& Hits() const { return hits_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<SlipSearchHit> hits_;
};

#pragma once

#include <QDialog>
#include <cstddef>
#include <vector>

#include "data_records.h"

class QLabel;
class QTableWidget;

// 振替伝票: one transfer slip whole, read-only. A table holds a row per line
// of the slip (日付, 借方科目, 借方金額, 摘要, 補助, 貸方科目, 貸方金額, 部門) with
// the texts as filed, amounts right-aligned; the line behind the ledger row
// the user asked about is highlighted, and the slip's debit and credit totals
// stand below, in red with their difference when they differ. The window
// blocks nothing; Escape closes it.
class SlipWindow : public QDialog {
    Q_OBJECT
  public:
    // An empty slip window, hidden until shown; `parent` owns it and keeps
    // it above itself.
    explicit SlipWindow(QWidget* parent = nullptr);

    // Shows `lines` in place of what was shown, line `highlighted` (from 0)
    // highlighted and scrolled into view, with their totals, and fits the
    // window to them.
    void ShowSlip(const std::vector<SlipLine>& lines, std::size_t highlighted);

    // Controls, in creation order.
    QTableWidget* LineTable = nullptr;
    QLabel* DebitTotal = nullptr;   // beside 借方合計
    QLabel* CreditTotal = nullptr;  // beside 貸方合計
    // "差額 N" in red beside the totals of a slip whose sides differ;
    // hidden while they agree.
    QLabel* Difference = nullptr;

  private:
    void CreateLineTable();
    QLabel* CreateTotalLabel();
    void FillLine(int row, const SlipLine& line, bool highlighted);
    void FitTableToLines();
    void ShowTotals(const std::vector<SlipLine>& lines);
};

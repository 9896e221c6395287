#pragma once

#include <QDialog>
#include <vector>

#include "consistency_check.h"

class QLabel;
class QListWidget;

// The month check's findings, one list entry each: its kind in words, where
// it stands and what shows it. A click on a finding about a slip asks for
// that slip (SlipRequested), on one about an account's carry-forward for that
// account's ledger of the month (LedgerRequested). The window blocks
// nothing; Escape closes it.
class CheckWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CheckWindow(QWidget* parent = nullptr);

    // Shows `findings` in place of what was shown: those kept, then how many
    // more there are.
    void ShowFindings(const KeptFindings& findings);

    // Controls, in creation order.
    QLabel* Heading = nullptr;
    QListWidget* FindingList = nullptr;

  signals:
    void SlipRequested(SlipPlace place);
    void LedgerRequested(const QString& account);

  private:
    void FindingList_Clicked(int row);

    std::vector<Finding> findings_;
};

// A finding as the list shows it: the kind in words and where it stands,
// then its detail on a line of its own.
QString FindingText(const Finding& finding);

#pragma once

#include <QObject>
#include <QPageSize>

// While it lives, each page-setup list that one of Qt's dialogs shows (the
// print dialog's properties) first selects `paper` when the list offers it:
// on a system print queue Qt fills that list starting from the queue's
// default paper, whatever the printer holds. A list is set once, when its
// window first shows; what the user chooses afterwards stands.
class SavedPaperGuard : public QObject {
  public:
    explicit SavedPaperGuard(QPageSize paper);
    ~SavedPaperGuard() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPageSize paper_;
};

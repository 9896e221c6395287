#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "books.h"

class MonthFileWatch;

// The books every window of the program reads: the one Books of the books
// folder in force. Opening another folder replaces it for all of them at
// once; the files of the months the books hold are watched, and when one
// has changed every window is told which months did.
class BooksInForce : public QObject {
    Q_OBJECT
  public:
    explicit BooksInForce(QObject* parent = nullptr);
    ~BooksInForce() override;

    // The books under `basicPath` (ending in "/") in place of those in
    // force; tells Replaced.
    void Open(const std::string& basicPath);

    // The books in force; empty before the first Open.
    const std::shared_ptr<Books>& books() const { return books_; }

    // Watches the files of the months the books hold now: a window calls it
    // once it has read the months it shows.
    void WatchHeldMonths();

  signals:
    // Another books folder is in force.
    void Replaced();
    // The files of these months, which a window holds, have changed: they
    // read otherwise now.
    void MonthsChanged(const std::vector<BooksMonth>& months);

  private:
    void Files_Changed();

    std::shared_ptr<Books> books_;
    int listener_ = -1;
    MonthFileWatch* watch_ = nullptr;
};

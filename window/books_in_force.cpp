#include "books_in_force.h"

#include <QStringList>

#include "month_file_watch.h"

BooksInForce::BooksInForce(QObject* parent) : QObject(parent), watch_(new MonthFileWatch(this)) {
    connect(watch_, &MonthFileWatch::FilesChanged, this, &BooksInForce::Files_Changed);
}

BooksInForce::~BooksInForce() {
    if (books_) books_->StopListening(listener_);
}

void BooksInForce::Open(const std::string& basicPath) {
    if (books_) books_->StopListening(listener_);
    books_ = std::make_shared<Books>(basicPath);
    listener_ = books_->Listen(
        [this](const std::vector<BooksMonth>& months) { emit MonthsChanged(months); });
    watch_->Watch({}, {});
    emit Replaced();
}

void BooksInForce::WatchHeldMonths() {
    QStringList files, folders;
    for (const BooksMonth& month : books_->HeldMonths()) {
        const Books::MonthFiles paths = books_->FilesOf(month);
        if (paths.yearFolder.empty()) continue;
        files << QString::fromStdString(paths.slipFile)
              << QString::fromStdString(paths.carryForwardFile);
        const QString folder = QString::fromStdString(paths.yearFolder);
        if (!folders.contains(folder)) folders << folder;
    }
    watch_->Watch(files, folders);
}

// The folders also change for the months nobody holds; the books' file
// stamps tell which held months changed. Those who were told read them
// again, and the months they hold then are watched.
void BooksInForce::Files_Changed() {
    if (books_->Refresh().empty()) return;
    WatchHeldMonths();
}

#include "books_in_force.h"

#include <QStringList>

#include "data_paths.h"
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

// The base folder and the data folder are watched too: a data folder moved
// away changes neither the files nor the year folder, only the folder that
// held it.
void BooksInForce::WatchHeldMonths() {
    QStringList files, folders;
    const std::vector<BooksMonth> held = books_->HeldMonths();
    if (!held.empty() && !books_->basicPath().empty()) {
        folders << QString::fromStdString(books_->basicPath())
                << QString::fromStdString(DataFolderPath(books_->basicPath()));
    }
    for (const BooksMonth& month : held) {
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

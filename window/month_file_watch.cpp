#include "month_file_watch.h"

#include <QFileInfo>

namespace {

// Long enough for a save's steps to end, short enough that the ledger
// follows within a second.
constexpr int kSettleMilliseconds = 250;

}  // namespace

MonthFileWatch::MonthFileWatch(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    connect(&settle_, &QTimer::timeout, this, &MonthFileWatch::Settled);
}

void MonthFileWatch::Watch(const QStringList& files, const QStringList& folders) {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    settle_.stop();
    files_ = files;
    folders_ = folders;
    AddPaths();
}

// A file replaced by a rename is no longer the one watched: the paths are
// added again after every change.
void MonthFileWatch::Settled() {
    AddPaths();
    emit FilesChanged();
}

void MonthFileWatch::AddPaths() {
    QStringList paths;
    for (const QString& path : files_ + folders_) {
        if (!path.isEmpty() && QFileInfo::exists(path) && !watcher_.files().contains(path) &&
            !watcher_.directories().contains(path)) {
            paths << path;
        }
    }
    if (!paths.isEmpty()) watcher_.addPaths(paths);
}

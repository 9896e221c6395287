#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches data files and the folders they lie in, and says once things have
// been still for a moment that they may have changed: a program saving a
// file writes it in several steps, or writes a new file and renames it over
// the old one, which only the folder sees.
class MonthFileWatch : public QObject {
    Q_OBJECT
  public:
    explicit MonthFileWatch(QObject* parent = nullptr);

    // Watches `files` and `folders` in place of what was watched; a file or
    // folder not there yet is watched through its folder, or from the next
    // change on.
    void Watch(const QStringList& files, const QStringList& folders);

  signals:
    void FilesChanged();

  private:
    void Settled();
    void AddPaths();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QStringList files_;
    QStringList folders_;
};

#include "whole_file.h"

#include <QSaveFile>

std::string ReplaceFileWhole(const std::string& path, const QByteArray& bytes) {
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, so that every write is checked here: a buffered write that
    // the disk cuts short fails only in commit()'s flush, and QSaveFile then
    // still puts the short file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString().toStdString();
    }
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        // Leaving without commit() discards the temporary file.
        if (count <= 0) return file.errorString().toStdString();
        written += count;
    }
    if (!file.commit()) return file.errorString().toStdString();
    return {};
}

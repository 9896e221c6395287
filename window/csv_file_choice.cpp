/*
 * Remembers the folder and encoding of the last CSV save in the user's settings and opens the next
 * save dialog there. The dialog's file type filter stands for the encoding. LastCsvChoice falls
 * back to the home folder when the remembered folder is unset or no longer a folder.
 * RememberCsvChoice stores the chosen file's folder, not the file itself.
 */
#include "csv_file_choice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "user_settings.h"

namespace {

const QString kUtf8Filter = QStringLiteral("CSV UTF-8 (*.csv)");
const QString kCp932Filter = QStringLiteral("CSV Shift_JIS cp932 (*.csv)");
const QString kFolderKey = QStringLiteral("csv/folder");
const QString kEncodingKey = QStringLiteral("csv/encoding");
const QString kCp932Name = QStringLiteral("cp932");

}  // namespace

// The remembered path is a folder; the target's path is the file chosen in it.
CsvTarget LastCsvChoice() {
    QString folder = UserSetting(kFolderKey).value_or(QString());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    // Any stored value other than "cp932", or none at all, reads as UTF-8.
    const CsvEncoding encoding =
        UserSetting(kEncodingKey) == kCp932Name ? CsvEncoding::Cp932 : CsvEncoding::Utf8;
    return {folder, encoding};
}

void RememberCsvChoice(const CsvTarget& target) {
    SetUserSettings(
        {{kFolderKey, QFileInfo(target.path).absolutePath()},
         {kEncodingKey,
          target.encoding == CsvEncoding::Cp932 ? kCp932Name : QStringLiteral("utf-8")}});
}

std::optional<CsvTarget> ChooseCsvFileInDialog(QWidget* parent, const QString& suggested) {
    const CsvTarget last = LastCsvChoice();
    // `filter` goes in and comes back out: it preselects the last encoding's file type and returns
    // the type the user left chosen, which decides the encoding.
    QString filter = last.encoding == CsvEncoding::Cp932 ? kCp932Filter : kUtf8Filter;
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("CSV書き出し"), QDir(last.path).filePath(suggested),
        kUtf8Filter + QStringLiteral(";;") + kCp932Filter, &filter);
    if (path.isEmpty()) return std::nullopt;
    return CsvTarget{path, filter == kCp932Filter ? CsvEncoding::Cp932 : CsvEncoding::Utf8};
}

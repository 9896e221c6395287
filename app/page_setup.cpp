#include "page_setup.h"

#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>

#include "data_file.h"
#include "page_setup_text.h"
#include "paper_names.h"
#include "text_helpers.h"
#include "whole_file.h"

namespace {

const char* const kPageSetupFileName = "元帳プリンター設定";
// A saved setup is one line of some 80 bytes.
constexpr std::size_t kLongestPageSetup = 64 * 1024;

const char* const kSettingsFolder = "設定";

// The settings folder, made when missing; nothing when it cannot be named.
std::optional<std::string> SettingsFolder(const std::string& basicPath) {
    return MakeFolder(basicPath + kSettingsFolder);
}

// The saved setup's file, named without making its folder: reading it
// creates nothing in the books.
std::string PageSetupFile(const std::string& basicPath) {
    return CollapseSeparators(basicPath + kSettingsFolder + "/") + kPageSetupFileName;
}

// A length in points as the user reads it: "0.0001", "595", "100000".
std::string PointsText(double points) {
    return QString::number(points, 'f', QLocale::FloatingPointShortest).toStdString();
}

std::string NoSuchPaperMessage(const QPageSize& paper) {
    const QSizeF points = paper.size(QPageSize::Point);
    return "用紙の大きさ " + PointsText(points.width()) + " × " + PointsText(points.height()) +
           " ポイントのプリンタはありません。各辺を " + PointsText(kShortestPaperSide) +
           " ポイント（12.7 mm）から " + PointsText(kLongestPaperSide) +
           " ポイント（5.08 m）までにしてください。用紙設定は前のままです。";
}

// Replaces the saved setup with `settings`; what to tell when it could not.
std::optional<std::string> SavePageSetup(const std::string& basicPath,
                                         const std::string& settings) {
    const std::optional<std::string> folder = SettingsFolder(basicPath);
    if (!folder) return std::nullopt;
    const std::string file = *folder + kPageSetupFileName;
    const std::optional<WriteFailure> failure =
        ReplaceFileWhole(file, QByteArray::fromStdString(settings),
                         OutputRules{.booksFolder = "", .replaceLink = true});
    if (!failure) return std::nullopt;
    return "用紙設定を「" + file + "」に保存できませんでした" + WriteFailureReason(*failure) +
           "。この用紙設定は終了するまで使いますが、次に起動したときは前の設定に戻ります。";
}

}  // namespace

bool RunPageSetupDialog(QPrinter& printer) {
    QPageSetupDialog dialog(&printer);
    NamePapersForJapan(dialog);
    return dialog.exec() == QDialog::Accepted;
}

std::string LoadPageSetup(const std::string& basicPath) {
    if (basicPath.empty()) return {};
    // A missing file or folder, a FIFO, folder or device in its place, or one
    // far longer than any setup this program writes reads as nothing.
    return ReadSmallFile(PageSetupFile(basicPath), kLongestPageSetup).value_or("");
}

std::optional<std::string> FilePageSetup(const std::string& basicPath, std::string& printSettings,
                                         const PageSetupDialogFunction& dialog) {
    QPrinter printer(QPrinter::HighResolution);
    // On a system print queue Qt's page-setup dialog starts on the queue's
    // default paper, whatever the printer holds, and OK would save that. The
    // setup is the books' own, not a queue's: the dialog gets a printer that
    // is no queue, shows the saved paper and offers every paper Qt knows.
    printer.setOutputFormat(QPrinter::PdfFormat);
    RestorePageSetup(printer, printSettings);
    if (!dialog(printer)) return std::nullopt;
    const QPageLayout chosen = printer.pageLayout();
    if (NoPrinterHasPaper(chosen.pageSize())) return NoSuchPaperMessage(chosen.pageSize());
    printSettings = PageSetupText(chosen);
    return SavePageSetup(basicPath, printSettings);
}

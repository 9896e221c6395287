#include "page_setup.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <optional>

#include "data_file.h"
#include "page_setup_text.h"
#include "text_helpers.h"
#include "whole_file.h"

namespace {

const char* const kPageSetupFileName = "元帳プリンター設定";
// A saved setup is one line of some 80 bytes.
constexpr std::size_t kLongestPageSetup = 64 * 1024;

// The settings folder, made when missing; nothing when it cannot be named.
std::optional<std::string> SettingsFolder(const std::string& basicPath) {
    return MakeFolder(basicPath + "設定");
}

}  // namespace

bool RunPageSetupDialog(QPrinter& printer) {
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

std::string LoadPageSetup(const std::string& basicPath) {
    const std::optional<std::string> folder = SettingsFolder(basicPath);
    if (!folder) return {};
    // A missing file, a FIFO, folder or device in its place, or one far
    // longer than any setup this program writes reads as nothing.
    return ReadSmallFile(*folder + kPageSetupFileName, kLongestPageSetup).value_or("");
}

void FilePageSetup(const std::string& basicPath, std::string& printSettings,
                   const PageSetupDialogFunction& dialog) {
    QPrinter printer(QPrinter::HighResolution);
    // On a system print queue Qt's page-setup dialog starts on the queue's
    // default paper, whatever the printer holds, and OK would save that. The
    // setup is the books' own, not a queue's: the dialog gets a printer that
    // is no queue, shows the saved paper and offers every paper Qt knows.
    printer.setOutputFormat(QPrinter::PdfFormat);
    RestorePageSetup(printer, printSettings);
    if (!dialog(printer)) return;
    printSettings = PageSetupText(printer.pageLayout());
    const std::optional<std::string> folder = SettingsFolder(basicPath);
    if (!folder) return;
    // A failed write is not told: the setup holds for this run all the same.
    ReplaceFileWhole(*folder + kPageSetupFileName, QByteArray::fromStdString(printSettings),
                     OutputRules{{}, true});
}

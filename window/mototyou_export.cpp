// The ledger on show written out as CSV.
#include <QFile>

#include "csv_export.h"
#include "csv_file_choice.h"
#include "grobal.h"
#include "mototyou.h"

void Mototyou::_FileExportCsv_Action() {
    const std::optional<::Ledger>& shown = state_.ledger();
    if (!shown) {
        ShowMessage(environment_.print, this, kNothingToWriteAsCsv);
        return;
    }
    const auto choose =
        environment_.chooseCsvFile ? environment_.chooseCsvFile : ChooseCsvFileInDialog;
    const std::optional<CsvTarget> target = choose(this, DefaultCsvFileName(*shown));
    if (!target) return;
    // The choice is kept even when the writing fails: the user chose the folder.
    RememberCsvChoice(*target);
    ChosenLedgers onShow(*shown, LedgerForm::Month);
    const CsvExport csv = WriteLedgersCsv(QFile::encodeName(target->path).toStdString(),
                                          target->encoding, onShow, Grobal::gBasicPath);
    if (!csv.error.empty()) {
        ShowMessage(environment_.print, this, QString::fromStdString(csv.error));
    }
}

#pragma once

#include <QString>

#include "print_environment.h"
#include "print_job.h"
#include "print_work.h"

class QWidget;

// The message shown when no print job could be opened: the print dialog was
// cancelled, or the printer it chose cannot be printed on.
inline const QString kPrinterNotOpened = QStringLiteral("プリンタが開けませんでした");
// The message shown instead of any dialog when the choice selects no ledger:
// no ledger on show, or no account the walk would print.
inline const QString kNothingToPrint = QStringLiteral("印刷する元帳がありません");
// The message shown when the printer fails part-way through a job: what
// happened, then what to look at.
inline const QString kPrintingBrokeOff = QStringLiteral(
    "印刷を最後まで続けられませんでした。\n"
    "プリンタの電源と用紙、印刷キューの状態（lpstat "
    "-p）を確かめてから、もう一度印刷してください。");

// The print job of the print dialog, for every ledger and trial balance a
// window prints: a printer with the page setup as saved at this moment
// (gPrintSettings, A4 portrait when it cannot be read; turned for the work,
// PrintWork::Prepare), the platform's print dialog for it, then the work.
// Changes made in the print dialog hold for this job only; the dialog's
// properties offer the saved paper first. Without a face for Japanese text,
// or with nothing chosen, the user is told so and no dialog opens. When the
// chosen printer writes a PDF file, a trial balance and ledgers printed in
// their period form give it its outline, as --pdf does. Returns what was
// printed; nothing when no job could be opened or nothing is to be printed,
// after telling the user.
PrinterOutcome PrintThroughDialog(PrintWork work, const PrintEnvironment& environment,
                                  QWidget* parent);

// The same job shown in the print preview: the pages are drawn by the same
// code as the printer's, and printing from the preview prints them. True
// when the user printed from the preview; false when it was closed, or not
// opened because nothing is to be printed, which the user is told.
bool PreviewThroughDialog(PrintWork work, const PrintEnvironment& environment, QWidget* parent);

#pragma once

#include <string>

#include "print_job.h"

class QPageLayout;

// Gives the PDF at `file`, which a printer with `layout` wrote as `outcome`
// says, its outline: first the trial balance it printed, if any, titled
// 残高試算表 (or 月次推移表) with an entry per page under it naming its group;
// then the ledgers it printed in their period form: one entry per ledger in
// print order titled with its account, and under it one per month of
// `period` ("YYYY年MM月") opening its page at that month's first row
// (PeriodLedgerPlaces), at the reader's zoom. Nothing is added when neither
// was printed. Returns why the outline could not
// be added; empty when it was, or when there was none to add.
std::string AppendLedgerOutline(const std::string& file, const QPageLayout& layout,
                                const PrinterOutcome& outcome, const Period& period);

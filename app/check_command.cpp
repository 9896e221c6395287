#include "check_command.h"

#include <string_view>

#include "books.h"
#include "command_line.h"
#include "consistency_check.h"
#include "visible_text.h"

int RunCheckCommand(const CommandLine& options, const std::string& basicPath, std::ostream& out) {
    // Printed as they are found, so that a month of millions of findings
    // needs no more memory than one.
    bool found = false, unreadable = false;
    Books books(basicPath);
    CheckMonth(books, ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{}),
               [&](const Finding& finding) {
                   found = true;
                   unreadable |= finding.kind == std::string_view(kUnreadableFile);
                   if (!out) return;
                   out << finding.kind << '\t' << VisibleText(finding.where) << '\t'
                       << VisibleText(finding.detail) << '\n';
               });
    if (unreadable) return 2;
    return found ? 1 : 0;
}

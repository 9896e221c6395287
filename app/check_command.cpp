#include "check_command.h"

#include <map>
#include <string_view>
#include <vector>

#include "books.h"
#include "command_line.h"
#include "consistency_check.h"
#include "visible_text.h"

namespace {

// "N more": what stands for the findings of a kind beyond those printed.
std::string MoreFindingsText(std::size_t count) { return std::to_string(count) + " more"; }

// Prints findings as they are found, so that a month of millions needs no
// more memory than one, and no more of a kind than kFindingsPrintedPerKind.
class FindingPrinter {
  public:
    explicit FindingPrinter(std::ostream& out) : out_(out) {}

    void Print(const Finding& finding) {
        std::size_t& count = counts_[finding.kind];
        if (count++ == 0) kinds_.push_back(finding.kind);
        if (count > kFindingsPrintedPerKind || !out_) return;
        out_ << finding.kind << '\t' << VisibleText(finding.where) << '\t'
             << VisibleText(finding.detail) << '\n';
    }

    // The line of each kind that had more findings than were printed.
    void PrintRest() {
        for (const std::string& kind : kinds_) {
            const std::size_t count = counts_[kind];
            if (count <= kFindingsPrintedPerKind) continue;
            out_ << kind << "\t\t" << MoreFindingsText(count - kFindingsPrintedPerKind) << '\n';
        }
    }

    bool Found() const { return !kinds_.empty(); }
    bool Found(std::string_view kind) const { return counts_.count(std::string(kind)) > 0; }

  private:
    std::ostream& out_;
    std::map<std::string, std::size_t> counts_;
    std::vector<std::string> kinds_;  // in the order they were first found
};

}  // namespace

int RunCheckCommand(const CommandLine& options, const std::string& basicPath, std::ostream& out) {
    FindingPrinter printer(out);
    Books books(basicPath);
    CheckMonth(books, ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{}),
               [&](const Finding& finding) { printer.Print(finding); });
    printer.PrintRest();
    if (printer.Found(kUnreadableFile)) return 2;
    return printer.Found() ? 1 : 0;
}

#include "period_options.h"

namespace {

std::string MalformedMonth(const std::string& text) {
    return "malformed month: " + text + " (expected YYYY-MM, month 01 to 12)";
}

bool HasPeriodMode(const CommandLine& options) {
    return options.ledger || options.pdf || options.printer || options.csv ||
           options.trialBalance || options.journal;
}

std::string ProblemText(PeriodProblem problem, const std::string& from, const std::string& to) {
    switch (problem) {
        case PeriodProblem::None:
            return {};
        case PeriodProblem::LastBeforeFirst:
            return "the period ends before it starts: --to " + to + " is before --from " + from;
        case PeriodProblem::CrossesFiscalYear:
            return "the period " + from + " to " + to +
                   " crosses April: a period lies inside one fiscal year, April to March";
    }
    return {};
}

}  // namespace

bool AsksForPeriod(const CommandLine& options) { return options.from || options.to; }

std::string PeriodOptionsError(const CommandLine& options) {
    // A search checks its own months: they may cross fiscal years.
    if (!AsksForPeriod(options) || options.search) return {};
    if (options.month) return "--month cannot be combined with --from and --to";
    if (!options.to) return "--from needs --to YYYY-MM";
    if (!options.from) return "--to needs --from YYYY-MM";
    if (!HasPeriodMode(options))
        return "--from and --to are used only with --ledger, --pdf, --printer, --csv, --search, "
               "--trial-balance or --journal";
    const std::optional<YearMonth> first = ParseIsoMonth(*options.from);
    if (!first) return MalformedMonth(*options.from);
    const std::optional<YearMonth> last = ParseIsoMonth(*options.to);
    if (!last) return MalformedMonth(*options.to);
    return ProblemText(CheckPeriod(*first, *last), *options.from, *options.to);
}

std::optional<Period> PeriodOfOptions(const CommandLine& options) {
    if (!options.from || !options.to) return std::nullopt;
    const std::optional<YearMonth> first = ParseIsoMonth(*options.from);
    const std::optional<YearMonth> last = ParseIsoMonth(*options.to);
    if (!first || !last) return std::nullopt;
    return Period{*first, *last};
}

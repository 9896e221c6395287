/*
 * Checks and reads --from and --to. PeriodOptionsError reports the first problem in a fixed order
 * and is empty when the options are absent or make a period. PeriodOfOptions then turns the two
 * months into a Period.
 */
#include "period_options.h"

#include "messages.h"

namespace {

std::string MalformedMonth(const std::string& text) { return Say(Message::MalformedMonth, {text}); }

// --printer counts as a period mode here alongside the other output modes.
bool HasPeriodMode(const CommandLine& options) {
    return options.ledger || options.pdf || options.printer || options.csv ||
           options.trialBalance || options.journal;
}

std::string ProblemText(PeriodProblem problem, const std::string& from, const std::string& to) {
    switch (problem) {
        case PeriodProblem::None:
            return {};
        case PeriodProblem::LastBeforeFirst:
            return Say(Message::PeriodEndsBeforeStart, {from, to});
        case PeriodProblem::CrossesFiscalYear:
            return Say(Message::PeriodCrossesApril, {from, to});
    }
    // Reached only for a value outside the enum's listed cases.
    return {};
}

}  // namespace

bool AsksForPeriod(const CommandLine& options) { return options.from || options.to; }

std::string PeriodOptionsError(const CommandLine& options) {
    // A search checks its own months: they may cross fiscal years.
    if (!AsksForPeriod(options) || options.search) return {};
    // The order decides which error shows. For example, --from 2024-13 without --to reports the
    // missing --to, not the malformed month.
    if (options.month) return Say(Message::MonthWithPeriod);
    if (!options.to) return Say(Message::FromNeedsTo);
    if (!options.from) return Say(Message::ToNeedsFrom);
    if (!HasPeriodMode(options)) return Say(Message::PeriodOnlyWithModes);
    const std::optional<YearMonth> first = ParseIsoMonth(*options.from);
    if (!first) return MalformedMonth(*options.from);
    const std::optional<YearMonth> last = ParseIsoMonth(*options.to);
    if (!last) return MalformedMonth(*options.to);
    return ProblemText(CheckPeriod(*first, *last), *options.from, *options.to);
}

std::optional<Period> PeriodOfOptions(const CommandLine& options) {
    // Parses again instead of reusing the checks, giving nothing rather than an error text when
    // either month is absent or unreadable.
    if (!options.from || !options.to) return std::nullopt;
    const std::optional<YearMonth> first = ParseIsoMonth(*options.from);
    const std::optional<YearMonth> last = ParseIsoMonth(*options.to);
    if (!first || !last) return std::nullopt;
    return Period{*first, *last};
}

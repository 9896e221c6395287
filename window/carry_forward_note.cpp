/*
 * Builds the ⚠ note for a ledger month whose carry-forward file disagrees with the cumulative
 * totals the previous month reached. Each side's difference comes first, signed, and then both
 * pairs of figures. Each figure goes through Figure, so an amount that cannot be known reads 不明
 * rather than a number.
 */
#include "carry_forward_note.h"

#include "month_titles.h"

namespace {

// A figure with ",", "0" for zero, 不明 when it cannot be known.
std::string Figure(Yen yen) {
    if (!yen) return "不明";
    const std::string text = YenTotal(yen);
    return text.empty() ? "0" : text;
}

// A difference, its sign written out.
std::string Signed(Yen yen) { return (yen && *yen > 0 ? "+" : "") + Figure(yen); }

std::string Sides(const std::string& debit, const std::string& credit) {
    return "借方 " + debit + "・貸方 " + credit;
}

}  // namespace

QString CarryForwardNote(const Ledger& ledger, std::size_t month) {
    const LedgerMonth& shown = ledger.months.at(month);
    // A month that follows on gets no note, and neither does month 0, which has no previous
    // month's 累計 to compare against.
    if (shown.followsOn || month == 0) return {};
    const LedgerTotals& reached = ledger.months[month - 1].cumulativeTotals;
    const CarryForwardRow& carried = shown.carryForward;
    const std::string text =
        "⚠ " + PeriodMonthTitle(shown.month) + "の繰越ファイルは前月までの累計と " +
        Sides(Signed(YenDifference(carried.debit, reached.debit)),
              Signed(YenDifference(carried.credit, reached.credit))) +
        " 違います（繰越ファイル " + Sides(Figure(carried.debit), Figure(carried.credit)) +
        "、累計 " + Sides(Figure(reached.debit), Figure(reached.credit)) + "）。表の数字は" +
        PeriodMonthTitle(ledger.period.first) + "からの累計で続けています。";
    return QString::fromStdString(text);
}

/*
 * Splits a slip file's lines into slips, each ending at a balance, at a line of another department
 * or at the end of the stream.
 */
#include "slip_reader.h"

#include "text_helpers.h"

std::optional<Slip> ReadSlip(RecordStream& stream, int departmentIndex) {
    Slip slip;
    SlipBalance balance;
    while (!stream.atEnd()) {
        std::optional<SlipLine> line = ReadSlipLine(stream);
        if (!line) break;  // cut off by the end of the file
        const bool balanced = balance.Add(line->debitAmount.Number(), line->creditAmount.Number());
        slip.lines.push_back(std::move(*line));
        // The other department's line is kept in the slip before the loop stops, so the slip ends
        // with it.
        if (OfAnotherDepartment(slip.lines.back().departmentCode, departmentIndex)) {
            slip.otherDepartment = true;
            break;
        }
        if (balanced) break;
    }
    if (slip.lines.empty()) return std::nullopt;
    return slip;
}

bool OfAnotherDepartment(const std::string& departmentCode, int departmentIndex) {
    // Department 0 means none is selected, so no line belongs to another.
    return departmentIndex != 0 && ParseLeadingNumber(departmentCode) != departmentIndex;
}

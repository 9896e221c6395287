// The month check: any account list, carry-forward file and slip file of a
// month (a ledger bundle) checked as --check and the window check it. Every
// finding names a known kind and a place, the streamed findings are the
// listed ones in the same order, and the kept ones are their beginning.

#include <set>
#include <string>
#include <vector>

#include "books.h"
#include "consistency_check.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kKept = 3;

bool KnownKind(const std::string& kind) {
    static const std::set<std::string> kKinds{
        kUnbalancedSlip, kDateOutsideMonth, kDayOutOfRange,        kUnknownAccount,
        kBeyondButtons,  kDuplicateAccount, kCarryForwardMismatch, kUnreadableFile};
    return kKinds.count(kind) > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzBooks books;
    books.write(InputBytes(data, size));

    Books read(books.basicPath());
    const std::vector<Finding> listed = CheckMonth(read, kFuzzMonth);
    std::vector<Finding> streamed;
    CheckMonth(read, kFuzzMonth, [&](const Finding& finding) { streamed.push_back(finding); });
    Check(streamed == listed, "the streamed findings differ from the listed ones");
    for (const Finding& finding : listed) {
        Check(KnownKind(finding.kind), "a finding of an unknown kind");
        Check(!finding.where.empty(), "a finding without its place");
        // The files are regular files the harness wrote: all can be read.
        Check(finding.kind != kUnreadableFile, "a written file reported unreadable");
    }
    const KeptFindings kept = CheckMonthKeeping(read, kFuzzMonth, kKept);
    Check(kept.count == listed.size(), "the kept findings count others");
    Check(kept.first.size() == std::min(kKept, listed.size()), "too many or too few kept");
    for (std::size_t i = 0; i < kept.first.size(); ++i) {
        Check(kept.first[i] == listed[i], "the kept findings are not the first ones");
    }
    return 0;
}

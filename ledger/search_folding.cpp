#include "search_folding.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <cassert>

namespace {

// The normaliser ICU keeps for the life of the process; it may be used from
// any thread.
const icu::Normalizer2& NfkcCasefold() {
    static const icu::Normalizer2* const normaliser = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* instance = icu::Normalizer2::getNFKCCasefoldInstance(status);
        assert(U_SUCCESS(status) && instance != nullptr);
        return instance;
    }();
    return *normaliser;
}

}  // namespace

std::string FoldedForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    icu::StringByteSink<std::string> sink(&folded);
    UErrorCode status = U_ZERO_ERROR;
    NfkcCasefold().normalizeUTF8(
        0, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())), sink, nullptr,
        status);
    return U_SUCCESS(status) ? folded : std::string(text);
}

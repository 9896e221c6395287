#include "field_numbers.h"

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

FieldNumbers::FieldNumbers(std::string_view file)
    : fileEnd_(file.data() + file.size()), slots_(kFirstSlots, Slot{{}, kNone}) {}

std::uint32_t FieldNumbers::Add(std::size_t at, const Key& key, std::string_view field) {
    const auto number = static_cast<std::uint32_t>(fields_.size());
    slots_[at] = {key, number};
    fields_.push_back(field);
    keys_.push_back(key);
    if (field.empty()) emptyNumber_ = number;
    // At most half the slots are taken, so that a look-up finds an empty one
    // within a few.
    if (fields_.size() * 2 >= slots_.size()) Grow();
    return number;
}

void FieldNumbers::Grow() {
    slots_.assign(slots_.size() * 2, Slot{{}, kNone});
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t number = 0; number < keys_.size(); ++number) {
        std::size_t at = Hash(keys_[number]) & mask;
        while (slots_[at].number != kNone) at = (at + 1) & mask;
        slots_[at] = {keys_[number], number};
    }
}

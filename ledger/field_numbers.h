#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Numbers the distinct account fields of a slip file in the order they first
// occur. A month names a few hundred accounts over tens of thousands of
// lines, and this is looked up for both account fields of every line: an
// open-addressed table whose slots hold a field's first and last eight bytes
// and its length, so that a field of up to 16 bytes is known by its slot
// alone, and the look-up is inlined.
class FieldNumbers {
  public:
    // Numbers fields that lie in `file`; a field that is followed by eight
    // bytes of it is read a whole word at a time.
    explicit FieldNumbers(std::string_view file);

    // The number of `field`, a view into the file; a field not seen before
    // is numbered on from the last. Inlined always: a call of its own, with
    // the registers it saves, cost a third of its time.
    [[gnu::always_inline]] std::uint32_t Of(std::string_view field);

    // The fields seen, by number, as stored.
    const std::vector<std::string_view>& Fields() const { return fields_; }

  private:
    static constexpr std::size_t kWord = sizeof(std::uint64_t);
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    // What a slot knows of a field.
    struct Key {
        std::uint64_t head = 0;  // its first eight bytes, zeros past its end
        std::uint64_t tail = 0;  // its last eight bytes when it has more than eight
        std::uint32_t size = 0;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        std::uint32_t number;
    };

    Key KeyOf(std::string_view field) const;
    static std::size_t Hash(const Key& key);
    bool Same(const Slot& slot, const Key& key, std::string_view field) const;
    // Numbers a new field from slot `at`, which is empty.
    std::uint32_t Add(std::size_t at, const Key& key, std::string_view field);
    void Grow();

    const char* fileEnd_;
    // A third of the fields of a month are empty: their number is kept apart.
    std::uint32_t emptyNumber_ = kNone;
    std::vector<std::string_view> fields_;
    std::vector<Key> keys_;  // of each field, by number
    std::vector<Slot> slots_;
};

namespace field_numbers {

// Keeps the first `count` bytes of a word read from memory (fewer than
// eight), whichever end of the word they load into.
inline std::uint64_t FirstBytes(std::uint64_t word, std::size_t count) {
    const std::uint64_t low = (std::uint64_t{1} << (8 * count)) - 1;
    if constexpr (std::endian::native == std::endian::little) return word & low;
    return count == 0 ? 0 : word & ~(~std::uint64_t{0} >> (8 * count));
}

// MurmurHash3's finaliser: every bit of `hash` reaches every bit.
inline std::uint64_t Mix(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 33);
}

}  // namespace field_numbers

// A field that starts less than eight bytes before the end of the file (and
// so is shorter than eight) is copied byte by byte; elsewhere the word at its
// start is read whole and cut to the field.
inline FieldNumbers::Key FieldNumbers::KeyOf(std::string_view field) const {
    Key key;
    key.size = static_cast<std::uint32_t>(field.size());
    if (field.empty()) return key;
    if (fileEnd_ - field.data() < static_cast<std::ptrdiff_t>(kWord)) {
        std::memcpy(&key.head, field.data(), field.size());
        return key;
    }
    std::memcpy(&key.head, field.data(), kWord);
    if (field.size() < kWord) {
        key.head = field_numbers::FirstBytes(key.head, field.size());
    } else if (field.size() > kWord) {
        std::memcpy(&key.tail, field.data() + field.size() - kWord, kWord);
    }
    return key;
}

// Account names that share a beginning ("補助科目001", "補助科目002") differ
// only in their tail, which is turned so that its last bytes mix with the
// head's first.
inline std::size_t FieldNumbers::Hash(const Key& key) {
    return static_cast<std::size_t>(
        field_numbers::Mix(key.head ^ std::rotl(key.tail, 29) ^ key.size));
}

// Head, tail and size are the whole of a field of up to 16 bytes.
inline bool FieldNumbers::Same(const Slot& slot, const Key& key, std::string_view field) const {
    if (!(slot.key == key)) return false;
    if (field.size() <= 2 * kWord) return true;
    const std::string_view known = fields_[slot.number];
    return std::memcmp(known.data() + kWord, field.data() + kWord, field.size() - 2 * kWord) == 0;
}

inline std::uint32_t FieldNumbers::Of(std::string_view field) {
    if (field.empty() && emptyNumber_ != kNone) return emptyNumber_;
    const Key key = KeyOf(field);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.number == kNone) return Add(at, key, field);
        if (Same(slot, key, field)) return slot.number;
    }
}

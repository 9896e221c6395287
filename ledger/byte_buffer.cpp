#include "byte_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace {

// Smaller buffers come from the heap: a mapping of their own would cost more
// than it saves.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
// A buffer of at least one huge page is mapped in whole huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// `size` rounded up to whole huge pages (left as it is where that would not
// fit a size_t; the mapping then fails).
std::size_t MappedLength(std::size_t size) {
    if (size < kHugePage || size > SIZE_MAX - kHugePage) return size;
    return (size + kHugePage - 1) / kHugePage * kHugePage;
}

// Pages made ready in one step, huge ones where the system gives them: a
// month's slip file then takes two page faults instead of eight hundred.
// Without huge pages (or MADV_POPULATE_WRITE, which Linux has since 5.14)
// the pages are made ready in small ones, or as the file is read into them.
char* MapPages(std::size_t length) {
    void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return nullptr;
    if (length >= kHugePage) madvise(pages, length, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    madvise(pages, length, MADV_POPULATE_WRITE);
#endif
    return static_cast<char*>(pages);
}

}  // namespace

ByteBuffer::ByteBuffer(std::size_t size) {
    if (size == 0) return;
    if (size < kMappedFrom) {
        data_ = new (std::nothrow) char[size];
    } else {
        mapped_ = MappedLength(size);
        data_ = MapPages(mapped_);
        if (data_ == nullptr) mapped_ = 0;
    }
    if (data_ != nullptr) size_ = size;
}

ByteBuffer::~ByteBuffer() { Release(); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void ByteBuffer::Release() {
    if (data_ == nullptr) return;
    if (mapped_ == 0) {
        delete[] data_;
    } else {
        munmap(data_, mapped_);
    }
    data_ = nullptr;
    size_ = 0;
    mapped_ = 0;
}

#include "byte_buffer.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace {

// Smaller buffers come from the heap: a mapping of their own would cost more
// than it saves.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;

}  // namespace

ByteBuffer::ByteBuffer(std::size_t size) {
    if (size == 0) return;
    if (size < kMappedFrom) {
        data_ = new (std::nothrow) char[size];
    } else {
        void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        data_ = pages == MAP_FAILED ? nullptr : static_cast<char*>(pages);
    }
    if (data_ != nullptr) size_ = size;
}

ByteBuffer::~ByteBuffer() { Release(); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void ByteBuffer::Release() {
    if (data_ == nullptr) return;
    if (size_ < kMappedFrom) {
        delete[] data_;
    } else {
        munmap(data_, size_);
    }
    data_ = nullptr;
    size_ = 0;
}

#pragma once

#include <cstddef>

// Memory for the bytes of a data file. A month's slip file is megabytes:
// its pages are made ready in one step, not one page fault at a time as the
// file is read into them, and they are not cleared first.
class ByteBuffer {
  public:
    ByteBuffer() = default;
    // `size` bytes of memory; none when the system cannot give them.
    explicit ByteBuffer(std::size_t size);
    ~ByteBuffer();

    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // The memory, or nullptr when there is none.
    char* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
};

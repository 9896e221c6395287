#pragma once

#include <cstddef>

// Memory for the bytes of a data file. A month's slip file is megabytes:
// the pages of a large buffer are made ready in one step rather than one page
// fault at a time as the file is read into them, in huge pages where the
// system has them, and no buffer is cleared by the program before the file
// overwrites it.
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
    std::size_t mapped_ = 0;  // bytes mapped; none for a buffer from the heap
};

// Buffers for data files of every size, from the heap or mapped in small or
// huge pages: each holds all its bytes, and moving one keeps them.
#include "byte_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ByteBuffer, HoldsEveryByteOfEverySize) {
    const std::size_t mebibyte = std::size_t{1} << 20;
    const std::size_t sizes[] = {2,
                                 4096,
                                 mebibyte - 1,
                                 mebibyte,
                                 2 * mebibyte - 1,
                                 2 * mebibyte,
                                 2 * mebibyte + 1,
                                 3 * mebibyte + 250'000};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        ByteBuffer buffer(size);
        ASSERT_NE(buffer.data(), nullptr);
        EXPECT_EQ(buffer.size(), size);
        std::memset(buffer.data(), 0x5A, size);
        buffer.data()[size - 1] = 0x01;
        const ByteBuffer moved = std::move(buffer);
        EXPECT_EQ(buffer.data(), nullptr);
        EXPECT_EQ(moved.size(), size);
        EXPECT_EQ(moved.data()[0], 0x5A);
        EXPECT_EQ(moved.data()[size - 1], 0x01);
    }
}

TEST(ByteBuffer, EmptyHasNoMemory) {
    const ByteBuffer empty(0);
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_EQ(empty.size(), 0u);
}

}  // namespace

// The code page's tables the decoder looks up are Poco's mapping as it
// stands: the file holds what the generator writes from it today.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "mac_japanese_tables_source.h"

TEST(MacJapaneseTables, HoldWhatTheGeneratorWritesFromPoco) {
    std::ifstream file(MOTOTYOU_MAC_JAPANESE_TABLES, std::ios::binary);
    ASSERT_TRUE(file) << MOTOTYOU_MAC_JAPANESE_TABLES;
    std::ostringstream held;
    held << file.rdbuf();
    // Compared without a printed diff of 100 KB.
    EXPECT_TRUE(held.str() == MacJapaneseTablesSource())
        << "regenerate with: build/bin/mototyou-mac-japanese-tables > ledger/mac_japanese_tables.cpp";
}

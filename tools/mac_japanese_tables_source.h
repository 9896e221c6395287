#pragma once

#include <string>

// The text of ledger/mac_japanese_tables.cpp made from Poco's
// MacJapaneseEncoding: the one-byte characters, the two-byte characters of
// the table lead bytes and the characters above ASCII held in one byte.
std::string MacJapaneseTablesSource();

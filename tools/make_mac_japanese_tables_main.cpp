// mototyou-mac-japanese-tables: writes the text of
// ledger/mac_japanese_tables.cpp to stdout.
#include <iostream>

#include "mac_japanese_tables_source.h"

int main() {
    std::cout << MacJapaneseTablesSource();
    return std::cout ? 0 : 1;
}

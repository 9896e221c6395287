// fuzz_seeds NAME DIR: writes the seed corpus of the harness NAME into DIR,
// files made by the format writer from the demo company's books and from a
// few records of every shape; for the print engine, the ledger pages' layout
// with the demo books' postings as table lines.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <vector>

#include "data_writer.h"
#include "demo_books.h"
#include "ledger_bundle.h"

namespace {

using Seeds = std::vector<std::string>;

template <typename Record, typename Encode>
std::string FileBytes(const std::vector<Record>& records, Encode encode, std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < std::min(count, records.size()); ++i) bytes += encode(records[i]);
    return bytes;
}

std::vector<SlipLine> SlipLines(const DemoMonthFiles& month, std::size_t slipCount) {
    std::vector<SlipLine> lines;
    for (std::size_t i = 0; i < std::min(slipCount, month.slips.size()); ++i) {
        lines.insert(lines.end(), month.slips[i].begin(), month.slips[i].end());
    }
    return lines;
}

// Lines of every shape the formats allow: a department code of two
// characters (long tail), an unbalanced end, empty fields.
std::vector<SlipLine> OddLines() {
    return {{"2014/05/03", "8,000", "仕入", "商品仕入", "", "買掛金", "8,800", ""},
            {"2014/05/03", "800", "仮払消費税", "消費税", "", "", "", ""},
            {"2014/05/20", "8,800", "買掛金", "支払", "振込", "現金", "8,800", "01"},
            {"", "", "", "", "", "", "", ""},
            {"05/32", "1e3", "現金", "", "", "売上", "-0", "1"}};
}

const DemoBooks& Demo() {
    static const DemoBooks books = BuildDemoBooks(2015, 3, kDefaultDemoSeed);
    return books;
}

Seeds AccountListSeeds() {
    const auto& accounts = Demo().accounts;
    return {FileBytes(accounts, AccountRecordBytes, accounts.size()),
            FileBytes(accounts, AccountRecordBytes, 3),
            AccountRecordBytes({"現金", "0", ""}) + AccountRecordBytes({"***", "9", "x"})};
}

Seeds CarryForwardSeeds() {
    Seeds seeds;
    for (const DemoMonthFiles& month : Demo().months) {
        seeds.push_back(FileBytes(month.carryForwards, CarryForwardRecordBytes, 12));
    }
    seeds.push_back(CarryForwardRecordBytes({"現金", "-100000", "1234567890123"}));
    return seeds;
}

Seeds SlipSeeds() {
    Seeds seeds;
    for (const DemoMonthFiles& month : Demo().months) {
        seeds.push_back(FileBytes(SlipLines(month, 8), SlipLineBytes, SIZE_MAX));
    }
    seeds.push_back(FileBytes(OddLines(), SlipLineBytes, SIZE_MAX));
    return seeds;
}

Seeds LedgerBuildSeeds() {
    Seeds seeds;
    const auto& accounts = Demo().accounts;
    for (const DemoMonthFiles& month : Demo().months) {
        seeds.push_back(
            JoinLedgerBundle(FileBytes(accounts, AccountRecordBytes, 12),
                             FileBytes(month.carryForwards, CarryForwardRecordBytes, 12),
                             FileBytes(SlipLines(month, 6), SlipLineBytes, SIZE_MAX)));
    }
    seeds.push_back(JoinLedgerBundle(AccountRecordBytes({"仕入", "5", ""}),
                                     CarryForwardRecordBytes({"仕入", "1000", "0"}),
                                     FileBytes(OddLines(), SlipLineBytes, SIZE_MAX)));
    return seeds;
}

// An input of fuzz_print_engine: its fields joined by 0x00 bytes.
std::string PrintEngineInput(const std::vector<std::string>& fields) {
    std::string bytes;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) bytes += '\0';
        bytes += fields[i];
    }
    return bytes;
}

// The layout the ledger pages open (print/ledger_pages.cpp) on a page of the
// recording context's width.
std::vector<std::string> LedgerLayout() {
    return {"756;0;0",
            "20;20;20;20",
            "37;37",
            "4;9;31;5;11;11;11",
            "日付\t科目\t摘　　要\t \t借方\t貸方\t残高",
            "L;M;L;L;R;R;R",
            "ヒラギノ明朝 Pro W3",
            "10"};
}

// A posting as a table line of the ledger pages: date, counter-account,
// description, supplement, debit, credit, balance.
std::string PostingLine(const SlipLine& line) {
    const std::string date =
        line.date.size() > 5 ? line.date.substr(line.date.size() - 5) : line.date;
    return "A" + date + "\t" + line.creditAccount + "\t" + line.description + "\t" +
           line.supplement + "\t" + line.debitAmount.text() + "\t" + line.creditAmount.text() +
           "\t1,234,567";
}

// The calls a ledger page makes besides its table lines: heading, company
// name, footer and totals.
std::vector<std::string> PageFurniture() {
    return {"O L\t2014年05月末現在",
            "OL\t株式会社",
            "C現　金",
            "CAsagiri Workshop Co.,Ltd.",
            "A\t\t 　　　　　　当　月　合　計\t\t1,000\t8,800\t",
            "A\t\t　　　　　　　　累　　計\t\t-12,000\t0\t",
            "L3"};
}

Seeds PrintEngineSeeds() {
    Seeds seeds;
    for (const DemoMonthFiles& month : Demo().months) {
        std::vector<std::string> fields = LedgerLayout();
        for (const SlipLine& line : SlipLines(month, 8)) fields.push_back(PostingLine(line));
        const std::vector<std::string> furniture = PageFurniture();
        fields.insert(fields.end(), furniture.begin(), furniture.end());
        seeds.push_back(PrintEngineInput(fields));
    }
    // Enough lines to close the first page.
    std::vector<std::string> fullPage = LedgerLayout();
    for (const SlipLine& line : SlipLines(Demo().months.back(), 40)) {
        fullPage.push_back(PostingLine(line));
    }
    seeds.push_back(PrintEngineInput(fullPage));
    // Odd layouts and texts: a width that ends the geometry, codes with
    // spaces, numbers beyond any page, bytes that are not UTF-8.
    seeds.push_back(
        PrintEngineInput({"100;-7;1e300", "1e300;-1;nan;x", "1;0", "4;-3;4", "A\tB\tC", " R ;M;\tL",
                          "F", "-10", "A1\t2\t3\t4\t5", "W60\t諸口", "W0\t売\u3000掛\u3000金",
                          "R1,000", "R\xff\xe3\x81", "OM\t\x01\x7f", "L-5", "C\xe3"}));
    return seeds;
}

const std::map<std::string, std::function<Seeds()>> kSeedsByHarness = {
    {"account_list", AccountListSeeds},
    {"carry_forward", CarryForwardSeeds},
    {"slip", SlipSeeds},
    {"ledger_build", LedgerBuildSeeds},
    {"print_engine", PrintEngineSeeds},
    // The month check and the CSV rows read the same three files.
    {"month_check", LedgerBuildSeeds},
    {"csv_rows", LedgerBuildSeeds},
};

void WriteSeeds(const Seeds& seeds, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream(dir / ("seed-" + std::to_string(i)), std::ios::binary)
            .write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto harness = argc == 3 ? kSeedsByHarness.find(argv[1]) : kSeedsByHarness.end();
    if (harness == kSeedsByHarness.end()) {
        std::cerr << "usage: fuzz_seeds account_list|carry_forward|slip|ledger_build|print_engine|"
                     "month_check|csv_rows DIR\n";
        return 2;
    }
    WriteSeeds(harness->second(), argv[2]);
    return 0;
}

// The command line speaks Japanese, and English where the locale asks for it:
// the program run under each language says every kind of message in it, the
// errors of its options and books, what its modes did, and what its parts
// outside the window tell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "books_fixture.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

// 現金 and 売上 in May 2014; June's carry-forward of 現金 does not follow on.
void WriteBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000")});
    books.carryForwards("2014:06", {{"現金", "1", "0"}, {"売上", "0", "10000"}});
    fs::create_directories(books.yearFolder("2014:07") / "振伝2014:07");
}

struct Case {
    const char* name;
    // BOOKS stands for the books folder and RUN for the folder beside it.
    std::vector<std::string> arguments;
    int status;
    std::string japanese;  // stderr under C.UTF-8, without the closing line end
    std::string english;   // under en_US.UTF-8
};

std::string Placed(std::string text, const TempBooks& books) {
    const std::string run = (books.base().parent_path() / "run").string();
    for (const auto& [mark, path] : {std::pair{"BOOKS", books.base().string()}, {"RUN", run}}) {
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;) {
            text.replace(at, std::string(mark).size(), path);
        }
    }
    return text;
}

ProgramResult RunIn(const TempBooks& books, const Case& c, const char* locale) {
    ProgramSetup setup;
    setup.folder = books.base().parent_path() / "run";
    fs::create_directories(setup.folder);
    for (const std::string& argument : c.arguments) {
        setup.arguments.push_back(Placed(argument, books));
    }
    setup.environment = {{"LC_ALL", locale}, {"LC_MESSAGES", ""},     {"LANG", ""},
                         {"DISPLAY", ""},    {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
    return RunProgram(setup);
}

TEST(MessageLanguages, EveryKindOfMessageIsSaidInTheLocalesLanguage) {
    const Case cases[] = {
        {"an option the program does not know",
         {"--colour"},
         2,
         "mototyou: 知らないオプションです: --colour",
         "mototyou: unknown option: --colour"},
        {"what an option needs",
         {"--base", "BOOKS", "--month"},
         2,
         "mototyou: --month には月（YYYY-MM）を指定してください",
         "mototyou: --month needs a month YYYY-MM"},
        {"a malformed month",
         {"--base", "BOOKS", "--month", "2014-13", "--ledger", "現金"},
         2,
         "mototyou: 月の書き方が違います: 2014-13（YYYY-MM、月は 01〜12）",
         "mototyou: malformed month: 2014-13 (expected YYYY-MM, month 01 to 12)"},
        {"a search's range",
         {"--base", "BOOKS", "--search", "--from", "2014-05", "--to", "2014-05", "--amount",
          "9..1"},
         2,
         "mototyou: 金額の範囲の終わりが始めより前です: 9..1",
         "mototyou: amount range ends before it starts: 9..1"},
        {"a --base that names no folder",
         {"--base", "RUN/none", "--accounts"},
         2,
         "mototyou: --base のフォルダがありません: RUN/none",
         "mototyou: --base names no folder: RUN/none"},
        {"a folder without books",
         {"--base", "RUN", "--accounts"},
         2,
         "mototyou: 帳簿がありません: RUN",
         "mototyou: no books in RUN"},
        {"a name no button carries",
         {"--base", "BOOKS", "--month", "2014-05", "--ledger", "雑費"},
         2,
         "mototyou: 「雑費」という科目ボタンはありません",
         "mototyou: no account button is named \"雑費\""},
        {"a file that cannot be read",
         {"--base", "BOOKS", "--month", "2014-07", "--ledger", "現金"},
         2,
         "mototyou: BOOKS/振替伝票データ/2014/振伝2014:07 を読めません: フォルダです",
         "mototyou: cannot read BOOKS/振替伝票データ/2014/振伝2014:07: it is a folder"},
        {"a month of a period that does not follow on",
         {"--base", "BOOKS", "--from", "2014-05", "--to", "2014-06", "--ledger", "現金"},
         0,
         "mototyou: ⚠ 2014年06月: 現金 の繰越が前の月までの累計と違います。残高は 2014年05月 "
         "から続けて数えています",
         "mototyou: ⚠ 2014年06月: the carry-forward of 現金 differs from the 累計 of the months "
         "before it; the running figures go on from 2014年05月"},
        {"the CSV written",
         {"--base", "BOOKS", "--month", "2014-05", "--csv", "RUN/out.csv"},
         0,
         "mototyou: 元帳 2 件を RUN/out.csv に書き出しました",
         "mototyou: 2 ledgers written to RUN/out.csv"},
        {"no ledger to write",
         {"--base", "BOOKS", "--month", "2014-08", "--csv", "RUN/out.csv", "--print", "posted"},
         0,
         "mototyou: 2014-08 に書き出す元帳がないので、ファイルは書きませんでした",
         "mototyou: no ledger to write for 2014-08; no file written"},
        {"a file that cannot be written",
         {"--base", "BOOKS", "--month", "2014-05", "--csv", "RUN/none/out.csv"},
         2,
         "mototyou: 「RUN/none/out.csv」を書き出せませんでした。書き出す先のフォルダがありません。"
         "フォルダがあるか確かめるか、別の場所を選んでください。",
         "mototyou: could not write \"RUN/none/out.csv\": the folder to write into does not "
         "exist. Check that the folder exists, or choose another place."},
        {"the PDF written",
         {"--base", "BOOKS", "--month", "2014-05", "--pdf", "RUN/out.pdf", "--print", "現金"},
         0,
         "mototyou: 元帳 1 件（1 ページ）を RUN/out.pdf に書き出しました",
         "mototyou: 1 ledger on 1 page written to RUN/out.pdf"},
        {"no display for the window",
         {"--base", "BOOKS"},
         1,
         "mototyou: ウィンドウを開くディスプレイがありません。X サーバーの下で起動してください"
         "（例: xvfb-run -a mototyou --base DIR）",
         "mototyou: no display to open the window on; start it under an X server, for example: "
         "xvfb-run -a mototyou --base DIR"},
    };
    for (const Case& c : cases) {
        for (const auto& [locale, said] :
             {std::pair{"C.UTF-8", c.japanese}, std::pair{"en_US.UTF-8", c.english}}) {
            SCOPED_TRACE(std::string(c.name) + " under " + locale);
            TempBooks books;
            WriteBooks(books);
            const ProgramResult run = RunIn(books, c, locale);
            EXPECT_EQ(run.status, c.status);
            EXPECT_EQ(run.err, Placed(said, books) + "\n");
        }
    }
}

// --help is the same help in either language.
TEST(MessageLanguages, HelpIsInTheLocalesLanguage) {
    TempBooks books;
    const Case help{"--help", {"--help"}, 0, "使い方: mototyou", "usage: mototyou"};
    for (const auto& [locale, start] :
         {std::pair{"C.UTF-8", help.japanese}, std::pair{"en_US.UTF-8", help.english}}) {
        SCOPED_TRACE(locale);
        const ProgramResult run = RunIn(books, help, locale);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind(start, 0), 0u) << run.out;
    }
}

}  // namespace

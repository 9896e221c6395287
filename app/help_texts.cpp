/*
 * Builds the help texts of mototyou and mototyou-demo in English and Japanese, as plain data that
 * help_text.cpp prints as usage, --help output and manual-page text. Both languages of mototyou
 * take their calls from MototyouCalls, which differs only in the label of Qt's options. The
 * description, the options and the notes are written out separately in each language, so a change
 * to an option's meaning has to be made in both. The public functions build English only for
 * MessageLanguage::English and Japanese for every other value.
 */
#include "help_texts.h"

namespace {

// The calls of mototyou, the same in every language but for the name of
// Qt's own options.
std::vector<std::vector<std::string>> MototyouCalls(const std::string& qtOptions) {
    // Each inner vector is one call. --help prints its first piece after the program's name and
    // each later piece on a line of its own below it, while the manual page joins the pieces into
    // one run. For example, the --csv call prints its --month and --csv part on the first line and
    // the --print and --encoding part on the next. Calls are printed in this order.
    return {
        {"[--base DIR] " + qtOptions},
        {"[--base DIR] --accounts"},
        {"[--base DIR] --month YYYY-MM --ledger NAME"},
        {"[--base DIR] --month YYYY-MM --pdf FILE", "[--print posted|all|NAME|=NAME]"},
        {"[--base DIR] --month YYYY-MM --printer QUEUE", "[--print posted|all|NAME|=NAME]"},
        {"[--base DIR] --month YYYY-MM --csv FILE",
         "[--print posted|all|NAME|=NAME] [--encoding utf-8|cp932]"},
        {"[--base DIR] --from YYYY-MM --to YYYY-MM --ledger NAME"},
        {"[--base DIR] --from YYYY-MM --to YYYY-MM", "--pdf FILE|--printer QUEUE|--csv FILE",
         "[--print posted|all|NAME|=NAME]"},
        {"[--base DIR] --month YYYY-MM --check"},
        {"[--base DIR] --month YYYY-MM --trial-balance [--monthly]"},
        {"[--base DIR] --from YYYY-MM --to YYYY-MM --trial-balance [--monthly]"},
        {"[--base DIR] --month YYYY-MM --journal FILE"},
        {"[--base DIR] --from YYYY-MM --to YYYY-MM --journal FILE"},
        {"[--base DIR] --search --from YYYY-MM --to YYYY-MM [--date A..B]",
         "[--amount MIN..MAX] [--account NAME] [--text WORD]... [--department N]"},
        {"--help | --version"},
    };
}

// Each string in an option's lines is one printed line beside the option column of --help, so line
// lengths here set the width of the output.
HelpText MototyouEnglish() {
    HelpText help;
    help.language = MessageLanguage::English;
    help.program = "mototyou";
    help.summary = "view and print the general ledger of a small company's books";
    // The Qt options label is the only part of the calls that differs between the two languages.
    help.calls = MototyouCalls("[Qt options]");
    help.description = {"Without a mode the window opens on the books in the base folder."};
    // The options are printed in this order. "--from, --to" is a single entry that describes both
    // options at once.
    help.options = {
        {"--base DIR",
         {"the books' folder; without it the program's own folder when",
          "the books lie there, else the folder last opened in the window"}},
        {"--accounts", {"list the account buttons: column, row, name, class"}},
        {"--ledger NAME", {"print the month's ledger of NAME as its button shows it"}},
        {"--pdf FILE", {"print the month's ledgers into a PDF file"}},
        {"--printer QUEUE",
         {"print the month's ledgers on the system print queue QUEUE",
          "(lpstat -p lists them) with the saved page setup"}},
        {"--csv FILE", {"write the month's ledgers into a CSV file"}},
        {"--from, --to",
         {"the first and last month of a period inside one fiscal",
          "year (April to March): the ledgers run across its months"}},
        {"--print WHICH",
         {"posted (accounts with postings, the default), all, or NAME;",
          "=NAME: the account NAME, whatever it is (=all)"}},
        {"--encoding ENC", {"the CSV file's encoding: utf-8 (with BOM, the default) or cp932"}},
        {"--check", {"list what is inconsistent in the month's files; exit 1 if any"}},
        {"--trial-balance",
         {"print the trial balance of the month or the period: per",
          "account name, class, opening, debits, credits, closing",
          "(signed, TAB between), then the line 合計 with the totals"}},
        {"--monthly",
         {"with --trial-balance: per account name, class and each",
          "month's closing balance, over --from to --to, or with",
          "--month over the fiscal year up to that month"}},
        {"--journal FILE",
         {"write the month's or the period's books as a journal that",
          "ledger-cli and hledger read"}},
        {"--search",
         {"list the slip lines of the months --from to --to that meet",
          "every condition given; exit 1 if none does"}},
        {"--date A..B", {"dated from A to B (YYYY-MM-DD); either end may be left out"}},
        {"--amount MIN..MAX",
         {"debit or credit amount in whole yen; either end may be left",
          "out, and one amount alone finds that amount"}},
        {"--account NAME", {"debit or credit account NAME"}},
        {"--text WORD", {"WORD in 摘要 or 補助, width and case aside; may be repeated"}},
        {"--department N", {"department code N (1 to 4)"}},
    };
    // The limits named here, 128 MiB and 1000 findings, are plain text, so a change to either
    // limit has to be made here and in the Japanese notes by hand.
    help.notes = {
        "Bad arguments, an option given twice, a base folder that holds no books, a data",
        "file that is there but cannot be read or is larger than 128 MiB and an output",
        "that cannot be written print one line on stderr and exit 2. --check prints at",
        "most 1000 findings of a kind, then the kind, an empty field and \"N more\".",
    };
    return help;
}

// The Japanese entries keep the same options in the same order as the English ones, though some
// descriptions break into lines at different places.
HelpText MototyouJapanese() {
    HelpText help;
    help.language = MessageLanguage::Japanese;
    help.program = "mototyou";
    help.summary = "小さな会社の帳簿の総勘定元帳を表示し、印刷する";
    // Only the label inside the brackets differs from the English calls.
    help.calls = MototyouCalls("[Qt のオプション]");
    help.description = {"モードを指定しなければ、基準フォルダの帳簿でウィンドウを開きます。"};
    // For the manual page these lines are joined without a space where two Japanese characters
    // meet, and with one where either side is ASCII.
    help.options = {
        {"--base DIR",
         {"帳簿のフォルダ。指定しなければ、帳簿がそこにあればプログラムの",
          "フォルダ、なければウィンドウで最後に開いたフォルダ"}},
        {"--accounts", {"科目ボタンを 列、行、科目名、区分 で一覧する"}},
        {"--ledger NAME", {"その月の NAME の元帳を、ボタンで表示するとおりに書き出す"}},
        {"--pdf FILE", {"その月の元帳を PDF ファイルに印刷する"}},
        {"--printer QUEUE",
         {"その月の元帳を、保存した用紙設定で印刷キュー QUEUE に印刷する",
          "(キューの一覧は lpstat -p)"}},
        {"--csv FILE", {"その月の元帳を CSV ファイルに書き出す"}},
        {"--from, --to",
         {"一つの事業年度 (4月〜3月) の中の期間の最初と最後の月。元帳は",
          "その期間の月々を通して続く"}},
        {"--print WHICH",
         {"posted (仕訳のある科目、既定)、all (全科目) または NAME。",
          "=NAME は名前が何であれ科目 NAME (=all なら科目 all)"}},
        {"--encoding ENC", {"CSV ファイルの文字コード: utf-8 (BOM 付き、既定) か cp932"}},
        {"--check", {"その月のファイルの食い違いを一覧する。あれば終了コード 1"}},
        {"--trial-balance",
         {"その月か期間の残高試算表を書き出す。科目ごとに 科目名、区分、",
          "期首残高、借方、貸方、期末残高 (符号付き、TAB 区切り)、", "最後に 合計 の行"}},
        {"--monthly",
         {"--trial-balance とともに: 科目ごとに 科目名、区分 と",
          "各月の月末残高。--from から --to まで、--month なら", "事業年度の初めからその月まで"}},
        {"--journal FILE",
         {"その月か期間の帳簿を、ledger-cli と hledger が読める仕訳帳として", "書き出す"}},
        {"--search",
         {"--from から --to までの月の伝票行のうち、指定した条件をすべて",
          "満たすものを一覧する。一つもなければ終了コード 1"}},
        {"--date A..B", {"日付が A から B まで (YYYY-MM-DD)。どちらの端も省略できる"}},
        {"--amount MIN..MAX",
         {"借方か貸方の金額 (円単位)。どちらの端も省略でき、金額一つだけ", "ならその金額"}},
        {"--account NAME", {"借方か貸方の科目が NAME"}},
        {"--text WORD",
         {"摘要か補助に WORD を含む (全角半角、大文字小文字は問わない)。", "何度でも指定できる"}},
        {"--department N", {"部門コードが N (1〜4)"}},
    };
    // These notes state the same exit status and limits as the English notes and must change
    // together with them.
    help.notes = {
        "引数の誤り、二度指定したオプション、帳簿のない基準フォルダ、あるのに読めない",
        "データファイルや 128 MiB を超えるデータファイル、書き込めない出力は、標準エラー",
        "に一行を書いて終了コード 2 で終わります。--check は一つの種類の所見を 1000 件",
        "まで書き、残りは種類、空の欄、\"N more\" の一行にまとめます。",
    };
    return help;
}

// The demo's calls are written inline, not through MototyouCalls, and are the same in both
// languages.
HelpText DemoEnglish() {
    HelpText help;
    help.language = MessageLanguage::English;
    help.program = "mototyou-demo";
    help.summary = "write made-up books of a small company for mototyou";
    // There are two calls, each a single piece, so each prints on one line after the label.
    help.calls = {{"DIR [--month YYYY-MM] [--seed N]"}, {"--help"}};
    help.description = {
        "Writes a small company's made-up books for the twelve months up to the month",
        "into the folder DIR, which mototyou then opens: mototyou --base DIR.",
    };
    help.options = {
        {"--month YYYY-MM", {"the last month written; this month when left out"}},
        {"--seed N",
         {"the seed of the made-up figures (0 to 4294967295); the same",
          "seed writes the same books"}},
    };
    // Unlike mototyou, the demo's notes cover only bad arguments.
    help.notes = {"Bad arguments are told on stderr, with the usage, and exit 2."};
    return help;
}

HelpText DemoJapanese() {
    HelpText help;
    help.language = MessageLanguage::Japanese;
    help.program = "mototyou-demo";
    help.summary = "mototyou のために小さな会社の架空の帳簿を書き出す";
    // The calls match the English ones piece for piece; only the label before them changes with
    // the language.
    help.calls = {{"DIR [--month YYYY-MM] [--seed N]"}, {"--help"}};
    help.description = {
        "小さな会社の架空の帳簿を、指定の月までの 12 か月分、フォルダ DIR に",
        "書き出します。mototyou はそのフォルダを開きます: mototyou --base DIR",
    };
    help.options = {
        {"--month YYYY-MM", {"書き出す最後の月。省略すれば今月"}},
        {"--seed N", {"架空の数字の種 (0〜4294967295)。同じ種からは同じ帳簿が", "できる"}},
    };
    help.notes = {"引数の誤りは、使い方とともに標準エラーに書いて終了コード 2 で終わります。"};
    return help;
}

}  // namespace

// Any language other than English gets the Japanese text.
HelpText MototyouHelp(MessageLanguage language) {
    return language == MessageLanguage::English ? MototyouEnglish() : MototyouJapanese();
}

// This follows the same rule: English only for MessageLanguage::English, Japanese otherwise.
HelpText DemoHelp(MessageLanguage language) {
    return language == MessageLanguage::English ? DemoEnglish() : DemoJapanese();
}

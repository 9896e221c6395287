// The program run as an attacker or a careless user would run it: FIFOs and
// unreadable files where the data should be, absurd sizes, an output that
// cannot be written, a display that is not there, paths that are not UTF-8
// and options given twice. Nothing hangs, memory stays bounded, and no
// failure is reported as success.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "hostile_run_books.h"
#include "other_user_run.h"
#include "write_failure.h"

namespace {

namespace fs = std::filesystem;

struct DataPath {
    const char* name;
    fs::path (*path)(const TempBooks&);
    std::vector<std::string> arguments;  // a mode that reads the file
};

const DataPath kDataPaths[] = {
    {"account list", AccountList, {"--accounts"}},
    {"slip file", SlipFile, {"--month", "2014-05", "--ledger", "現金"}},
    {"carry-forward file", CarryForwardFile, {"--month", "2014-05", "--ledger", "現金"}},
};

TEST(HostileRuns, ADataFileThatCannotBeReadIsOneLineAndExit2) {
    struct Kind {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    const Kind kinds[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }, "FIFO です"},
        {"a device",
         [](const fs::path& p) { ASSERT_EQ(mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0); },
         "装置ファイルです"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "フォルダです"},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink("gone", p); },
         "リンクの先がありません"},
        {"a file beyond 128 MiB",
         [](const fs::path& p) {
             WriteText(p, "");
             fs::resize_file(p, (std::uintmax_t{128} << 20) + 1);
         },
         "128 MiB より大きなファイルです"},
    };
    for (const DataPath& data : kDataPaths) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(data.name) + " is " + kind.name);
            TempBooks books;
            WriteSmallBooks(books);
            fs::remove(data.path(books));
            kind.make(data.path(books));
            const std::string line = data.path(books).string() + " を読めません: " + kind.reason;
            ProgramSetup setup;
            setup.timeLimit = std::chrono::seconds(30);
            const ProgramResult run = RunOn(books, data.arguments, setup);
            EXPECT_FALSE(run.hung);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "mototyou: " + line + "\n");
            EXPECT_EQ(run.out, "");
            const ProgramResult check = RunOn(books, {"--month", "2014-05", "--check"}, setup);
            EXPECT_FALSE(check.hung);
            EXPECT_EQ(check.status, 2);
            EXPECT_NE(check.out.find("unreadable-file\t" + data.path(books).filename().string() +
                                     "\t" + kind.reason + "\n"),
                      std::string::npos)
                << check.out;
        }
    }
}

// A month of a period whose slip file cannot be read stops every period
// mode before it writes anything, with that file's one line.
TEST(HostileRuns, AnUnreadableMonthOfThePeriodIsOneLineAndExit2) {
    struct Mode {
        const char* name;
        std::vector<std::string> arguments;
        const char* output;  // the file the mode would write, if any
    };
    const Mode modes[] = {
        {"--ledger", {"--ledger", "現金"}, nullptr},
        {"--pdf", {"--pdf", "year.pdf", "--print", "all"}, "year.pdf"},
        {"--csv", {"--csv", "year.csv", "--print", "all"}, "year.csv"},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        TempBooks books;
        WriteSmallBooks(books);
        fs::remove(SlipFile(books));
        fs::create_directory(SlipFile(books));
        std::vector<std::string> arguments = {"--from", "2014-04", "--to", "2014-06"};
        for (const std::string& argument : mode.arguments) {
            arguments.push_back(mode.output != nullptr && argument == mode.output
                                    ? (RunFolder(books) / argument).string()
                                    : argument);
        }
        const ProgramResult run = RunOn(books, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "mototyou: " + SlipFile(books).string() + " を読めません: フォルダです\n");
        EXPECT_EQ(run.out, "");
        if (mode.output != nullptr) {
            EXPECT_FALSE(fs::exists(RunFolder(books) / mode.output));
        }
    }
}

// An account list that cannot be read is no list without accounts: every
// mode that writes ledgers stops with its one line, for a period as for a
// month, and writes nothing.
TEST(HostileRuns, AnUnreadableAccountListStopsTheMonthAndThePeriodModes) {
    struct Mode {
        const char* name;
        std::vector<std::string> arguments;
        const char* output;
    };
    const Mode modes[] = {
        {"--pdf of a month", {"--month", "2014-05", "--pdf", "out.pdf"}, "out.pdf"},
        {"--csv of a month", {"--month", "2014-05", "--csv", "out.csv"}, "out.csv"},
        {"--pdf of a period",
         {"--from", "2014-04", "--to", "2014-06", "--pdf", "out.pdf"},
         "out.pdf"},
        {"--csv of a period",
         {"--from", "2014-04", "--to", "2014-06", "--csv", "out.csv"},
         "out.csv"},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        TempBooks books;
        WriteSmallBooks(books);
        fs::remove(AccountList(books));
        fs::create_directory(AccountList(books));
        std::vector<std::string> arguments;
        for (const std::string& argument : mode.arguments) {
            arguments.push_back(argument == mode.output ? (RunFolder(books) / argument).string()
                                                        : argument);
        }
        const ProgramResult run = RunOn(books, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "mototyou: " + AccountList(books).string() + " を読めません: フォルダです\n");
        EXPECT_FALSE(fs::exists(RunFolder(books) / mode.output));
    }
}

// A base folder so deep that the account list's path passes the system's
// limit of 4,096 bytes: the list cannot be named, which is told, not taken
// for an empty list.
TEST(HostileRuns, AnAccountListBeyondThePathLimitIsNamed) {
    TempBooks books;
    fs::path base = books.base();
    while (base.string().size() < 4085 - 201) base /= std::string(200, 'd');
    base /= std::string(4085 - base.string().size() - 1, 'e');
    fs::create_directories(base / "設定");
    const fs::path list = base / "設定" / "勘定科目";
    ProgramSetup setup;
    setup.arguments = {"--base", base.string(), "--accounts"};
    setup.folder = RunFolder(books);
    const ProgramResult run = RunProgram(setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mototyou: " + list.string() + " を読めません: File name too long\n");
    EXPECT_EQ(run.out, "");
}

TEST(HostileRuns, PermissionDeniedIsToldToAnUnprivilegedUser) {
    const OtherUserRun nobody;
    if (!nobody.unavailable().empty()) GTEST_SKIP() << nobody.unavailable();
    for (const DataPath& data : kDataPaths) {
        SCOPED_TRACE(data.name);
        TempBooks books(nobody.folder());
        WriteSmallBooks(books);
        // Everything may be read by anyone but the one file.
        OpenToEveryone(books);
        fs::permissions(data.path(books), fs::perms::none);
        const ProgramResult run = RunOn(books, data.arguments, nobody.Setup());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "mototyou: " + data.path(books).string() + " を読めません: Permission denied\n");
    }
}

// While it lives, `file` is a FIFO and a copy of its regular self in turn,
// each renamed into place as fast as a thread can.
class FifoSwapper {
  public:
    explicit FifoSwapper(const fs::path& file) : file_(file) {
        fs::copy_file(file_, file_.string() + ".file");
        thread_ = std::thread([this] { Swap(); });
    }
    ~FifoSwapper() {
        stop_ = true;
        thread_.join();
    }
    FifoSwapper(const FifoSwapper&) = delete;
    FifoSwapper& operator=(const FifoSwapper&) = delete;

  private:
    void Swap() {
        const std::string fifo = file_.string() + ".fifo";
        const std::string copy = file_.string() + ".copy";
        for (bool toFifo = true; !stop_; toFifo = !toFifo) {
            if (toFifo) {
                mkfifo(fifo.c_str(), 0666);
                rename(fifo.c_str(), file_.c_str());
            } else {
                fs::copy_file(file_.string() + ".file", copy, fs::copy_options::overwrite_existing);
                rename(copy.c_str(), file_.c_str());
            }
        }
    }

    fs::path file_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// Each run ends, whichever the file was when it was opened: the data files
// are told unreadable or read, the page setup is the default page or read.
TEST(HostileRuns, AFifoSwappedInAndOutOfADataPathNeverHangs) {
    struct Case {
        const char* name;
        fs::path (*path)(const TempBooks&);
        std::vector<std::string> arguments;
        int runs;
    };
    std::vector<Case> cases;
    for (const DataPath& data : kDataPaths)
        cases.push_back({data.name, data.path, data.arguments, 30});
    // The PDF's path is put in the run's folder below.
    cases.push_back({"page setup", PageSetupFile, {"--month", "2014-05", "--pdf"}, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteSmallBooks(books);
        WriteText(PageSetupFile(books), "paper=A4");
        std::vector<std::string> arguments = c.arguments;
        if (arguments.back() == "--pdf") arguments.push_back((RunFolder(books) / "a.pdf").string());
        const FifoSwapper swapper(c.path(books));
        for (int i = 0; i < c.runs; ++i) {
            ProgramSetup setup;
            setup.timeLimit = std::chrono::seconds(60);
            const ProgramResult run = RunOn(books, arguments, setup);
            EXPECT_FALSE(run.hung) << "run " << i;
            EXPECT_TRUE(run.exited);
            EXPECT_TRUE(run.status == 0 || run.status == 2) << run.status << run.err;
        }
    }
}

TEST(HostileRuns, APageSetupThatIsAFifoIsTheDefaultPage) {
    TempBooks books;
    WriteSmallBooks(books);
    fs::create_directories(PageSetupFile(books).parent_path());
    ASSERT_EQ(mkfifo(PageSetupFile(books).c_str(), 0666), 0);
    ProgramSetup setup;
    setup.timeLimit = std::chrono::seconds(30);
    const fs::path pdf = RunFolder(books) / "a.pdf";
    const ProgramResult run = RunOn(books, {"--month", "2014-05", "--pdf", pdf.string()}, setup);
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWhole(pdf).substr(0, 4), "%PDF");
}

// --- Bounded memory ---------------------------------------------------------

constexpr rlim_t kMemoryCap = rlim_t{512} << 20;
// AddressSanitizer reserves terabytes of address space for its shadow: under
// it the cap is checked on the memory the run really used.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCapWorks = false;
#else
constexpr bool kAddressSpaceCapWorks = true;
#endif

ProgramSetup MemoryCappedSetup() {
    ProgramSetup setup;
    setup.addressSpace = kAddressSpaceCapWorks ? kMemoryCap : 0;
    if (!kAddressSpaceCapWorks) {
        // The sanitizer keeps freed memory aside (256 MB by default) to
        // catch late uses; that is its memory, not the program's.
        const char* options = std::getenv("ASAN_OPTIONS");
        setup.environment = {
            {"ASAN_OPTIONS", std::string(options ? options : "") + ":quarantine_size_mb=16"}};
    }
    setup.out = StandardOutput::Drained;
    // Only a guard against a hang: an unoptimised sanitizer build is slow.
    setup.timeLimit = std::chrono::seconds(900);
    return setup;
}

// A slip file beyond the largest a data file may be is named, not read.
TEST(HostileRuns, ASparseSlipFileOf256MiBStaysUnderAMemoryCap) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool outputsFinding;  // the file is a finding on stdout, not a line on stderr
    };
    const Case cases[] = {
        {"--check", {"--month", "2014-05", "--check"}, true},
        {"--ledger", {"--month", "2014-05", "--ledger", "現金"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteSmallBooks(books);
        fs::resize_file(SlipFile(books), std::uintmax_t{256} << 20);
        const ProgramResult run = RunOn(books, c.arguments, MemoryCappedSetup());
        EXPECT_TRUE(run.exited) << "ended by signal " << run.status;
        EXPECT_EQ(run.status, 2) << run.err;
        const std::string line =
            SlipFile(books).string() + " を読めません: 128 MiB より大きなファイルです";
        EXPECT_EQ(run.err, c.outputsFinding ? "" : "mototyou: " + line + "\n");
        EXPECT_EQ(run.drainedBytes > 0, c.outputsFinding);
        // The file is not read at all.
        EXPECT_LT(run.maxResidentKiB, 64L * 1024);
    }
}

// A period ledger or a search over months of large files reads one month at
// a time, each let go before the next: it needs the memory of one month.
TEST(HostileRuns, APeriodOrASearchOverLargeMonthsHoldsOneMonthAtATime) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"--ledger", {"--from", "2014-04", "--to", "2014-06", "--ledger", "現金"}},
        {"--search", {"--search", "--from", "2014-04", "--to", "2014-06", "--text", "売上"}},
    };
    constexpr std::uintmax_t kMonthBytes = std::uintmax_t{96} << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteSmallBooks(books);
        for (const char* month : {"2014:04", "2014:05", "2014:06"}) {
            const fs::path file = books.yearFolder(month) / (std::string("振伝") + month);
            if (!fs::exists(file)) WriteText(file, "");
            fs::resize_file(file, kMonthBytes);
        }
        const ProgramResult run = RunOn(books, c.arguments, MemoryCappedSetup());
        EXPECT_TRUE(run.exited) << "ended by signal " << run.status;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_GT(run.drainedBytes, 0);
        // Three months held together would take three times a month's bytes.
        EXPECT_LT(run.maxResidentKiB, static_cast<long>(2 * kMonthBytes / 1024));
    }
}

TEST(HostileRuns, APageSetupOf1GBIsNotReadAndTheDefaultPageIsUsed) {
    TempBooks books;
    WriteSmallBooks(books);
    WriteText(PageSetupFile(books), "paper=A5");
    fs::resize_file(PageSetupFile(books), std::uintmax_t{1} << 30);
    const fs::path pdf = RunFolder(books) / "a.pdf";
    const ProgramResult run = RunOn(books, {"--month", "2014-05", "--pdf", pdf.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWhole(pdf).substr(0, 4), "%PDF");
    // The program's whole footprint is well under the file's size.
    EXPECT_LT(run.maxResidentKiB, 400L * 1024);
}

// --- Failures of output are failures ---------------------------------------

TEST(HostileRuns, AnOutputThatCannotBeWrittenIsExit2) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"--accounts", {"--accounts"}},
        {"--ledger", {"--month", "2014-05", "--ledger", "現金"}},
        {"--check", {"--month", "2014-06", "--check"}},
        {"--version", {"--version"}},
        {"--help", {"--help"}},
    };
    struct Output {
        const char* name;
        StandardOutput out;
        std::string reason;
    };
    const Output outputs[] = {{"a full disk", StandardOutput::DiskFull, "disk full"},
                              {"a closed stdout", StandardOutput::Closed, "Bad file descriptor"}};
    for (const Case& c : cases) {
        for (const Output& output : outputs) {
            SCOPED_TRACE(std::string(c.name) + " into " + output.name);
            TempBooks books;
            WriteSmallBooks(books);
            // June's carry-forward differs from May's totals: --check finds something.
            books.carryForwards("2014:06", {{"現金", "1", "0"}});
            ProgramSetup setup;
            setup.out = output.out;
            const ProgramResult run = RunOn(books, c.arguments, setup);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "mototyou: 出力を書き出せません: " + output.reason + "\n");
        }
    }
}

// --- Missing fonts -----------------------------------------------------------

TEST(HostileRuns, WithoutAJapaneseFontNoPdfIsWritten) {
    struct Case {
        const char* name;
        std::string fontFolders;  // <dir> elements of the font configuration
    };
    const Case cases[] = {
        {"no fonts at all", ""},
        {"a Latin face alone", "<dir>/usr/share/fonts/truetype/dejavu</dir>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteSmallBooks(books);
        const fs::path config = RunFolder(books) / "fonts.conf";
        WriteText(config, "<?xml version=\"1.0\"?>\n<fontconfig>" + c.fontFolders + "<cachedir>" +
                              (RunFolder(books) / "cache").string() + "</cachedir></fontconfig>\n");
        ProgramSetup setup;
        setup.environment = {{"FONTCONFIG_FILE", config.string()}};
        const fs::path pdf = RunFolder(books) / "a.pdf";
        const ProgramResult run =
            RunOn(books, {"--month", "2014-05", "--pdf", pdf.string()}, setup);
        EXPECT_EQ(run.status, 2);
        const WriteFailure noFont{WriteFailure::Cause::NoJapaneseFont,
                                  0,
                                  "fonts-ipafont-mincho fonts-ipafont-gothic",
                                  {}};
        EXPECT_EQ(run.err, "mototyou: " + WriteFailureMessage(pdf.string(), noFont) + "\n");
        EXPECT_FALSE(fs::exists(pdf));
    }
}

// --- Qt's platform ------------------------------------------------------------

TEST(HostileRuns, AMissingDisplayOrPlatformIsOneLineAndExit1) {
    if (fs::exists("/tmp/.X11-unix/X85")) GTEST_SKIP() << "an X server runs on :85";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::pair<std::string, std::string>> environment;
        std::string err;
    };
    const Case cases[] = {
        {"a display with no server",
         {},
         {{"DISPLAY", ":85"}},
         "mototyou: ディスプレイ :85 を開けません\n"},
        {"a display with no server beside a Wayland display",
         {},
         {{"DISPLAY", ":85"}, {"WAYLAND_DISPLAY", "wayland-85"}},
         "mototyou: ディスプレイ :85 も Wayland のディスプレイ wayland-85 も開けません\n"},
        {"a Wayland display alone",
         {},
         {{"WAYLAND_DISPLAY", "wayland-85"}},
         "mototyou: ディスプレイ (none) も Wayland のディスプレイ wayland-85 も開けません\n"},
        {"an unknown platform",
         {"-platform", "nosuch"},
         {},
         "mototyou: そのようなプラットフォームはありません: nosuch\n"},
        {"an unknown platform from the environment",
         {},
         {{"QT_QPA_PLATFORM", "nosuch"}},
         "mototyou: そのようなプラットフォームはありません: nosuch\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteSmallBooks(books);
        ProgramSetup setup;
        // After the defaults Run sets, so these win.
        setup.environment = c.environment;
        const ProgramResult run = RunOn(books, c.arguments, setup);
        EXPECT_TRUE(run.exited) << "ended by signal " << run.status;
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
    }
}

// --- Paths as bytes -----------------------------------------------------------

TEST(HostileRuns, AFolderWhoseNameIsNotUtf8TakesTheOutputs) {
    const char* modes[] = {"--pdf", "--csv"};
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        TempBooks books;
        WriteSmallBooks(books);
        const fs::path folder = RunFolder(books) / "\x8A\x92\x8C\x76 \xFF";
        fs::create_directory(folder);
        const fs::path target = folder / "\x8C\xB3\x92\xA0.out";
        const ProgramResult run = RunOn(books, {"--month", "2014-05", mode, target.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadWhole(target).substr(0, Beginning(mode).size()), Beginning(mode));
    }
}

// Arguments the program names back in a message reach the terminal as
// characters: bytes that make none are shown as U+FFFD, as control
// characters are.
TEST(HostileRuns, ArgumentBytesThatAreNotUtf8AreShownAsReplacementCharacters) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {"an account",
         {"--month", "2014-05", "--ledger", "\x8C\xBB\xFF"},
         "mototyou: 「\uFFFD\uFFFD\uFFFD」という科目ボタンはありません\n"},
        {"a month",
         {"--month", "2014-\xFF", "--ledger", "現金"},
         "mototyou: 月の書き方が違います: 2014-\uFFFD（YYYY-MM、月は 01〜12）\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteSmallBooks(books);
        const ProgramResult run = RunOn(books, c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

// --- Options given twice ------------------------------------------------------

TEST(HostileRuns, AnOptionGivenTwiceIsExit2) {
    TempBooks books;
    WriteSmallBooks(books);
    const ProgramResult run =
        RunOn(books, {"--month", "2014-05", "--ledger", "現金", "--month", "2014-06"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mototyou: --month が二度指定されています\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace

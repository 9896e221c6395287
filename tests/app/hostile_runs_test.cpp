// The program run as an attacker or a careless user would run it: outputs
// over things that are not files, signals in the middle of a write, FIFOs and
// unreadable files where the data should be, absurd sizes, an output that
// cannot be written, a display that is not there, paths that are not UTF-8
// and options given twice. Nothing is replaced that is not the program's,
// nothing hangs, and no failure is reported as success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "books_fixture.h"
#include "other_user_run.h"
#include "program_run.h"
#include "write_failure.h"

namespace {

namespace fs = std::filesystem;

const std::string kMonth = "2014:05";

void WriteSmallBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips(kMonth, {Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000")});
    books.carryForwards(kMonth, {{"現金", "5000", "0"}});
}

fs::path AccountList(const TempBooks& books) { return books.base() / "設定" / "勘定科目"; }
fs::path SlipFile(const TempBooks& books) { return books.yearFolder(kMonth) / ("振伝" + kMonth); }
fs::path CarryForwardFile(const TempBooks& books) {
    return books.yearFolder(kMonth) / ("繰越" + kMonth);
}
fs::path PageSetupFile(const TempBooks& books) {
    return books.base() / "設定" / "元帳プリンター設定";
}

// The folder beside the base folder that the runs write their outputs and
// their stdout and stderr into.
fs::path RunFolder(const TempBooks& books) {
    const fs::path folder = books.base().parent_path() / "run";
    fs::create_directories(folder);
    return folder;
}

ProgramResult RunOn(const TempBooks& books, std::vector<std::string> arguments,
                    ProgramSetup setup = {}) {
    arguments.insert(arguments.begin(), {"--base", books.base().string()});
    setup.arguments = arguments;
    setup.folder = RunFolder(books);
    // No display unless the setup names one: its variables come after these.
    setup.environment.insert(setup.environment.begin(),
                             {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    return RunProgram(setup);
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// How each output begins: a PDF's mark, the CSV's byte-order mark, or the
// journal's first date.
std::string Beginning(const std::string& mode) {
    if (mode == "--journal") return "2014-05-01 ";
    return mode == "--pdf" ? "%PDF" : "\xEF\xBB\xBF";
}

// A Unix socket bound at `path`; it stays while the test runs.
void MakeSocket(const fs::path& path) {
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

// What stands at a path, told without following a link.
struct Standing {
    mode_t type = 0;
    dev_t device = 0;
    bool operator==(const Standing&) const = default;
};

Standing StandingAt(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return {};
    return {static_cast<mode_t>(status.st_mode & S_IFMT), status.st_rdev};
}

// The books and their folder may be read by anyone, and the run folder
// written; they lie in an OtherUserRun's folder, which anyone can enter.
void OpenToEveryone(const TempBooks& books) {
    fs::permissions(books.base().parent_path(), fs::perms(0755));
    fs::permissions(books.base(), fs::perms(0755));
    for (const auto& entry : fs::recursive_directory_iterator(books.base())) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0777) : fs::perms(0644));
    }
    fs::permissions(RunFolder(books), fs::perms(0777));
}

// A file system of 64 KiB mounted at a folder while it lives.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder_);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    // Writes a file until no byte more fits.
    void Fill() const {
        const int file = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        while (write(file, "x", 1) > 0) {
        }
        close(file);
    }

  private:
    fs::path folder_;
    bool mounted_ = false;
};

// --- Outputs never replace what is not theirs -------------------------------

TEST(HostileRuns, OutputsOverWhatIsNotAFileChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        WriteFailure failure;
    };
    using Cause = WriteFailure::Cause;
    const Case cases[] = {
        {"a device node",
         [](const fs::path& p) { ASSERT_EQ(mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); },
         {Cause::Device, 0, {}, {}}},
        {"a FIFO",
         [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); },
         {Cause::Fifo, 0, {}, {}}},
        {"a folder",
         [](const fs::path& p) { fs::create_directory(p); },
         {Cause::Folder, 0, {}, {}}},
        {"a socket", [](const fs::path& p) { MakeSocket(p); }, {Cause::Socket, 0, {}, {}}},
        {"a link to a FIFO",
         [](const fs::path& p) {
             ASSERT_EQ(mkfifo((p.string() + ".fifo").c_str(), 0666), 0);
             fs::create_symlink(p.filename().string() + ".fifo", p);
         },
         {Cause::Fifo, 0, {}, {}}},
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         SystemFailure(ELOOP)},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"--pdf", "--csv", "--journal"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            TempBooks books;
            WriteSmallBooks(books);
            const fs::path target = RunFolder(books) / "out";
            c.make(target);
            const Standing before = StandingAt(target);
            const ProgramResult run = RunOn(books, {"--month", "2014-05", mode, target.string()});
            EXPECT_TRUE(run.exited);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err,
                      "mototyou: " + WriteFailureMessage(target.string(), c.failure) + "\n");
            EXPECT_EQ(StandingAt(target), before);
            for (const auto& entry : fs::directory_iterator(RunFolder(books))) {
                EXPECT_NE(entry.path().filename().string().rfind(".out", 0), 0u)
                    << "left behind: " << entry.path();
            }
        }
    }
}

TEST(HostileRuns, AnOutputOnAFullDiskIsToldAsDiskFull) {
    for (const char* mode : {"--pdf", "--csv"}) {
        SCOPED_TRACE(mode);
        TempBooks books;
        WriteSmallBooks(books);
        const fs::path disk = RunFolder(books) / "disk";
        const SmallFileSystem small(disk);
        if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
        small.Fill();
        const fs::path target = disk / "out";
        const ProgramResult run = RunOn(books, {"--month", "2014-05", mode, target.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "mototyou: " +
                               WriteFailureMessage(target.string(), SystemFailure(ENOSPC)) + "\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(disk), {}), 1) << "the filler only";
    }
}

TEST(HostileRuns, AnOutputInAFolderTheUserCannotWriteIsToldAsPermissionDenied) {
    const OtherUserRun nobody;
    if (!nobody.unavailable().empty()) GTEST_SKIP() << nobody.unavailable();
    for (const char* mode : {"--pdf", "--csv"}) {
        SCOPED_TRACE(mode);
        TempBooks books(nobody.folder());
        WriteSmallBooks(books);
        OpenToEveryone(books);
        const fs::path locked = RunFolder(books) / "locked";
        fs::create_directory(locked);
        fs::permissions(locked, fs::perms(0755));
        const fs::path target = locked / "out";
        const ProgramResult run =
            RunOn(books, {"--month", "2014-05", mode, target.string()}, nobody.Setup());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "mototyou: " +
                               WriteFailureMessage(target.string(), SystemFailure(EACCES)) + "\n");
        EXPECT_TRUE(fs::is_empty(locked));
    }
}

TEST(HostileRuns, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
    struct Case {
        const char* name;
        bool targetExists;
    };
    const Case cases[] = {{"a link to a file", true}, {"a link to nothing yet", false}};
    for (const Case& c : cases) {
        for (const char* mode : {"--pdf", "--csv", "--journal"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            TempBooks books;
            WriteSmallBooks(books);
            const fs::path folder = RunFolder(books);
            const fs::path file = folder / "real";
            if (c.targetExists) {
                WriteText(file, "earlier");
                fs::permissions(file, fs::perms(0640));
            }
            fs::create_symlink("real", folder / "link");
            const mode_t mask = umask(022);
            const ProgramResult run =
                RunOn(books, {"--month", "2014-05", mode, (folder / "link").string()});
            umask(mask);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(fs::is_symlink(folder / "link"));
            EXPECT_EQ(fs::read_symlink(folder / "link"), "real");
            const std::string written = ReadWhole(file);
            EXPECT_EQ(written.substr(0, Beginning(mode).size()), Beginning(mode));
            struct stat status {};
            ASSERT_EQ(stat(file.c_str(), &status), 0);
            // A replaced file keeps its mode; a new one gets 0666 less the umask.
            EXPECT_EQ(status.st_mode & 0777, c.targetExists ? 0640u : 0644u);
        }
    }
}

// Whatever path names a file of the books (a link, "..", a second name), an
// output never takes its place: the run says which file of the books it is.
TEST(HostileRuns, AnOutputOverAFileOfTheBooksIsRefused) {
    struct Case {
        const char* name;
        // The output's path; `run` is the run folder beside the books.
        std::function<fs::path(const TempBooks& books, const fs::path& run)> path;
        fs::path (*file)(const TempBooks&);  // the file of the books it names
        std::string booksFile;               // as the message names it
    };
    const Case cases[] = {
        {"the month's slip file", [](const TempBooks& b, const fs::path&) { return SlipFile(b); },
         SlipFile, "振替伝票データ/2014/振伝2014:05"},
        {"a link to the carry-forward file",
         [](const TempBooks& b, const fs::path& run) {
             fs::create_symlink(CarryForwardFile(b), run / "link");
             return run / "link";
         },
         CarryForwardFile, "振替伝票データ/2014/繰越2014:05"},
        {"the account list through ..",
         [](const TempBooks& b, const fs::path&) {
             return b.base() / "振替伝票データ" / ".." / "設定" / "勘定科目";
         },
         AccountList, "設定/勘定科目"},
        {"a second name of the page setup",
         [](const TempBooks& b, const fs::path& run) {
             fs::create_hard_link(PageSetupFile(b), run / "hard");
             return run / "hard";
         },
         PageSetupFile, "設定/元帳プリンター設定"},
        {"another month's slip file",
         [](const TempBooks& b, const fs::path&) {
             return b.yearFolder("2014:04") / "振伝2014:04";
         },
         [](const TempBooks& b) { return b.yearFolder("2014:04") / "振伝2014:04"; },
         "振替伝票データ/2014/振伝2014:04"},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"--pdf", "--csv", "--journal"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            TempBooks books;
            WriteSmallBooks(books);
            books.slips("2014:04", {Line("2014/04/01", "1", "現金", "入金", "売上", "1")});
            WriteText(PageSetupFile(books), "paper=A4");
            const std::string before = ReadWhole(c.file(books));
            const fs::path target = c.path(books, RunFolder(books));
            const ProgramResult run = RunOn(books, {"--month", "2014-05", mode, target.string()});
            EXPECT_EQ(run.status, 2);
            // The command line names the file as its absolute path, ".." resolved.
            EXPECT_EQ(run.err, "mototyou: " +
                                   WriteFailureMessage(
                                       target.lexically_normal().string(),
                                       {WriteFailure::Cause::BooksFile, 0, c.booksFile, {}}) +
                                   "\n");
            EXPECT_EQ(ReadWhole(c.file(books)), before);
        }
    }
}

// A link to nothing yet in the books' place: following it would create the
// page setup the next start reads.
TEST(HostileRuns, ALinkToAFileOfTheBooksNotYetThereIsRefused) {
    TempBooks books;
    WriteSmallBooks(books);
    const fs::path link = RunFolder(books) / "link";
    fs::create_symlink(PageSetupFile(books), link);
    const ProgramResult run = RunOn(books, {"--month", "2014-05", "--csv", link.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mototyou: " +
                           WriteFailureMessage(
                               link.string(),
                               {WriteFailure::Cause::BooksFile, 0, "設定/元帳プリンター設定", {}}) +
                           "\n");
    EXPECT_FALSE(fs::exists(PageSetupFile(books)));
}

// A file the user may not write is not replaced, as the shell would not
// overwrite it: their own file made read-only, or another's file a link in
// a folder anyone may write leads to.
TEST(HostileRuns, AFileTheUserMayNotWriteIsNotReplaced) {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "needs root and a user nobody";
    struct Case {
        const char* name;
        // Makes the file (in `run`) and gives the path the output names.
        std::function<fs::path(const fs::path& run, uid_t user)> make;
    };
    const Case cases[] = {
        {"the user's own file, mode 0444",
         [](const fs::path& run, uid_t user) {
             WriteText(run / "file", "earlier");
             EXPECT_EQ(chown((run / "file").c_str(), user, static_cast<gid_t>(-1)), 0);
             fs::permissions(run / "file", fs::perms(0444));
             return run / "file";
         }},
        {"a link to a file of root's",
         [](const fs::path& run, uid_t user) {
             WriteText(run / "file", "earlier");
             fs::permissions(run / "file", fs::perms(0644));
             fs::create_symlink("file", run / "link");
             EXPECT_EQ(lchown((run / "link").c_str(), user, static_cast<gid_t>(-1)), 0);
             return run / "link";
         }},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"--pdf", "--csv", "--journal"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            TempBooks books;
            WriteSmallBooks(books);
            OpenToEveryone(books);
            const fs::path target = c.make(RunFolder(books), nobody->pw_uid);
            ProgramSetup setup;
            setup.user = nobody->pw_uid;
            setup.group = nobody->pw_gid;
            const ProgramResult run =
                RunOn(books, {"--month", "2014-05", mode, target.string()}, setup);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err,
                      "mototyou: " +
                          WriteFailureMessage(target.string(),
                                              {WriteFailure::Cause::WriteProtected, 0, {}, {}}) +
                          "\n");
            EXPECT_EQ(ReadWhole(RunFolder(books) / "file"), "earlier");
        }
    }
}

// --- Interrupted writes leave nothing ---------------------------------------

// Books whose PDF of every account takes long enough to be interrupted.
void WriteLargeBooks(const TempBooks& books) {
    std::vector<AccountRecord> accounts;
    for (int i = 0; i < 60; ++i) accounts.push_back({"科目" + std::to_string(i), "0", ""});
    books.accounts(accounts);
    std::vector<SlipLine> lines;
    for (int i = 0; i < 60; ++i) {
        for (int day = 1; day <= 120; ++day) {
            lines.push_back(Line("2014/05/" + std::to_string(day % 28 + 1), "1,000",
                                 "科目" + std::to_string(i), "売上",
                                 "科目" + std::to_string((i + 1) % 60), "1,000"));
        }
    }
    books.slips(kMonth, lines);
}

bool HasTemporaryFile(const fs::path& folder, const std::string& prefix) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.file_size() > 0) {
            return true;
        }
    }
    return false;
}

TEST(HostileRuns, ASignalDuringAWriteRemovesTheTemporaryFileAndKeepsTheEarlierOne) {
    struct Case {
        int signalNumber;
        // The print support ignores it (CUPS's client library ignores
        // SIGPIPE): the PDF goes on and is written whole.
        bool ignored;
    };
    // Every signal that ends a program unless the program handles it.
    const Case cases[] = {
        {SIGTERM, false},      {SIGINT, false},  {SIGHUP, false},    {SIGQUIT, false},
        {SIGUSR1, false},      {SIGUSR2, false}, {SIGALRM, false},   {SIGPIPE, true},
        {SIGPROF, false},      {SIGXCPU, false}, {SIGVTALRM, false}, {SIGPOLL, false},
        {SIGPWR, false},       {SIGSYS, false},  {SIGTRAP, false},   {SIGSTKFLT, false},
        {SIGRTMIN + 1, false},
    };
    for (const auto& [signalNumber, ignored] : cases) {
        SCOPED_TRACE(strsignal(signalNumber));
        TempBooks books;
        WriteLargeBooks(books);
        const fs::path target = RunFolder(books) / "ledgers.pdf";
        WriteText(target, "earlier ledgers");
        ProgramSetup setup;
        bool sent = false;
        setup.whileRunning = [&](pid_t child) {
            if (!HasTemporaryFile(RunFolder(books), ".ledgers.pdf.")) return true;
            kill(child, signalNumber);
            sent = true;
            return false;
        };
        const ProgramResult run =
            RunOn(books, {"--month", "2014-05", "--pdf", target.string(), "--print", "all"}, setup);
        ASSERT_TRUE(sent) << "the PDF was done before it could be interrupted";
        EXPECT_EQ(run.exited, ignored);
        EXPECT_EQ(run.status, ignored ? 0 : signalNumber);
        if (ignored) {
            EXPECT_EQ(ReadWhole(target).substr(0, 4), "%PDF");
        } else {
            EXPECT_EQ(ReadWhole(target), "earlier ledgers");
        }
        EXPECT_FALSE(HasTemporaryFile(RunFolder(books), ".ledgers.pdf."));
        for (const auto& entry : fs::directory_iterator(RunFolder(books))) {
            EXPECT_NE(entry.path().filename().string().rfind(".ledgers", 0), 0u) << entry.path();
        }
    }
}

// A file-size limit (ulimit -f) stops the write, not the program: the output
// is told as too large, the earlier file stays and no temporary file is left.
TEST(HostileRuns, AFileSizeLimitIsToldAsSuchAndLeavesNothing) {
    for (const char* mode : {"--pdf", "--csv"}) {
        SCOPED_TRACE(mode);
        TempBooks books;
        WriteLargeBooks(books);
        const fs::path target = RunFolder(books) / "ledgers";
        WriteText(target, "earlier ledgers");
        ProgramSetup setup;
        // Far below the output, above the one line on stderr.
        setup.fileSize = 8192;
        const ProgramResult run =
            RunOn(books, {"--month", "2014-05", mode, target.string(), "--print", "all"}, setup);
        EXPECT_TRUE(run.exited) << "ended by signal " << run.status;
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "mototyou: " + WriteFailureMessage(target.string(), SystemFailure(EFBIG)) + "\n");
        EXPECT_EQ(ReadWhole(target), "earlier ledgers");
        for (const auto& entry : fs::directory_iterator(RunFolder(books))) {
            EXPECT_NE(entry.path().filename().string().rfind(".ledgers", 0), 0u) << entry.path();
        }
    }
}

// --- No hang on special files, unreadable is not empty -----------------------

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

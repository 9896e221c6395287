// The program's outputs under an attacker's or a careless user's hand:
// outputs over things that are not files, links, the books' own files, full
// disks and folders that cannot be written, and signals or a file-size limit
// in the middle of a write. Nothing is replaced that is not the program's,
// an interrupted write leaves nothing, and no failure is reported as success.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "hostile_run_books.h"
#include "other_user_run.h"
#include "write_failure.h"

namespace {

namespace fs = std::filesystem;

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

}  // namespace

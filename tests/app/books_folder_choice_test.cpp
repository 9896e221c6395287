/*
 * Tests choosing and remembering the books folder. AskForBooksFolder and BooksFolderAtStart ask
 * through injected prompts, and the choice goes to a settings file under XDG_CONFIG_HOME that
 * RememberedBooksFolder reads back. The fixture points XDG_CONFIG_HOME at a temporary folder per
 * test and records how often the dialog was asked and which messages were shown. Further tests
 * check that the file stays readable by QSettings, that odd file kinds read as nothing, and that
 * links are replaced, not written through. When the program's paths are built in, copies of the
 * program are run as well.
 */
#include "books_folder_choice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "base_folder.h"
#include "books_fixture.h"
#include "messages.h"
#include "program_copy.h"
#include "program_run.h"
#include "shell_command.h"

namespace fs = std::filesystem;

namespace {

// Each test keeps the user's settings in a folder of its own.
class BooksFolderChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        config = settingsHome.base() / "config";
        fs::create_directories(config);
        // Overwriting is needed so that a value from the user's environment never leaks in; this
        // must happen before any settings call.
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }

    // The tests create or break this file directly, so its place under XDG_CONFIG_HOME is spelled
    // out here.
    fs::path SettingsFile() const { return config / "mototyou" / "mototyou.ini"; }

    // Prompts whose folder dialog answers `answers` in turn (nothing once they
    // run out) and whose messages are collected.
    BooksFolderPrompts Prompts(std::vector<std::optional<std::string>> answers) {
        // The answers are stored reversed so that pop_back yields them in the given order; {A, B}
        // is kept as [B, A] and the first ask gets A. The vector is shared so that every copy of
        // the lambda uses one queue.
        auto remaining = std::make_shared<std::vector<std::optional<std::string>>>(answers.rbegin(),
                                                                                   answers.rend());
        return {[this, remaining](QWidget*) -> std::optional<std::string> {
                    // Counted even after the answers run out, when the dialog reads as cancelled.
                    ++asked;
                    if (remaining->empty()) return std::nullopt;
                    std::optional<std::string> answer = remaining->back();
                    remaining->pop_back();
                    return answer;
                },
                [this](QWidget*, const QString& message) {
                    messages.push_back(message.toStdString());
                }};
    }

    TempBooks settingsHome;
    fs::path config;
    int asked = 0;
    std::vector<std::string> messages;
};

std::string Folder(const TempBooks& books) { return books.base().string(); }

}  // namespace

// The first folder has no books, so the user is told once and asked again. The second folder,
// which holds an account list, is returned as its basic path and remembered.
TEST_F(BooksFolderChoice, AFolderWithoutBooksIsToldAndAskedAgainThenRemembered) {
    const TempBooks empty, books;
    fs::create_directories(empty.base());
    books.accounts({{"現金", "0", ""}});

    const std::optional<std::string> chosen =
        AskForBooksFolder(nullptr, Prompts({Folder(empty), Folder(books)}));

    EXPECT_EQ(chosen, books.basicPath());
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "「" + Folder(empty) +
                               "」には帳簿がありません。\n"
                               "設定/勘定科目 か 振替伝票データ のあるフォルダを選んでください。");
    EXPECT_EQ(RememberedBooksFolder(), books.basicPath());
}

// A cancelled dialog (nullopt) returns nothing, shows no message and leaves the remembered folder
// empty.
TEST_F(BooksFolderChoice, CancellingRemembersNothing) {
    EXPECT_EQ(AskForBooksFolder(nullptr, Prompts({std::nullopt})), std::nullopt);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(RememberedBooksFolder(), "");
}

// With no --base and a remembered folder that still holds books, the folder is taken without
// showing the dialog.
TEST_F(BooksFolderChoice, AtStartTheRememberedFolderIsTakenWithoutAsking) {
    const TempBooks books;
    books.accounts({{"現金", "0", ""}});
    RememberBooksFolder(books.basicPath());

    EXPECT_EQ(BooksFolderAtStart("", Prompts({})), books.basicPath());
    EXPECT_EQ(asked, 0);
}

TEST_F(BooksFolderChoice, AtStartWithNothingFoundTheUserIsAsked) {
    const TempBooks books;
    // Slip data alone is enough for the folder to count as books, so the answer is taken without a
    // message.
    books.slips("2014:05", {});
    EXPECT_EQ(BooksFolderAtStart("", Prompts({Folder(books)})), books.basicPath());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.empty());
}

// A --base folder without books gets one message naming it, then the dialog is shown.
TEST_F(BooksFolderChoice, AtStartABaseFolderWithoutBooksIsToldBeforeAsking) {
    const TempBooks empty, books;
    fs::create_directories(empty.base());
    books.accounts({{"現金", "0", ""}});

    EXPECT_EQ(BooksFolderAtStart(Folder(empty), Prompts({Folder(books)})), books.basicPath());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(Folder(empty)), std::string::npos);
}

// The settings an earlier version wrote with Qt's own settings class are
// read, and what is remembered now is read back by it the same: other keys
// are kept.
TEST_F(BooksFolderChoice, TheSettingsFileStaysInQtsFormat) {
    const TempBooks books;
    books.accounts({{"現金", "0", ""}});
    // The path gets a comma, quotes, @, =, ;, a backslash, a tab and a trailing space, which an
    // INI file must escape or quote to read back the same.
    const QString awkward =
        QString::fromStdString(books.base().string()) + QStringLiteral(", \"2014\" @=;\\\tA ");
    {
        QSettings earlier(QString::fromStdString(SettingsFile().string()), QSettings::IniFormat);
        earlier.setValue(QStringLiteral("booksFolder"), awkward);
        earlier.setValue(QStringLiteral("csv/folder"), QStringLiteral("@home"));
    }
    EXPECT_EQ(RememberedBooksFolder(), awkward.toStdString());
    // Both a plain and an awkward value must survive a round trip, and csv/folder must be kept by
    // each write.
    for (const std::string& folder : {books.basicPath(), awkward.toStdString()}) {
        SCOPED_TRACE(folder);
        RememberBooksFolder(folder);
        EXPECT_EQ(RememberedBooksFolder(), folder);
        const QSettings later(QString::fromStdString(SettingsFile().string()),
                              QSettings::IniFormat);
        EXPECT_EQ(later.value(QStringLiteral("booksFolder")).toString().toStdString(), folder);
        EXPECT_EQ(later.value(QStringLiteral("csv/folder")).toString(), QStringLiteral("@home"));
    }
}

// Only a regular file of at most 64 KiB is read as the settings: a folder
// or a file far longer than any settings reads as none.
TEST_F(BooksFolderChoice, ASettingsFileThatIsNoSmallRegularFileReadsAsNothing) {
    const TempBooks books;
    books.accounts({{"現金", "0", ""}});
    // This line would name real books if it were read, so an empty result shows that the file was
    // refused.
    const std::string line = "[General]\nbooksFolder=" + books.basicPath() + "\n";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a file of 64 KiB and one byte",
         [&line](const fs::path& p) {
             std::ofstream(p) << line;
             // One byte past the 64 KiB limit.
             fs::resize_file(p, 64 * 1024 + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the folder or file left by the previous case does not
        // remain.
        fs::remove_all(SettingsFile().parent_path());
        fs::create_directories(SettingsFile().parent_path());
        c.make(SettingsFile());
        EXPECT_EQ(RememberedBooksFolder(), "");
    }
}

// Remembering a folder replaces a link in the settings file's place with
// the file itself: nothing is written where the link points.
TEST_F(BooksFolderChoice, RememberingNeverWritesThroughALink) {
    const TempBooks books;
    books.accounts({{"現金", "0", ""}});
    struct Case {
        const char* name;
        bool targetExists;
    };
    const Case cases[] = {{"a link to a file", true}, {"a link to nothing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(SettingsFile().parent_path());
        fs::create_directories(SettingsFile().parent_path());
        const fs::path real = settingsHome.base() / "real";
        // The target is removed for each case; only the case that wants it writes "earlier" into
        // it again.
        fs::remove(real);
        if (c.targetExists) std::ofstream(real) << "earlier";
        fs::create_symlink(real, SettingsFile());
        RememberBooksFolder(books.basicPath());
        // After remembering, the settings path is a regular file, not a link, and the target is
        // untouched: a missing target stays missing and an existing one keeps "earlier".
        EXPECT_EQ(fs::symlink_status(SettingsFile()).type(), fs::file_type::regular);
        EXPECT_EQ(RememberedBooksFolder(), books.basicPath());
        EXPECT_EQ(fs::exists(real), c.targetExists);
        if (c.targetExists) {
            std::ifstream in(real);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
        }
    }
}

#if defined(MOTOTYOU_EXECUTABLE) && defined(MOTOTYOU_GUI_LIBRARY)
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// The program and its library copied into a folder of their own, so that no
// books lie beside them; run with `configHome` as the user's settings folder.
Outcome RunCopiedProgram(const fs::path& folder, const fs::path& configHome,
                         const std::string& arguments) {
    std::error_code error;
    const fs::path program = CopyProgramInto(folder, error);
    EXPECT_FALSE(error) << error.message();
    const fs::path errFile = folder / "err";
    // DISPLAY and WAYLAND_DISPLAY are unset so the program runs without a window. Its stderr goes
    // to a file that is read back after the run.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" +
                                configHome.string() + "' '" + program.string() + "' " + arguments +
                                " 2>'" + errFile.string() + "'";
    const ShellRun shell = RunShell(command);
    Outcome run{shell.status, shell.out, ""};
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

}  // namespace

// The folder chosen in one run is where the next run finds the books, in
// every mode; with nothing chosen the modes without a window say what to do.
TEST_F(BooksFolderChoice, TheRememberedFolderSurvivesARestart) {
    const TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    const fs::path program = settingsHome.base() / "bin";

    // Before any folder is chosen, --accounts exits with status 2, prints nothing and writes only
    // the NoBooksFolderFound message to stderr.
    const Outcome before = RunCopiedProgram(program, config, "--accounts");
    EXPECT_EQ(before.status, 2);
    EXPECT_EQ(before.out, "");
    EXPECT_EQ(before.err,
              "mototyou: " + SayIn(MessageLanguage::Japanese, Message::NoBooksFolderFound) + "\n");

    // The choice is made in this process, and the copied program reads it because both use the
    // same XDG_CONFIG_HOME.
    ASSERT_EQ(AskForBooksFolder(nullptr, Prompts({Folder(books)})), books.basicPath());
    const Outcome after = RunCopiedProgram(program, config, "--accounts");
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out, "1\t1\t現金\t1\n1\t2\t売上\t2\n");
}

// The settings are read only by a run that needs them (no --base, no books
// beside the program), and then neither a FIFO in their place holds the run
// nor a file of a gigabyte fills its memory.
TEST_F(BooksFolderChoice, ASettingsFileOfAnotherKindNeitherHangsNorFillsMemory) {
    const TempBooks books;
    books.accounts({{"現金", "0", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "売上", "1,000")});
    const fs::path program = settingsHome.base() / "bin";
    // This run only puts the program's copy into bin; the runs below start that copy directly.
    RunCopiedProgram(program, config, "--version");
    struct Kind {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::string line = "[General]\nbooksFolder=" + books.basicPath() + "\n";
    // A FIFO's reader blocks until a writer opens it, so a run that read the settings without care
    // would hang here.
    const Kind kinds[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a file of 1 GiB",
         [&line](const fs::path& p) {
             std::ofstream(p) << line;
             // The file is grown to 1 << 30 bytes, 1 GiB, with the books line at its start.
             fs::resize_file(p, std::uintmax_t{1} << 30);
         }},
    };
    struct Run {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    const fs::path csv = settingsHome.base() / "out.csv";
    // The --base run must not need the settings at all. The --accounts run must read them, treat
    // them as nothing and exit with status 2.
    const Run runs[] = {
        {"--csv with --base",
         {"--base", books.base().string(), "--month", "2014-05", "--csv", csv.string()},
         0,
         "mototyou: 元帳 1 件を " + csv.string() + " に書き出しました\n"},
        {"--accounts finding no books",
         {"--accounts"},
         2,
         "mototyou: " + SayIn(MessageLanguage::Japanese, Message::NoBooksFolderFound) + "\n"},
    };
    // Each kind is tried with each run, four runs in all, each starting from a freshly made
    // settings file.
    for (const Kind& kind : kinds) {
        for (const Run& run : runs) {
            SCOPED_TRACE(std::string(kind.name) + ", " + run.name);
            fs::remove_all(SettingsFile().parent_path());
            fs::create_directories(SettingsFile().parent_path());
            kind.make(SettingsFile());
            ProgramSetup setup;
            setup.executable = (program / "mototyou").string();
            setup.arguments = run.arguments;
            setup.folder = settingsHome.base();
            setup.environment = {
                {"XDG_CONFIG_HOME", config.string()}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
            // With the limit, a run that blocks is stopped and reported as hung.
            setup.timeLimit = std::chrono::seconds(30);
            const ProgramResult result = RunProgram(setup);
            EXPECT_FALSE(result.hung);
            EXPECT_EQ(result.status, run.status);
            EXPECT_EQ(result.err, run.err);
            // 300 × 1024 KiB is 300 MiB, far below the 1 GiB file, so a run that read the whole
            // file would fail this check.
            EXPECT_LT(result.maxResidentKiB, 300L * 1024);
        }
    }
}
#endif

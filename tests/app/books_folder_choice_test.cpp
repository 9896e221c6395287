#include "books_folder_choice.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base_folder.h"
#include "books_fixture.h"
#include "program_copy.h"
#include "shell_command.h"

namespace fs = std::filesystem;

namespace {

// Each test keeps the user's settings in a folder of its own.
class BooksFolderChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        config = settingsHome.base() / "config";
        fs::create_directories(config);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(config.string()));
    }

    // Prompts whose folder dialog answers `answers` in turn (nothing once they
    // run out) and whose messages are collected.
    BooksFolderPrompts Prompts(std::vector<std::optional<std::string>> answers) {
        auto remaining = std::make_shared<std::vector<std::optional<std::string>>>(answers.rbegin(),
                                                                                   answers.rend());
        return {[this, remaining](QWidget*) -> std::optional<std::string> {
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

    Books settingsHome;
    fs::path config;
    int asked = 0;
    std::vector<std::string> messages;
};

std::string Folder(const Books& books) { return books.base().string(); }

}  // namespace

TEST_F(BooksFolderChoice, AFolderWithoutBooksIsToldAndAskedAgainThenRemembered) {
    const Books empty, books;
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

TEST_F(BooksFolderChoice, CancellingRemembersNothing) {
    EXPECT_EQ(AskForBooksFolder(nullptr, Prompts({std::nullopt})), std::nullopt);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(RememberedBooksFolder(), "");
}

TEST_F(BooksFolderChoice, AtStartTheRememberedFolderIsTakenWithoutAsking) {
    const Books books;
    books.accounts({{"現金", "0", ""}});
    RememberBooksFolder(books.basicPath());

    EXPECT_EQ(BooksFolderAtStart("", Prompts({})), books.basicPath());
    EXPECT_EQ(asked, 0);
}

TEST_F(BooksFolderChoice, AtStartWithNothingFoundTheUserIsAsked) {
    const Books books;
    books.slips("2014:05", {});
    EXPECT_EQ(BooksFolderAtStart("", Prompts({Folder(books)})), books.basicPath());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BooksFolderChoice, AtStartABaseFolderWithoutBooksIsToldBeforeAsking) {
    const Books empty, books;
    fs::create_directories(empty.base());
    books.accounts({{"現金", "0", ""}});

    EXPECT_EQ(BooksFolderAtStart(Folder(empty), Prompts({Folder(books)})), books.basicPath());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(Folder(empty)), std::string::npos);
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
    const Books books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    const fs::path program = settingsHome.base() / "bin";

    const Outcome before = RunCopiedProgram(program, config, "--accounts");
    EXPECT_EQ(before.status, 2);
    EXPECT_EQ(before.out, "");
    EXPECT_EQ(before.err, std::string("mototyou: ") + kNoBooksFolderLine + "\n");

    ASSERT_EQ(AskForBooksFolder(nullptr, Prompts({Folder(books)})), books.basicPath());
    const Outcome after = RunCopiedProgram(program, config, "--accounts");
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out, "1\t1\t現金\t1\n1\t2\t売上\t2\n");
}
#endif

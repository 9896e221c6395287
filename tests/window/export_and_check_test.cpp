// The window's CSV export and the month check's mark.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cellbutton.h"
#include "check_window.h"
#include "csv_file_choice.h"
#include "grobal.h"
#include "menu.h"
#include "slip_window.h"
#include "window_app.h"
#include "window_fixture.h"
#include "write_failure.h"

namespace {

namespace fs = std::filesystem;

// What the window showed and was told, for a test.
struct Answers {
    std::optional<CsvTarget> csvTarget;
    QString suggested;
    QStringList messages;
};

// The user's settings, where the CSV choice is kept, in the test's own folder.
void KeepSettingsIn(const TempBooks& books) {
    setenv("XDG_CONFIG_HOME", (books.base().parent_path() / "settings").c_str(), 1);
}

std::unique_ptr<Mototyou> OpenAnswered(const TempBooks& books, Answers& answers) {
    EnsureWindowApp();
    KeepSettingsIn(books);
    Grobal::gBasicPath = books.basicPath();
    MototyouEnvironment environment{[] { return kMay2014; }, [] { return kFullHd; },
                                    PickMiddleMonth};
    environment.print.showMessage = [&answers](QWidget*, const QString& message) {
        answers.messages << message;
    };
    environment.chooseCsvFile = [&answers](QWidget*, const QString& suggested) {
        answers.suggested = suggested;
        return answers.csvTarget;
    };
    auto window = std::make_unique<Mototyou>(std::move(environment));
    AttachLedgerWindow(*window, UnexpectedPageSetup);
    window->Event_Open();
    return window;
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Chooses ファイル > CSV書き出し...; opening the menu updates its items first.
void ExportCsv() {
    Menu::Instance().UpdateMenuItems();
    Menu::Instance().Item(QStringLiteral("FileExportCsv"))->trigger();
}

// What the window tells when 現金's ledger is written as CSV to `path`.
QStringList ToldExportingCashTo(const TempBooks& books, const fs::path& path) {
    Answers answers;
    answers.csvTarget = CsvTarget{QString::fromStdString(path.string()), CsvEncoding::Utf8};
    auto window = OpenAnswered(books, answers);
    ClickAccount(*window, 1, 1);
    ExportCsv();
    return answers.messages;
}

TEST(CsvExportTest, WritesTheLedgerOnShowUnderTheSuggestedName) {
    TempBooks books;
    WriteMayBooks(books);
    Answers answers;
    const fs::path csv = books.base().parent_path() / "cash.csv";
    answers.csvTarget = CsvTarget{QString::fromStdString(csv.string()), CsvEncoding::Utf8};
    auto window = OpenAnswered(books, answers);
    ClickAccount(*window, 1, 1);
    ExportCsv();
    EXPECT_EQ(answers.suggested, QStringLiteral("元帳_現金_201405.csv"));
    EXPECT_TRUE(answers.messages.isEmpty());
    const std::string text = ReadWhole(csv);
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(text.find("現金,2014/05/20,買掛金,01,買掛金支払,振込,0,8800,102200\r\n"),
              std::string::npos);
}

TEST(CsvExportTest, CancellingWritesNothingAndAFailureIsTold) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "ブランド™", "売上", "1,000")});
    Answers answers;
    auto window = OpenAnswered(books, answers);
    ClickAccount(*window, 1, 1);
    ExportCsv();
    EXPECT_TRUE(answers.messages.isEmpty());

    const fs::path csv = books.base().parent_path() / "cash.csv";
    answers.csvTarget = CsvTarget{QString::fromStdString(csv.string()), CsvEncoding::Cp932};
    ExportCsv();
    ASSERT_EQ(answers.messages.size(), 1);
    const WriteFailure unencodable{WriteFailure::Cause::Unencodable, 0, "U+2122 '™'", "現金"};
    EXPECT_EQ(answers.messages[0],
              QString::fromStdString(WriteFailureMessage(csv.string(), unencodable)));
    EXPECT_FALSE(fs::exists(csv));
}

// A file that cannot be written is told in the words the command line uses,
// and nothing is left where it was to go.
TEST(CsvExportTest, AFileThatCannotBeWrittenIsToldWhyAndWhatToDo) {
    TempBooks books;
    WriteMayBooks(books);
    const fs::path folder = books.base().parent_path() / "a folder";
    fs::create_directory(folder);
    struct Case {
        const char* name;
        fs::path path;
        WriteFailure failure;
    };
    const Case cases[] = {
        {"no such folder", books.base().parent_path() / "none" / "cash.csv", SystemFailure(ENOENT)},
        {"a folder in the file's place", folder, {WriteFailure::Cause::Folder, 0, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            ToldExportingCashTo(books, c.path),
            QStringList(QString::fromStdString(WriteFailureMessage(c.path.string(), c.failure))));
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

// The save dialog may name a file of the open books, by any path: it is
// refused, named as the books' file, and stays as it was.
TEST(CsvExportTest, AFileOfTheBooksIsNeverWrittenOver) {
    TempBooks books;
    WriteMayBooks(books);
    const fs::path slips = books.yearFolder("2014:05") / "振伝2014:05";
    const fs::path link = books.base().parent_path() / "link.csv";
    fs::create_symlink(books.base() / "設定" / "勘定科目", link);
    struct Case {
        const char* name;
        fs::path path, file;
        std::string booksFile;
    };
    const Case cases[] = {
        {"the month's slip file", slips, slips, "振替伝票データ/2014/振伝2014:05"},
        {"a link to the account list", link, books.base() / "設定" / "勘定科目", "設定/勘定科目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = ReadWhole(c.file);
        EXPECT_EQ(ToldExportingCashTo(books, c.path),
                  QStringList(QString::fromStdString(WriteFailureMessage(
                      c.path.string(), {WriteFailure::Cause::BooksFile, 0, c.booksFile, {}}))));
        EXPECT_EQ(ReadWhole(c.file), before);
    }
}

// The folder and encoding of a CSV written are where the next save dialog
// opens; before any choice it opens at home in UTF-8.
TEST(CsvExportTest, TheNextSaveDialogOpensWithTheLastFolderAndEncoding) {
    TempBooks books;
    WriteMayBooks(books);
    Answers answers;
    auto window = OpenAnswered(books, answers);
    EXPECT_EQ(LastCsvChoice().path, QDir::homePath());
    EXPECT_EQ(LastCsvChoice().encoding, CsvEncoding::Utf8);

    const fs::path folder = books.base().parent_path() / "exports";
    fs::create_directory(folder);
    answers.csvTarget =
        CsvTarget{QString::fromStdString((folder / "cash.csv").string()), CsvEncoding::Cp932};
    ClickAccount(*window, 1, 1);
    ExportCsv();
    ASSERT_TRUE(fs::exists(folder / "cash.csv"));
    EXPECT_EQ(LastCsvChoice().path, QString::fromStdString(folder.string()));
    EXPECT_EQ(LastCsvChoice().encoding, CsvEncoding::Cp932);

    QString openedIn, fileType;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        openedIn = dialog->directory().absolutePath();
        fileType = dialog->selectedNameFilter();
        dialog->reject();
    });
    EXPECT_FALSE(
        ChooseCsvFileInDialog(window.get(), QStringLiteral("元帳_現金_201405.csv")).has_value());
    EXPECT_EQ(openedIn, QString::fromStdString(folder.string()));
    EXPECT_EQ(fileType, QStringLiteral("CSV Shift_JIS cp932 (*.csv)"));
}

// The list of findings of the month after the one in force, as the month key
// and a click on the mark bring it up; null when there is no mark.
CheckWindow* FindingsOfTheNextMonth(Mototyou& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    if (window.CheckMark->isHidden()) return nullptr;
    QTest::mouseClick(window.CheckMark, Qt::LeftButton);
    return window.findChild<CheckWindow*>();
}

TEST(CheckMarkTest, ShowsForAMonthWithFindingsAndListsThem) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "売上", "1,000")});
    books.carryForwards("2014:06", {{"現金", "1000", "0"}, {"売上", "0", "1000"}});
    books.slips("2014:06", {Line("2014/06/02", "1,000", "現金", "入金", "売上", "900")});
    Answers answers;
    auto window = OpenAnswered(books, answers);
    EXPECT_TRUE(window->CheckMark->isHidden());
    EXPECT_EQ(window->CheckMark->geometry(), QRect(700, 16, 28, 28));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(window->DateField->text(), QStringLiteral("2014年06月現在"));
    EXPECT_FALSE(window->CheckMark->isHidden());
    QTest::mouseClick(window->CheckMark, Qt::LeftButton);
    const CheckWindow* list = window->findChild<CheckWindow*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->Heading->text(), QStringLiteral("この月のデータに次の点があります。"));
    ASSERT_EQ(list->FindingList->count(), 1);
    EXPECT_EQ(list->FindingList->item(0)->text().toStdString(),
              std::string("ファイルの終わりで伝票が途切れています　振伝2014:06 2014/06/02「入金」"
                          "借方 1,000 貸方 900（1行目）\n　貸借差額 100"));
    EXPECT_TRUE(answers.messages.isEmpty());

    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(window->CheckMark->isHidden());
    EXPECT_FALSE(list->isVisible()) << "nothing is left to list in May";
}

// A click on a finding about a slip shows that slip, its differing totals
// in red with their difference; a finding about no slip opens nothing.
TEST(CheckMarkTest, AClickOnAFindingShowsItsSlip) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/02", "500", "現金", "入金", "売上", "500"),
                            Line("2014/05/07", "1,000", "現金", "前受", "", ""),
                            Line("2014/05/07", "", "", "一部", "売上", "900")});
    Answers answers;
    auto window = OpenAnswered(books, answers);
    ASSERT_FALSE(window->CheckMark->isHidden());
    QTest::mouseClick(window->CheckMark, Qt::LeftButton);
    CheckWindow* list = window->findChild<CheckWindow*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->FindingList->count(), 2);
    const auto click = [list](int row) {
        QListWidget& findings = *list->FindingList;
        QTest::mouseClick(findings.viewport(), Qt::LeftButton, {},
                          findings.visualItemRect(findings.item(row)).center());
    };
    click(0);  // 二度ある科目名: about the account list
    EXPECT_EQ(window->findChild<SlipWindow*>(), nullptr);

    click(1);  // ファイルの終わりで伝票が途切れています
    const SlipWindow* slip = window->findChild<SlipWindow*>();
    ASSERT_NE(slip, nullptr);
    EXPECT_TRUE(slip->isVisible());
    ASSERT_EQ(slip->LineTable->rowCount(), 2);
    EXPECT_EQ(slip->LineTable->item(0, 3)->text(), QStringLiteral("前受"));
    EXPECT_EQ(slip->DebitTotal->text(), QStringLiteral("1,000"));
    EXPECT_EQ(slip->CreditTotal->text(), QStringLiteral("900"));
    EXPECT_TRUE(slip->Difference->isVisible());
    EXPECT_EQ(slip->Difference->text(), QStringLiteral("差額 100"));
    const QColor red(0xCC, 0x00, 0x00);
    for (const QLabel* label : {slip->DebitTotal, slip->CreditTotal, slip->Difference}) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), red);
    }
}

// A click on a carry-forward that differs from the month before's 累計 shows
// that account's ledger of the month, where the carry-forward row stands.
TEST(CheckMarkTest, AClickOnACarryForwardFindingShowsThatAccountsLedger) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {"普通預金", "0", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "普通預金", "入金", "売上", "1,000")});
    books.carryForwards("2014:05", {{"普通預金", "0", "0"}});
    books.carryForwards("2014:06", {{"普通預金", "900", "0"}, {"売上", "0", "1000"}});
    books.slips("2014:06", {Line("2014/06/02", "300", "普通預金", "入金", "売上", "300")});
    Answers answers;
    auto window = OpenAnswered(books, answers);
    CheckWindow* list = FindingsOfTheNextMonth(*window);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->FindingList->count(), 1);
    EXPECT_EQ(list->FindingList->item(0)->text().toStdString(),
              "前月の累計と違う繰越　繰越2014:06 普通預金\n"
              "　借方 900 貸方 0、2014年05月の累計は借方 1,000 貸方 0");
    QListWidget& findings = *list->FindingList;
    QTest::mouseClick(findings.viewport(), Qt::LeftButton, {},
                      findings.visualItemRect(findings.item(0)).center());
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("普通預金"));
    EXPECT_TRUE(window->KamokuName->isVisible());
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年06月現在"));
    EXPECT_EQ(window->MainButton->PushButtonCol(), 1);
    EXPECT_EQ(window->MainButton->PushButtonRow(), 3);
    EXPECT_EQ(window->findChild<SlipWindow*>(), nullptr);
}

// A balanced slip shows no difference and its totals in the usual colour.
TEST(CheckMarkTest, ABalancedSlipShowsNoDifference) {
    TempBooks books;
    WriteMayBooks(books);
    Answers answers;
    auto window = OpenAnswered(books, answers);
    ClickAccount(*window, 1, 1);
    window->MainList_DoubleClick(2, 4);
    const SlipWindow* slip = window->findChild<SlipWindow*>();
    ASSERT_NE(slip, nullptr);
    EXPECT_TRUE(slip->Difference->isHidden());
    EXPECT_EQ(slip->DebitTotal->palette().color(QPalette::WindowText),
              window->palette().color(QPalette::WindowText));
}

// A month without books is one finding in the list.
TEST(CheckMarkTest, AMonthWithoutBooksIsOneFinding) {
    TempBooks books;
    WriteMayBooks(books);
    Answers answers;
    auto window = OpenAnswered(books, answers);
    const CheckWindow* list = FindingsOfTheNextMonth(*window);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->FindingList->count(), 1);
    EXPECT_EQ(list->FindingList->item(0)->text(),
              QStringLiteral("帳簿のない月　2014年06月\n　この月の帳簿はありません"));
}

// A slip file that cannot be read (a FIFO, a file larger than a data file
// may be) shows as an empty ledger, which the month is not: the window says
// so once for the month on show, not at every click, and the month check
// lists the file.
TEST(UnreadableMonthTest, IsToldOncePerMonthAndListedByTheCheck) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        std::string reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); },
         "FIFO です"},
        {"larger than 128 MiB",
         [](const fs::path& file) {
             std::ofstream{file};
             fs::resize_file(file, (std::uintmax_t{128} << 20) + 1);
         },
         "128 MiB より大きなファイルです"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
        const fs::path slipFile = books.yearFolder("2014:05") / "振伝2014:05";
        fs::create_directories(slipFile.parent_path());
        c.make(slipFile);
        Answers answers;
        auto window = OpenAnswered(books, answers);
        ClickAccount(*window, 1, 1);
        ClickAccount(*window, 1, 2);
        ClickAccount(*window, 1, 1);
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_EQ(answers.messages[0].toStdString(),
                  "この月のデータファイルを読めませんでした。\n" + slipFile.string() +
                      " を読めません: " + c.reason);

        EXPECT_FALSE(window->CheckMark->isHidden());
        QTest::mouseClick(window->CheckMark, Qt::LeftButton);
        const CheckWindow* list = window->findChild<CheckWindow*>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->FindingList->count(), 1);
        EXPECT_EQ(list->FindingList->item(0)->text(),
                  QString::fromStdString("読めないファイル　振伝2014:05\n　" + c.reason));
    }
}

}  // namespace

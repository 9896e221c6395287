// The search window as a person uses it: opened with Ctrl+F on the fiscal
// year of the month on show, conditions typed key by key, a result's slip
// opened with Return or a double-click, the results written as CSV.
#include "search_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <functional>
#include <iterator>

#include "csv_file_choice.h"
#include "drilldown_fixture.h"
#include "grobal.h"
#include "slip_window.h"
#include "window_app.h"
#include "window_fixture.h"
#include "write_failure.h"

namespace {

const std::vector<SlipLine> kTaxiSlip{
    Line("2014/05/08", "55,000", "旅費交通費", "ｻﾄｳ ﾀｸｼｰ", "現金", "55,000", "領収書", "01")};
// 佐藤工業 is paid on the second line of a slip of three.
const std::vector<SlipLine> kPaymentSlip{
    Line("2014/06/20", "110,000", "買掛金", "仕入代金", "", ""),
    Line("2014/06/20", "", "", "サトウ工業 支払", "普通預金", "55,000", "", "02"),
    Line("2014/06/20", "", "", "サトウ工業 手形", "支払手形", "55,000", "", "02")};
// The next fiscal year: outside the months the window opens on.
const std::vector<SlipLine> kNextYearSlip{
    Line("2015/04/01", "55,000", "旅費交通費", "サトウ", "現金", "55,000")};

void WriteSearchBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""},
                    {"普通預金", "0", ""},
                    {"***", "0", ""},
                    {"買掛金", "1", ""},
                    {"支払手形", "1", ""},
                    {"旅費交通費", "5", ""}});
    books.carryForwards("2014:05", {{"現金", "100000", "0"}});
    books.slips("2014:05", kTaxiSlip);
    books.slips("2014:06", kPaymentSlip);
    books.slips("2015:04", kNextYearSlip);
}

// The user's settings, where the CSV choice is kept, in the test's own folder.
void KeepSettingsIn(const TempBooks& books) {
    setenv("XDG_CONFIG_HOME", (books.base().parent_path() / "settings").c_str(), 1);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The search window Ctrl+F brings up over the ledger window.
SearchWindow* OpenSearch(Mototyou& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    SearchWindow* search = window.findChild<SearchWindow*>();
    if (search == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(search));
    return search;
}

// Types `text` key by key into `widget`, which has the focus. A character
// beyond ASCII comes as a keyboard with an input method delivers it: a key
// event that carries the character's text.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Types `text` into `field` after a click that puts the cursor there.
void TypeInto(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    Type(field, text);
}

// Whether `label` shows `text` within five seconds, the events processed
// meanwhile (the search runs a moment after the last key, on a thread);
// what it shows instead when it does not.
testing::AssertionResult ShowsSoon(const QLabel* label, const QString& text) {
    if (QTest::qWaitFor([&] { return label->text() == text; }, 5000)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "shows \"" << label->text().toStdString() << "\", not \""
                                       << text.toStdString() << '"';
}

std::vector<std::string> ResultRow(const SearchWindow& search, int row) {
    std::vector<std::string> cells;
    const QAbstractItemModel& model = *search.Results->model();
    for (int column = 0; column < model.columnCount(); ++column) {
        cells.push_back(model.index(row, column).data().toString().toStdString());
    }
    return cells;
}

QPoint RowCentre(const SearchWindow& search, int row) {
    return search.Results->visualRect(search.Results->model()->index(row, 6)).center();
}

// The slip window after a click on result `row` and Return; null when no
// slip shows.
SlipWindow* SlipOfResult(const Mototyou& window, const SearchWindow& search, int row) {
    QTest::mouseClick(search.Results->viewport(), Qt::LeftButton, {}, RowCentre(search, row));
    QTest::keyClick(search.Results, Qt::Key_Return);
    return ShownSlipWindow(window);
}

TEST(SearchWindow, ATypedSearchFindsTheLineAndOpensItsSlip) {
    TempBooks books;
    WriteSearchBooks(books);
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->FromMonth->text(), QStringLiteral("2014-04"));
    EXPECT_EQ(search->ToMonth->text(), QStringLiteral("2015-03"));
    // Every line of the fiscal year, none of the next.
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("4件")));

    TypeInto(search->Words, QStringLiteral("ｻﾄｳ　工業"));
    TypeInto(search->MinAmount, QStringLiteral("55,000"));
    TypeInto(search->MaxAmount, QStringLiteral("55000"));
    QTest::mouseClick(search->Account->lineEdit(), Qt::LeftButton);
    Type(search->Account, QStringLiteral("普通預金"));
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("1件")));
    EXPECT_EQ(ResultRow(*search, 0),
              (std::vector<std::string>{"2014-06", "2014/06/20", "", "", "普通預金", "55,000",
                                        "サトウ工業 支払", "", "02"}));

    SlipWindow* slipWindow = SlipOfResult(*window, *search, 0);
    ASSERT_NE(slipWindow, nullptr);
    EXPECT_EQ(ShownLines(*slipWindow), SlipColumns(kPaymentSlip));
    EXPECT_EQ(HighlightedLines(*slipWindow), std::vector<int>{1});
}

TEST(SearchWindow, ADoubleClickOpensTheSlipOfTheRowClicked) {
    TempBooks books;
    WriteSearchBooks(books);
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    TypeInto(search->Words, QStringLiteral("サトウ"));
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("3件")));
    // As the platform delivers a double-click: press, release, the second
    // press as a double-click event, release.
    const QPoint centre = RowCentre(*search, 2);
    QWidget* rows = search->Results->viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(rows, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(rows, Qt::LeftButton, {}, centre);
    SlipWindow* slipWindow = ShownSlipWindow(*window);
    ASSERT_NE(slipWindow, nullptr);
    EXPECT_EQ(ShownLines(*slipWindow), SlipColumns(kPaymentSlip));
    EXPECT_EQ(HighlightedLines(*slipWindow), std::vector<int>{2});
}

TEST(SearchWindow, FieldsThatCannotBeReadSayWhichAndFindNothing) {
    TempBooks books;
    WriteSearchBooks(books);
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    struct Case {
        const char* name;
        QLineEdit* field;
        QString text;
        QString problem;
    };
    const Case cases[] = {
        {"a month", search->ToMonth, QStringLiteral("2015/03"),
         QStringLiteral("月は YYYY-MM で、始めから終わりの順に入れてください")},
        {"months in the wrong order", search->ToMonth, QStringLiteral("2014-03"),
         QStringLiteral("月は YYYY-MM で、始めから終わりの順に入れてください")},
        {"a date", search->FromDate, QStringLiteral("2014-02-30"),
         QStringLiteral("日付は YYYY-MM-DD で、始めから終わりの順に入れてください")},
        {"an amount", search->MaxAmount, QStringLiteral("1.5"),
         QStringLiteral("金額は円単位の整数で、下限から上限の順に入れてください")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = c.field->text();
        c.field->selectAll();
        Type(c.field, c.text);
        ASSERT_TRUE(ShowsSoon(search->Count, c.problem));
        EXPECT_EQ(search->Results->model()->rowCount(), 0);
        EXPECT_FALSE(search->ExportButton->isEnabled());
        c.field->setText(before);
        ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("4件")));
    }
}

TEST(SearchWindow, ResultsAreWrittenAsCsv) {
    TempBooks books;
    WriteSearchBooks(books);
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    KeepSettingsIn(books);
    const std::filesystem::path file = books.base().parent_path() / "found.csv";
    QString offered;
    search->chooseCsvFile = [&](QWidget*, const QString& suggested) {
        offered = suggested;
        return std::optional(CsvTarget{QString::fromStdString(file.string())});
    };
    TypeInto(search->Words, QStringLiteral("ﾀｸｼｰ"));
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("1件")));
    QTest::mouseClick(search->ExportButton, Qt::LeftButton);
    EXPECT_EQ(offered, QStringLiteral("検索_2014-04_2015-03.csv"));
    EXPECT_EQ(ReadAll(file),
              "\xEF\xBB\xBF"
              "年月,行,日付,借方科目,借方金額,貸方科目,貸方金額,摘要,補助,部門\r\n"
              "2014-05,1,2014/05/08,旅費交通費,55000,現金,55000,ｻﾄｳ ﾀｸｼｰ,領収書,01\r\n");
}

// As the ledger's CSV: the file type chosen last is offered again, and cp932
// writes the wave dash under the code the data has it.
TEST(SearchWindow, ResultsAreWrittenInCp932WhenItIsChosen) {
    TempBooks books;
    WriteSearchBooks(books);
    books.slips("2014:07", {Line("2014/07/01", "1,200", "現金", "4月〜6月分", "売上", "1,200")});
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    KeepSettingsIn(books);
    const std::filesystem::path file = books.base().parent_path() / "found.csv";
    search->chooseCsvFile = [&](QWidget*, const QString&) {
        return std::optional(CsvTarget{QString::fromStdString(file.string()), CsvEncoding::Cp932});
    };
    TypeInto(search->Words, QStringLiteral("6月分"));
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("1件")));
    QTest::mouseClick(search->ExportButton, Qt::LeftButton);
    const std::string csv = ReadAll(file);
    EXPECT_EQ(csv.find("\xEF\xBB\xBF"), std::string::npos);
    EXPECT_NE(csv.find("2014-07,1,2014/07/01,\x8C\xBB\x8B\xE0,1200,"), std::string::npos);
    EXPECT_NE(csv.find("4\x8C\x8E\x81\x60"
                       "6\x8C\x8E\x95\xAA"),
              std::string::npos);
    EXPECT_EQ(LastCsvChoice().encoding, CsvEncoding::Cp932);
}

// A click on a header sorts the results by its column, a second click the
// other way; the count and the sums stand under them, the amounts with
// their "," and the side without an amount blank.
TEST(SearchWindow, AClickOnAHeaderSortsTheResultsWithTheirSumsUnderThem) {
    TempBooks books;
    WriteSearchBooks(books);
    books.slips("2014:07", {Line("2014/07/01", "1200000", "現金", "売上入金", "", ""),
                            Line("2014/07/01", "", "", "売上入金", "売上", "1,200,000"),
                            Line("2014/07/02", "0", "現金", "戻し", "売上", "0")});
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("7件")));
    EXPECT_EQ(search->Sums->text(), QStringLiteral("借方合計 1,365,000　貸方合計 1,365,000"));
    const auto debitColumn = [&] {
        std::vector<std::string> amounts;
        for (int row = 0; row < search->Results->model()->rowCount(); ++row)
            amounts.push_back(ResultRow(*search, row)[3]);
        return amounts;
    };
    EXPECT_EQ(debitColumn(),
              (std::vector<std::string>{"55,000", "110,000", "", "", "1,200,000", "", ""}))
        << "file order, a zero amount blank";

    QHeaderView* header = search->Results->horizontalHeader();
    const auto clickHeader = [&](int column) {
        const QPoint centre(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    };
    clickHeader(3);
    EXPECT_EQ(debitColumn(),
              (std::vector<std::string>{"", "", "", "", "55,000", "110,000", "1,200,000"}));
    EXPECT_EQ(ResultRow(*search, 0)[6], "サトウ工業 支払") << "blank amounts keep the file order";
    clickHeader(3);
    EXPECT_EQ(debitColumn(),
              (std::vector<std::string>{"1,200,000", "110,000", "55,000", "", "", "", ""}));

    // The order holds when the search runs again, and Return opens the slip
    // of the row as it is shown.
    TypeInto(search->Words, QStringLiteral("サトウ"));
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("3件")));
    EXPECT_EQ(search->Sums->text(), QStringLiteral("借方合計 55,000　貸方合計 165,000"));
    EXPECT_EQ(debitColumn(), (std::vector<std::string>{"55,000", "", ""}));
    SlipWindow* slipWindow = SlipOfResult(*window, *search, 0);
    ASSERT_NE(slipWindow, nullptr);
    EXPECT_EQ(HighlightedLines(*slipWindow), std::vector<int>{0});
}

// When a month searched is saved, the search runs again on its new lines.
TEST(SearchWindow, AMonthSearchedThatIsSavedIsSearchedAgain) {
    TempBooks books;
    WriteSearchBooks(books);
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    TypeInto(search->Words, QStringLiteral("サトウ"));
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("3件")));
    std::vector<SlipLine> saved = kPaymentSlip;
    saved.push_back(Line("2014/06/30", "3,000", "旅費交通費", "サトウ 交通費", "現金", "3,000"));
    books.slips("2014:06", saved);
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("4件")));
    EXPECT_EQ(ResultRow(*search, 3)[6], "サトウ 交通費");
}

// A FIFO is never written into, nor replaced, and a file of the books never
// taken the place of: each is told, and stays as it was.
TEST(SearchWindow, ResultsThatCannotBeWrittenAreToldAndNothingIsLeft) {
    struct Case {
        const char* name;
        // Makes what stands at the path and gives the path.
        std::function<std::filesystem::path(const TempBooks&)> make;
        WriteFailure failure;
    };
    const Case cases[] = {
        {"a FIFO",
         [](const TempBooks& books) {
             const std::filesystem::path fifo = books.base().parent_path() / "found.csv";
             EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
             return fifo;
         },
         {WriteFailure::Cause::Fifo, 0, {}, {}}},
        {"the month's slip file",
         [](const TempBooks& books) { return books.yearFolder("2014:05") / "振伝2014:05"; },
         {WriteFailure::Cause::BooksFile, 0, "振替伝票データ/2014/振伝2014:05", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteSearchBooks(books);
        auto window = OpenWindow(books.basicPath());
        SearchWindow* search = OpenSearch(*window);
        ASSERT_NE(search, nullptr);
        KeepSettingsIn(books);
        const std::filesystem::path path = c.make(books);
        const std::filesystem::file_type type = std::filesystem::status(path).type();
        const std::string before = type == std::filesystem::file_type::regular ? ReadAll(path) : "";
        search->chooseCsvFile = [&](QWidget*, const QString&) {
            return std::optional(CsvTarget{QString::fromStdString(path.string())});
        };
        QStringList told;
        search->showMessage = [&](QWidget*, const QString& message) { told << message; };
        TypeInto(search->Words, QStringLiteral("ﾀｸｼｰ"));
        ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("1件")));
        QTest::mouseClick(search->ExportButton, Qt::LeftButton);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0], QString::fromStdString(WriteFailureMessage(path.string(), c.failure)));
        EXPECT_EQ(std::filesystem::status(path).type(), type);
        if (type == std::filesystem::file_type::regular) {
            EXPECT_EQ(ReadAll(path), before);
        }
    }
}

// The search follows the books in force: after 帳簿フォルダを開く... opens
// another folder, the search window searches that folder, offers its
// accounts, opens its slips and writes its lines as CSV.
TEST(SearchWindow, AfterAnotherBooksFolderIsOpenedItSearchesThatFolder) {
    TempBooks first, second;
    WriteSearchBooks(first);
    const std::vector<SlipLine> otherSlip{
        Line("2014/05/09", "3,000", "現金", "別の帳簿の入金", "雑収入", "3,000")};
    second.accounts({{"現金", "0", ""}, {"雑収入", "1", ""}});
    second.slips("2014:05", otherSlip);
    EnsureWindowApp();
    Grobal::gBasicPath = first.basicPath();
    MototyouEnvironment environment{[] { return kMay2014; }, [] { return kFullHd; },
                                    PickMiddleMonth};
    environment.chooseBooksFolder = [&second](QWidget*) {
        return std::optional<std::string>(second.basicPath());
    };
    Mototyou window(std::move(environment));
    AttachLedgerWindow(window, UnexpectedPageSetup);
    window.Event_Open();
    SearchWindow* search = OpenSearch(window);
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("4件")));
    search->close();

    window._FileOpenBooks_Action();
    search = OpenSearch(window);
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(ShowsSoon(search->Count, QStringLiteral("1件")));
    EXPECT_EQ(ResultRow(*search, 0)[6], "別の帳簿の入金");
    ASSERT_EQ(search->Account->count(), 3);
    EXPECT_EQ(search->Account->itemText(1), QStringLiteral("現金"));
    EXPECT_EQ(search->Account->itemText(2), QStringLiteral("雑収入"));

    SlipWindow* slipWindow = SlipOfResult(window, *search, 0);
    ASSERT_NE(slipWindow, nullptr);
    EXPECT_EQ(ShownLines(*slipWindow), SlipColumns(otherSlip));

    KeepSettingsIn(second);
    const std::filesystem::path file = second.base().parent_path() / "found.csv";
    search->chooseCsvFile = [&](QWidget*, const QString&) {
        return std::optional(CsvTarget{QString::fromStdString(file.string())});
    };
    QTest::mouseClick(search->ExportButton, Qt::LeftButton);
    std::ifstream in(file, std::ios::binary);
    const std::string csv{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(csv.find("別の帳簿の入金"), std::string::npos);
    EXPECT_EQ(csv.find("ｻﾄｳ"), std::string::npos);
}

// A month whose slip file cannot be read adds none of its lines: the count
// names the file, as --search does.
TEST(SearchWindow, ASlipFileThatCannotBeReadIsNamedUnderTheResults) {
    TempBooks books;
    WriteSearchBooks(books);
    const std::filesystem::path june = books.yearFolder("2014:06") / "振伝2014:06";
    std::filesystem::remove(june);
    std::filesystem::create_directory(june);
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(ShowsSoon(search->Count,
                          QString::fromStdString("1件\n読めないファイルの行は探せませんでした: " +
                                                 june.string() + " を読めません: フォルダです")));
}

TEST(SearchWindow, ClosingTheLedgerWindowDuringASearchWaitsForIt) {
    TempBooks books;
    WriteSearchBooks(books);
    auto window = OpenWindow(books.basicPath());
    SearchWindow* search = OpenSearch(*window);
    ASSERT_NE(search, nullptr);
    search->SearchNow();
    // The search thread reads the months the window owns: the window must
    // outlive it.
    window.reset();
    SUCCEED();
}

}  // namespace

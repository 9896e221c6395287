#include "page_setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "file_size_limit.h"
#include "grobal.h"
#include "menu.h"
#include "page_setup_text.h"
#include "window_app.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

const QPageLayout kB4Landscape(QPageSize(QPageSize::B4), QPageLayout::Landscape,
                               QMarginsF(8, 12.5, 8, 12.5), QPageLayout::Millimeter);

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

fs::path SettingsFile(const TempBooks& books) {
    return books.base() / "設定" / "元帳プリンター設定";
}

// A page-setup dialog that records the layout it was opened on, and either
// confirms `chosen` or is cancelled after the user changed things anyway;
// what the window tells is kept.
struct PageSetupSeam {
    std::optional<QPageLayout> opened;
    QPageLayout chosen = kB4Landscape;
    bool confirm = true;
    QStringList told;

    PageSetupDialogFunction function() {
        return [this](QPrinter& printer) {
            opened = printer.pageLayout();
            printer.setPageLayout(chosen);
            return confirm;
        };
    }
};

std::unique_ptr<Mototyou> OpenWithPageSetup(const TempBooks& books, PageSetupSeam& seam) {
    return OpenWindow(books.basicPath(), kMay2014, PickMiddleMonth, kFullHd, seam.function(),
                      [&seam](QWidget*, const QString& message) { seam.told << message; });
}

void ChoosePageSetup() { Menu::Instance().Item(QStringLiteral("FilePageSetup"))->trigger(); }

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

QPageLayout RestoredLayout(const std::string& settings) {
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, settings);
    return printer.pageLayout();
}

}  // namespace

TEST(PageSetupTest, FirstConfirmationCreatesTheFileWithTheWholeSetupAndNoLineEnd) {
    TempBooks books;
    PageSetupSeam seam;
    auto window = OpenWithPageSetup(books, seam);
    fs::remove_all(books.base() / "設定");
    EXPECT_EQ(Grobal::gPrintSettings, "");
    ChoosePageSetup();
    ASSERT_TRUE(seam.opened.has_value());
    EXPECT_EQ(seam.opened->pageSize().id(), QPageSize::A4);
    EXPECT_EQ(seam.opened->orientation(), QPageLayout::Portrait);
    EXPECT_EQ(ReadWhole(SettingsFile(books)), PageSetupText(kB4Landscape));
    EXPECT_EQ(Grobal::gPrintSettings, PageSetupText(kB4Landscape));
}

TEST(PageSetupTest, TheNextStartLoadsTheSavedSetupAndRestoresTheSameLayout) {
    TempBooks books;
    PageSetupSeam first;
    {
        auto window = OpenWithPageSetup(books, first);
        ChoosePageSetup();
    }
    const std::string saved = Grobal::gPrintSettings;
    Grobal::gPrintSettings.clear();

    PageSetupSeam second;
    auto restarted = OpenWithPageSetup(books, second);
    EXPECT_EQ(Grobal::gPrintSettings, saved);
    EXPECT_EQ(RestoredLayout(Grobal::gPrintSettings), kB4Landscape);
    ChoosePageSetup();
    ASSERT_TRUE(second.opened.has_value());
    EXPECT_TRUE(second.opened->isEquivalentTo(kB4Landscape));
}

TEST(PageSetupTest, CancelKeepsFileAndMemoryAsTheyWere) {
    TempBooks books;
    const std::string earlier = PageSetupText(DefaultPageLayout());
    WriteWhole(SettingsFile(books), earlier);
    PageSetupSeam seam;
    seam.confirm = false;
    auto window = OpenWithPageSetup(books, seam);
    ChoosePageSetup();
    EXPECT_EQ(ReadWhole(SettingsFile(books)), earlier);
    EXPECT_EQ(Grobal::gPrintSettings, earlier);
}

TEST(PageSetupTest, LoadsTheFileByteForByte) {
    struct Case {
        const char* name;
        std::string content;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
    };
    const std::string b4 = PageSetupText(kB4Landscape);
    const Case cases[] = {
        {"saved setup", b4, QPageSize::B4, QPageLayout::Landscape},
        {"ending in a line feed, as edited by hand", b4 + "\n", QPageSize::B4,
         QPageLayout::Landscape},
        {"unreadable text falls back to A4 portrait", "paper=?\n\x01\xff", QPageSize::A4,
         QPageLayout::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteWhole(SettingsFile(books), c.content);
        PageSetupSeam seam;
        seam.confirm = false;
        auto window = OpenWithPageSetup(books, seam);
        EXPECT_EQ(Grobal::gPrintSettings, c.content);
        ChoosePageSetup();
        ASSERT_TRUE(seam.opened.has_value());
        EXPECT_EQ(seam.opened->pageSize().id(), c.paper);
        EXPECT_EQ(seam.opened->orientation(), c.orientation);
    }
}

TEST(PageSetupTest, AFailedWriteKeepsTheEarlierFileAndTheNewSetupInMemory) {
    TempBooks books;
    // A folder where the file should be: nothing can replace it.
    fs::create_directories(SettingsFile(books) / "kept");
    PageSetupSeam seam;
    auto window = OpenWithPageSetup(books, seam);
    EXPECT_EQ(Grobal::gPrintSettings, "");
    ChoosePageSetup();
    EXPECT_TRUE(fs::is_directory(SettingsFile(books) / "kept"));
    EXPECT_EQ(Grobal::gPrintSettings, PageSetupText(kB4Landscape));
    // No temporary file is left behind in the settings folder.
    EXPECT_EQ(EntriesIn(books.base() / "設定"), 1u);
}

// A disk that refuses to grow the file stops root as well as anyone: the new
// setup is never written whole, so it never takes the earlier file's place.
TEST(PageSetupTest, AWriteCutShortKeepsTheEarlierFileByteForByte) {
    TempBooks books;
    const std::string earlier = PageSetupText(DefaultPageLayout());
    WriteWhole(SettingsFile(books), earlier);
    PageSetupSeam seam;
    auto window = OpenWithPageSetup(books, seam);
    {
        const FileSizeLimit limit(8);
        ChoosePageSetup();
    }
    EXPECT_EQ(ReadWhole(SettingsFile(books)), earlier);
    EXPECT_EQ(Grobal::gPrintSettings, PageSetupText(kB4Landscape));
    EXPECT_EQ(EntriesIn(books.base() / "設定"), 1u);
}

TEST(PageSetupTest, AReadOnlySettingsFolderKeepsTheEarlierFileByteForByte) {
    // AWriteCutShortKeepsTheEarlierFileByteForByte covers root.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from writing";
    TempBooks books;
    const std::string earlier = PageSetupText(DefaultPageLayout());
    WriteWhole(SettingsFile(books), earlier);
    PageSetupSeam seam;
    auto window = OpenWithPageSetup(books, seam);
    fs::permissions(books.base() / "設定", fs::perms::owner_write, fs::perm_options::remove);
    ChoosePageSetup();
    fs::permissions(books.base() / "設定", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadWhole(SettingsFile(books)), earlier);
    EXPECT_EQ(Grobal::gPrintSettings, PageSetupText(kB4Landscape));
}

// The save never replaces what is not a file of its own: a FIFO in the
// file's place stays as it was. A link in its place is replaced by the file
// itself, so that nothing is ever written through it: the file it names
// stays as it was, and a link to nothing makes no file where it pointed.
TEST(PageSetupTest, TheSaveReplacesOnlyARegularFileAndNeverWritesThroughALink) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        fs::file_type after;                   // what stands at the path after the save
        std::optional<std::string> realAfter;  // the file "real" beside it, if there
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); },
         fs::file_type::fifo, std::nullopt},
        {"a link to a file",
         [](const fs::path& p) {
             WriteWhole(p.parent_path() / "real", "earlier");
             fs::create_symlink("real", p);
         },
         fs::file_type::regular, "earlier"},
        {"a link to nothing yet", [](const fs::path& p) { fs::create_symlink("real", p); },
         fs::file_type::regular, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        fs::create_directories(SettingsFile(books).parent_path());
        c.make(SettingsFile(books));
        PageSetupSeam seam;
        auto window = OpenWithPageSetup(books, seam);
        ChoosePageSetup();
        EXPECT_EQ(fs::symlink_status(SettingsFile(books)).type(), c.after);
        EXPECT_EQ(Grobal::gPrintSettings, PageSetupText(kB4Landscape));
        if (c.after == fs::file_type::regular) {
            EXPECT_EQ(ReadWhole(SettingsFile(books)), PageSetupText(kB4Landscape));
        }
        const fs::path real = SettingsFile(books).parent_path() / "real";
        EXPECT_EQ(fs::exists(real), c.realAfter.has_value());
        if (c.realAfter) {
            EXPECT_EQ(ReadWhole(real), *c.realAfter);
        }
    }
}

// A save that fails is told in the window; the new setup holds until the
// program ends, and the earlier file stays for the next start.
TEST(PageSetupTest, AFailedSaveIsToldAndTheNewSetupHoldsForThisRun) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        rlim_t sizeLimit;  // 0 for none
        std::string reason;
    };
    const Case cases[] = {
        {"a folder in the file's place",
         [](const fs::path& p) { fs::create_directories(p / "kept"); }, 0,
         "。そこにはフォルダがあります"},
        {"a write cut short", [](const fs::path& p) { WriteWhole(p, "earlier"); }, 8,
         "。ファイルの大きさの上限を超えました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        c.make(SettingsFile(books));
        PageSetupSeam seam;
        auto window = OpenWithPageSetup(books, seam);
        {
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit != 0) limit.emplace(c.sizeLimit);
            ChoosePageSetup();
        }
        EXPECT_EQ(Grobal::gPrintSettings, PageSetupText(kB4Landscape));
        EXPECT_EQ(seam.told,
                  QStringList(QString::fromStdString("用紙設定を「" + SettingsFile(books).string() +
                                                     "」に保存できませんでした" + c.reason +
                                                     "。この用紙設定は終了するまで使いますが、"
                                                     "次に起動したときは前の設定に戻ります。")));
    }
}

// Paper of a size no printer has is refused with the reason: the saved
// setup stays, in the file and in memory.
TEST(PageSetupTest, APaperNoPrinterHasIsRefusedAndTheSavedSetupKept) {
    struct Case {
        const char* name;
        QSizeF points;
        std::string size;  // as the message gives it
    };
    const Case cases[] = {
        {"a ten-thousandth of a point", {0.0001, 0.0001}, "0.0001 × 0.0001"},
        {"a side of a few points", {595, 10}, "595 × 10"},
        {"a hundred thousand points", {100000, 100000}, "100000 × 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        const std::string earlier = PageSetupText(DefaultPageLayout());
        WriteWhole(SettingsFile(books), earlier);
        PageSetupSeam seam;
        seam.chosen =
            QPageLayout(QPageSize(c.points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        auto window = OpenWithPageSetup(books, seam);
        ChoosePageSetup();
        EXPECT_EQ(ReadWhole(SettingsFile(books)), earlier);
        EXPECT_EQ(Grobal::gPrintSettings, earlier);
        EXPECT_EQ(seam.told,
                  QStringList(QString::fromStdString(
                      "用紙の大きさ " + c.size +
                      " ポイントのプリンタはありません。各辺を 36 ポイント（12.7 mm）から "
                      "14400 ポイント（5.08 m）までにしてください。用紙設定は前のままです。")));
    }
}

// Whatever stands in the file's place, the start neither waits nor reads
// more than a setup can be: a FIFO or a file far too long gives the default
// page.
TEST(PageSetupTest, AFifoOrAnOverlongFileLoadsAsNothing) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }},
        {"a file longer than 64 KiB",
         [](const fs::path& p) {
             WriteWhole(p, PageSetupText(kB4Landscape));
             fs::resize_file(p, 64 * 1024 + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        fs::create_directories(SettingsFile(books).parent_path());
        c.make(SettingsFile(books));
        EXPECT_EQ(LoadPageSetup(books.basicPath()), "");
    }
}

// The base folder's name reaches the file system as the bytes it is.
TEST(PageSetupTest, ABaseFolderWhoseNameIsNotUtf8IsSavedInto) {
    EnsureWindowApp();
    TempBooks books;
    const fs::path base = books.base() / "\x8A\x92\x8C\x76\xFF";
    fs::create_directories(base);
    std::string settings;
    FilePageSetup(base.string() + "/", settings, [](QPrinter& printer) {
        printer.setPageLayout(kB4Landscape);
        return true;
    });
    EXPECT_EQ(ReadWhole(base / "設定" / "元帳プリンター設定"), PageSetupText(kB4Landscape));
    EXPECT_EQ(LoadPageSetup(base.string() + "/"), PageSetupText(kB4Landscape));
}

namespace {

// Runs Qt's page-setup dialog as the page-setup command shows it; `use` is
// handed the dialog's paper list once it is open, and the dialog is then
// confirmed.
void RunRealPageSetup(const TempBooks& books, std::string& settings,
                      const std::function<void(QComboBox&)>& use) {
    EnsureWindowApp();
    QTimer::singleShot(0, [&use] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* papers = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        ASSERT_NE(papers, nullptr);
        use(*papers);
        dialog->accept();
    });
    FilePageSetup(books.basicPath(), settings, RunPageSetupDialog);
}

}  // namespace

// A Japanese office's B4 is JIS B4: the dialog lists it as "B4", and ISO's B
// papers under their own name.
TEST(PageSetupTest, TheDialogNamesJisBPapersBAndIsoBPapersIsoB) {
    struct Case {
        QPageSize::PageSizeId paper;
        QString shown;
    };
    const Case cases[] = {{QPageSize::JisB4, QStringLiteral("B4")},
                          {QPageSize::JisB5, QStringLiteral("B5")},
                          {QPageSize::B4, QStringLiteral("ISO B4")},
                          {QPageSize::B5, QStringLiteral("ISO B5")},
                          {QPageSize::A4, QStringLiteral("A4")}};
    TempBooks books;
    std::string settings;
    std::map<QPageSize::PageSizeId, QStringList> names;
    RunRealPageSetup(books, settings, [&names](QComboBox& papers) {
        for (int item = 0; item < papers.count(); ++item) {
            const QVariant data = papers.itemData(item);
            if (data.isValid()) names[data.value<QPageSize>().id()] << papers.itemText(item);
        }
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString());
        EXPECT_EQ(names[c.paper], QStringList{c.shown});
    }
    // No other paper is named B4 or B5.
    for (const auto& [paper, shown] : names) {
        if (paper == QPageSize::JisB4 || paper == QPageSize::JisB5) continue;
        EXPECT_FALSE(shown.contains(QStringLiteral("B4")) || shown.contains(QStringLiteral("B5")))
            << QPageSize::name(paper).toStdString();
    }
}

TEST(PageSetupTest, PickingB4SavesJisB4) {
    TempBooks books;
    std::string settings;
    QString opened;
    RunRealPageSetup(books, settings, [&opened](QComboBox& papers) {
        opened = papers.currentText();
        papers.setCurrentIndex(papers.findText(QStringLiteral("B4")));
    });
    EXPECT_EQ(opened, QStringLiteral("A4"));
    EXPECT_EQ(RestoredLayout(settings).pageSize().id(), QPageSize::JisB4);
    EXPECT_EQ(RestoredLayout(LoadPageSetup(books.basicPath())).pageSize().id(), QPageSize::JisB4);
}

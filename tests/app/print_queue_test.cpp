// Printing through a real CUPS queue: the scheduler runs for this suite with a
// configuration of its own, and cups-pdf queues write each job as a PDF.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "books.h"
#include "books_fixture.h"
#include "chosen_ledgers.h"
#include "cups_scheduler.h"
#include "demo_books.h"
#include "dialog_print_job.h"
#include "grobal.h"
#include "page_setup.h"
#include "page_setup_text.h"
#include "shell_command.h"

namespace fs = std::filesystem;

namespace {

const char* const kMonth = "2025-05";

std::string PdfInfo(const std::string& pdf, const std::string& field) {
    const std::string info = Output("pdfinfo " + Quoted(pdf));
    const std::size_t at = info.find(field + ":");
    if (at == std::string::npos) return {};
    const std::size_t start = info.find_first_not_of(' ', at + field.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

// "595 x 842": the first page's size in whole points.
std::string PageSize(const std::string& pdf) {
    const std::string size = PdfInfo(pdf, "Page size");
    return size.substr(0, size.find(" pts"));
}

// The first page's text without white space: the pages draw many texts
// character by character.
std::string FirstPageText(const std::string& pdf) {
    return WithoutWhiteSpace(
        Output("pdftotext -f 1 -l 1 -layout -enc UTF-8 " + Quoted(pdf) + " -"));
}

// The document the job of control file c00012 was sent with: d00012-001.
std::string DocumentOf(const std::string& controlFile) {
    const std::size_t name = controlFile.rfind('/') + 1;
    return controlFile.substr(0, name) + "d" + controlFile.substr(name + 1) + "-001";
}

// Two "W x H" page sizes within 4 points of each other: a paper the queue
// does not list by name reaches cups-pdf as a custom size, which it rounds
// to whole millimetres.
bool SamePaper(const std::string& size, const std::string& expected) {
    double width = 0, height = 0, expectedWidth = 0, expectedHeight = 0;
    if (std::sscanf(size.c_str(), "%lf x %lf", &width, &height) != 2) return false;
    std::sscanf(expected.c_str(), "%lf x %lf", &expectedWidth, &expectedHeight);
    return std::abs(width - expectedWidth) <= 4 && std::abs(height - expectedHeight) <= 4;
}

struct ProgramRun {
    int status = -1;
    std::string err;
};

// One scheduler for the process, stopped as it exits; every test adds queues
// of its own. Qt's print support keeps asking the scheduler it first found,
// so a second one (as a repeated run of the suite would start) would never
// be asked.
class PrintQueue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (scheduler) return;
        scheduler = std::make_unique<CupsScheduler>();
        skipReason = scheduler->Start().value_or("");
        // Qt's print support in this process asks the same scheduler.
        if (skipReason.empty()) setenv("CUPS_SERVER", scheduler->Socket().c_str(), 1);
    }

    void SetUp() override {
        if (!skipReason.empty()) GTEST_SKIP() << "no print scheduler: " << skipReason;
        WriteDemoBooks(books.base(), BuildDemoBooks(2025, 5, kDefaultDemoSeed));
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        queue = "mototyou-" + std::to_string(getpid()) + "-" + std::to_string(++queues);
        out = (books.base().parent_path() / "queue-out").string();
        ASSERT_EQ(scheduler->AddPdfQueue(queue, out, true), "") << test;
    }
    void TearDown() override {
        if (!queue.empty()) scheduler->RemoveQueue(queue);
    }

    void SavePaper(const QPageLayout& layout) const {
        fs::create_directories(books.base() / "設定");
        std::ofstream(books.base() / "設定" / "元帳プリンター設定", std::ios::binary)
            << PageSetupText(layout);
    }

    ProgramRun RunProgram(const std::string& arguments) const {
        return RunProgramOver(std::string("--month ") + kMonth, arguments);
    }

    // The program over the books for `months`, --month M or --from A --to B.
    ProgramRun RunProgramOver(const std::string& months, const std::string& arguments) const {
        const fs::path errFile = books.base().parent_path() / "stderr.txt";
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM CUPS_SERVER=" +
            Quoted(scheduler->Socket()) + " " + Quoted(MOTOTYOU_EXECUTABLE) + " --base " +
            Quoted(books.base().string()) + " " + months + " " + arguments + " 2>" +
            Quoted(errFile.string());
        ProgramRun run;
        const int status = std::system(command.c_str());
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream err(errFile);
        run.err.assign(std::istreambuf_iterator<char>(err), {});
        return run;
    }

    static inline std::unique_ptr<CupsScheduler> scheduler;
    static inline std::string skipReason;
    static inline int queues = 0;
    TempBooks books;
    std::string queue;
    std::string out;
};

QPageLayout Paper(QPageSize::PageSizeId id) {
    return QPageLayout(QPageSize(id), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void EnsureApp() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "print_queue_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace

// The month's ledgers with postings, sent to the queue, come out of it as
// the same pages --pdf writes, on the A4 paper the saved setup names.
TEST_F(PrintQueue, TheQueuePrintsTheSamePagesAsThePdf) {
    SavePaper(Paper(QPageSize::A4));
    const std::string pdf = (books.base().parent_path() / "month.pdf").string();
    const ProgramRun pdfRun = RunProgram("--print posted --pdf " + Quoted(pdf));
    ASSERT_EQ(pdfRun.status, 0) << pdfRun.err;
    const std::string pages = PdfInfo(pdf, "Pages");

    const std::string before = NewestControlFile(scheduler->SpoolFolder());
    const ProgramRun printed = RunProgram("--print posted --printer " + Quoted(queue));
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_NE(printed.err.find("pages sent to " + queue), std::string::npos) << printed.err;
    const std::optional<std::string> written = scheduler->WaitForPdf(queue, out);
    ASSERT_TRUE(written) << "the queue wrote no PDF";
    const std::string control = WaitForControlFile(scheduler->SpoolFolder(), before);
    ASSERT_NE(control, "") << "the scheduler kept no job";

    EXPECT_EQ(PdfInfo(*written, "Pages"), pages);
    EXPECT_EQ(PageSize(*written), "595 x 842");
    EXPECT_EQ(JobMedia(control), "A4");
    // The text is read from the document the queue was sent: the PDF
    // cups-pdf writes passes through ghostscript, whose fonts keep no text.
    const std::string firstPage = FirstPageText(DocumentOf(control));
    EXPECT_NE(
        firstPage.find("2025年05月末現在現金株式会社朝霧工房日付科目摘要借方貸方残高前月繰越"),
        std::string::npos)
        << firstPage;
    EXPECT_EQ(firstPage, FirstPageText(pdf));
}

// A fiscal year's ledgers go to the queue in one job, as the same pages the
// period's --pdf writes.
TEST_F(PrintQueue, APeriodPrintsInOneJobAsItsPdf) {
    SavePaper(Paper(QPageSize::A4));
    const std::string period = "--from 2025-04 --to 2025-05";
    const std::string pdf = (books.base().parent_path() / "period.pdf").string();
    const ProgramRun pdfRun = RunProgramOver(period, "--print posted --pdf " + Quoted(pdf));
    ASSERT_EQ(pdfRun.status, 0) << pdfRun.err;

    const std::string before = NewestControlFile(scheduler->SpoolFolder());
    const ProgramRun printed = RunProgramOver(period, "--print posted --printer " + Quoted(queue));
    ASSERT_EQ(printed.status, 0) << printed.err;
    const std::optional<std::string> written = scheduler->WaitForPdf(queue, out);
    ASSERT_TRUE(written) << "the queue wrote no PDF";
    const std::string control = WaitForControlFile(scheduler->SpoolFolder(), before);
    ASSERT_NE(control, "") << "the scheduler kept no job";
    EXPECT_EQ(PdfInfo(*written, "Pages"), PdfInfo(pdf, "Pages"));
    const std::string firstPage = FirstPageText(DocumentOf(control));
    EXPECT_NE(firstPage.find("2025年04月〜2025年05月"), std::string::npos) << firstPage;
}

// A saved paper other than the queue's default reaches the job: the media
// the scheduler is asked for, the PDF it spools and the page cups-pdf writes.
TEST_F(PrintQueue, TheSavedPaperReachesTheJob) {
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        std::string media;  // as Qt names the paper to the scheduler
        std::string points;
    };
    const Case cases[] = {
        {"A3", QPageSize::A3, "A3", "842 x 1191"},
        {"B4 (JIS)", QPageSize::JisB4, "JISB4", "729 x 1032"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(out);
        fs::create_directories(out);
        SavePaper(Paper(c.paper));

        const std::string before = NewestControlFile(scheduler->SpoolFolder());
        const ProgramRun printed = RunProgram("--print 現金 --printer " + Quoted(queue));
        ASSERT_EQ(printed.status, 0) << printed.err;
        const std::optional<std::string> written = scheduler->WaitForPdf(queue, out);
        ASSERT_TRUE(written) << "the queue wrote no PDF";
        const std::string control = WaitForControlFile(scheduler->SpoolFolder(), before);
        ASSERT_NE(control, "") << "the scheduler kept no job";

        EXPECT_EQ(JobMedia(control), c.media);
        EXPECT_EQ(PageSize(DocumentOf(control)), c.points);
        EXPECT_TRUE(SamePaper(PageSize(*written), c.points)) << PageSize(*written);
    }
}

// With the queue as the default printer, Qt's page-setup dialog opens on the
// saved paper and OK keeps it; the print dialog's job prints on it.
TEST_F(PrintQueue, TheDialogsKeepTheSavedPaper) {
    EnsureApp();
    for (const QPageSize::PageSizeId paper : {QPageSize::A3, QPageSize::JisB4}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        fs::remove_all(out);
        fs::create_directories(out);
        SavePaper(Paper(paper));
        std::string settings = LoadPageSetup(books.basicPath());
        const std::string saved = settings;

        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))->currentText();
            dialog->accept();
        });
        FilePageSetup(books.basicPath(), settings, RunPageSetupDialog);
        EXPECT_EQ(shown, QPageSize::name(paper));
        EXPECT_EQ(settings, saved);
        EXPECT_EQ(LoadPageSetup(books.basicPath()), saved);

        Grobal::gPrintSettings = saved;
        Books read(books.basicPath());
        ChosenLedgers posted(read, {{{2025, 5}, {2025, 5}}, AccountChoice::Posted, {}, 0},
                             LedgerForm::Month);
        // The print dialog's properties are looked at, then left with OK.
        QString properties;
        QTimer::singleShot(0, [&properties] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QTimer::singleShot(0, [&properties] {
                QWidget* shown = QApplication::activeModalWidget();
                ASSERT_NE(shown, nullptr);
                properties =
                    shown->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))->currentText();
                qobject_cast<QDialog*>(shown)->accept();
            });
            dialog->findChild<QPushButton*>(QStringLiteral("properties"))->click();
            dialog->accept();
        });
        const PrinterOutcome outcome = PrintThroughDialog(posted, PrintEnvironment{}, nullptr);
        EXPECT_TRUE(outcome.finished);
        // The queue lists A3 among its papers, but not JIS B4.
        if (paper == QPageSize::A3) {
            EXPECT_EQ(properties, QStringLiteral("A3"));
        }
        const std::optional<std::string> written = scheduler->WaitForPdf(queue, out);
        ASSERT_TRUE(written) << "the queue wrote no PDF";
        const QSizeF points = QPageSize(paper).size(QPageSize::Point);
        EXPECT_TRUE(SamePaper(PageSize(*written), std::to_string(qRound(points.width())) + " x " +
                                                      std::to_string(qRound(points.height()))))
            << PageSize(*written);
    }
}

// A queue the scheduler does not know is one line saying what to do, and
// nothing is printed.
TEST_F(PrintQueue, AnUnknownQueueIsOneLineAndExitTwo) {
    const ProgramRun run = RunProgram("--printer 無い");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mototyou: 印刷キュー 無い が見つかりません（あるのは " + queue +
                           "）。lpstat -p で名前を確かめてください\n");
}

// With no scheduler to ask there is no queue at all, and the line says so.
TEST(PrinterOption, WithoutASchedulerNoQueueIsFound) {
    const TempBooks books;
    books.accounts({{"現金", "0", ""}});
    const fs::path errFile = books.base().parent_path() / "stderr.txt";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM CUPS_SERVER=" +
        Quoted((books.base().parent_path() / "no-scheduler.sock").string()) + " " +
        Quoted(MOTOTYOU_EXECUTABLE) + " --base " + Quoted(books.base().string()) +
        " --month 2014-05 --printer 事務所 2>" + Quoted(errFile.string());
    const int status = std::system(command.c_str());
    std::ifstream err(errFile);
    const std::string said{std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()};
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_EQ(said,
              "mototyou: 印刷キュー 事務所 が見つかりません（印刷キューは一つもありません）。"
              "lpstat -p で名前を確かめてください\n");
}

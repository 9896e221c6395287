// Printing through a real CUPS queue: the scheduler runs for this suite with a
// configuration of its own, and cups-pdf queues write each job as a PDF.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "books.h"
#include "books_fixture.h"
#include "chosen_ledgers.h"
#include "cups_scheduler.h"
#include "demo_books.h"
#include "dialog_print_job.h"
#include "grobal.h"
#include "page_setup.h"
#include "page_setup_text.h"
#include "program_run.h"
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
    EXPECT_NE(printed.err.find("ページ）を印刷キュー " + queue + " に送りました"),
              std::string::npos)
        << printed.err;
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
    struct Case {
        QPageSize::PageSizeId paper;
        QString shown;  // in the page-setup dialog's list
    };
    for (const auto& [paper, shownName] : {Case{QPageSize::A3, QStringLiteral("A3")},
                                           Case{QPageSize::JisB4, QStringLiteral("B4")}}) {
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
        EXPECT_EQ(shown, shownName);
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

// The print dialog's job on `queue`, its messages kept.
QStringList PrintThroughDialogOn(const TempBooks& books, const std::string& queue,
                                 AccountChoice choice = AccountChoice::Posted) {
    EnsureApp();
    Grobal::gPrintSettings.clear();
    Books read(books.basicPath());
    ChosenLedgers chosen(read, {{{2025, 5}, {2025, 5}}, choice, {}, 0}, LedgerForm::Month);
    QStringList told;
    PrintEnvironment environment;
    environment.choosePrinter = [&queue](QPrinter& printer, QWidget*) {
        printer.setPrinterName(QString::fromStdString(queue));
        return true;
    };
    environment.showMessage = [&told](QWidget*, const QString& message) { told << message; };
    PrintThroughDialog(chosen, environment, nullptr);
    return told;
}

// A queue that refuses jobs (cupsreject) is told, on the command line and
// in the window, and nothing is sent to it.
TEST_F(PrintQueue, AQueueThatRefusesJobsIsToldAndSentNothing) {
    scheduler->Run("cupsreject " + Quoted(queue));
    const std::string before = NewestControlFile(scheduler->SpoolFolder());
    const std::string refusal = "印刷キュー " + queue +
                                " はジョブを受け付けていません。cupsaccept " + queue +
                                " で受け付けるようにしてから、もう一度印刷してください";
    const ProgramRun run = RunProgram("--print 現金 --printer " + Quoted(queue));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mototyou: " + refusal + "\n");
    EXPECT_EQ(PrintThroughDialogOn(books, queue), QStringList(QString::fromStdString(refusal)));
    EXPECT_EQ(NewestControlFile(scheduler->SpoolFolder()), before);
}

// True once the scheduler's log, past its first `from` bytes, shows that a
// program asked for a queue's jobs: the check before a job is handed over.
bool JobsAskedFor(const CupsScheduler& scheduler, std::size_t from) {
    return ReadWhole(scheduler.AccessLog()).find("Get-Jobs", from) != std::string::npos;
}

// A queue that stops taking jobs after it was asked, while the pages are
// drawn, does not take the job: a failure, told on the command line and in
// the window, not pages reported sent.
TEST_F(PrintQueue, AJobTheSchedulerDoesNotTakeIsToldAsAFailure) {
    const std::string told = "印刷キュー " + queue + " はジョブを受け取りませんでした";
    const std::string reject = "cupsreject " + Quoted(queue);
    const std::string accept = "cupsaccept " + Quoted(queue);

    std::size_t from = ReadWhole(scheduler->AccessLog()).size();
    ProgramSetup setup;
    setup.arguments = {"--base", books.base().string(), "--month", kMonth, "--print",
                       "all",    "--printer",           queue};
    setup.folder = books.base().parent_path();
    setup.environment = {{"CUPS_SERVER", scheduler->Socket()},
                         {"DISPLAY", ""},
                         {"WAYLAND_DISPLAY", ""},
                         {"QT_QPA_PLATFORM", ""}};
    setup.whileRunning = [&](pid_t) {
        if (!JobsAskedFor(*scheduler, from)) return true;
        scheduler->Run(reject);
        return false;
    };
    const ProgramResult run = ::RunProgram(setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("mototyou: " + told, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("lpstat -p " + queue), std::string::npos) << run.err;

    scheduler->Run(accept);
    from = ReadWhole(scheduler->AccessLog()).size();
    std::thread rejecting([&] {
        for (int tries = 0; tries < 20'000 && !JobsAskedFor(*scheduler, from); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        scheduler->Run(reject);
    });
    const QStringList messages = PrintThroughDialogOn(books, queue, AccountChoice::All);
    rejecting.join();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromStdString(told))) << messages[0].toStdString();
}

// A job the scheduler made and then ended unprinted (here: its document was
// refused) is a failure naming the job, not pages reported sent.
TEST_F(PrintQueue, AJobEndedUnprintedIsToldAsAFailure) {
    const std::string pngOnly = queue + "-png";
    ASSERT_EQ(scheduler->AddPngOnlyQueue(pngOnly), "");
    const ProgramRun run = RunProgram("--print 現金 --printer " + Quoted(pngOnly));
    scheduler->RemoveQueue(pngOnly);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("mototyou: 印刷キュー " + pngOnly + " のジョブ ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(" は取り消されました（"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("）。lpstat -W completed -o " + pngOnly + " で確かめてください\n"),
              std::string::npos)
        << run.err;
}

// "B4" picked in the page-setup dialog is the B4 of Japanese offices: the
// queue is asked for JIS B4.
TEST_F(PrintQueue, BFourPickedInThePageSetupReachesTheQueueAsJisB4) {
    EnsureApp();
    fs::create_directories(out);
    std::string settings;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* papers = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        papers->setCurrentIndex(papers->findText(QStringLiteral("B4")));
        dialog->accept();
    });
    FilePageSetup(books.basicPath(), settings, RunPageSetupDialog);

    const std::string before = NewestControlFile(scheduler->SpoolFolder());
    const ProgramRun printed = RunProgram("--print 現金 --printer " + Quoted(queue));
    ASSERT_EQ(printed.status, 0) << printed.err;
    ASSERT_TRUE(scheduler->WaitForPdf(queue, out)) << "the queue wrote no PDF";
    const std::string control = WaitForControlFile(scheduler->SpoolFolder(), before);
    ASSERT_NE(control, "") << "the scheduler kept no job";
    EXPECT_EQ(JobMedia(control), "JISB4");
    EXPECT_EQ(PageSize(DocumentOf(control)), "729 x 1032");
}

// A queue the scheduler does not know is one line saying what to do, and
// nothing is printed.
TEST_F(PrintQueue, AnUnknownQueueIsOneLineAndExitTwo) {
    const ProgramRun run = RunProgram("--printer 無い");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mototyou: 印刷キュー 無い が見つかりません（あるのは " + queue +
                           "）。lpstat -p で名前を確かめてください\n");
}

// A scheduler that ends while the job is being made never takes it: the run
// says the queue could not be printed on, instead of reporting pages sent.
TEST(PrinterOption, ASchedulerThatEndsDuringTheJobIsAFailure) {
    CupsScheduler scheduler;
    if (const std::optional<std::string> why = scheduler.Start()) GTEST_SKIP() << *why;
    TempBooks books;
    WriteDemoBooks(books.base(), BuildDemoBooks(2025, 5, kDefaultDemoSeed));
    const std::string queue = "mototyou-ending-" + std::to_string(getpid());
    ASSERT_EQ(scheduler.AddPdfQueue(queue, (books.base().parent_path() / "out").string(), true),
              "");
    const std::string logBefore = ReadWhole(scheduler.AccessLog());
    // Qt's print support reads the queue's PPD once to find the queue and
    // once to set up the job's printer; the pages are drawn after that.
    const auto jobSetUp = [&] {
        const std::string log = ReadWhole(scheduler.AccessLog()).substr(logBefore.size());
        std::size_t reads = 0;
        for (std::size_t at = log.find(".ppd "); at != std::string::npos;
             at = log.find(".ppd ", at + 1)) {
            ++reads;
        }
        return reads >= 2;
    };
    ProgramSetup setup;
    setup.arguments = {"--base", books.base().string(), "--month", kMonth, "--print",
                       "all",    "--printer",           queue};
    setup.folder = books.base().parent_path();
    setup.environment = {{"CUPS_SERVER", scheduler.Socket()},
                         {"DISPLAY", ""},
                         {"WAYLAND_DISPLAY", ""},
                         {"QT_QPA_PLATFORM", ""}};
    bool killed = false;
    setup.whileRunning = [&](pid_t) {
        if (!jobSetUp()) return true;
        scheduler.Kill();
        killed = true;
        return false;
    };
    const ProgramResult run = RunProgram(setup);
    ASSERT_TRUE(killed);
    scheduler.RemoveQueue(queue);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("印刷キュー " + queue), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("sent"), std::string::npos) << run.err;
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

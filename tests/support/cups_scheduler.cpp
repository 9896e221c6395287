/*
 * Starts a private CUPS scheduler for tests in a fresh temporary folder, listening on a socket
 * there, and adds queues that print into folders through the cups-pdf backend. Start must succeed
 * before the other members are used, since it sets the socket that Run passes to every lp command
 * through CUPS_SERVER, and the folder that AddPngOnlyQueue writes into. Free functions read the
 * scheduler's spool: they find the newest control file and pull the media attribute out of it. The
 * destructor stops the scheduler and removes its folder.
 */
#include "cups_scheduler.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "shell_command.h"

namespace fs = std::filesystem;

namespace {

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads the configuration of queue NAME from here and nowhere else.
const char* const kCupsPdfConfigFolder = "/etc/cups";

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// This path is the one cups-pdf reads, so it lies outside the private folder; RemoveQueue deletes
// it, and the destructor does not.
std::string CupsPdfConfig(const std::string& queue) {
    return std::string(kCupsPdfConfigFolder) + "/cups-pdf-" + queue + ".conf";
}

}  // namespace

void CupsScheduler::Kill() {
    // pid_ is -1 after a kill or a failed start, so a second call does nothing.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Reset so that the destructor does not signal a process already reaped.
    pid_ = -1;
}

CupsScheduler::~CupsScheduler() {
    if (pid_ > 0) {
        // SIGTERM lets cupsd shut down, and waiting reaps it before its folder is removed.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!root_.empty()) {
        // Errors are ignored, so the folder is removed as far as possible.
        std::error_code error;
        fs::remove_all(root_, error);
    }
}

std::optional<std::string> CupsScheduler::Start() {
    // Each failure returns a message for the test to show; success returns nullopt.
    if (!fs::exists(kCupsd) || !fs::exists(kCupsPdfBackend) || !fs::exists(kCupsPdfPpd)) {
        return "cups and cups-pdf are not installed (tools/install-deps.sh installs them)";
    }
    if (geteuid() != 0) {
        return "no permission: the scheduler's cups-pdf backend runs only as root";
    }
    std::string pattern = (fs::temp_directory_path() / "cupsd-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the new folder's name.
    if (mkdtemp(pattern.data()) == nullptr) return "cannot make the scheduler's folder";
    root_ = pattern;
    // The scheduler's child processes drop to the lp group: the folders must
    // be theirs to enter.
    fs::permissions(root_, fs::perms::all);
    socket_ = root_ + "/cups.sock";
    spool_ = root_ + "/spool";
    for (const char* folder : {"spool", "cache", "state", "log"})
        fs::create_directories(root_ + "/" + folder);
    fs::permissions(spool_, fs::perms::all);
    // The scheduler listens only on the socket in its folder and keeps job files, which the
    // control-file helpers below read.
    WriteFile(root_ + "/cupsd.conf", "Listen " + socket_ +
                                         "\nLogLevel warn\nAccessLogLevel all\n"
                                         "PreserveJobFiles Yes\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n");
    WriteFile(root_ + "/cups-files.conf",
              "ServerRoot " + root_ + "\nRequestRoot " + spool_ + "\nCacheDir " + root_ +
                  "/cache\nStateDir " + root_ + "/state\nErrorLog " + root_ +
                  "/log/error_log\nAccessLog " + root_ + "/log/access_log\nPageLog " + root_ +
                  "/log/page_log\nTempDir " + spool_ +
                  "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n");
    pid_ = fork();
    // In the child, -f keeps cupsd in the foreground, so pid_ is cupsd itself; 127 is the exit
    // status if execl fails.
    if (pid_ == 0) {
        const std::string conf = root_ + "/cupsd.conf", files = root_ + "/cups-files.conf";
        execl(kCupsd, kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid_ < 0) return "cannot start the scheduler";
    // 80 tries at 250 ms apart give the 20 seconds that the message names; lpstat -r asks the
    // scheduler through the socket.
    for (int tries = 0; tries < 80; ++tries) {
        if (Run("lpstat -r 2>/dev/null").find("scheduler is running") == 0) return std::nullopt;
        int status = 0;
        // A child that has exited means cupsd stopped during startup; pid_ is cleared so that it
        // is not signalled later.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return "the scheduler could not start (permission?): see " + root_ + "/log/error_log";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return "the scheduler did not answer within 20 seconds";
}

std::string CupsScheduler::AddPdfQueue(const std::string& name, const std::string& outFolder,
                                       bool makeDefault) {
    fs::create_directories(outFolder);
    // Out and AnonDirName both point at outFolder, so the queue's PDFs land there.
    WriteFile(CupsPdfConfig(name), "Out " + outFolder + "\nAnonDirName " + outFolder + "\n");
    int status = 0;
    const std::string said = Run(
        "lpadmin -p " + Quoted(name) + " -E -v cups-pdf:/" + name + " -P " + kCupsPdfPpd + " 2>&1",
        &status);
    if (status != 0) return "lpadmin: " + said;
    if (makeDefault) Run("lpadmin -d " + Quoted(name) + " 2>&1", &status);
    // An empty string means success; without makeDefault, status still holds the first lpadmin's
    // 0.
    return status == 0 ? std::string() : "lpadmin -d failed";
}

std::string CupsScheduler::AddPngOnlyQueue(const std::string& name) {
    const std::string ppd = root_ + "/" + name + ".ppd";
    std::ifstream in(kCupsPdfPpd);
    const std::string pdfPpd{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The cups-pdf PPD plus one extra filter line that accepts image/png.
    WriteFile(ppd, pdfPpd + "*cupsFilter2: \"image/png image/png 0 -\"\n");
    int status = 0;
    const std::string said = Run(
        "lpadmin -p " + Quoted(name) + " -E -v cups-pdf:/" + name + " -P " + Quoted(ppd) + " 2>&1",
        &status);
    return status == 0 ? std::string() : "lpadmin: " + said;
}

void CupsScheduler::RemoveQueue(const std::string& name) {
    Run("lpadmin -x " + Quoted(name) + " 2>/dev/null");
    std::error_code error;
    fs::remove(CupsPdfConfig(name), error);
}

std::optional<std::string> CupsScheduler::WaitForPdf(const std::string& queue,
                                                     const std::string& outFolder,
                                                     int seconds) const {
    // seconds times 4 tries at 250 ms apart waits about that many seconds.
    for (int tries = 0; tries < seconds * 4; ++tries) {
        // The queue counts as idle when lpstat -o lists no job, and a PDF is returned only while
        // it is idle.
        const bool idle = Run("lpstat -o " + Quoted(queue) + " 2>/dev/null").empty();
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(outFolder, error)) {
            if (idle && entry.path().extension() == ".pdf") return entry.path().string();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return std::nullopt;
}

std::string CupsScheduler::Run(const std::string& command, int* status) const {
    const std::string full = "CUPS_SERVER=" + Quoted(socket_) + " " + command;
    ShellRun run = RunShell(full);
    if (status != nullptr) *status = run.status;
    return std::move(run.out);
}

std::string JobMedia(const std::string& controlFile) {
    std::ifstream in(controlFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An attribute is its name's length (2 bytes), the name, then the value's
    // length (2 bytes) and the value.
    const std::string name("\0\x05media", 7);
    // Only the first match is used. The bounds check makes sure both length bytes follow the name:
    // for example, length bytes 0x00 0x0c give a 12-character value, and substr stops at the end
    // if fewer characters remain.
    const std::size_t at = bytes.find(name);
    if (at == std::string::npos || at + name.size() + 2 > bytes.size()) return {};
    const std::size_t valueAt = at + name.size();
    const std::size_t length = (static_cast<unsigned char>(bytes[valueAt]) << 8) |
                               static_cast<unsigned char>(bytes[valueAt + 1]);
    return bytes.substr(valueAt + 2, length);
}

std::string NewestControlFile(const std::string& spoolFolder) {
    std::string newest;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(spoolFolder, error)) {
        const std::string name = entry.path().filename().string();
        // Control files are named c followed only by digits.
        const bool control = name.size() > 1 && name[0] == 'c' &&
                             name.find_first_not_of("0123456789", 1) == std::string::npos;
        // The greatest path by string comparison is kept; the result is empty if the folder has no
        // control file or cannot be read.
        if (control && entry.path().string() > newest) {
            newest = entry.path().string();
        }
    }
    return newest;
}

std::string WaitForControlFile(const std::string& spoolFolder, const std::string& after,
                               int seconds) {
    for (int tries = 0; tries < seconds * 4; ++tries) {
        const std::string newest = NewestControlFile(spoolFolder);
        // Returns a control file greater than `after` that already has a media value; returns an
        // empty string once the time runs out.
        if (newest > after && !JobMedia(newest).empty()) return newest;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return {};
}

#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// A CUPS scheduler of the test's own: its configuration, spool and socket lie
// in a temporary folder, so that it neither needs nor touches the system's
// scheduler. Print queues are virtual PDF printers (cups-pdf) that write
// each job's PDF into a folder the test names.
class CupsScheduler {
  public:
    CupsScheduler() = default;
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // Starts the scheduler and waits until it answers (at most 20 s). Returns
    // why it could not, for the test to skip with; nothing once it runs.
    std::optional<std::string> Start();

    // The socket to give programs as CUPS_SERVER.
    const std::string& Socket() const { return socket_; }
    const std::string& SpoolFolder() const { return spool_; }
    // The log of every request the scheduler answered.
    std::string AccessLog() const { return root_ + "/log/access_log"; }

    // Ends the scheduler at once, as a crash would.
    void Kill();

    // Adds a cups-pdf queue that writes its PDFs into `outFolder`; what went
    // wrong, empty when the scheduler took it. `makeDefault` makes it the
    // default queue.
    std::string AddPdfQueue(const std::string& name, const std::string& outFolder,
                            bool makeDefault);
    // Adds a queue that takes PNG images only: a job's PDF document is
    // refused after the job was made, and the job ends cancelled. What went
    // wrong, empty when the scheduler took the queue.
    std::string AddPngOnlyQueue(const std::string& name);
    void RemoveQueue(const std::string& name);

    // Waits (at most `seconds`) until the queue has no job left and a PDF lies
    // in `outFolder`; the PDF's path, or nothing.
    std::optional<std::string> WaitForPdf(const std::string& queue, const std::string& outFolder,
                                          int seconds = 90) const;

    // Runs `command` with CUPS_SERVER set to the scheduler; its stdout.
    std::string Run(const std::string& command, int* status = nullptr) const;

  private:
    std::string root_;
    std::string socket_;
    std::string spool_;
    pid_t pid_ = -1;
};

// Waits (at most `seconds`) for the scheduler to write the control file of
// its newest job, which it does a little after the job ends; its path, or
// empty.
std::string WaitForControlFile(const std::string& spoolFolder, const std::string& after,
                               int seconds = 20);

// The value of the "media" attribute the scheduler keeps for the job of
// control file `controlFile` (c00001 and so on in the spool folder); empty
// when it holds none.
std::string JobMedia(const std::string& controlFile);

// The control file of the newest job in `spoolFolder`; empty when none.
// Control files are named c00001, c00002 and so on.
std::string NewestControlFile(const std::string& spoolFolder);

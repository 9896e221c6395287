#include "queue_job_check.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>

#include "messages.h"

namespace {

constexpr double kAnswerSeconds = 10;
constexpr int kConnectMilliseconds = 10'000;

// Called when an answer is overdue: 0 gives up waiting.
int GiveUp(http_t*, void*) { return 0; }

// A connection to the scheduler CUPS_SERVER (or the system's) names, closed
// when it goes; null when the scheduler cannot be reached.
class SchedulerConnection {
  public:
    SchedulerConnection()
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             kConnectMilliseconds, nullptr)) {
        if (http_ != nullptr) httpSetTimeout(http_, kAnswerSeconds, GiveUp, nullptr);
    }
    ~SchedulerConnection() {
        if (http_ != nullptr) httpClose(http_);
    }
    SchedulerConnection(const SchedulerConnection&) = delete;
    SchedulerConnection& operator=(const SchedulerConnection&) = delete;

    http_t* get() const { return http_; }

  private:
    http_t* http_;
};

std::string QueueOf(const std::string& printerName) {
    return printerName.substr(0, printerName.find('/'));
}

// Whether `queue` accepts jobs; nothing when the scheduler did not answer.
// A queue that does not say is taken to accept them.
std::optional<bool> AcceptsJobs(http_t* http, const std::string& queue) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (response == nullptr) return std::nullopt;
    ipp_attribute_t* accepting =
        ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    const bool accepts = accepting == nullptr || ippGetBoolean(accepting, 0) != 0;
    ippDelete(response);
    return accepts;
}

struct JobSeen {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

struct QueueJobs {
    bool answered = false;
    int lastId = 0;
    // The newest job after the one asked for, titled as asked, if any.
    std::optional<JobSeen> newest;
};

// The queue's jobs, finished ones included, and among them the newest one
// after job `after` titled `title`.
QueueJobs JobsOf(http_t* http, const std::string& queue, int after, const std::string& title) {
    QueueJobs found;
    if (http == nullptr) return found;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    if (count < 0) return found;
    found.answered = true;
    for (int i = 0; i < count; ++i) {
        const cups_job_t& job = jobs[i];
        found.lastId = std::max(found.lastId, job.id);
        const bool ours = job.id > after && job.title != nullptr && title == job.title;
        if (ours && (!found.newest || job.id > found.newest->id)) {
            found.newest = JobSeen{job.id, job.state};
        }
    }
    cupsFreeJobs(count, jobs);
    return found;
}

std::string Refusing(const std::string& queue) { return Say(Message::QueueRefuses, {queue}); }

// The scheduler's reason in brackets, when it gave one.
std::string Bracketed(const std::string& reason) {
    return reason.empty() ? std::string() : Say(Message::SchedulerReason, {reason});
}

std::string NotTaken(const std::string& queue, const std::string& reason) {
    return Say(Message::QueueDidNotTake, {queue, Bracketed(reason)});
}

std::string Ended(const std::string& queue, int job, ipp_jstate_t state,
                  const std::string& reason) {
    return Say(state == IPP_JSTATE_CANCELED ? Message::JobCancelled : Message::JobAborted,
               {queue, std::to_string(job), Bracketed(reason)});
}

}  // namespace

std::string QueueNotAnswering(const std::string& queue) {
    return Say(Message::QueueNotAnswering, {queue});
}

QueueJobCheck::QueueJobCheck(const std::string& queue) : queue_(QueueOf(queue)) {
    const SchedulerConnection connection;
    const std::optional<bool> accepts =
        connection.get() == nullptr ? std::nullopt : AcceptsJobs(connection.get(), queue_);
    const QueueJobs jobs = JobsOf(connection.get(), queue_, 0, {});
    if (!accepts || !jobs.answered) {
        refusal_ = QueueNotAnswering(queue_);
    } else if (!*accepts) {
        refusal_ = Refusing(queue_);
    }
    lastJobBefore_ = jobs.lastId;
}

std::string QueueJobCheck::JobFailure(const std::string& title) const {
    // The scheduler's answer to the hand-over, read before another question
    // takes its place.
    const bool handedOver = cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
    const std::string reason = handedOver ? "" : cupsLastErrorString();
    const SchedulerConnection connection;
    const QueueJobs jobs = JobsOf(connection.get(), queue_, lastJobBefore_, title);
    if (!jobs.answered) return QueueNotAnswering(queue_);
    if (!jobs.newest) return NotTaken(queue_, reason);
    const ipp_jstate_t state = jobs.newest->state;
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
        return Ended(queue_, jobs.newest->id, state, reason);
    }
    return {};
}

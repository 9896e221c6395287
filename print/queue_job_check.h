#pragma once

#include <string>

// What the print scheduler (CUPS) says of a queue and of a job sent to it.
// Qt's print support hands a job over without telling whether the scheduler
// took it, so a refused job, or one handed to a scheduler that has ended,
// would read as printed: the queue is asked before the job, and the job
// after. Every question waits at most 10 s for the scheduler's answer.
class QueueJobCheck {
  public:
    // Asks whether `queue` (a printer name as Qt gives it; an instance after
    // "/" prints on its queue) accepts jobs, and which jobs it has had.
    explicit QueueJobCheck(const std::string& queue);

    // Why no job may be sent: the queue refuses jobs, or the scheduler did
    // not answer. Empty when one may.
    const std::string& Refusal() const { return refusal_; }

    // To be asked right after the job titled `title` was handed over, in the
    // thread that handed it: why it will not print. The scheduler took no
    // such job (with its reason), has aborted or cancelled it, or did not
    // answer. Empty when the scheduler has the job.
    std::string JobFailure(const std::string& title) const;

  private:
    std::string queue_;
    std::string refusal_;
    int lastJobBefore_ = 0;
};

// The message when the scheduler does not answer about `queue`: what failed,
// then what to look at.
std::string QueueNotAnswering(const std::string& queue);

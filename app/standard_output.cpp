/*
 * Checks every byte written to a descriptor. CheckedOutput fills a 64 KiB buffer; Drain writes the
 * buffer out when it is full (overflow) or on a flush (sync). The first failed write is kept in
 * error_, and after that every Drain writes nothing. FinishOutput flushes and turns that error
 * into status 2.
 */
#include "standard_output.h"

#include <unistd.h>

#include <cerrno>

#include "messages.h"
#include "output_file.h"

CheckedOutput::int_type CheckedOutput::overflow(int_type character) {
    if (!Drain()) return traits_type::eof();
    // An EOF argument is only a flush request, so nothing is stored and not_eof reports success.
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(0);
    *pptr() = traits_type::to_char_type(character);
    pbump(1);
    return character;
}

int CheckedOutput::sync() { return Drain() ? 0 : -1; }

bool CheckedOutput::Drain() {
    const char* next = pbase();
    while (error_.empty() && next < pptr()) {
        // A short write loops to send the rest; EINTR retries the same bytes.
        const ssize_t count = write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A write that reports zero bytes is counted as ENOSPC.
            error_ = WriteErrorText(count < 0 ? errno : ENOSPC);
            break;
        }
        next += count;
    }
    // The buffer is emptied even after a failure, so unsent bytes are dropped.
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_.empty();
}

int FinishOutput(std::ostream& out, const CheckedOutput& output, int status, std::ostream& err) {
    out.flush();
    if (output.error().empty()) return status;
    err << "mototyou: " << Say(Message::OutputNotWritten, {output.error()}) << '\n';
    return 2;
}

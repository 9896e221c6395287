/*
 * Turns a WriteFailure into the words shown to the user. Tell maps each cause to a reason and an
 * advice, both fetched through Say; for a failed system call TellSystem picks our own sentences
 * for common error numbers and otherwise takes the system's text, marking it so.
 * WriteFailureReason and WriteFailureMessage each call Tell and choose their framing by that mark:
 * brackets and WriteFailedSystem for the system's text, a full stop and WriteFailedBecause for
 * ours.
 */
#include "write_failure.h"

#include <cerrno>
#include <system_error>

#include "messages.h"

namespace {

struct Telling {
    std::string reason;  // what went wrong, a sentence without its full stop
    std::string advice;  // what to do, likewise
    // The reason is the system's own text, not a sentence of ours: it
    // follows the first sentence in brackets.
    bool systemText = false;
};

// Serves the causes whose sentences take no arguments; the others build their Telling inline to
// pass detail or where.
Telling Told(Message reason, Message advice) { return {Say(reason), Say(advice)}; }

Telling TellSystem(int errorNumber) {
    switch (errorNumber) {
        // A missing folder on the path, or a path part that is no folder, both mean the folder to
        // write in is not there.
        case ENOENT:
        case ENOTDIR:
            return Told(Message::WriteNoSuchFolder, Message::AdviseCheckFolder);
        case EACCES:
        case EPERM:
            return Told(Message::WriteNoPermission, Message::AdviseCheckFolderPermission);
        case EROFS:
            return Told(Message::WriteReadOnly, Message::AdviseAnotherPlace);
        case EFBIG:
            return Told(Message::WriteFileSizeLimit, Message::AdviseCheckLimit);
        case ENOSPC:
            return Told(Message::WriteDiskFull, Message::AdviseFreeSpace);
        default:
            // Any other error number has no sentence of ours: the reason is the system's text for
            // it, and systemText is set.
            return {std::generic_category().message(errorNumber), Say(Message::AdviseAnotherPlace),
                    true};
    }
}

Telling Tell(const WriteFailure& failure) {
    using Cause = WriteFailure::Cause;
    switch (failure.cause) {
        case Cause::System:
            return TellSystem(failure.errorNumber);
        case Cause::Folder:
            return Told(Message::WriteFolderThere, Message::AdviseAnotherName);
        case Cause::Device:
            return Told(Message::WriteDeviceThere, Message::AdviseAnotherName);
        case Cause::Fifo:
            return Told(Message::WriteFifoThere, Message::AdviseAnotherName);
        case Cause::Socket:
            return Told(Message::WriteSocketThere, Message::AdviseAnotherName);
        case Cause::NotRegularFile:
            return Told(Message::WriteNotRegularThere, Message::AdviseAnotherName);
        case Cause::CutShort:
            return Told(Message::WriteCutShort, Message::AdviseCheckSpaceAndLimit);
        case Cause::PdfNotMade:
            return Told(Message::WritePdfNotMade, Message::AdviseAnotherPlace);
        case Cause::NoJapaneseFont:
            // The advice names detail, the packages to install.
            return {Say(Message::WriteNoJapaneseFont),
                    Say(Message::AdviseInstall, {failure.detail})};
        case Cause::NoCodePage:
            return Told(Message::WriteNoCodePage, Message::AdviseUtf8);
        case Cause::Unencodable:
            // The reason names where the character stands and which character it is.
            return {Say(Message::WriteUnencodable, {failure.where, failure.detail}),
                    Say(Message::AdviseUtf8OrMend)};
        case Cause::UnencodableLine:
            return {Say(Message::WriteUnencodableLine, {failure.where, failure.detail}),
                    Say(Message::AdviseUtf8OrMend)};
        case Cause::BooksChanged:
            return Told(Message::WriteBooksChanged, Message::AdviseAfterEntry);
        case Cause::BooksFile:
            return {Say(Message::WriteBooksFileThere, {failure.detail}),
                    Say(Message::AdviseAnotherName)};
        case Cause::WriteProtected:
            return Told(Message::WriteProtected, Message::AdviseCheckFilePermission);
        case Cause::OutlineNotAdded:
            return {Say(Message::WriteOutlineNotAdded, {failure.detail}),
                    Say(Message::AdviseWriteAgain)};
    }
    // Reached only for a cause value outside the enumerators; the reason is then empty.
    return {"", Say(Message::AdviseAnotherPlace)};
}

}  // namespace

WriteFailure SystemFailure(int errorNumber) {
    return {WriteFailure::Cause::System, errorNumber, {}, {}};
}

std::string WriteFailureReason(const WriteFailure& failure) {
    const Telling telling = Tell(failure);
    // Example: EACCES gives "。" and the permission sentence; an error number without a sentence
    // gives its system text as "（…）".
    return telling.systemText ? "（" + telling.reason + "）" : "。" + telling.reason;
}

std::string WriteFailureMessage(const std::string& path, const WriteFailure& failure) {
    const Telling telling = Tell(failure);
    return Say(telling.systemText ? Message::WriteFailedSystem : Message::WriteFailedBecause,
               {path, telling.reason, telling.advice});
}

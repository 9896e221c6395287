// The message a user reads when a PDF or CSV cannot be written.
#include "write_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using Cause = WriteFailure::Cause;

TEST(WriteFailureMessage, SaysWhatHappenedWhyAndWhatToDo) {
    // `name` goes to SCOPED_TRACE, so a mismatch reports which cause it came from.
    struct Case {
        const char* name;
        WriteFailure failure;
        std::string message;
    };
    // The path quoted here must match the path passed to WriteFailureMessage in the loop, or every
    // case fails on its opening.
    const std::string file = "「/home/経理/out.pdf」を書き出せませんでした";
    // Errno cases go through SystemFailure. ENOENT and ENOTDIR expect identical text, as do EACCES
    // and EPERM. ELOOP has no reason of its own, so its expected text puts the errno's description
    // in parentheses right after the opening, with only the advice to choose another place. The
    // other cases build the failure directly with errno 0. The third field is spliced into the
    // text as the fonts to install, the character, the outline error or the books file. The fourth
    // field is the account or line where the character sits.
    const Case cases[] = {
        {"no such folder", SystemFailure(ENOENT),
         file + "。書き出す先のフォルダがありません。フォルダがあるか確かめるか、"
                "別の場所を選んでください。"},
        {"a file where a folder should be", SystemFailure(ENOTDIR),
         file + "。書き出す先のフォルダがありません。フォルダがあるか確かめるか、"
                "別の場所を選んでください。"},
        {"permission denied", SystemFailure(EACCES),
         file + "。そこに書き込む権限がありません。フォルダの権限を確かめるか、"
                "別の場所を選んでください。"},
        {"operation not permitted", SystemFailure(EPERM),
         file + "。そこに書き込む権限がありません。フォルダの権限を確かめるか、"
                "別の場所を選んでください。"},
        {"a read-only file system", SystemFailure(EROFS),
         file + "。そこは読み取り専用で書き込めません。別の場所を選んでください。"},
        {"a full disk", SystemFailure(ENOSPC),
         file + "。ディスクがいっぱいです（disk full）。空きを作ってから、"
                "もう一度書き出してください。"},
        {"a file-size limit", SystemFailure(EFBIG),
         file +
             "。ファイルの大きさの上限を超えました。上限を確かめて、もう一度書き出してください。"},
        {"an errno without a reason of ours", SystemFailure(ELOOP),
         file + "（Too many levels of symbolic links）。別の場所を選んでください。"},
        {"a folder",
         {Cause::Folder, 0, {}, {}},
         file + "。そこにはフォルダがあります。別の名前か場所を選んでください。"},
        {"a device",
         {Cause::Device, 0, {}, {}},
         file + "。そこは装置ファイルで、書き換えません。別の名前か場所を選んでください。"},
        {"a FIFO",
         {Cause::Fifo, 0, {}, {}},
         file +
             "。そこは FIFO（名前付きパイプ）で、書き換えません。別の名前か場所を選んでください。"},
        {"a socket",
         {Cause::Socket, 0, {}, {}},
         file + "。そこはソケットで、書き換えません。別の名前か場所を選んでください。"},
        {"a write cut short",
         {Cause::CutShort, 0, {}, {}},
         file + "。書き出しが途中で切れました。ディスクの空きとファイルの大きさの上限を確かめて、"
                "もう一度書き出してください。"},
        {"no PDF made",
         {Cause::PdfNotMade, 0, {}, {}},
         file + "。PDF を作れませんでした。別の場所を選んでください。"},
        {"no Japanese font",
         {Cause::NoJapaneseFont, 0, "fonts-a fonts-b", {}},
         file + "。日本語を描けるフォントが入っていません。fonts-a fonts-b を入れてください。"},
        {"a character cp932 cannot hold",
         {Cause::Unencodable, 0, "U+2122 '™'", "現金"},
         file + "。現金 の元帳の U+2122 '™' は cp932 で書けません。UTF-8 で書き出すか、"
                "その文字を直してください。"},
        {"a character cp932 cannot hold in a line found",
         {Cause::UnencodableLine, 0, "U+2122 '™'", "振伝2014:05 の 3 行目"},
         file + "。振伝2014:05 の 3 行目の U+2122 '™' は cp932 で書けません。UTF-8 で書き出すか、"
                "その文字を直してください。"},
        {"no outline",
         {Cause::OutlineNotAdded, 0, "bad xref", {}},
         file + "。PDF に目次を付けられませんでした（bad xref）。もう一度書き出してください。"},
        {"the books changed under the job",
         {Cause::BooksChanged, 0, {}, {}},
         file + "。書き出している間に帳簿のファイルが書き換えられました。"
                "伝票の入力が済んでから、もう一度書き出してください。"},
        {"a file of the books",
         {Cause::BooksFile, 0, "振替伝票データ/2014/振伝2014:05", {}},
         file + "。そこは帳簿のファイル（振替伝票データ/2014/振伝2014:05）で、書き換えません。"
                "別の名前か場所を選んでください。"},
        {"a write-protected file",
         {Cause::WriteProtected, 0, {}, {}},
         file + "。そのファイルは書き込みが禁止されていて、書き換えられません。"
                "ファイルの権限を確かめるか、別の名前か場所を選んでください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same path, so only the failure varies between expected messages.
        const std::string message = WriteFailureMessage("/home/経理/out.pdf", c.failure);
        EXPECT_EQ(message, c.message);
        // The message is printed on the command line, so a newline anywhere in it fails the case,
        // whatever the cause.
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line on the command line";
    }
}

}  // namespace

#include "write_failure.h"

#include <cerrno>
#include <system_error>

namespace {

struct Telling {
    std::string reason;  // what went wrong, a sentence without its full stop
    std::string advice;  // what to do, likewise
    // The reason is the system's own text, not a sentence of ours: it
    // follows the first sentence in brackets.
    bool systemText = false;
};

const char* const kChooseAnotherPlace = "別の場所を選んでください";
const char* const kChooseAnotherName = "別の名前か場所を選んでください";

Telling TellSystem(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            return {"書き出す先のフォルダがありません",
                    "フォルダがあるか確かめるか、" + std::string(kChooseAnotherPlace)};
        case EACCES:
        case EPERM:
            return {"そこに書き込む権限がありません",
                    "フォルダの権限を確かめるか、" + std::string(kChooseAnotherPlace)};
        case EROFS:
            return {"そこは読み取り専用で書き込めません", kChooseAnotherPlace};
        case EFBIG:
            return {"ファイルの大きさの上限を超えました",
                    "上限を確かめて、もう一度書き出してください"};
        case ENOSPC:
            return {"ディスクがいっぱいです（disk full）",
                    "空きを作ってから、もう一度書き出してください"};
        default:
            return {std::generic_category().message(errorNumber), kChooseAnotherPlace, true};
    }
}

Telling Tell(const WriteFailure& failure) {
    using Cause = WriteFailure::Cause;
    switch (failure.cause) {
        case Cause::System:
            return TellSystem(failure.errorNumber);
        case Cause::Folder:
            return {"そこにはフォルダがあります", kChooseAnotherName};
        case Cause::Device:
            return {"そこは装置ファイルで、書き換えません", kChooseAnotherName};
        case Cause::Fifo:
            return {"そこは FIFO（名前付きパイプ）で、書き換えません", kChooseAnotherName};
        case Cause::Socket:
            return {"そこはソケットで、書き換えません", kChooseAnotherName};
        case Cause::NotRegularFile:
            return {"そこは普通のファイルではなく、書き換えません", kChooseAnotherName};
        case Cause::CutShort:
            return {"書き出しが途中で切れました",
                    "ディスクの空きとファイルの大きさの上限を確かめて、もう一度書き出してください"};
        case Cause::PdfNotMade:
            return {"PDF を作れませんでした", kChooseAnotherPlace};
        case Cause::NoJapaneseFont:
            return {"日本語を描けるフォントが入っていません", failure.detail + " を入れてください"};
        case Cause::NoCodePage:
            return {"cp932 の文字コード表が使えません", "UTF-8 で書き出してください"};
        case Cause::Unencodable:
            return {failure.ledger + " の元帳の " + failure.detail + " は cp932 で書けません",
                    "UTF-8 で書き出すか、その文字を直してください"};
        case Cause::BooksChanged:
            return {"書き出している間に帳簿のファイルが書き換えられました",
                    "伝票の入力が済んでから、もう一度書き出してください"};
        case Cause::BooksFile:
            return {"そこは帳簿のファイル（" + failure.detail + "）で、書き換えません",
                    kChooseAnotherName};
        case Cause::WriteProtected:
            return {"そのファイルは書き込みが禁止されていて、書き換えられません",
                    "ファイルの権限を確かめるか、" + std::string(kChooseAnotherName)};
        case Cause::OutlineNotAdded:
            return {"PDF に目次を付けられませんでした（" + failure.detail + "）",
                    "もう一度書き出してください"};
    }
    return {"", kChooseAnotherPlace};
}

}  // namespace

WriteFailure SystemFailure(int errorNumber) {
    return {WriteFailure::Cause::System, errorNumber, {}, {}};
}

std::string WriteFailureReason(const WriteFailure& failure) {
    const Telling telling = Tell(failure);
    return telling.systemText ? "（" + telling.reason + "）" : "。" + telling.reason;
}

std::string WriteFailureMessage(const std::string& path, const WriteFailure& failure) {
    return "「" + path + "」を書き出せませんでした" + WriteFailureReason(failure) + "。" +
           Tell(failure).advice + "。";
}

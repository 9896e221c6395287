/*
 * Streams CSV parts into an OutputFile that is opened only when the first Add arrives. Start picks
 * the cp932 codec when needed, opens the file, and writes the byte-order mark (UTF-8 only) and the
 * header. Each Add then encodes and writes one part's rows. The first failure is kept in failure_,
 * after which Add refuses everything, and Finish either commits the file or turns the kept failure
 * into the user's message.
 */
#include "csv_file_writer.h"

#include <QStringList>
#include <QTextCodec>
#include <utility>

namespace {

// Characters whose Shift_JIS code the data's Mac Japanese decoding and cp932
// read as different characters: the wave dash, double vertical line, minus,
// cent, pound, not sign and em dash. cp932 holds each under the same code as
// its own twin, so writing the twin keeps the byte the data was written with.
QString WithCp932Twins(QString text) {
    // Each pair maps the character a Mac Japanese decoding yields to the character cp932 holds
    // under the same code.
    static const std::pair<char16_t, char16_t> kTwins[] = {
        {u'\u301C', u'\uFF5E'}, {u'\u2016', u'\u2225'}, {u'\u2212', u'\uFF0D'},
        {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00AC', u'\uFFE2'},
        {u'\u2014', u'\u2015'}};
    for (const auto& [unicode, twin] : kTwins) text.replace(QChar(unicode), QChar(twin));
    return text;
}

// The first character of `text` that cp932 cannot hold, as "U+XXXX 'c'".
std::optional<std::string> FirstUnencodable(const QTextCodec& codec, const QString& text) {
    if (codec.canEncode(text)) return std::nullopt;
    // canEncode failed on the whole text, so each code point is tried alone to name the first one
    // that fails; toUcs4 keeps a surrogate pair as one character.
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (!codec.canEncode(one)) {
            // The code point is written as at least four zero-padded hex digits, and the whole
            // text is then upper-cased.
            return QStringLiteral("U+%1 '%2'")
                .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                .arg(one)
                .toUpper()
                .toStdString();
        }
    }
    return "a character";
}

}  // namespace

CsvFileWriter::CsvFileWriter(std::string path, CsvEncoding encoding, std::string booksFolder,
                             std::string header, WriteFailure::Cause unencodable)
    : path_(std::move(path)),
      encoding_(encoding),
      booksFolder_(std::move(booksFolder)),
      header_(std::move(header)),
      unencodable_(unencodable) {}

bool CsvFileWriter::Add(const std::string& title, const std::string& rows) {
    if (failure_) return false;
    // The part is counted before anything is written, so Finish reports every part offered,
    // including one that failed.
    ++parts_;
    // A writer given no parts leaves no file, and Finish then reports nothing written with no
    // error.
    if (!output_ && !Start()) return false;
    const std::optional<QByteArray> bytes = Encoded(rows, title);
    return bytes && Write(*bytes);
}

CsvExport CsvFileWriter::Finish() {
    CsvExport result;
    result.ledgers = parts_;
    if (!failure_ && output_ && output_->commit()) {
        result.written = true;
        return result;
    }
    // A commit that fails leaves its reason on the output, and that reason becomes the message
    // unless an earlier failure is already kept.
    if (output_ && output_->failure() && !failure_) failure_ = output_->failure();
    if (failure_) result.error = WriteFailureMessage(path_, *failure_);
    return result;
}

bool CsvFileWriter::Start() {
    if (encoding_ == CsvEncoding::Cp932) {
        codec_ = QTextCodec::codecForName("windows-31j");
        if (codec_ == nullptr) return Fail({WriteFailure::Cause::NoCodePage, 0, {}, {}});
    }
    output_.emplace(path_, OutputRules{booksFolder_});
    if (output_->failure()) return Fail(*output_->failure());
    if (encoding_ == CsvEncoding::Utf8 && !Write(QByteArray("\xEF\xBB\xBF"))) return false;
    const std::optional<QByteArray> header = Encoded(header_, {});
    return header && Write(*header);
}

std::optional<QByteArray> CsvFileWriter::Encoded(const std::string& text,
                                                 const std::string& title) {
    if (encoding_ == CsvEncoding::Utf8) return QByteArray::fromStdString(text);
    const QString unicode = WithCp932Twins(QString::fromStdString(text));
    if (const auto bad = FirstUnencodable(*codec_, unicode)) {
        Fail({unencodable_, 0, *bad, title});
        return std::nullopt;
    }
    return codec_->fromUnicode(unicode);
}

bool CsvFileWriter::Write(const QByteArray& bytes) {
    if (output_->write(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        return true;
    }
    return Fail(*output_->failure());
}

bool CsvFileWriter::Fail(const WriteFailure& failure) {
    failure_ = failure;
    return false;
}

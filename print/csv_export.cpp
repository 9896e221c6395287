#include "csv_export.h"

#include <QStringList>
#include <QTextCodec>
#include <cstdio>
#include <optional>

#include "ledger_csv.h"
#include "output_file.h"
#include "write_failure.h"

namespace {

// Characters whose Shift_JIS code the data's Mac Japanese decoding and cp932
// read as different characters: the wave dash, double vertical line, minus,
// cent, pound, not sign and em dash. cp932 holds each under the same code as
// its own twin, so writing the twin keeps the byte the data was written with.
QString WithCp932Twins(QString text) {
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
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (!codec.canEncode(one)) {
            return QStringLiteral("U+%1 '%2'")
                .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                .arg(one)
                .toUpper()
                .toStdString();
        }
    }
    return "a character";
}

// Writes a CSV file ledger by ledger, so that a year of every account's
// ledgers is never held whole: the header and each ledger's rows go to the
// temporary file as they come, and the file takes its place at the end. No
// file is made until there is a ledger.
class CsvFileWriter {
  public:
    CsvFileWriter(const std::string& path, CsvEncoding encoding, const std::string& booksFolder)
        : path_(path), encoding_(encoding), booksFolder_(booksFolder) {}

    // Appends a ledger's rows; false once anything failed (the rest is then
    // not written, and the file never appears).
    bool Add(const std::string& title, const std::string& rows) {
        if (failure_) return false;
        ++ledgers_;
        if (!output_ && !Start()) return false;
        const std::optional<QByteArray> bytes = Encoded(rows, title);
        return bytes && Write(*bytes);
    }

    CsvExport Finish() {
        CsvExport result;
        result.ledgers = ledgers_;
        if (!failure_ && output_ && output_->commit()) {
            result.written = true;
            return result;
        }
        if (output_ && output_->failure() && !failure_) failure_ = output_->failure();
        if (failure_) result.error = WriteFailureMessage(path_, *failure_);
        return result;
    }

  private:
    bool Start() {
        if (encoding_ == CsvEncoding::Cp932) {
            codec_ = QTextCodec::codecForName("windows-31j");
            if (codec_ == nullptr) return Fail({WriteFailure::Cause::NoCodePage, 0, {}, {}});
        }
        output_.emplace(path_, OutputRules{booksFolder_});
        if (output_->failure()) return Fail(*output_->failure());
        if (encoding_ == CsvEncoding::Utf8 && !Write(QByteArray("\xEF\xBB\xBF"))) return false;
        const std::optional<QByteArray> header = Encoded(LedgerCsvHeader(), {});
        return header && Write(*header);
    }

    // `text` as the file stores it; nothing (a failure naming `title`'s
    // ledger) when cp932 cannot hold one of its characters.
    std::optional<QByteArray> Encoded(const std::string& text, const std::string& title) {
        if (encoding_ == CsvEncoding::Utf8) return QByteArray::fromStdString(text);
        const QString unicode = WithCp932Twins(QString::fromStdString(text));
        if (const auto bad = FirstUnencodable(*codec_, unicode)) {
            Fail({WriteFailure::Cause::Unencodable, 0, *bad, title});
            return std::nullopt;
        }
        return codec_->fromUnicode(unicode);
    }

    bool Write(const QByteArray& bytes) {
        if (output_->write(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
            return true;
        }
        return Fail(*output_->failure());
    }

    bool Fail(const WriteFailure& failure) {
        failure_ = failure;
        return false;
    }

    std::string path_;
    CsvEncoding encoding_;
    std::string booksFolder_;
    const QTextCodec* codec_ = nullptr;
    std::optional<OutputFile> output_;
    std::optional<WriteFailure> failure_;
    int ledgers_ = 0;
};

}  // namespace

CsvExport WriteLedgersCsv(const std::string& path, CsvEncoding encoding, ChosenLedgers& chosen,
                          const std::string& booksFolder) {
    CsvFileWriter csv(path, encoding, booksFolder);
    const bool unchanged = chosen.ForEach([&](const Ledger& ledger) {
        return csv.Add(ledger.account, chosen.form() == LedgerForm::Month
                                           ? LedgerCsvRows(ledger, ledger.account)
                                           : PeriodLedgerCsvRows(ledger, ledger.account));
    });
    if (!unchanged) {
        return {WriteFailureMessage(path, {WriteFailure::Cause::BooksChanged, 0, {}, {}}), 0,
                false};
    }
    return csv.Finish();
}

QString DefaultCsvFileName(const Ledger& ledger) {
    char yearMonth[16];
    std::snprintf(yearMonth, sizeof yearMonth, "%04d%02d", ledger.period.first.year,
                  ledger.period.first.month);
    return QString::fromStdString("元帳_" + ledger.account + "_" + yearMonth + ".csv");
}

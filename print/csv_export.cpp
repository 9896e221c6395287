#include "csv_export.h"

#include <QStringList>
#include <QTextCodec>
#include <cstdio>
#include <optional>

#include "ledger_csv.h"
#include "ledger_walk.h"
#include "whole_file.h"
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

// The bytes of the whole file; a failure when cp932 cannot hold a ledger.
struct CsvBytes {
    QByteArray bytes;
    std::optional<WriteFailure> failure;
};

CsvBytes Encode(const std::vector<std::pair<std::string, std::string>>& ledgers,
                CsvEncoding encoding) {
    std::string text = LedgerCsvHeader();
    for (const auto& [title, rows] : ledgers) text += rows;
    if (encoding == CsvEncoding::Utf8) {
        return {QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(text), {}};
    }
    const QTextCodec* codec = QTextCodec::codecForName("windows-31j");
    if (codec == nullptr) return {{}, WriteFailure{WriteFailure::Cause::NoCodePage, 0, {}, {}}};
    for (const auto& [title, rows] : ledgers) {
        if (const auto bad =
                FirstUnencodable(*codec, WithCp932Twins(QString::fromStdString(rows)))) {
            return {{}, WriteFailure{WriteFailure::Cause::Unencodable, 0, *bad, title}};
        }
    }
    return {codec->fromUnicode(WithCp932Twins(QString::fromStdString(text))), {}};
}

// The file of `ledgers` (title, rows), written whole; no file without one.
CsvExport WriteCsvFile(const std::string& path, CsvEncoding encoding,
                       const std::vector<std::pair<std::string, std::string>>& ledgers) {
    CsvExport result;
    result.ledgers = static_cast<int>(ledgers.size());
    if (ledgers.empty()) return result;
    const CsvBytes csv = Encode(ledgers, encoding);
    if (csv.failure) {
        result.error = WriteFailureMessage(path, *csv.failure);
        return result;
    }
    if (const std::optional<WriteFailure> failure = ReplaceFileWhole(path, csv.bytes)) {
        result.error = WriteFailureMessage(path, *failure);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace

CsvExport WriteLedgersCsv(const std::string& path, CsvEncoding encoding, PrintChoice choice,
                          LedgerPrintSource& source) {
    std::vector<std::pair<std::string, std::string>> ledgers;
    ForEachChosenLedger(choice, source,
                        [&](const std::string& title, const LedgerPageSource& page) {
                            if (page.ledger)
                                ledgers.emplace_back(title, LedgerCsvRows(*page.ledger, title));
                            return true;
                        });
    return WriteCsvFile(path, encoding, ledgers);
}

CsvExport WritePeriodLedgersCsv(const std::string& path, CsvEncoding encoding,
                                const PeriodBooks& books, const PeriodChoice& choice) {
    std::vector<std::pair<std::string, std::string>> ledgers;
    const bool unchanged = books.ForEachLedger(choice.accounts, [&](const PeriodLedger& ledger) {
        if (!choice.postedOnly || HasPostings(ledger)) {
            ledgers.emplace_back(ledger.account, PeriodLedgerCsvRows(ledger, ledger.account));
        }
        return true;
    });
    if (!unchanged) {
        return {WriteFailureMessage(path, {WriteFailure::Cause::BooksChanged, 0, {}, {}}), 0,
                false};
    }
    return WriteCsvFile(path, encoding, ledgers);
}

QString DefaultCsvFileName(const LedgerPrintSource& source) {
    const YearMonth month = source.MonthInForce().value_or(YearMonth{});
    char yearMonth[16];
    std::snprintf(yearMonth, sizeof yearMonth, "%04d%02d", month.year, month.month);
    return QString::fromStdString("元帳_" + source.KamokuNameText() + "_" + yearMonth + ".csv");
}

/*
 * Writes and reads the five-field, slash-separated record kept beside each verb form.
 * formatVerbFormRecord puts a backslash before every "/" and "\" and then joins the fields.
 * parseVerbFormRecord walks the text once: it undoes the escapes, splits on unescaped separators
 * and trims spaces from each field. It then checks that Defn fits in 16 bits and parses the
 * grammar code from InflectInfo.
 */
#include "inflection/VerbFormRecord.h"

#include "storage/DatabaseError.h"

#include <QStringList>
#include <array>

namespace kelvara {

namespace {

constexpr QChar kSeparator = u'/';
constexpr QChar kEscape = u'\\';

QString escaped(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // Escaping both characters keeps the split unambiguous: "a/b" is written as "a\/b" and
        // reads back as one field.
        if (c == kSeparator || c == kEscape) {
            out.append(kEscape);
        }
        out.append(c);
    }
    return out;
}

// Leading and trailing blanks dropped (only the space character, as the record is written).
QString stripSpaces(const QString& field) {
    qsizetype start = 0;
    qsizetype end = field.size();
    while (start < end && field[start] == u' ') {
        ++start;
    }
    while (end > start && field[end - 1] == u' ') {
        --end;
    }
    return field.mid(start, end - start);
}

} // namespace

QString formatVerbFormRecord(const QString& pali, std::optional<qint16> defn, const QString& inflectInfo,
                             const QString& funcStem, const QString& regular) {
    return QStringList{escaped(pali), defn ? QString::number(*defn) : QString(), escaped(inflectInfo),
                       escaped(funcStem), escaped(regular)}
        .join(kSeparator);
}

VerbFormRecord parseVerbFormRecord(const QString& text) {
    std::array<QString, 5> fields;
    std::size_t field = 0;
    // Separators past the fifth field have no field to open: what follows stays in the fifth.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that is the last character has nothing after it to protect, so it is kept as
        // an ordinary character.
        if (c == kEscape && i + 1 < text.size()) {
            fields[field].append(text[++i]);
        } else if (c == kSeparator && field + 1 < fields.size()) {
            // Each field is trimmed when its separator closes it; the last field is trimmed after
            // the loop.
            fields[field] = stripSpaces(fields[field]);
            ++field;
        } else {
            fields[field].append(c);
        }
    }
    fields[field] = stripSpaces(fields[field]);

    VerbFormRecord record;
    record.pali = fields[0];
    if (!fields[1].isEmpty()) {
        bool ok = false;
        const int defn = fields[1].toInt(&ok);
        // toInt yields an int, so the range is checked before narrowing: "40000" parses, but it
        // throws here instead of wrapping.
        if (!ok || defn < -32768 || defn > 32767) {
            throw DatabaseError(QStringLiteral("A verb form's definition number is not a 16-bit number: ") +
                                fields[1]);
        }
        record.defn = static_cast<qint16>(defn);
    }
    record.inflectInfo = fields[2];
    record.funcStem = fields[3];
    record.regular = fields[4];
    record.grammar = parseInflectInfo(record.inflectInfo);
    return record;
}

} // namespace kelvara

#include "saved/SavedListImport.h"

#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace kelvara {

namespace {

bool isNumberField(int field) {
    return field == DictionaryEntry::Defn || field == DictionaryEntry::BaseDefn;
}

// Reads the twelve items of one line (without its line end). Only the Meaning's end may need a
// second try; every other item ends at the first place it can.
class LineReader {
public:
    explicit LineReader(QByteArrayView line) : m_line(line) {}

    // True when the line holds twelve good items; entry() then holds them, else problem() says why.
    bool read() {
        if (m_line.isEmpty()) {
            m_problem = texts::kProblemEmptyLine;
            return false;
        }
        return readFrom(0, 0);
    }
    const DictionaryEntry& entry() const { return m_entry; }
    const QString& problem() const { return m_problem; }

private:
    // Reads the items from `field` on, the first of them starting at `pos`.
    bool readFrom(int field, qsizetype pos) {
        for (; field < DictionaryEntry::FieldCount; ++field) {
            if (field > 0) {
                if (pos == m_line.size()) {
                    return fail(field, texts::kProblemFewItems.arg(field));
                }
                ++pos; // the comma each item ends at
            }
            if (field == DictionaryEntry::Meaning) {
                return readMeaningFrom(pos);
            }
            pos = readItem(field, pos);
            if (pos < 0) {
                return false;
            }
        }
        if (pos != m_line.size()) {
            return fail(DictionaryEntry::FieldCount, texts::kProblemManyItems);
        }
        return true;
    }

    // The Meaning, then the rest: each closing quote followed by a comma is tried in turn.
    bool readMeaningFrom(qsizetype pos) {
        const int meaning = DictionaryEntry::Meaning;
        if (isNullAt(pos)) {
            m_entry.values[meaning] = QVariant();
            return readFrom(meaning + 1, pos + nullSize());
        }
        if (!opensTextAt(meaning, pos)) {
            return false;
        }
        bool closed = false;
        for (qsizetype quote = closingQuote(pos + 1); quote >= 0; quote = closingQuote(quote + 1)) {
            closed = true;
            m_entry.values[meaning] = textBetween(pos, quote);
            if (readFrom(meaning + 1, quote + 1)) {
                return true;
            }
        }
        if (!closed) {
            fail(meaning, texts::kProblemNoClosingQuote.arg(DictionaryEntry::fieldName(meaning)));
        }
        return false;
    }

    // Reads one item other than the Meaning into the entry; returns where it ends, or -1.
    qsizetype readItem(int field, qsizetype pos) {
        if (isNullAt(pos)) {
            m_entry.values[field] = QVariant();
            return pos + nullSize();
        }
        if (isNumberField(field)) {
            return readNumber(field, pos);
        }
        if (!opensTextAt(field, pos)) {
            return -1;
        }
        const qsizetype quote = closingQuote(pos + 1);
        if (quote < 0) {
            fail(field, texts::kProblemNoClosingQuote.arg(DictionaryEntry::fieldName(field)));
            return -1;
        }
        m_entry.values[field] = textBetween(pos, quote);
        return quote + 1;
    }

    qsizetype readNumber(int field, qsizetype pos) {
        qsizetype end = m_line.indexOf(',', pos);
        if (end < 0) {
            end = m_line.size();
        }
        const QByteArrayView digits = m_line.sliced(pos, end - pos);
        const QByteArrayView unsignedDigits = digits.startsWith('-') ? digits.sliced(1) : digits;
        bool allDigits = !unsignedDigits.isEmpty();
        for (const char c : unsignedDigits) {
            allDigits = allDigits && c >= '0' && c <= '9';
        }
        const QString name = DictionaryEntry::fieldName(field);
        if (!allDigits) {
            fail(field, texts::kProblemNotNumber.arg(name));
            return -1;
        }
        bool ok = false;
        const qlonglong value = digits.toLongLong(&ok);
        if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
            fail(field, texts::kProblemNumberRange.arg(name));
            return -1;
        }
        m_entry.values[field] = static_cast<qint16>(value);
        return end;
    }

    // #NULL# as a whole item at `pos`.
    bool isNullAt(qsizetype pos) const {
        const QByteArrayView rest = m_line.sliced(pos);
        return rest.startsWith(kSavedListNull) && (rest.size() == nullSize() || rest[nullSize()] == ',');
    }
    static qsizetype nullSize() { return qsizetype(sizeof(kSavedListNull)) - 1; }

    bool opensTextAt(int field, qsizetype pos) {
        if (pos < m_line.size() && m_line[pos] == '"') {
            return true;
        }
        return fail(field, texts::kProblemNoOpeningQuote.arg(DictionaryEntry::fieldName(field)));
    }

    // The first double quote at or after `from` that ends an item: followed by a comma or the line's end.
    qsizetype closingQuote(qsizetype from) const {
        for (qsizetype quote = m_line.indexOf('"', from); quote >= 0;
             quote = m_line.indexOf('"', quote + 1)) {
            if (quote + 1 == m_line.size() || m_line[quote + 1] == ',') {
                return quote;
            }
        }
        return -1;
    }

    // The text between the opening quote at `open` and the closing one at `close`, as stored.
    QString textBetween(qsizetype open, qsizetype close) const {
        // Empty text is stored as '', not null.
        QString text = fromFileText(m_line.sliced(open + 1, close - open - 1));
        return text.isNull() ? emptyText() : text;
    }

    // Keeps the problem of the item furthest along the line: the one the reading that went furthest
    // met. Returns false, for the caller to return.
    bool fail(int field, const QString& problem) {
        if (field > m_problemField) {
            m_problemField = field;
            m_problem = problem;
        }
        return false;
    }

    QByteArrayView m_line;
    DictionaryEntry m_entry;
    int m_problemField = -1;
    QString m_problem;
};

} // namespace

SavedListFile parseSavedList(const QByteArray& bytes) {
    SavedListFile file;
    if (bytes.isEmpty()) {
        file.problems.append({1, texts::kProblemEmptyFile});
        return file;
    }
    const QByteArray header = savedListHeader();
    const QByteArrayView lineEnd(kSavedListLineEnd);
    int number = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        ++number;
        qsizetype end = bytes.indexOf(lineEnd, start);
        const bool ended = end >= 0;
        if (!ended) {
            end = bytes.size();
        }
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        start = end + lineEnd.size();
        if (number == 1) {
            if (line != header) {
                file.problems.append(
                    {1, line.startsWith(header + '\n') ? texts::kProblemLineFeeds : texts::kProblemHeader});
                break;
            }
            if (!ended) {
                file.problems.append({1, texts::kProblemNoLineEnd});
            }
            continue;
        }
        LineReader reader(line);
        if (!reader.read()) {
            file.problems.append({number, reader.problem()});
        } else if (!ended) {
            file.problems.append({number, texts::kProblemNoLineEnd});
        } else {
            file.entries.append(reader.entry());
        }
    }
    if (!file.problems.isEmpty()) {
        file.entries.clear();
    }
    return file;
}

SavedWordKey savedWordKey(const DictionaryEntry& entry) {
    const QString meaning = entry[DictionaryEntry::Meaning].toString();
    const qsizetype close = meaning.startsWith(u'[') ? meaning.indexOf(u']') : -1;
    return {entry[DictionaryEntry::Pali].toString(), entry[DictionaryEntry::Defn].toLongLong(),
            close > 0 ? meaning.left(close + 1) : QString()};
}

size_t qHash(const SavedWordKey& key, size_t seed) {
    return qHashMulti(seed, key.pali, key.defn, key.form);
}

QVector<DictionaryEntry> newSavedWords(const Rows& listed, const QVector<DictionaryEntry>& fromFile) {
    QSet<SavedWordKey> known;
    for (int row = 0; row < listed.count(); ++row) {
        known.insert(savedWordKey(DictionaryEntry::fromRow(listed, row)));
    }
    QVector<DictionaryEntry> added;
    for (const DictionaryEntry& entry : fromFile) {
        const SavedWordKey key = savedWordKey(entry);
        if (!known.contains(key)) {
            known.insert(key);
            added.append(entry);
        }
    }
    return added;
}

} // namespace kelvara

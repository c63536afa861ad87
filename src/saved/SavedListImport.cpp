#include "saved/SavedListImport.h"

#include "pali/PaliText.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace kelvara {

namespace {

// A missing quote is looked for only in the first malformed lines of a file, in lines no longer
// than an exported line could be, and in a few places per line: each try reads the line again.
constexpr int kLinesDiagnosed = 100;
constexpr qsizetype kLongestDiagnosedLine = qsizetype(64) * 1024;
constexpr int kTriesPerLine = 32;

bool isNumberField(int field) {
    return field == DictionaryEntry::Defn || field == DictionaryEntry::BaseDefn;
}

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// The file's text, one QChar per stored character. Export List writes one byte per character
// (CSX+ / Latin-1). A text editor may have saved the list again as UTF-8, so a file that is valid
// UTF-8 as a whole and holds at least one byte above ASCII is read as UTF-8: a Unicode Pali letter
// becomes its stored letter, and a character up to U+00FF stands for itself, as the one-byte file
// held it (so ñ is the stored ñ, the export's ṭ, never the Pali ñ). A character that still lies
// beyond U+00FF was not written by the export; parseSavedList refuses its line. Any other file is
// read one byte per character. An exported list is almost never valid UTF-8 by chance: in UTF-8 a
// byte above ASCII never stands alone, while the export's letters (à ã å ü …) are single bytes
// between ASCII letters. A leading byte order mark of a UTF-8 file is dropped.
QString listText(const QByteArray& bytes) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii) {
        return fromFileText(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return fromFileText(bytes);
    }
    for (QChar& c : text) {
        if (c.unicode() > 0xFF) {
            c = fromDisplay(c);
        }
    }
    return text;
}

// The first character of `line` beyond U+00FF, as a problem; none when there is no such character.
std::optional<QString> foreignCharacter(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].unicode() <= 0xFF) {
            continue;
        }
        const bool pair = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(line[i], line[i + 1]) : line[i].unicode();
        return texts::kProblemForeignCharacter.arg(line.sliced(i, pair ? 2 : 1).toString(), codePoint(c));
    }
    return std::nullopt;
}

enum class Fault { None, NoOpeningQuote, NoClosingQuote, NotNumber, NumberRange, FewItems, ManyItems };

// Where one item lies in the line: a text between [begin, end), a number, or null.
struct Item {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool null = false;
    qint16 number = 0;
};

// Reads the twelve items of one line (without its line end). Every item but the Meaning ends at the
// first place it can; the Meaning ends at the first closing quote after which the rest of the line
// reads as the seven items that follow it. Items are read as places in the line and copied only
// once the line has read, so trying the Meaning's ends one after another costs, all tries together,
// a few passes over the line: a try stops within about seven quote, comma pairs after the
// place it starts from.
class LineReader {
public:
    explicit LineReader(QStringView line) : m_line(line) {}

    // True when the line holds twelve good items.
    bool read() { return readFrom(0, 0); }

    // After a successful read: the entry.
    DictionaryEntry entry() const {
        DictionaryEntry entry;
        for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
            const Item& item = m_items[field];
            if (item.null) {
                entry.values[field] = QVariant();
            } else if (isNumberField(field)) {
                entry.values[field] = item.number;
            } else {
                // Empty text is stored as '', not null.
                const QString text = m_line.sliced(item.begin, item.end - item.begin).toString();
                entry.values[field] = text.isEmpty() ? emptyText() : text;
            }
        }
        return entry;
    }
    const Item& item(int field) const { return m_items[field]; }

    // After a failed read: what is wrong, with the item the reading that went furthest failed at.
    QString problem() const {
        const auto name = [this] { return DictionaryEntry::fieldName(m_faultField); };
        switch (m_fault) {
        case Fault::NoOpeningQuote:
            return texts::kProblemNoOpeningQuote.arg(name());
        case Fault::NoClosingQuote:
            return texts::kProblemNoClosingQuote.arg(name());
        case Fault::NotNumber:
            return texts::kProblemNotNumber.arg(name());
        case Fault::NumberRange:
            return texts::kProblemNumberRange.arg(name());
        case Fault::FewItems:
            return texts::kProblemFewItems.arg(m_faultField);
        case Fault::ManyItems:
            return texts::kProblemManyItems;
        case Fault::None:
            break;
        }
        return {};
    }

private:
    // Reads the items from `field` on, the first of them starting at `pos`.
    bool readFrom(int field, qsizetype pos) {
        for (; field < DictionaryEntry::FieldCount; ++field) {
            if (field > 0) {
                if (pos == m_line.size()) {
                    return fail(field, Fault::FewItems);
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
            return fail(DictionaryEntry::FieldCount, Fault::ManyItems);
        }
        return true;
    }

    // The Meaning, then the rest: each closing quote followed by a comma is tried in turn.
    bool readMeaningFrom(qsizetype pos) {
        const int meaning = DictionaryEntry::Meaning;
        if (isNullAt(pos)) {
            m_items[meaning] = {pos, pos, true};
            return readFrom(meaning + 1, pos + nullSize());
        }
        if (!opensTextAt(meaning, pos)) {
            return false;
        }
        const qsizetype first = closingQuote(pos + 1);
        if (first < 0) {
            return fail(meaning, Fault::NoClosingQuote);
        }
        for (qsizetype quote = first; quote >= 0; quote = closingQuote(quote + 1)) {
            m_items[meaning] = {pos + 1, quote};
            if (readFrom(meaning + 1, quote + 1)) {
                return true;
            }
        }
        return false;
    }

    // Reads one item other than the Meaning; returns where it ends, or -1.
    qsizetype readItem(int field, qsizetype pos) {
        if (isNullAt(pos)) {
            m_items[field] = {pos, pos, true};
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
            fail(field, Fault::NoClosingQuote);
            return -1;
        }
        m_items[field] = {pos + 1, quote};
        return quote + 1;
    }

    // A whole number of 16 bits, with an optional minus sign.
    qsizetype readNumber(int field, qsizetype pos) {
        qsizetype end = m_line.indexOf(u',', pos);
        if (end < 0) {
            end = m_line.size();
        }
        const bool negative = pos < end && m_line[pos] == u'-';
        const qsizetype digits = negative ? pos + 1 : pos;
        if (digits == end) {
            fail(field, Fault::NotNumber);
            return -1;
        }
        constexpr qint64 kPastRange = qint64(std::numeric_limits<qint16>::max()) + 2;
        qint64 value = 0;
        for (qsizetype i = digits; i < end; ++i) {
            const char16_t c = m_line[i].unicode();
            if (c < u'0' || c > u'9') {
                fail(field, Fault::NotNumber);
                return -1;
            }
            value = std::min(value * 10 + (c - u'0'), kPastRange);
        }
        value = negative ? -value : value;
        if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
            fail(field, Fault::NumberRange);
            return -1;
        }
        m_items[field] = {pos, end, false, static_cast<qint16>(value)};
        return end;
    }

    // #NULL# as a whole item at `pos`.
    bool isNullAt(qsizetype pos) const {
        const QStringView rest = m_line.sliced(pos);
        return rest.startsWith(QLatin1StringView(kSavedListNull)) &&
               (rest.size() == nullSize() || rest[nullSize()] == u',');
    }
    static qsizetype nullSize() { return qsizetype(sizeof(kSavedListNull)) - 1; }

    bool opensTextAt(int field, qsizetype pos) {
        if (pos < m_line.size() && m_line[pos] == u'"') {
            return true;
        }
        return fail(field, Fault::NoOpeningQuote);
    }

    // The first double quote at or after `from` that ends an item: followed by a comma or the line's end.
    qsizetype closingQuote(qsizetype from) const {
        for (qsizetype quote = m_line.indexOf(u'"', from); quote >= 0;
             quote = m_line.indexOf(u'"', quote + 1)) {
            if (quote + 1 == m_line.size() || m_line[quote + 1] == u',') {
                return quote;
            }
        }
        return -1;
    }

    // Keeps the fault of the item furthest along the line: the one the reading that went furthest
    // met. Returns false, for the caller to return.
    bool fail(int field, Fault fault) {
        if (field > m_faultField) {
            m_faultField = field;
            m_fault = fault;
        }
        return false;
    }

    QStringView m_line;
    std::array<Item, DictionaryEntry::FieldCount> m_items{};
    int m_faultField = -1;
    Fault m_fault = Fault::None;
};

// The text item of `reader` that opens or closes at `quote`, with the problem of its lost quote.
std::optional<QString> lostQuote(const LineReader& reader, qsizetype quote) {
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        const Item& item = reader.item(field);
        if (item.null || isNumberField(field)) {
            continue;
        }
        const QString name = DictionaryEntry::fieldName(field);
        if (item.begin - 1 == quote) {
            return texts::kProblemNoOpeningQuote.arg(name);
        }
        if (item.end == quote) {
            return texts::kProblemNoClosingQuote.arg(name);
        }
    }
    return std::nullopt;
}

// A line that does not read but would with one more double quote lost that quote: the text it
// opens or closes is to blame, not the item where the reading failed further on. The quote is
// tried, in line order, before a comma that follows no quote (a lost closing quote) and after a
// comma that no quote follows (a lost opening quote); the first place where the line then reads
// and the quote opens or closes a text names that text.
std::optional<QString> missingQuote(QStringView line) {
    if (line.size() > kLongestDiagnosedLine) {
        return std::nullopt;
    }
    int tries = 0;
    QString tried;
    const auto readsWithQuoteAt = [&](qsizetype pos) -> std::optional<QString> {
        ++tries;
        tried.clear();
        tried.append(line.first(pos));
        tried.append(u'"');
        tried.append(line.sliced(pos));
        LineReader reader(tried);
        if (!reader.read()) {
            return std::nullopt;
        }
        return lostQuote(reader, pos);
    };
    for (qsizetype comma = line.indexOf(u','); comma >= 0 && tries < kTriesPerLine;
         comma = line.indexOf(u',', comma + 1)) {
        if (comma > 0 && line[comma - 1] != u'"') {
            if (std::optional<QString> problem = readsWithQuoteAt(comma)) {
                return problem;
            }
        }
        if (comma + 1 < line.size() && line[comma + 1] != u'"') {
            if (std::optional<QString> problem = readsWithQuoteAt(comma + 1)) {
                return problem;
            }
        }
    }
    return std::nullopt;
}

// What is wrong with a line (without its line end) whose reading failed.
QString readingProblem(QStringView line, const LineReader& reader, int& diagnosed) {
    if (diagnosed < kLinesDiagnosed) {
        ++diagnosed;
        if (const std::optional<QString> quote = missingQuote(line)) {
            return *quote;
        }
    }
    return reader.problem();
}

// The first control character in a text item of a line that read.
std::optional<QString> controlCharacter(QStringView line, const LineReader& reader) {
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        const Item& item = reader.item(field);
        if (item.null || isNumberField(field)) {
            continue;
        }
        for (qsizetype i = item.begin; i < item.end; ++i) {
            // C0 and C1 control characters and DEL: none is part of a stored text.
            if (line[i].category() == QChar::Other_Control) {
                return texts::kProblemControl.arg(DictionaryEntry::fieldName(field),
                                                  codePoint(line[i].unicode()));
            }
        }
    }
    return std::nullopt;
}

// What is wrong with one line after the header (without its line end), if anything. A good line's
// entry is appended to `entries` unless that is null.
std::optional<QString> lineProblem(QStringView line, bool lineFeedAlone, bool ended, int& diagnosed,
                                   QVector<DictionaryEntry>* entries) {
    if (lineFeedAlone) {
        return texts::kProblemLineFeed;
    }
    if (line.isEmpty()) {
        return texts::kProblemEmptyLine;
    }
    if (line.contains(u'\r')) {
        return texts::kProblemCarriageReturn;
    }
    if (std::optional<QString> foreign = foreignCharacter(line)) {
        return foreign;
    }
    LineReader reader(line);
    if (!reader.read()) {
        return readingProblem(line, reader, diagnosed);
    }
    if (std::optional<QString> control = controlCharacter(line, reader)) {
        return control;
    }
    if (!ended) {
        return texts::kProblemNoLineEnd;
    }
    if (entries != nullptr) {
        entries->append(reader.entry());
    }
    return std::nullopt;
}

} // namespace

SavedListFile parseSavedList(const QByteArray& bytes) {
    SavedListFile file;
    if (bytes.isEmpty()) {
        file.problems.append({1, texts::kProblemEmptyFile});
        file.malformedLines = 1;
        return file;
    }
    const QString text = listText(bytes);
    const QString header = fromFileText(savedListHeader());
    int diagnosed = 0;
    int number = 0;
    // Lines are counted as a text editor counts them: each ends at a line feed.
    for (qsizetype start = 0; start < text.size();) {
        ++number;
        const qsizetype feed = text.indexOf(u'\n', start);
        const bool ended = feed >= 0;
        qsizetype end = ended ? feed : text.size();
        // The CR of a CR LF line end; in a file cut short after it, the CR at its very end.
        const bool crlf = end > start && text[end - 1] == u'\r';
        if (crlf) {
            --end;
        }
        const QStringView line = QStringView(text).sliced(start, end - start);
        const bool lineFeedAlone = ended && !crlf;
        start = ended ? feed + 1 : text.size();
        if (number == 1) {
            if (line != header || lineFeedAlone) {
                file.problems.append({1, line != header ? texts::kProblemHeader : texts::kProblemLineFeeds});
                file.malformedLines = 1;
                break; // not an exported list: the rest is not read
            }
            if (!ended) {
                file.problems.append({1, texts::kProblemNoLineEnd});
                file.malformedLines = 1;
            }
            continue;
        }
        // Once a line is wrong nothing will be added: the entries after it are not kept.
        QVector<DictionaryEntry>* entries = file.malformedLines == 0 ? &file.entries : nullptr;
        if (const std::optional<QString> problem =
                lineProblem(line, lineFeedAlone, ended, diagnosed, entries)) {
            ++file.malformedLines;
            if (file.problems.size() < kProblemsKept) {
                file.problems.append({number, *problem});
            }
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

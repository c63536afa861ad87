#include "cli/CliOutput.h"

#include "pali/PaliText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace kelvara::cli {

Messages openingMessages(Messages messages, bool showsNoForm) {
    // Only the kind changes; turning every message into a refusal makes done() false, so the run
    // exits 1 with the texts intact.
    if (showsNoForm) {
        for (Message& message : messages) {
            message.kind = Message::Kind::Refusal;
        }
    }
    return messages;
}

CliOutput::CliOutput(OutputMode mode) : m_mode(mode) {}

QString CliOutput::shown(const QString& csx) const {
    return m_mode.csx ? csx : toDisplay(csx);
}

QJsonValue CliOutput::value(const QVariant& stored) const {
    // A null and an invalid variant both become JSON null, never an empty string.
    if (stored.isNull() || !stored.isValid()) {
        return QJsonValue(QJsonValue::Null);
    }
    // Every integer width is written as a JSON number through toLongLong.
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QJsonValue(stored.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return stored.toDouble();
    default:
        // Any other type, strings included, goes through toString and then shown().
        return shown(stored.toString());
    }
}

QString CliOutput::cell(const QVariant& stored) const {
    return stored.isNull() || !stored.isValid() ? QString() : shown(stored.toString());
}

QJsonObject CliOutput::entryObject(const DictionaryEntry& entry) const {
    QJsonObject object;
    // Keys come from fieldName in field order; each value keeps its null or number through
    // value().
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        object.insert(DictionaryEntry::fieldName(field), value(entry.values[static_cast<size_t>(field)]));
    }
    return object;
}

void CliOutput::set(const QString& key, const QJsonValue& value) {
    m_object.insert(key, value);
}

void CliOutput::setText(const QString& key, const QString& csx) {
    m_object.insert(key, shown(csx));
}

void CliOutput::addLine(const QString& line) {
    m_lines.append(line);
}

void CliOutput::addTable(const QVector<QStringList>& rows) {
    QVector<qsizetype> widths;
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            // Rows may differ in length, so a column's width slot is added when the first row
            // reaching that column appears.
            if (column == widths.size()) {
                widths.append(0);
            }
            // For rows {"a","10"} and {"dhamma","5"}, column 0 gets width 6.
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column) {
            // The last cell is not padded, so the lines above become "a       10" and "dhamma  5"
            // with no trailing spaces.
            if (column + 1 == row.size()) {
                line += row[column];
            } else {
                line += row[column].leftJustified(widths[column]) + QStringLiteral("  ");
            }
        }
        m_lines.append(line);
    }
}

void CliOutput::addMessages(const Messages& messages) {
    // Set even for an empty list, so json() still writes "messages": [] for a command that reports
    // messages.
    m_reportsMessages = true;
    m_messages += messages;
}

void CliOutput::addMessage(const Message& message) {
    addMessages({message});
}

QJsonObject CliOutput::json() const {
    QJsonObject object = m_object;
    // A command that never added messages has no "messages" key at all.
    if (m_reportsMessages) {
        QJsonArray messages;
        for (const Message& message : m_messages) {
            messages.append(QJsonObject{{QStringLiteral("title"), shown(message.shownTitle())},
                                        {QStringLiteral("text"), shown(message.text)}});
        }
        object.insert(QStringLiteral("messages"), messages);
    }
    // A refusal is the run's error, as an exception's would be.
    for (const Message& message : m_messages) {
        // Only the first message that is not done is reported; the loop stops there.
        if (!message.done()) {
            object.insert(QStringLiteral("error"), shown(message.text));
            break;
        }
    }
    return object;
}

namespace {

// DEL and the C1 controls (U+0080 to U+009F), which JSON leaves unescaped but a terminal may obey.
bool isDelOrC1(char16_t code) {
    return code == 0x7f || (code >= 0x80 && code < 0xa0);
}

} // namespace

QString jsonLine(const QJsonObject& object) {
    // toJson yields UTF-8 bytes, decoded back so the scan below works on UTF-16 code units.
    const QString compact = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    QString out;
    out.reserve(compact.size());
    for (const QChar c : compact) {
        const char16_t code = c.unicode();
        // Outside strings JSON holds only ASCII punctuation, so these can only stand in a string.
        if (isDelOrC1(code)) {
            out += QStringLiteral("\\u%1").arg(code, 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out;
}

QString printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Codes below 0x20 include tab, newline and ESC: ESC becomes "\x1b" and a newline "\x0a",
        // so each stored line prints as exactly one line.
        if (code < 0x20 || isDelOrC1(code)) {
            out += QStringLiteral("\\x%1").arg(code, 2, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out;
}

void CliOutput::print(QTextStream& out) const {
    if (m_mode.json) {
        // JSON escapes control characters itself.
        out << jsonLine(json()) << '\n';
    } else {
        for (const QString& line : m_lines) {
            out << printable(line) << '\n';
        }
        for (const Message& message : m_messages) {
            // Message titles and texts are stored text, so they are shown() first and then escaped
            // like the lines.
            out << '[' << printable(shown(message.shownTitle())) << "] " << printable(shown(message.text))
                << '\n';
        }
    }
    // Flushed in both modes so the whole result is written when print returns.
    out.flush();
}

} // namespace kelvara::cli

#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <QVector>

namespace kelvara::cli {

// The global options that shape what a run prints.
struct OutputMode {
    bool json = false;    // one JSON object instead of readable text
    bool csx = false;     // Pali letters as their stored CSX+ characters instead of Unicode
    bool literal = false; // ASCII words taken as they stand, typing codes not composed
};

// `text` safe to print on a terminal: control characters (and DEL) become visible escapes such as
// "\x1b", so nothing read from the command line or the data can steer the terminal.
QString printable(const QString& text);

// `object` as one compact line of JSON. Besides what JSON itself escapes, DEL and the C1 characters
// (U+0080 to U+009F; U+009B acts like ESC [ on some terminals) are written as \u escapes.
QString jsonLine(const QJsonObject& object);

// The messages a declension or conjugation screen opened with. A screen that shows no form at all
// and a message (a word whose roles or voice it cannot read) opened on a refusal: the texts stay as
// they are, and the run fails.
Messages openingMessages(Messages messages, bool showsNoForm);

// The result of one command, kept in both forms until the runner prints the one asked for.
// A command puts its values in the JSON object (set, setText) and its readable lines in the text
// (addLine); messages are common to both and printed after the result. Every stored text passes
// through shown() on its way out, so the display mapping lives here and nowhere else.
class CliOutput {
public:
    explicit CliOutput(OutputMode mode = {});

    const OutputMode& mode() const { return m_mode; }

    // Stored (CSX+) text as this run prints it: Unicode Pali letters, or unchanged with --csx.
    QString shown(const QString& csx) const;

    // A stored value as JSON: null stays null, numbers stay numbers, text is shown().
    QJsonValue value(const QVariant& stored) const;
    // A stored value as one cell of a readable line: null is empty, anything else its shown() text.
    QString cell(const QVariant& stored) const;
    // The twelve fields of an entry, each under its column name as value().
    QJsonObject entryObject(const DictionaryEntry& entry) const;

    void set(const QString& key, const QJsonValue& value);
    // A stored text under `key`, shown().
    void setText(const QString& key, const QString& csx);
    // One line of the readable form, already in display form.
    void addLine(const QString& line);
    // Lines of cells (display form) in columns: every column but the last is padded to its widest
    // cell, and two spaces part the columns.
    void addTable(const QVector<QStringList>& rows);

    // Messages a screen would show, in order. Once called, the JSON object carries "messages" even
    // when the list is empty, so a command that can report messages always has the key.
    void addMessages(const Messages& messages);
    void addMessage(const Message& message);

    // True when every message reports a done action (no refusal among them).
    bool done() const { return allDone(m_messages); }

    QJsonObject json() const;
    // JSON: one compact object on one line. Text: the lines, then one "[title] text" per message.
    void print(QTextStream& out) const;

private:
    OutputMode m_mode;
    QJsonObject m_object;
    QStringList m_lines;
    Messages m_messages;
    bool m_reportsMessages = false;
};

} // namespace kelvara::cli

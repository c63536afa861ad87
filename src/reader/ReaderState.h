#pragma once

#include "core/DictionaryEntry.h"
#include "storage/DataFiles.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace kelvara {

// The entry a user chose among those of a form: its Pali (CSX+) and Defn, which name one entry.
struct EntryChoice {
    QString pali;
    int defn = 0;

    static EntryChoice of(const DictionaryEntry& entry);
    bool matches(const DictionaryEntry& entry) const;
    bool operator==(const EntryChoice&) const = default;
};

// What the Read window keeps between runs: the last text, and the entry chosen for each form (CSX+,
// as passageWords gives it, or a piece of a split).
struct ReaderState {
    QString text;
    QHash<QString, EntryChoice> choices;

    bool operator==(const ReaderState&) const = default;
};

// The file of the data folder that holds it. It is the program's own small file beside the
// databases, never a table of them.
inline const QString kReaderStateFile = QStringLiteral("Reader.json");

// The state as the file holds it: UTF-8 JSON, Pali in Unicode.
QByteArray readerStateJson(const ReaderState& state);
// The state the bytes hold, or none when they are not such a file (not JSON, a member missing or of
// the wrong kind).
std::optional<ReaderState> readerStateFromJson(const QByteArray& bytes);

// The state of the data folder of `files`; a missing, unreadable or damaged file gives the empty
// state.
ReaderState readReaderState(const DataFiles& files);
// Writes the state with writeFileSafely; returns the system's reason for a failure, or empty.
QString writeReaderState(const DataFiles& files, const ReaderState& state);

} // namespace kelvara

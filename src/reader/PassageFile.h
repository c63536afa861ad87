#pragma once

#include <QByteArray>
#include <QString>

namespace kelvara {

// The largest passage file the reader opens: far more than the longest book of the Canon.
inline constexpr qint64 kMaxPassageBytes = qint64{4} * 1024 * 1024;

// A passage as read from a file or standard input, or why it cannot be used (one sentence naming
// `source`; the text is then empty).
struct PassageText {
    QString text;
    QString error;
};

// The text of `bytes` read from `source`: UTF-8 (a byte-order mark dropped), at most
// kMaxPassageBytes, no control characters but tab, line and page breaks, and at least one word.
PassageText passageFromBytes(const QByteArray& bytes, const QString& source);

// The same for a file: only an ordinary file is read (a pipe or a device is refused before it is
// opened for reading), and its size is checked before it is read. A file without a word is named.
PassageText passageFromFile(const QString& path);

// `passage`, with the refusal of a text without a word naming `source` (a file, standard input).
PassageText namingSource(PassageText passage, const QString& source);

} // namespace kelvara

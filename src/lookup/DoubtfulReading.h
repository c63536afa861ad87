#pragma once

#include "lookup/FormLookup.h"

#include <QString>
#include <QVector>
#include <functional>

namespace kelvara {

// The entry that begins a form's doubtful reading (FormLookupResult::doubtful): rows[doubtful], or
// nullptr when the first reading stands alone (or `doubtful` names no row of `rows`).
const FormOf* doubtfulEntry(const QVector<FormOf>& rows, int doubtful);
inline const FormOf* doubtfulEntry(const FormLookupResult& found) {
    return doubtfulEntry(found.rows, found.doubtful);
}

// The line that names a doubtful reading beside the first answer: "or tumha 1 (pron) — you", the
// entry's Pali, number, part of speech (left out when its Grammar is empty) and meaning. `shown`
// maps a stored text to the letters the caller prints (Unicode, or CSX+ as stored).
QString doubtfulReadingText(const DictionaryEntry& entry,
                            const std::function<QString(const QString&)>& shown);

} // namespace kelvara

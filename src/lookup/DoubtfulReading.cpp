/*
 * Picks the entry that opens a form's doubtful reading and builds its one-line description. The
 * part of speech comes from the Grammar text, and when it is empty the pattern without a class is
 * used.
 */
#include "lookup/DoubtfulReading.h"

#include "core/EntryClass.h"
#include "lookup/LookupTexts.h"

namespace kelvara {

const FormOf* doubtfulEntry(const QVector<FormOf>& rows, int doubtful) {
    // Any index outside `rows`, including a negative one, gives nullptr.
    return doubtful >= 0 && doubtful < rows.size() ? &rows[doubtful] : nullptr;
}

QString doubtfulReadingText(const DictionaryEntry& entry,
                            const std::function<QString(const QString&)>& shown) {
    const QString pali = shown(entry[DictionaryEntry::Pali].toString());
    const QString defn = entry[DictionaryEntry::Defn].toString();
    const QString meaning = shown(entry[DictionaryEntry::Meaning].toString());
    const QString pos = partOfSpeech(entry[DictionaryEntry::Grammar].toString());
    return pos.isEmpty() ? texts::kDoubtfulReadingNoClass.arg(pali, defn, meaning)
                         : texts::kDoubtfulReading.arg(pali, defn, pos, meaning);
}

} // namespace kelvara

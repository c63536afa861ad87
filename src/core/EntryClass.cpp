/*
 * Classifies entries from their Grammar and Meaning text. The part of speech is the text before
 * the first comma; grammar entries are recognised by that part or by a "(gram)" marker, and the
 * reading class adds " name" for meanings starting "name of". The entry overloads read both
 * fields, treating null as empty text, and pass them to the text overloads.
 */
#include "core/EntryClass.h"

#include <QSet>

namespace kelvara {

namespace {

const QSet<QString> kGrammarPos{QStringLiteral("letter"), QStringLiteral("prefix"), QStringLiteral("suffix"),
                                QStringLiteral("abbrev"), QStringLiteral("cs")};

QString textOf(const DictionaryEntry& entry, DictionaryEntry::Field field) {
    return entry[field].isNull() ? QString() : entry[field].toString();
}

} // namespace

QString partOfSpeech(const QString& grammar) {
    // For example, "masc, 3rd" gives "masc"; text with no comma is returned whole, trimmed.
    return grammar.section(u',', 0, 0).trimmed();
}

bool isGrammarEntry(const QString& pos, const QString& meaning) {
    if (meaning.startsWith(QLatin1StringView("(gram)"))) {
        return true;
    }
    if (pos == QLatin1StringView("abbrev")) {
        // An abbreviation counts as grammar unless its meaning contains ", indicating"; this test
        // replaces the set lookup for that part of speech.
        return !meaning.contains(QLatin1StringView(", indicating"));
    }
    return kGrammarPos.contains(pos);
}

bool isGrammarEntry(const DictionaryEntry& entry) {
    return isGrammarEntry(partOfSpeech(textOf(entry, DictionaryEntry::Grammar)),
                          textOf(entry, DictionaryEntry::Meaning));
}

QString readingClass(const QString& pos, const QString& meaning) {
    return meaning.startsWith(QLatin1StringView("name of")) ? pos + QStringLiteral(" name") : pos;
}

QString readingClass(const DictionaryEntry& entry) {
    return readingClass(partOfSpeech(textOf(entry, DictionaryEntry::Grammar)),
                        textOf(entry, DictionaryEntry::Meaning));
}

} // namespace kelvara

#include "reader/Lexicon.h"

#include "storage/Database.h"

#include <QFileInfo>

namespace kelvara {

namespace {

// Phrases (entries with a space) are never a piece of one written word.
bool isWord(const QString& text) {
    // An empty text is skipped as well.
    return !text.isEmpty() && !text.contains(QChar(u' '));
}

} // namespace

Lexicon Lexicon::read(const DataFiles& files) {
    Lexicon lexicon;
    const Database dictionary = files.dictionary();
    // Entries that are not declined (group I: indeclinables, and inflected forms listed as entries)
    // and verbs (V) stand as they are; other headwords are stems.
    const Rows entries =
        dictionary.query(QStringLiteral("select distinct Pali, InflectGroup from PaliDictionary"));
    lexicon.m_words.reserve(entries.count() + 140000);
    for (const QVector<QVariant>& row : entries.values) {
        const QString pali = row[0].toString();
        if (!isWord(pali)) {
            continue;
        }
        const QString group = row[1].toString();
        // Any other group marks the headword as a stem: isPiece is true for it, but isFinalPiece
        // is false unless another row or an attested form adds kFinal.
        const quint8 final = group == QLatin1StringView("I") || group == QLatin1StringView("V") ? kFinal : 0;
        // The flags are OR-ed rather than assigned, because one Pali can appear on several rows
        // with different groups.
        lexicon.m_words[pali] |= static_cast<quint8>(kKnown | final);
    }
    // Without this table, only headwords are known, and hasFormIndex reports false.
    lexicon.m_hasIndex = dictionary.hasTable(QStringLiteral("AttestedForm"));
    if (lexicon.m_hasIndex) {
        const Rows forms = dictionary.query(QStringLiteral("select distinct Form from AttestedForm"));
        for (const QVector<QVariant>& row : forms.values) {
            if (isWord(row[0].toString())) {
                lexicon.m_words[row[0].toString()] |= static_cast<quint8>(kKnown | kFinal);
            }
        }
    }
    if (dictionary.hasTable(QStringLiteral("SandhiRule"))) {
        const Rows rules = dictionary.query(QStringLiteral(
            "select RuleIndex, ChA, ChB, Ch1, Ch2, Weight from SandhiRule order by RuleIndex"));
        for (const QVector<QVariant>& row : rules.values) {
            lexicon.m_rules.append({row[0].toInt(), row[1].toString(), row[2].toString(), row[3].toString(),
                                    row[4].toString(), row[5].toInt()});
        }
    }
    // The file's existence is checked before it is opened; if it is missing, every canonCount is
    // 0.
    if (QFileInfo::exists(files.path(kCanonWordFile))) {
        const Database canon = files.canonWord();
        if (canon.hasTable(QStringLiteral("CanonWord"))) {
            const Rows counts = canon.query(QStringLiteral(
                "select PaliWord, Digha + Majjhima + Samyutta + Anguttara + Khuddaka + Vinaya + Abhidhamma "
                "from CanonWord"));
            lexicon.m_counts.reserve(counts.count());
            for (const QVector<QVariant>& row : counts.values) {
                // Keys are lower-cased, so rows that differ only in case add into one count.
                lexicon.m_counts[row[0].toString().toLower()] += row[1].toLongLong();
            }
        }
    }
    return lexicon;
}

} // namespace kelvara

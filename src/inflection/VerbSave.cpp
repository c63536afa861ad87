// Save Word and Check Usage of the conjugation screen, and the dictionary entry a saved form
// takes its data from.
#include "core/CommonTexts.h"
#include "inflection/InflectTexts.h"
#include "inflection/VerbParadigm.h"
#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/Database.h"

#include <algorithm>

namespace kelvara {

namespace {

const QStringList kPresentPatterns{QStringLiteral("ac.pres%"), QStringLiteral("pa.pres%"),
                                   QStringLiteral("md.pres%"), QStringLiteral("ca.pres%"),
                                   QStringLiteral("cp.pres%")};

// Whether a stored value equals a text (a null equals nothing).
bool equalsText(const QVariant& stored, const QString& text) {
    return !stored.isNull() && stored.toString() == text;
}

bool equalsNumber(const QVariant& stored, qint16 number) {
    if (stored.isNull()) {
        return false;
    }
    bool ok = false;
    const qlonglong value = stored.toLongLong(&ok);
    return ok && value == number;
}

QVariant textOrEmpty(const QVariant& value) {
    return value.isNull() ? QVariant(emptyText()) : value;
}

} // namespace

SourceEntry VerbParadigm::findSourceEntry() const {
    const QStringList& details = m_finiteDetail[m_conjFinite];
    const QString text = m_conjRow >= 0 && m_conjRow < details.size() ? details[m_conjRow] : QString();
    const VerbFormRecord record = parseVerbFormRecord(text);

    // The conjugated form is the entry chosen on the results screen: its own data, as it is.
    if (equalsText(m_selected[DictionaryEntry::Pali], record.pali) &&
        equalsNumber(m_selected[DictionaryEntry::Defn], record.defn) &&
        equalsText(m_selected[DictionaryEntry::InflectInfo], record.inflectInfo)) {
        return {m_selected[DictionaryEntry::Defn],        m_selected[DictionaryEntry::Grammar],
                m_selected[DictionaryEntry::Meaning],     m_selected[DictionaryEntry::Source],
                m_selected[DictionaryEntry::InflectInfo], m_selected[DictionaryEntry::FuncStem],
                m_selected[DictionaryEntry::Regular]};
    }

    Rows rows;
    if (!record.pali.isEmpty()) {
        // Another dictionary form of the verb: its own entry.
        const Database dictionary = m_files.dictionary();
        rows =
            dictionary.query(QStringLiteral("select Defn, Grammar, Meaning, Source, InflectInfo, FuncStem, "
                                            "Regular  from PaliDictionary where Pali = ? and Defn = ?"),
                             {record.pali, record.defn});
    } else {
        // A derived or irregular head form: a present entry of its voice when that list holds a
        // dictionary form, else an active present one. (As loaded, a list that holds one begins
        // with one; ordered by count, an irregular head form may come first.)
        QString pattern;
        const int present = presentListOf(m_conjFinite);
        if (std::any_of(m_finiteDetail[present].cbegin(), m_finiteDetail[present].cend(),
                        isDictionaryRecord)) {
            pattern = kPresentPatterns[voiceOfFinite(present)];
        } else if (std::any_of(m_finiteDetail[0].cbegin(), m_finiteDetail[0].cend(), isDictionaryRecord)) {
            pattern = kPresentPatterns[0];
        }
        if (!pattern.isEmpty()) {
            const Database dictionary = m_files.dictionary();
            rows = dictionary.query(
                QStringLiteral("select Defn, Grammar, Meaning, Source, InflectInfo, FuncStem, "
                               "Regular from PaliDictionary where BaseWord = ? and BaseDefn = ?"
                               " and InflectGroup = 'V' and InflectInfo  like ?"),
                {m_baseWord, m_baseDefn, pattern});
        }
    }
    if (rows.isEmpty()) {
        return {
            QVariant(qint16(0)), emptyText(), QStringLiteral(" for %1-%2").arg(m_baseWord).arg(m_baseDefn),
            emptyText(),         emptyText(), emptyText(),
            emptyText()};
    }
    const QVector<QVariant>& row = rows[0];
    return {row[0], textOrEmpty(row[1]), row[2], row[3], row[4], textOrEmpty(row[5]), row[6]};
}

Messages VerbParadigm::saveWord(SavedWordList& saved) const {
    if (m_selPerson < 0) {
        return {Message::refusal(texts::kSelectWordToSave, texts::kWhatWord)};
    }
    const QString form = selectedPersonForm();
    const QString description =
        m_voiceName + u' ' + m_tenseName + u' ' + texts::kPersonDescriptions[m_selPerson];
    const SourceEntry source = findSourceEntry();
    const QString meaning =
        (u'[' + description + QStringLiteral("] ") + source.meaning.toString()).left(texts::kMaxSavedMeaning);

    DictionaryEntry entry;
    entry[DictionaryEntry::Pali] = form;
    entry[DictionaryEntry::Defn] = source.defn;
    entry[DictionaryEntry::NoAccentSort] = stripAccents(form);
    entry[DictionaryEntry::Grammar] = source.grammar;
    entry[DictionaryEntry::Meaning] = meaning;
    entry[DictionaryEntry::Source] = source.source;
    entry[DictionaryEntry::InflectGroup] = m_selected[DictionaryEntry::InflectGroup];
    entry[DictionaryEntry::InflectInfo] = source.inflectInfo;
    entry[DictionaryEntry::BaseWord] = m_selected[DictionaryEntry::BaseWord];
    entry[DictionaryEntry::BaseDefn] = m_selected[DictionaryEntry::BaseDefn];
    entry[DictionaryEntry::FuncStem] = source.funcStem;
    entry[DictionaryEntry::Regular] = source.regular;

    Messages refused = saved.addSavedWord(entry);
    if (!refused.isEmpty()) {
        return refused;
    }
    return {{accentsToCodes(form) + texts::kAddedSuffix, texts::kWordAdded}};
}

UsageRequest VerbParadigm::checkUsage() const {
    if (m_selPerson < 0) {
        return {std::nullopt, {Message::refusal(texts::kSelectBeforeCheckUsage, QString())}};
    }
    return {selectedPersonForm(), {}};
}

} // namespace kelvara

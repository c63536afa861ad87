// The verb side of the inflected-form lookup: its places on the conjugation screen.
#include "inflection/VerbFormRecord.h"
#include "inflection/VerbParadigm.h"
#include "lookup/InflectionCandidates.h"

namespace kelvara {

namespace {

QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

struct HeadVerb {
    QString pali;
    qint16 defn = 0;
};

// Whether a verb entry's stem, with the ending of some grammar code (after the infix of a derived
// tense, perhaps), could be `form`.
bool stemCouldGive(const QString& form, const QString& stem, const EndingTables& tables) {
    if (!form.startsWith(stem)) {
        return false;
    }
    const QString rest = form.mid(stem.size());
    if (tables.verbEndings().contains(rest)) {
        return true;
    }
    for (const QString& infix : derivationInfixes()) {
        if (rest.startsWith(infix) && tables.verbEndings().contains(rest.mid(infix.size()))) {
            return true;
        }
    }
    return false;
}

// Whether conjugating the finite form of `record` at `list` in the paradigm of `head` could give
// `form`; the conjugation itself decides.
bool recordCouldGive(const QString& form, const VerbFormRecord& record, int list, const HeadVerb& head,
                     const QVector<IrregularVerbRow>& irregular, const EndingTables& tables) {
    if (record.isRegular()) {
        return form.startsWith(record.funcStem) &&
               tables.codeGives(record.inflectInfo, form.mid(record.funcStem.size()));
    }
    for (const IrregularVerbRow& row : irregular) {
        const bool matches =
            record.pali.isEmpty()
                ? row.baseVerb == head.pali && row.baseVerbDefn == head.defn && !row.insertTense.isNull() &&
                      row.insertTense.toInt() == list
                : row.currentVerbForm == record.pali && row.currentVerbFormDefn == record.defn;
        if (matches) {
            return true;
        }
    }
    return false;
}

// The places among the conjugated persons of finite row `row` of `list` (just conjugated) that
// show `form`. A conjugated form belongs to the head verb whose paradigm shows it, and also to the
// dictionary form it was conjugated from when that form is the one looked up.
void personPlaces(const VerbParadigm& paradigm, const QString& form, const HeadVerb& head,
                  const VerbFormRecord& record, int list, int row, QVector<PlacedEntry>& found) {
    const bool ownEntry = !record.pali.isEmpty() && record.pali == form;
    for (int person = 0; person < kPersonCount; ++person) {
        const QStringList& persons = paradigm.personLists()[person].rows;
        for (int personRow = 0; personRow < persons.size(); ++personRow) {
            if (withoutRareMark(persons[personRow]) != form) {
                continue;
            }
            const FormPlace place{InflectScreen::Verb,
                                  0,
                                  list,
                                  row,
                                  person,
                                  personRow,
                                  conjugationPlaceName(paradigm.voiceName(), paradigm.tenseName(), person)};
            found.append({head.pali, head.defn, place, head.pali, head.defn});
            if (ownEntry) {
                found.append({record.pali, record.defn, place, head.pali, head.defn});
            }
        }
    }
}

void conjugatedPlaces(const DataFiles& files, const QString& form, const HeadVerb& head,
                      const QVector<IrregularVerbRow>& irregular, const EndingTables& tables,
                      QVector<PlacedEntry>& found) {
    DictionaryEntry opener;
    opener[DictionaryEntry::BaseWord] = head.pali;
    opener[DictionaryEntry::BaseDefn] = head.defn;
    VerbParadigm paradigm(files);
    paradigm.open(opener);
    for (int list = 0; list < kFiniteListCount; ++list) {
        for (int row = 0; row < paradigm.finiteRecords()[list].size(); ++row) {
            const VerbFormRecord record = parseVerbFormRecord(paradigm.finiteRecords()[list][row]);
            if (!recordCouldGive(form, record, list, head, irregular, tables)) {
                continue;
            }
            paradigm.selectFinite(list, row);
            if (!paradigm.conjugate().isEmpty()) {
                continue; // an irregular form with nothing to conjugate
            }
            personPlaces(paradigm, form, head, record, list, row, found);
        }
    }
}

} // namespace

QVector<PlacedEntry> conjugationPlaces(const DataFiles& files, const QString& form,
                                       const QVector<DictionaryEntry>& candidates,
                                       const QVector<IrregularVerbRow>& irregular,
                                       const EndingTables& tables) {
    QVector<HeadVerb> heads;
    QSet<QString> seen;
    auto addHead = [&](const QString& pali, qint16 defn) {
        if (!pali.isEmpty() && !seen.contains(entryKey(pali, defn))) {
            seen.insert(entryKey(pali, defn));
            heads.append({pali, defn});
        }
    };
    for (const DictionaryEntry& entry : candidates) {
        if (textOf(entry[DictionaryEntry::InflectGroup]) != QLatin1StringView("V") ||
            textOf(entry[DictionaryEntry::Regular]) != QLatin1StringView("Y") ||
            entry[DictionaryEntry::BaseWord].isNull() || entry[DictionaryEntry::BaseDefn].isNull() ||
            !stemCouldGive(form, textOf(entry[DictionaryEntry::FuncStem]), tables)) {
            continue;
        }
        addHead(entry[DictionaryEntry::BaseWord].toString(),
                toInt16(entry[DictionaryEntry::BaseDefn], QStringLiteral("BaseDefn")));
    }
    for (const IrregularVerbRow& row : irregular) {
        addHead(row.baseVerb, row.baseVerbDefn);
    }
    QVector<PlacedEntry> found;
    for (const HeadVerb& head : heads) {
        conjugatedPlaces(files, form, head, irregular, tables, found);
    }
    return found;
}

} // namespace kelvara

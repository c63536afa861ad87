// The noun side of the inflected-form lookup: the stems a form may have, and its places on the
// declension screen.
#include "inflection/InflectDispatch.h"
#include "inflection/NounDeclension.h"
#include "inflection/VerbParadigm.h"
#include "lookup/InflectionCandidates.h"

#include <QHash>

namespace kelvara {

namespace {

QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

// Every place of `form` on the declension of `entry`, one per place name, roles in screen order.
QVector<FormPlace> declinedPlaces(const DataFiles& files, const QString& form, const DictionaryEntry& entry) {
    NounDeclension declension(files);
    declension.load(entry);
    QVector<FormPlace> places;
    QSet<QString> groupsSeen;
    QSet<QString> names;
    for (int role = 0; role < declension.roleGroups().size(); ++role) {
        const QString group = declension.roleGroups()[role];
        // A role with a group already shown shows the same lists.
        if (groupsSeen.contains(group)) {
            continue;
        }
        groupsSeen.insert(group);
        if (role > 0) {
            declension.chooseRole(role);
        }
        for (int list = 0; list < kDeclinedListCount; ++list) {
            const QStringList& forms = declension.declinedLists()[static_cast<size_t>(list)];
            for (int row = 0; row < forms.size(); ++row) {
                // For example, if `form` matches rows 2 and 5 of one list, only row 2 is placed. A
                // later role that shows the same list adds nothing.
                const QString name = declensionPlaceName(list);
                if (withoutRareMark(forms[row]) == form && !names.contains(name)) {
                    names.insert(name);
                    places.append({InflectScreen::Noun, role, list, row, -1, -1, name});
                }
            }
        }
    }
    return places;
}

} // namespace

// Joins with a tab so the Pali text and the number stay apart: ("buddha", 1) gives "buddha\t1".
// The same key is used to look entries up in the irregular set.
QString entryKey(const QString& pali, qint16 defn) {
    return pali + QChar(u'\t') + QString::number(defn);
}

// Collects every stem left after cutting a known noun or verb ending off `form`. For verb endings
// it also cuts a derivation infix that ends the stem, so a form can yield both stem+infix and the
// bare stem. The set merges duplicates.
QStringList candidateStems(const QString& form, const EndingTables& tables) {
    QSet<QString> stems;
    for (const QString& ending : tables.nounEndings()) {
        if (form.endsWith(ending)) {
            stems.insert(form.left(form.size() - ending.size()));
        }
    }
    for (const QString& ending : tables.verbEndings()) {
        if (!form.endsWith(ending)) {
            continue;
        }
        const QString stem = form.left(form.size() - ending.size());
        stems.insert(stem);
        for (const QString& infix : derivationInfixes()) {
            if (stem.endsWith(infix)) {
                stems.insert(stem.left(stem.size() - infix.size()));
            }
        }
    }
    // A form that is itself a whole ending leaves an empty stem, which would match every entry, so
    // it is dropped. Sorting gives callers a stable order.
    stems.remove(QString());
    QStringList sorted(stems.cbegin(), stems.cend());
    sorted.sort();
    return sorted;
}

QVector<PlacedEntry> declensionPlaces(const DataFiles& files, const QString& form,
                                      const QVector<DictionaryEntry>& candidates,
                                      const QSet<QString>& irregular, const EndingTables& tables) {
    // Entries that decline alike (one stem and roles, or one irregular word) are declined once.
    QHash<QString, QVector<FormPlace>> declined;
    QVector<PlacedEntry> found;
    for (const DictionaryEntry& entry : candidates) {
        const QString group = textOf(entry[DictionaryEntry::InflectGroup]);
        const QString info = textOf(entry[DictionaryEntry::InflectInfo]);
        const QString pali = textOf(entry[DictionaryEntry::Pali]);
        const qint16 defn = toInt16(entry[DictionaryEntry::Defn], QStringLiteral("Defn"));
        const bool regular = textOf(entry[DictionaryEntry::Regular]) == QLatin1StringView("Y");
        const QString stem = textOf(entry[DictionaryEntry::FuncStem]);
        // A regular entry must have its stem begin `form`, and one of its roles must give the rest
        // as an ending. An irregular entry qualifies only if its Pali and number are in the
        // irregular set.
        if (regular ? !(form.startsWith(stem) && tables.roleGives(group, info, form.mid(stem.size())))
                    : !irregular.contains(entryKey(pali, defn))) {
            continue;
        }
        DictionaryEntry selected = entry;
        // Only entries that would open the noun screen are declined. `decideInflect` gets a copy,
        // and `entry` is declined as read.
        if (decideInflect(true, selected).opens != InflectScreen::Noun) {
            continue;
        }
        // Regular entries with the same group, roles and stem decline alike and share a key.
        // Irregular ones also key on Pali and number, so each irregular word is declined on its
        // own.
        const QString key = regular
                                ? QStringList{group, info, stem}.join(QChar(u'\t'))
                                : QStringList{group, info, pali, QString::number(defn)}.join(QChar(u'\t'));
        auto places = declined.find(key);
        if (places == declined.end()) {
            // Each key is declined once and cached. Every entry sharing the key gets the same
            // places, each tagged with its own Pali and number.
            places = declined.insert(key, declinedPlaces(files, form, entry));
        }
        for (const FormPlace& place : *places) {
            found.append({pali, defn, place});
        }
    }
    return found;
}

} // namespace kelvara

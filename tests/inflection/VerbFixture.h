#pragma once

#include "core/DictionaryEntry.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "pali/PaliText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVariant>

namespace kelvara::test {

// Pali written in Unicode in the tests, stored as CSX+.
inline QString pali(const QString& unicode) {
    return fromDisplay(unicode);
}

// A temporary working directory holding an empty Dictionary.mdb and Ancillary.mdb, with helpers to
// add dictionary entries, verb endings and irregular forms (Pali in Unicode). The previous working
// directory comes back when the folder goes.
class VerbFolder {
public:
    VerbFolder() : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
        createSchema(Database::create(m_dir.filePath(kDictionaryFile)), kDictionaryFile);
        createSchema(Database::create(m_dir.filePath(kAncillaryFile)), kAncillaryFile);
    }
    ~VerbFolder() { QDir::setCurrent(m_previous); }
    VerbFolder(const VerbFolder&) = delete;
    VerbFolder& operator=(const VerbFolder&) = delete;

    // One entry; its meaning is "<pali> <defn>" unless given, its grammar the code's tense part.
    DictionaryEntry entry(const QString& word, int defn, const QString& group, const QVariant& info,
                          const QString& base, int baseDefn, const QVariant& stem,
                          const QString& regular = QStringLiteral("Y"), const QString& meaning = {}) const {
        DictionaryEntry e;
        e[DictionaryEntry::Pali] = pali(word);
        e[DictionaryEntry::Defn] = defn;
        e[DictionaryEntry::NoAccentSort] = StripAccents(pali(word));
        e[DictionaryEntry::Grammar] = QStringLiteral("gr ") + word;
        e[DictionaryEntry::Meaning] = meaning.isEmpty() ? word + u' ' + QString::number(defn) : meaning;
        e[DictionaryEntry::Source] = QStringLiteral("src");
        e[DictionaryEntry::InflectGroup] = group;
        e[DictionaryEntry::InflectInfo] = info.isNull() ? QVariant() : QVariant(pali(info.toString()));
        e[DictionaryEntry::BaseWord] = pali(base);
        e[DictionaryEntry::BaseDefn] = baseDefn;
        e[DictionaryEntry::FuncStem] = stem.isNull() ? QVariant() : QVariant(pali(stem.toString()));
        e[DictionaryEntry::Regular] = regular;
        QVariantList values(e.values.begin(), e.values.end());
        Database(kDictionaryFile)
            .execute(QStringLiteral("insert into PaliDictionary values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values);
        return e;
    }

    void ending(const QString& code, const QVariant& tenseCode, int person, int seq,
                const QString& ending) const {
        Database(kAncillaryFile)
            .execute(QStringLiteral("insert into verbInflection values (?, ?, ?, ?, ?)"),
                     {pali(code), tenseCode, person, seq, pali(ending)});
    }

    void irregular(const QString& base, int baseDefn, const QString& current, int currentDefn,
                   const QVariant& insertTense, int person, int seq, const QString& form) const {
        Database(kAncillaryFile)
            .execute(
                QStringLiteral("insert into IrregularVerb values (?, ?, ?, ?, ?, ?, ?, ?)"),
                {pali(base), baseDefn, pali(current), currentDefn, insertTense, person, seq, pali(form)});
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace kelvara::test

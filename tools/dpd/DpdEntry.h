#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// The DPD entry as the import works on it, and the text helpers of every stage. Working text is
// Unicode Pali, with ṁ read as ṃ; it becomes CSX+ only in the rows the import hands back.
namespace kelvara::dpd {

struct Entry {
    // As DPD gives it.
    QString id;
    QString pattern;
    QString pos;
    QString construction;
    QString stem;
    QString pali; // without the homonym number
    QList<int> homonym;
    QString meaning;

    // As the import maps it.
    qlonglong defn = 0;
    QString group = QStringLiteral("I");
    QString inflectInfo;
    QString baseWord;
    qlonglong baseDefn = -1;
    QString funcStem;
    QString regular = QStringLiteral("Y");
    QString uncovered;         // the pattern our tables lack, for the report
    bool fromTemplate = false; // inflected by DPD's template of its pattern
};

// DPD text as working text: ṁ read as ṃ, trimmed.
QString unicodePali(QString text);

// Working text as stored (CSX+ letters, Latin-1 marks).
QString csx(const QString& unicode);

// The parts of the first line of a construction, each as first written: "ā + √gam > gacch + ta"
// gives ā, √gam, ta.
QStringList constructionParts(const QString& construction);

// The stem left when one of `endings` (tried in order) is taken off `word`; nullopt when none fits.
std::optional<QString> stemBefore(const QString& word, const QStringList& endings);

// The PaliDictionary row of a mapped entry, NoAccentSort left null.
QVariantList entryRow(const Entry& entry);

} // namespace kelvara::dpd

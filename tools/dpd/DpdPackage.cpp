/*
 * Reads DPD's Pali and English definition modules, each exporting one object keyed by entry id,
 * into Entry values. readMjsObject cuts the object literal out of the module text and parses it as
 * JSON. readEntries sorts the ids, splits each Pali record into five fields, strips a trailing
 * homonym number from the lemma and joins the English meanings. Once every entry is read,
 * numberHomonyms assigns Defn. findDpdFiles locates the two modules, plus an optional index, under
 * a directory.
 */
#include "dpd/DpdPackage.h"

#include "storage/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <algorithm>

namespace kelvara {

namespace dpd {

QJsonObject readMjsObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    const QByteArray text = file.readAll();
    const qsizetype declaration = text.indexOf("export const");
    // The slice runs from the first '{' after "export const" to the last '}' in the whole file, so
    // text after the object must hold no '}'.
    const qsizetype open = text.indexOf('{', declaration < 0 ? 0 : declaration);
    const qsizetype close = text.lastIndexOf('}');
    if (declaration < 0 || open < 0 || close < open) {
        throw DatabaseError(QStringLiteral("%1 holds no exported object").arg(path));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.mid(open, close - open + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw DatabaseError(QStringLiteral("%1 is not readable as data: %2 at offset %3")
                                .arg(path, error.errorString())
                                .arg(open + error.offset));
    }
    return document.object();
}

namespace {

// Entry ids count in base 62 with the digits 0-9A-Za-z, so a shorter id comes first and ids of
// one length compare as ASCII text.
bool idBefore(const QString& a, const QString& b) {
    // A shorter id always comes first, so "Z" sorts before "10". In ASCII the digits, upper case
    // and lower case letters already follow the 0-9A-Za-z order, so "1A" sorts before "1a".
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// "meaning|unreviewed meaning|literal meaning": the meaning, else the unreviewed one, then the
// literal one after "lit.".
QString meaningOf(const QString& english) {
    // value() yields an empty string for a missing part, so records with fewer than three parts
    // still work: "|walking|going" gives "walking; lit. going", and "||x" gives "lit. x".
    const QStringList meanings = english.split(QLatin1Char('|'));
    QString meaning = meanings.value(0).trimmed();
    if (meaning.isEmpty()) {
        meaning = meanings.value(1).trimmed();
    }
    const QString literal = meanings.value(2).trimmed();
    if (!literal.isEmpty()) {
        meaning += (meaning.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("lit. ") + literal;
    }
    return meaning;
}

void numberHomonyms(QVector<Entry>& entries) {
    QVector<int> order(entries.size());
    for (int i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Homonym lists compare element by element, so an empty list comes first, then [1], [1,1],
    // [2]. stable_sort keeps the id order among entries whose Pali and homonym list are equal.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Entry& x = entries[a];
        const Entry& y = entries[b];
        if (x.pali != y.pali) {
            return x.pali < y.pali;
        }
        return x.homonym < y.homonym;
    });
    QString previous;
    qlonglong defn = 0;
    for (int index : order) {
        Entry& entry = entries[index];
        // Defn restarts at 1 at each new Pali. For example, three "gata" entries with homonyms
        // [2], [1] and none sort as none, [1], [2] and get 1, 2, 3.
        defn = entry.pali == previous ? defn + 1 : 1;
        previous = entry.pali;
        entry.defn = defn;
    }
}

} // namespace

QVector<Entry> readEntries(const DpdFiles& files, const std::function<void(const QString&)>& progress) {
    const QJsonObject pali = readMjsObject(files.pali);
    const QJsonObject english = readMjsObject(files.english);
    QStringList ids = pali.keys();
    std::sort(ids.begin(), ids.end(), idBefore);
    // Captures a trailing number such as "2" or "2.1" after whitespace: "gata 2.1" gives Pali
    // "gata" and homonym [2, 1]. An unmatched lemma stays whole, with an empty homonym list.
    static const QRegularExpression homonym(QStringLiteral("^(.*\\S)\\s+([0-9]+(?:\\.[0-9]+)*)$"));
    QVector<Entry> entries;
    entries.reserve(ids.size());
    for (const QString& id : ids) {
        // "pattern|pos|construction|stem|lemma"
        const QStringList fields = pali.value(id).toString().split(QLatin1Char('|'));
        // Every record must split into exactly five fields; otherwise the error names the entry's
        // id.
        if (fields.size() != 5) {
            throw DatabaseError(
                QStringLiteral("%1: entry %2 has %3 fields, not 5").arg(files.pali, id).arg(fields.size()));
        }
        Entry entry;
        entry.id = id;
        entry.pattern = unicodePali(fields[0]);
        entry.pos = fields[1].trimmed();
        entry.construction = unicodePali(fields[2]);
        entry.stem = unicodePali(fields[3]);
        const QString lemma = unicodePali(fields[4]);
        const QRegularExpressionMatch match = homonym.match(lemma);
        entry.pali = match.hasMatch() ? match.captured(1) : lemma;
        if (match.hasMatch()) {
            for (const QString& number : match.captured(2).split(QLatin1Char('.'))) {
                entry.homonym.append(number.toInt());
            }
        }
        entry.meaning = meaningOf(english.value(id).toString());
        entries.append(entry);
        // The callback is optional and is called once per 20000 entries read.
        if (progress && entries.size() % 20000 == 0) {
            progress(QStringLiteral("DPD: %1 entries read").arg(entries.size()));
        }
    }
    // Defn depends on every entry sharing a Pali, so it can only be numbered after all entries are
    // read.
    numberHomonyms(entries);
    return entries;
}

} // namespace dpd

DpdFiles findDpdFiles(const QString& dir) {
    const QDir root(dir);
    // The three layouts are tried in this order, and the first that holds both modules wins. The
    // index is optional and left empty when absent. When no layout matches, a default-constructed
    // DpdFiles is returned.
    for (const QString& packages :
         {QStringLiteral("node_modules/@sc-voice"), QStringLiteral("@sc-voice"), QStringLiteral(".")}) {
        const QString pali = root.filePath(packages + QStringLiteral("/ms-dpd/dpd/definition-pali.mjs"));
        const QString english = root.filePath(packages + QStringLiteral("/ms-dpd-en/definition-en.mjs"));
        if (QFileInfo::exists(pali) && QFileInfo::exists(english)) {
            const QString index = root.filePath(packages + QStringLiteral("/ms-dpd/dpd/index.mjs"));
            return {QDir::cleanPath(pali), QDir::cleanPath(english),
                    QFileInfo::exists(index) ? QDir::cleanPath(index) : QString()};
        }
    }
    return {};
}

} // namespace kelvara

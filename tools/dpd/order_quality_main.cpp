// How often the declension screen shows a place's commonest form first: over every place that
// holds more than one form, of every role of every nominal entry (InflectGroup N or P), whether
// the first form occurs in that place at least as often as each other form of that place. A form
// counts what the builder's estimate gives this entry in this place (table FormShare), or, with
// --spelling or without the table, its whole count in the Canon. Reported for the most frequent
// nominal entries of group N (nouns, adjectives, pronouns; ranked by the Canon occurrences of all
// the forms of their screen) and for all of them. Run it in a folder with databases built with
// --dpd:
//   kelvara-order-quality [--top N] [--worst N] [--spelling]
#include "core/DictionaryEntry.h"
#include "inflection/NounDeclension.h"
#include "pali/PaliText.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "usage/UsageCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace kelvara;

namespace {

// The places of one entry with more than one form, and how many show their commonest first.
struct EntryOrder {
    QString pali;
    qint64 occurrences = 0; // all the distinct forms of the entry's screen
    int places = 0;         // with more than one form, at least one of them in the Canon
    int commonestFirst = 0;
    QStringList misplaced; // "place: first (count) < form (count)"
};

struct Tally {
    int entries = 0;
    int places = 0;
    int commonestFirst = 0;

    void add(const EntryOrder& entry) {
        ++entries;
        places += entry.places;
        commonestFirst += entry.commonestFirst;
    }
    QString summary() const {
        return QStringLiteral("%1 entries, %2 places with alternatives found in the Canon, the commonest "
                              "first in %3 (%4 %)")
            .arg(entries)
            .arg(places)
            .arg(commonestFirst)
            .arg(places == 0 ? 0.0 : 100.0 * commonestFirst / places, 0, 'f', 2);
    }
};

// The estimate's share of each form in each declined list, by "pali\tdefn\tform\tlist".
using PlaceCounts = QHash<QString, double>;

QString placeKey(const QString& pali, const QVariant& defn, const QString& form, int list) {
    return pali + u'\t' + defn.toString() + u'\t' + form + u'\t' + QString::number(list);
}

EntryOrder measureEntry(const DataFiles& files, const DictionaryEntry& entry,
                        const QHash<QString, qint64>& occurrences, const PlaceCounts* shares) {
    EntryOrder result;
    result.pali = toDisplay(entry[DictionaryEntry::Pali].toString());
    const auto totalOf = [&](const QString& form) {
        return occurrences.value(UsageWordState::derive(form).word);
    };
    int currentList = 0;
    const auto countOf = [&](const QString& form) -> qint64 {
        if (shares == nullptr) {
            return totalOf(form);
        }
        return std::llround(
            shares->value(placeKey(entry[DictionaryEntry::Pali].toString(), entry[DictionaryEntry::Defn],
                                   UsageWordState::derive(form).word, currentList)));
    };
    NounDeclension declension(files);
    declension.load(entry);
    QSet<QString> seen;
    for (int role = 0; role < declension.roles().size(); ++role) {
        declension.chooseRole(role);
        for (int listIndex = 0; listIndex < static_cast<int>(declension.declinedLists().size());
             ++listIndex) {
            const QStringList& list = declension.declinedLists()[static_cast<size_t>(listIndex)];
            currentList = listIndex;
            for (const QString& form : list) {
                if (!seen.contains(form)) {
                    seen.insert(form);
                    result.occurrences += totalOf(form);
                }
            }
            if (list.size() < 2) {
                continue;
            }
            qint64 most = 0;
            QString commonest;
            for (const QString& form : list) {
                if (countOf(form) > most) {
                    most = countOf(form);
                    commonest = form;
                }
            }
            if (most == 0) {
                continue;
            }
            ++result.places;
            if (countOf(list.first()) >= most) {
                ++result.commonestFirst;
            } else {
                result.misplaced.append(QStringLiteral("%1 (%2) before %3 (%4)")
                                            .arg(toDisplay(list.first()))
                                            .arg(countOf(list.first()))
                                            .arg(toDisplay(commonest))
                                            .arg(most));
            }
        }
    }
    return result;
}

int optionValue(const QStringList& args, const QString& name, int fallback) {
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int top = optionValue(app.arguments(), QStringLiteral("--top"), 60);
    const int worst = optionValue(app.arguments(), QStringLiteral("--worst"), 10);
    try {
        QElapsedTimer timer;
        timer.start();
        const DataFiles files(QDir::current());
        QHash<QString, qint64> occurrences;
        const Rows counts = files.canonWord().query(
            QStringLiteral("select PaliWord, Digha + Majjhima + Samyutta + Anguttara + Khuddaka + Vinaya + "
                           "Abhidhamma from CanonWord"));
        for (const QVector<QVariant>& row : counts.values) {
            occurrences.insert(row[0].toString(), row[1].toLongLong());
        }
        std::optional<PlaceCounts> shares;
        if (!app.arguments().contains(QStringLiteral("--spelling")) &&
            files.dictionary().hasTable(QStringLiteral("FormShare"))) {
            shares.emplace();
            const Rows shared =
                files.dictionary().query(QStringLiteral("select Pali, Defn, Form, List, Share from FormShare "
                                                        "where List is not null and Person is null"));
            for (const QVector<QVariant>& row : shared.values) {
                (*shares)[placeKey(row[0].toString(), row[1], row[2].toString(), row[3].toInt())] +=
                    row[4].toDouble();
            }
        }
        out << "counted: " << (shares ? "each form's share in its place" : "each spelling's whole count")
            << '\n';
        const Rows rows = files.dictionary().query(
            kEntrySelect + QStringLiteral("where InflectGroup in ('N', 'P') and InflectInfo is not null "
                                          "and InflectInfo not in ('Indeterm', 'ref')"));
        QVector<EntryOrder> nouns;
        Tally all;
        Tally participles;
        for (int r = 0; r < rows.count(); ++r) {
            const DictionaryEntry entry = DictionaryEntry::fromRow(rows, r);
            EntryOrder measured = measureEntry(files, entry, occurrences, shares ? &*shares : nullptr);
            all.add(measured);
            if (entry[DictionaryEntry::InflectGroup].toString() == QLatin1StringView("N")) {
                nouns.append(std::move(measured));
            } else {
                participles.add(measured);
            }
        }
        std::stable_sort(nouns.begin(), nouns.end(), [](const EntryOrder& a, const EntryOrder& b) {
            return a.occurrences > b.occurrences;
        });
        Tally frequent;
        Tally allNouns;
        for (qsizetype i = 0; i < nouns.size(); ++i) {
            if (i < top) {
                frequent.add(nouns[i]);
            }
            allNouns.add(nouns[i]);
        }
        out << "the " << top << " most frequent nominal entries: " << frequent.summary() << '\n';
        out << "all nominal entries (N): " << allNouns.summary() << '\n';
        out << "participles (P): " << participles.summary() << '\n';
        out << "all N and P entries: " << all.summary() << '\n';
        out << "places of the most frequent entries whose first form is not the commonest:\n";
        int shown = 0;
        for (qsizetype i = 0; i < nouns.size() && i < top && shown < worst; ++i) {
            for (const QString& place : nouns[i].misplaced) {
                if (shown++ < worst) {
                    out << "  " << nouns[i].pali << ": " << place << '\n';
                }
            }
        }
        out << "time: " << static_cast<double>(timer.elapsed()) / 1000.0 << " s\n";
    } catch (const DatabaseError& error) {
        out << error.message() << '\n';
        return 1;
    }
    return 0;
}

// The splitter and the reader over a folder built with --dpd (run it in that folder):
//   reader_bench speed     the time of one split of each of 1,000 Canon forms that form-of does not
//                          find (median, 90th and 99th percentile)
//   reader_bench coverage  the share of the Canon's distinct forms and running words that get an
//                          analysis (a known form, or a split whose every piece is a known word)
//   reader_bench check     sandhi-joined forms of DPD's index (a form the index gives for an entry
//                          whose paradigm does not make it): is the entry among the pieces of the
//                          first split of the form (the form itself set aside)?
//   reader_bench passage   a passage of 10,000 running words drawn from the Canon's word counts, read
//                          as the reader window reads it (lexicon already loaded)
#include "Percentile.h"
#include "lookup/FormLookup.h"
#include "pali/PaliText.h"
#include "reader/PassageReading.h"
#include "reader/TextReader.h"
#include "storage/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

using namespace kelvara;
using namespace Qt::StringLiterals;

namespace {

struct CanonForm {
    QString form; // CSX+, lower case
    qint64 total = 0;
};

QVector<CanonForm> canonForms(const DataFiles& files) {
    QHash<QString, qint64> totals;
    QStringList order;
    const Rows rows =
        files.canonWord().query(QStringLiteral("select PaliWord, Digha + Majjhima + Samyutta + Anguttara + "
                                               "Khuddaka + Vinaya + Abhidhamma from CanonWord"));
    for (const QVector<QVariant>& row : rows.values) {
        const QString form = row[0].toString().toLower();
        if (!totals.contains(form)) {
            order.append(form);
        }
        totals[form] += row[1].toLongLong();
    }
    QVector<CanonForm> forms;
    for (const QString& form : order) {
        forms.append({form, totals.value(form)});
    }
    return forms;
}

QString percent(qint64 part, qint64 whole) {
    return QString::number(whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole),
                           'f', 2);
}

// A form the lexicon or the inflection tables know.
bool isFound(WordAnalyser& analyser, const QString& form) {
    return analyser.lexicon().isKnownForm(form) || !analyser.entries(form).rows.isEmpty();
}

void timeSplits(WordAnalyser& analyser, const QVector<CanonForm>& forms) {
    QVector<QString> sample;
    // Forms spread evenly over the word list, those form-of does not find.
    const qsizetype stride = std::max<qsizetype>(1, forms.size() / 4000);
    for (qsizetype i = 0; i < forms.size() && sample.size() < 1000; i += stride) {
        if (!isFound(analyser, forms[i].form)) {
            sample.append(forms[i].form);
        }
    }
    QVector<qint64> times;
    int split = 0;
    QElapsedTimer timer;
    for (const QString& form : sample) {
        timer.start();
        const QVector<Split> splits = analyser.split(form);
        times.append(timer.nsecsElapsed());
        split += splits.isEmpty() ? 0 : 1;
    }
    std::printf(
        "%lld Canon forms form-of does not find, one split each: median %.2f ms, 90th percentile %.2f ms, "
        "99th percentile %.2f ms, slowest %.2f ms; %d split\n",
        static_cast<long long>(sample.size()), percentile(times, 0.5), percentile(times, 0.9),
        percentile(times, 0.99), percentile(times, 1.0), split);
}

void reportCoverage(WordAnalyser& analyser, const QVector<CanonForm>& forms) {
    qint64 words = 0;
    qint64 running = 0;
    qint64 knownWords = 0;
    qint64 knownRunning = 0;
    qint64 splitWords = 0;
    qint64 splitRunning = 0;
    QStringList unknown;
    for (const CanonForm& form : forms) {
        ++words;
        running += form.total;
        const WordAnalysis analysis = analyser.analyse(form.form);
        if (analysis.kind == WordKind::Form) {
            ++knownWords;
            knownRunning += form.total;
        } else if (analysis.kind == WordKind::Split) {
            ++splitWords;
            splitRunning += form.total;
        } else if (unknown.size() < 60 && form.total >= 3) {
            unknown.append(toDisplay(form.form));
        }
    }
    std::printf("distinct forms: %lld; found %s%%, split %s%%, analysed %s%%\n",
                static_cast<long long>(words), qPrintable(percent(knownWords, words)),
                qPrintable(percent(splitWords, words)), qPrintable(percent(knownWords + splitWords, words)));
    std::printf("running words: %lld; found %s%%, split %s%%, analysed %s%%\n",
                static_cast<long long>(running), qPrintable(percent(knownRunning, running)),
                qPrintable(percent(splitRunning, running)),
                qPrintable(percent(knownRunning + splitRunning, running)));
    std::printf("some unknown forms occurring 3 times or more: %s\n",
                qPrintable(unknown.join(QStringLiteral(", "))));
}

// The endings of a word that a particle joined in sandhi leaves (iti, api, eva, iva, ca, hi).
bool endsWithParticle(const QString& form) {
    static const QStringList endings{u"ti"_s, u"pi"_s, u"va"_s, u"ca"_s, u"hi"_s};
    return std::any_of(endings.cbegin(), endings.cend(), [&](const QString& e) { return form.endsWith(e); });
}

void checkSplits(WordAnalyser& analyser) {
    // Sandhi-joined forms: ending as a particle leaves a word, and naming an entry without a place in
    // its paradigm (so the form is not one of the entry's own inflections).
    const Rows rows = DataFiles(QDir::current())
                          .dictionary()
                          .query(QStringLiteral("select distinct Form from AttestedForm order by Form"));
    qint64 checked = 0;
    qint64 right = 0;
    QStringList wrong;
    for (int i = 0; i < rows.count() && checked < 2000; i += 3) {
        const QString form = rows[i][0].toString();
        if (!endsWithParticle(form)) {
            continue;
        }
        QSet<QString> expected;
        for (const FormOf& row : analyser.entries(form).rows) {
            if (row.attested && row.places.isEmpty() && row.entry[DictionaryEntry::Pali].toString() != form) {
                expected.insert(row.entry[DictionaryEntry::Pali].toString());
            }
        }
        if (expected.isEmpty()) {
            continue;
        }
        ++checked;
        QVector<Split> splits = analyser.split(form, 6);
        splits.removeIf([](const Split& split) { return split.pieces.size() < 2; });
        QSet<QString> named;
        if (!splits.isEmpty()) {
            for (const AnalysedPiece& piece : analyser.pieces(splits.first())) {
                for (const FormOf& row : piece.entries) {
                    named.insert(row.entry[DictionaryEntry::Pali].toString());
                }
            }
        }
        const bool ok = std::all_of(expected.cbegin(), expected.cend(),
                                    [&](const QString& w) { return named.contains(w); });
        right += ok ? 1 : 0;
        if (!ok && wrong.size() < 30) {
            wrong.append(
                toDisplay(form) + QStringLiteral(" → ") +
                (splits.isEmpty() ? QStringLiteral("none") : toDisplay(splits.first().forms().join(u" + "))));
        }
    }
    std::printf(
        "sandhi-joined forms of the index: %lld checked, entry among the first split's pieces: %s%%\n",
        static_cast<long long>(checked), qPrintable(percent(right, checked)));
    std::printf("some misses: %s\n", qPrintable(wrong.join(QStringLiteral("; "))));
}

void timePassage(WordAnalyser& analyser, const QVector<CanonForm>& forms) {
    // Running words drawn by their Canon frequency, as a sutta's words are.
    QVector<qint64> cumulative;
    qint64 sum = 0;
    for (const CanonForm& form : forms) {
        sum += form.total;
        cumulative.append(sum);
    }
    QRandomGenerator random(15);
    QStringList words;
    for (int i = 0; i < 10000; ++i) {
        const qint64 pick = static_cast<qint64>(random.bounded(static_cast<double>(sum)));
        const auto at = std::upper_bound(cumulative.cbegin(), cumulative.cend(), pick) - cumulative.cbegin();
        words.append(toDisplay(forms[at].form));
    }
    const QString text = words.join(QLatin1Char(' '));
    QElapsedTimer timer;
    timer.start();
    const PassageAnalysis analysis = readPassage(text, analyser);
    std::printf("passage of %lld words (%lld distinct) read in %.0f ms\n",
                static_cast<long long>(analysis.words.size()),
                static_cast<long long>(analysis.analyses.size()),
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
    // As the Read window's worker reads it (the marks; a word's entries are looked up when shown).
    timer.start();
    const PassageReading marks = readPassageKinds(text, analyser);
    std::printf("the same as the Read window's worker reads it: %.0f ms\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
    // With the entries of every distinct form, as the gloss of the whole text needs them.
    timer.start();
    const PassageReading reading = readPassageWithEntries(text, analyser);
    std::printf("the same with the entries of each distinct form (the gloss): %.0f ms\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const DataFiles files(QDir::current());
    QElapsedTimer timer;
    timer.start();
    auto lexicon = std::make_shared<const Lexicon>(Lexicon::read(files));
    std::printf("lexicon read in %.0f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    WordAnalyser analyser(files, lexicon);
    if (mode == QLatin1StringView("speed")) {
        timeSplits(analyser, canonForms(files));
    } else if (mode == QLatin1StringView("coverage")) {
        reportCoverage(analyser, canonForms(files));
    } else if (mode == QLatin1StringView("check")) {
        checkSplits(analyser);
    } else if (mode == QLatin1StringView("passage")) {
        timePassage(analyser, canonForms(files));
    } else {
        std::fprintf(stderr,
                     "usage: reader_bench speed|coverage|check|passage (in a folder built with --dpd)\n");
        return 2;
    }
    return 0;
}

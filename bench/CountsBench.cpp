// The Canon totals the declension and conjugation screens read for their forms, one statement per
// screen, over CanonWord.mdb built from the full word counts (150,738 forms). The dictionary is
// the DPD one when KELVARA_DPD names the installed DPD packages (as `make dpd` leaves them in
// .cache/dpd), else the sample dictionary of the sources. Each iteration does what the screen does:
// opens CanonWord.mdb, runs the statement, and closes it.
//   counts_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "BenchMain.h"
#include "builder/DataBuilder.h"
#include "core/EntryLookup.h"
#include "inflection/NounDeclension.h"
#include "inflection/VerbParadigm.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "usage/CanonTotals.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <iostream>

using namespace kelvara;

namespace {

// The three files, built once per process into a temporary working directory.
class BenchData {
public:
    static BenchData& instance() {
        static BenchData data;
        return data;
    }
    void enter() const { QDir::setCurrent(m_dir.path()); }

private:
    BenchData() {
        const QByteArray dpd = qgetenv("KELVARA_DPD");
        DataBuilder builder({QStringLiteral(KELVARA_DATA_DIR), QStringLiteral(KELVARA_CANON_COUNTS),
                             m_dir.path(), dpd.isEmpty() ? QString() : QString::fromLocal8Bit(dpd)});
        builder.build();
        std::cerr << "dictionary: " << (dpd.isEmpty() ? "sample" : "DPD") << '\n';
    }
    QTemporaryDir m_dir;
};

// Every form of the declension screen of the word's entry with Defn 1 (the first role).
QStringList declensionForms(const QString& pali) {
    const std::optional<DictionaryEntry> entry = findDictionaryEntry(DataFiles(QDir::current()), pali, 1);
    if (!entry) {
        return {};
    }
    // The folder BenchData entered.
    NounDeclension declension{DataFiles(QDir::current())};
    declension.load(*entry);
    return declension.allForms();
}

// Every form of the conjugation screen when it opens.
QStringList paradigmForms(const QString& pali) {
    const std::optional<DictionaryEntry> entry = findDictionaryEntry(DataFiles(QDir::current()), pali, 1);
    if (!entry) {
        return {};
    }
    // The folder BenchData entered.
    VerbParadigm paradigm{DataFiles(QDir::current())};
    paradigm.open(*entry);
    return paradigm.allForms();
}

void runTotals(benchmark::State& state, const QStringList& forms) {
    if (forms.isEmpty()) {
        state.SkipWithError("the entry is not in this dictionary");
        return;
    }
    qint64 attested = 0;
    for (auto _ : state) {
        const std::optional<CanonTotals> totals = readCanonTotals(DataFiles(QDir::current()), forms);
        attested = 0;
        for (const qint64 total : *totals) {
            attested += total > 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(attested);
    }
    state.counters["forms"] = static_cast<double>(forms.size());
    state.counters["attested"] = static_cast<double>(attested);
}

void BM_DeclensionScreen(benchmark::State& state, const char* word) {
    BenchData::instance().enter();
    runTotals(state, declensionForms(QString::fromUtf8(word)));
}

void BM_ConjugationScreen(benchmark::State& state, const char* word) {
    BenchData::instance().enter();
    runTotals(state, paradigmForms(QString::fromUtf8(word)));
}

// A screen far larger than any real one: every 150th Canon form and as many forms the Canon lacks.
void BM_ThousandForms(benchmark::State& state) {
    BenchData::instance().enter();
    QStringList forms;
    {
        const Database canon = DataFiles(QDir::current()).canonWord();
        const Rows rows = canon.query(QStringLiteral("select PaliWord from CanonWord where rowid % 150 = 0"));
        for (const QVector<QVariant>& row : rows.values) {
            forms.append(row[0].toString());
            forms.append(row[0].toString() + QStringLiteral("xq"));
        }
    }
    runTotals(state, forms);
}

BENCHMARK_CAPTURE(BM_DeclensionScreen, dhamma, "dhamma")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeclensionScreen, kusala, "kusala")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConjugationScreen, gacchati, "gacchati")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandForms)->Unit(benchmark::kMillisecond);

} // namespace

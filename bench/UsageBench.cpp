// The sandhi check end to end (CanonWordFound emptied and refilled) against the bare scan of the
// Canon word list through the same database layer, over CanonWord.mdb built from the full word
// counts (150,738 forms). The check runs twice: on the file as the data builder makes it (with the
// trigram and ending indexes) and on a copy holding only the bare table.

#include "BenchMain.h"
#include "builder/DataBuilder.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "storage/Schema.h"
#include "usage/UsageCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace kelvara;

namespace {

QString canonCountsFile() {
    const QByteArray given = qgetenv("KELVARA_CANON_COUNTS");
    return given.isEmpty() ? QStringLiteral(KELVARA_CANON_COUNTS) : QString::fromLocal8Bit(given);
}

// Two working directories built once per process: `indexed` as the data builder makes it, `plain`
// with the same CanonWord.mdb less its trigram and ending indexes.
class CanonFolders {
public:
    static CanonFolders& instance() {
        static CanonFolders folders;
        return folders;
    }
    QString indexed() const { return m_indexed.path(); }
    QString plain() const { return m_plain.path(); }

private:
    CanonFolders() {
        DataBuilder builder({QStringLiteral(KELVARA_DATA_DIR), canonCountsFile(), m_indexed.path()});
        builder.build();
        for (const QString& file : {kCanonWordFile, kAncillaryFile}) {
            QFile::copy(QDir(m_indexed.path()).filePath(file), QDir(m_plain.path()).filePath(file));
        }
        const Database canon(kCanonWordFile, QDir(m_plain.path()));
        for (const char* trigger : {"insert", "delete", "update"}) {
            canon.execute(
                QStringLiteral("drop trigger if exists CanonWordTrigram_%1").arg(QLatin1StringView(trigger)));
        }
        canon.execute(QStringLiteral("drop table if exists ") + UsageCheck::trigramTable());
        canon.execute(QStringLiteral("drop index if exists ") + kCanonWordEndingIndex);
        canon.execute(QStringLiteral("vacuum"));
    }
    QTemporaryDir m_indexed;
    QTemporaryDir m_plain;
};

// (a) Check Sandhi Variations for one word, on a screen already open for it.
void runSandhiCheck(benchmark::State& state, const QString& word, bool indexed) {
    CanonFolders& folders = CanonFolders::instance();
    QDir::setCurrent(indexed ? folders.indexed() : folders.plain());
    UsageCheck usage(DataFiles(QDir::current()), word);
    usage.countExactForm();
    for (auto _ : state) {
        benchmark::DoNotOptimize(usage.checkSandhiVariations());
    }
    const Rows found =
        DataFiles(QDir::current()).ancillary().query(QStringLiteral("select count(*) from CanonWordFound"));
    state.counters["rows"] = static_cast<double>(found[0][0].toLongLong());
}

// (b) The bare scan: select count(*) ... like '%dhamm%', opening its own connection as every
// operation of the program does.
void BM_BareScanDhamm(benchmark::State& state) {
    QDir::setCurrent(CanonFolders::instance().plain());
    qint64 count = 0;
    for (auto _ : state) {
        const Database canon = DataFiles(QDir::current()).canonWord();
        count = canon
                    .query(QStringLiteral("select count(*) from CanonWord where paliword like ?"),
                           {QStringLiteral("%dhamm%")})[0][0]
                    .toLongLong();
    }
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_BareScanDhamm)->Unit(benchmark::kMillisecond);

void BM_SandhiDhammo(benchmark::State& state) {
    runSandhiCheck(state, QStringLiteral("dhammo"), true);
}
void BM_SandhiAtta(benchmark::State& state) {
    runSandhiCheck(state, QStringLiteral("atta"), true);
}
void BM_SandhiIto(benchmark::State& state) {
    runSandhiCheck(state, QStringLiteral("ito"), true);
}
void BM_SandhiDhammoNoIndex(benchmark::State& state) {
    runSandhiCheck(state, QStringLiteral("dhammo"), false);
}
void BM_SandhiAttaNoIndex(benchmark::State& state) {
    runSandhiCheck(state, QStringLiteral("atta"), false);
}
void BM_SandhiItoNoIndex(benchmark::State& state) {
    runSandhiCheck(state, QStringLiteral("ito"), false);
}
BENCHMARK(BM_SandhiDhammo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandhiAtta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandhiIto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandhiDhammoNoIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandhiAttaNoIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandhiItoNoIndex)->Unit(benchmark::kMillisecond);

} // namespace

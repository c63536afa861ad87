// The dictionary search as the results screen runs it, against the bare database layer running the
// same statements, over a synthetic Dictionary.mdb of 60,000 Pali-like entries.

#include "BenchMain.h"
#include "lookup/SearchResults.h"
#include "lookup/SearchStatement.h"
#include "pali/PaliOrder.h"
#include "pali/PaliText.h"
#include "storage/Database.h"
#include "storage/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace kelvara;

namespace {

// The number of rows, not of distinct words: a word with several meanings takes one row per Defn,
// and the last word may be cut short so that the total comes out at exactly this.
constexpr int kEntryCount = 60000;

// One dictionary row: the word and its sense number.
struct Entry {
    QString pali;
    // The sense number, from 1, which orders the rows of one word after the sort.
    int defn;
};

// Words built from Pali syllables, CSX+ letters included (à ã å ü ï ¤ ñ ó õ ë), 2 to 4 syllables,
// each word with 1 to 3 meanings (Defn). Seeded, so every run builds the same file.
QVector<Entry> makeEntries() {
    // The empty onset lets a syllable begin with a vowel, and because pick chooses each slot with
    // equal chance, listing "s", "v", "p" and "d" twice makes those letters more frequent.
    static const char16_t* const kOnsets[] = {
        u"k",      u"kh",      u"g",      u"gh",      u"c",      u"ch", u"j",  u"jh", u"\u00a4",
        u"\u00f1", u"\u00f1h", u"\u00f3", u"\u00f3h", u"\u00f5", u"t",  u"th", u"d",  u"dh",
        u"n",      u"p",       u"ph",     u"b",       u"bh",     u"m",  u"y",  u"r",  u"l",
        u"v",      u"s",       u"h",      u"\u00eb",  u"",       u"s",  u"v",  u"p",  u"d"};
    // "a" fills four of the twelve slots, so it is the most frequent vowel.
    static const char16_t* const kVowels[] = {u"a", u"a",      u"a", u"\u00e0", u"i", u"\u00e3",
                                              u"u", u"\u00e5", u"e", u"o",      u"a", u"i"};
    // Six of the fourteen codas are empty, so most syllables end on their vowel.
    static const char16_t* const kCodas[] = {u"",  u"",       u"",   u"",   u"",   u"",  u"\u00fc",
                                             u"n", u"\u00ef", u"tt", u"mm", u"nn", u"s", u"r"};
    std::mt19937 random(20240601);
    // Picks a uniform index into the given array and returns that entry as a QString.
    auto pick = [&random](const auto& list) { return QString::fromUtf16(list[random() % std::size(list)]); };
    QSet<QString> seen;
    QVector<Entry> entries;
    entries.reserve(kEntryCount);
    while (entries.size() < kEntryCount) {
        // Gives 2, 3 or 4 syllables.
        const int syllables = 2 + static_cast<int>(random() % 3);
        QString word;
        for (int s = 0; s < syllables; ++s) {
            word += pick(kOnsets) + pick(kVowels);
            // Codas go only between syllables, so a word ends on a vowel unless the step below
            // adds its final letter.
            if (s + 1 < syllables) {
                word += pick(kCodas);
            }
        }
        // About one word in five gets the final letter.
        if (random() % 5 == 0) {
            word += QChar(0xFC); // ṃ
        }
        // A repeated word is dropped before any of its rows are added, so each word gets its Defn
        // numbers from a single pass and none repeats.
        if (seen.contains(word)) {
            continue;
        }
        seen.insert(word);
        const int meanings = 1 + static_cast<int>(random() % 3);
        // The size check can stop partway through a word: with 59,999 entries and 3 meanings
        // drawn, only Defn 1 is added.
        for (int defn = 1; defn <= meanings && entries.size() < kEntryCount; ++defn) {
            entries.append({word, defn});
        }
    }
    // The builder stores entries in Pali alphabetical order, Defn within a word.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Words that compare equal fall back to Defn, so a word's senses stay in order 1, 2, 3.
        const int order = comparePali(a.pali, b.pali);
        return order != 0 ? order < 0 : a.defn < b.defn;
    });
    return entries;
}

// The working directory holding Dictionary.mdb, built once per process and kept for every run.
class DictionaryFolder {
public:
    // Built on the first call; every later call returns the same entries and the same database
    // folder.
    static DictionaryFolder& instance() {
        static DictionaryFolder folder;
        return folder;
    }

    const QVector<Entry>& entries() const { return m_entries; }
    // How many entries contain `letter` (ASCII, any case), as LIKE '%letter%' counts them.
    qsizetype containing(QChar letter) const {
        return std::count_if(m_entries.begin(), m_entries.end(), [letter](const Entry& e) {
            return e.pali.contains(letter, Qt::CaseInsensitive);
        });
    }
    // Case-sensitive and exact, unlike containing.
    qsizetype startingWith(const QString& prefix) const {
        return std::count_if(m_entries.begin(), m_entries.end(),
                             [&prefix](const Entry& e) { return e.pali.startsWith(prefix); });
    }
    // Counts every Defn row of the word, so an exact search for a word with three meanings expects
    // 3.
    qsizetype equalTo(const QString& word) const {
        return std::count_if(m_entries.begin(), m_entries.end(),
                             [&word](const Entry& e) { return e.pali == word; });
    }

private:
    // m_dir is declared before m_entries, so the temporary folder exists before the body runs; the
    // body makes it the working directory, which every DataFiles(QDir::current()) in the
    // benchmarks reads.
    DictionaryFolder() : m_entries(makeEntries()) {
        QDir::setCurrent(m_dir.path());
        Database db = Database::create(m_dir.filePath(kDictionaryFile));
        createSchema(db, kDictionaryFile);
        static const char* const kGrammar[] = {"masc", "nt", "fem", "adj", "pr", "ind", "pp", "aor"};
        static const char* const kGroup[] = {"N", "N", "N", "V", "P", "I"};
        QVector<QVariantList> rows;
        rows.reserve(m_entries.size());
        // n is the 1-based row number, used to vary the other columns; for n = 12: kGrammar[4]
        // "pr", kGroup[0] "N", "a masc" because 12 % 3 is 0, and the three-letter prefix and 1
        // because 12 % 4 is 0.
        int n = 0;
        for (const Entry& e : m_entries) {
            ++n;
            const QString meaning = QStringLiteral("the %1 sense of the word, as used in the discourses (%2)")
                                        .arg(e.defn)
                                        .arg(n % 997);
            // Twelve values in the order of the insert's twelve placeholders; where a column is
            // left out, a null QVariant of that column's type stands in its place.
            rows.append(
                {e.pali, e.defn, stripAccents(e.pali), QLatin1StringView(kGrammar[n % 8]).toString(), meaning,
                 QStringLiteral("DPD"), QLatin1StringView(kGroup[n % 6]).toString(),
                 n % 3 == 0 ? QVariant(QStringLiteral("a masc")) : QVariant(QMetaType(QMetaType::QString)),
                 n % 4 == 0 ? QVariant(e.pali.left(3)) : QVariant(QMetaType(QMetaType::QString)),
                 n % 4 == 0 ? QVariant(1) : QVariant(QMetaType(QMetaType::Int)), e.pali.left(4),
                 QStringLiteral("Y")});
        }
        // All 60,000 inserts run inside a single transaction.
        db.inTransaction([&] {
            db.executeMany(
                QStringLiteral("insert into PaliDictionary values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                rows);
        });
    }

    QTemporaryDir m_dir;
    QVector<Entry> m_entries;
};

// A single ASCII letter, since the Anywhere count in expectedCount looks only at the first
// character.
SearchSettings anywhereA() {
    return {QStringLiteral("a"), SearchType::Anywhere, false, QStringLiteral("All words")};
}
// A three-letter front: "dhà" (dhā).
SearchSettings frontDha() {
    return {QStringLiteral("dh\u00e0"), SearchType::Front, false, QStringLiteral("All words")};
}
// With accents ignored, expectedCount compares this text against each word with its accents
// stripped.
SearchSettings frontDhaNoAccents() {
    return {QStringLiteral("dha"), SearchType::Front, true, QStringLiteral("All words")};
}
// An exact search for the middle entry's word.
SearchSettings exactMiddle() {
    // Index 30,000; the word there may have up to three Defn rows, so the expected count is 1 to
    // 3.
    const auto& entries = DictionaryFolder::instance().entries();
    return {entries[entries.size() / 2].pali, SearchType::Exact, false, QStringLiteral("All words")};
}

// Counts in memory, without SQL, the rows each search should return; the remaining types get -1,
// and none of the benchmarks below uses them.
qsizetype expectedCount(const SearchSettings& settings) {
    const DictionaryFolder& folder = DictionaryFolder::instance();
    switch (settings.type) {
    case SearchType::Anywhere:
        return folder.containing(settings.text.at(0));
    case SearchType::Front:
        if (settings.ignoreAccents) {
            const auto& entries = folder.entries();
            return std::count_if(entries.begin(), entries.end(), [&settings](const Entry& e) {
                return stripAccents(e.pali).startsWith(settings.text);
            });
        }
        return folder.startingWith(settings.text);
    case SearchType::Exact:
        return folder.equalTo(settings.text);
    case SearchType::End:
    case SearchType::InflectedForm:
    case SearchType::Meaning:
        break;
    }
    return -1;
}

// What the results screen does on load: statement, model filled, record count.
void loadThroughScreen(benchmark::State& state, const SearchSettings& settings) {
    const qsizetype expected = expectedCount(settings);
    // Built once outside the timed loop, so each iteration measures only load on the same object.
    SearchResults results{DataFiles(QDir::current())};
    for (auto _ : state) {
        results.load(settings);
        benchmark::DoNotOptimize(results.recordCount());
    }
    // Checked after timing, so the check adds nothing to the measured time; both the record count
    // and the model's rows must match.
    if (results.recordCount() != expected || results.model().rowCount() != expected) {
        state.SkipWithError("the search found the wrong number of rows");
    }
    state.counters["rows"] = static_cast<double>(results.recordCount());
}

// The same statement through the bare database layer, a connection opened for each run as the
// screen opens one.
void queryOpeningEachTime(benchmark::State& state, const SearchSettings& settings) {
    const qsizetype expected = expectedCount(settings);
    // The statement is built before timing starts, so only opening the connection and querying are
    // measured.
    const Statement statement = buildSearchStatement(settings);
    int count = 0;
    for (auto _ : state) {
        // Opening the dictionary is inside the timed loop, so each iteration pays for a new
        // connection.
        const Database db = DataFiles(QDir::current()).dictionary();
        const Rows rows = db.query(statement.sql, statement.params);
        count = rows.count();
        benchmark::DoNotOptimize(count);
    }
    if (count != expected) {
        state.SkipWithError("the statement found the wrong number of rows");
    }
    state.counters["rows"] = count;
}

// The same with one connection kept open: the cost of the statement alone.
void queryOnOpenConnection(benchmark::State& state, const SearchSettings& settings) {
    // Unlike the other two, this makes no count check and only reports the rows.
    const Statement statement = buildSearchStatement(settings);
    const Database db = DataFiles(QDir::current()).dictionary();
    int count = 0;
    for (auto _ : state) {
        const Rows rows = db.query(statement.sql, statement.params);
        count = rows.count();
        benchmark::DoNotOptimize(count);
    }
    state.counters["rows"] = count;
}

void BM_Load_AnywhereA(benchmark::State& s) {
    loadThroughScreen(s, anywhereA());
}
void BM_Query_AnywhereA(benchmark::State& s) {
    queryOpeningEachTime(s, anywhereA());
}
void BM_QueryOpen_AnywhereA(benchmark::State& s) {
    queryOnOpenConnection(s, anywhereA());
}
void BM_Load_FrontDha(benchmark::State& s) {
    loadThroughScreen(s, frontDha());
}
void BM_Query_FrontDha(benchmark::State& s) {
    queryOpeningEachTime(s, frontDha());
}
void BM_QueryOpen_FrontDha(benchmark::State& s) {
    queryOnOpenConnection(s, frontDha());
}
// The search without accents has only the screen and per-run connection variants, with no
// kept-open connection.
void BM_Load_FrontDhaNoAccents(benchmark::State& s) {
    loadThroughScreen(s, frontDhaNoAccents());
}
void BM_Query_FrontDhaNoAccents(benchmark::State& s) {
    queryOpeningEachTime(s, frontDhaNoAccents());
}
void BM_Load_Exact(benchmark::State& s) {
    loadThroughScreen(s, exactMiddle());
}
void BM_Query_Exact(benchmark::State& s) {
    queryOpeningEachTime(s, exactMiddle());
}
void BM_QueryOpen_Exact(benchmark::State& s) {
    queryOnOpenConnection(s, exactMiddle());
}

} // namespace

// The dictionary folder is built once, before the first timing.
const kelvara::bench::BeforeBenchmarks kBuildFolder([] { DictionaryFolder::instance(); });

// The Anywhere benchmarks run for at least one second each; the others use the library's default
// minimum time, and all report in milliseconds.
BENCHMARK(BM_Load_AnywhereA)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Query_AnywhereA)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_QueryOpen_AnywhereA)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Load_FrontDha)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Query_FrontDha)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpen_FrontDha)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_FrontDhaNoAccents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Query_FrontDhaNoAccents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Exact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Query_Exact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpen_Exact)->Unit(benchmark::kMillisecond);

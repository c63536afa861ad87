// Every DPD inflection template against what the screens show for a word of its pattern: the
// databases are built with the DPD import into a temporary folder, and the declension and
// paradigm engines run over them in-process. The template is read here on its own, so that a fault
// in the import's reading of it shows as a difference.
#include "builder/DataBuilder.h"
#include "core/DictionaryEntry.h"
#include "dpd/DpdImport.h"
#include "dpd/DpdPackage.h"
#include "inflection/NounDeclension.h"
#include "inflection/VerbParadigm.h"
#include "pali/PaliText.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace kelvara;

namespace {

QString sourceDir() {
    return qEnvironmentVariable("KELVARA_SOURCE_DIR");
}

QString dpdDir() {
    const QString dir = qEnvironmentVariable("KELVARA_DPD_DIR");
    return dir.isEmpty() ? QDir(sourceDir()).filePath(QStringLiteral(".cache/dpd")) : dir;
}

QString templatesFile() {
    return QDir(sourceDir()).filePath(QStringLiteral("data/dpd/inflection-templates.json"));
}

QString pali(QString text) {
    return text.replace(QChar(0x1E41), QChar(0x1E43)).trimmed();
}

// One template as places: for nominals the declension list (16 × gender + 8 × number + case), for
// verbs 6 × finite list (6 × voice + tense) + person code. The "in comps" row has no place.
struct Template {
    QString pattern;
    QString like;
    bool verbal = false;
    QMap<int, QStringList> places;
};

// Files a verb template's forms under their list and person: 6 × (6 × voice + tense) + person.
void placeVerbForms(Template& t, const QStringList& label, const QStringList& header,
                    const QStringList& forms) {
    const QStringList tenses{"pr", "imp", "aor", "fut", "opt", "cond"};
    QString tense = label.value(0);
    // The imperfect and perfect rows have no list of their own and are filed under the aorist
    // list.
    if (tense == QLatin1StringView("imperf") || tense == QLatin1StringView("perf")) {
        tense = QStringLiteral("aor");
    }
    // Only a "reflexive" header moves forms to voice 2, so lists 0 to 5 take the active tenses and
    // lists 12 to 17 the reflexive ones. For example, reflexive aor gives list 6 × (12 + 2) / 6 =
    // 14.
    const int voice = header[0] == QLatin1StringView("reflexive") ? 2 : 0;
    // Each person takes two places, one for sg and one for pl. For example, "1st" pl gives 2 × 2 +
    // 1 = 5. An unknown person word gives an index of -1, which makes person -2 or -1 and is
    // caught below.
    const int person = 2 * static_cast<int>(QStringList{"3rd", "2nd", "1st"}.indexOf(label.value(1))) +
                       (header.last() == QLatin1StringView("pl") ? 1 : 0);
    // A tense outside the six, or an unknown person, is reported rather than filed at a wrong
    // place.
    if (tenses.indexOf(tense) < 0 || person < 0) {
        ADD_FAILURE() << t.pattern.toStdString() << ": a row without a place on the screen";
        return;
    }
    t.places[6 * (6 * voice + static_cast<int>(tenses.indexOf(tense))) + person] = forms;
}

// Files a nominal template's forms under their places: 16 × gender + 8 × number + case.
void placeNominalForms(Template& t, const QStringList& label, const QStringList& header,
                       const QStringList& forms) {
    const QStringList cases{"nom", "voc", "acc", "instr", "dat", "abl", "gen", "loc"};
    // The case is the highest case index among the label's words, so extra words that are not
    // cases are ignored. A label with no case word stays at -1.
    int grammaticalCase = -1;
    for (const QString& word : label) {
        grammaticalCase = std::max(grammaticalCase, static_cast<int>(cases.indexOf(word)));
    }
    if (grammaticalCase < 0) {
        return; // "in comps"
    }
    // Any header other than "sg" in its second word counts as plural.
    const int number = header.value(1) == QLatin1StringView("sg") ? 0 : 1;
    // A header naming none of the genders fills the same forms into all three genders. For
    // example, fem pl loc lands at 16 × 2 + 8 + 7 = 47, the last of 48 places.
    QList<int> genders{0, 1, 2};
    if (header[0] == QLatin1StringView("masc")) {
        genders = {0};
    } else if (header[0] == QLatin1StringView("neut") || header[0] == QLatin1StringView("nt")) {
        genders = {1};
    } else if (header[0] == QLatin1StringView("fem")) {
        genders = {2};
    }
    for (const int gender : genders) {
        t.places[16 * gender + 8 * number + grammaticalCase] = forms;
    }
}

// The distinct forms of one cell of a template's table, in Kelvara's spelling.
QStringList formsOf(const QJsonValue& cell) {
    // Empty strings and forms that repeat after normalising are dropped. The first-seen order is
    // kept.
    QStringList forms;
    for (const QJsonValue form : cell.toArray()) {
        if (!form.toString().isEmpty() && !forms.contains(pali(form.toString()))) {
            forms.append(pali(form.toString()));
        }
    }
    return forms;
}

QVector<Template> readTemplates() {
    QFile file(templatesFile());
    // An unreadable file gives no templates, which the test's count assertion then reports.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QVector<Template> templates;
    for (const QJsonValue value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject object = value.toObject();
        Template t;
        t.pattern = pali(object[QStringLiteral("pattern")].toString());
        t.like = pali(object[QStringLiteral("like")].toString());
        const QJsonArray rows = object[QStringLiteral("data")].toArray();
        QStringList headers;
        // Headers sit in the odd columns of the first row, each as the first string of its cell.
        // The form cell for header c in later rows is column 1 + 2c.
        for (qsizetype i = 1; i < rows[0].toArray().size(); i += 2) {
            headers.append(rows[0].toArray()[i].toArray()[0].toString());
        }
        // Nominal headers start with a gender word, so a first header of "sg" marks a verb
        // template.
        t.verbal = headers.value(0) == QLatin1StringView("sg");
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const QJsonArray row = rows[r].toArray();
            // The row label is the first string of column 0, split into words, such as a tense and
            // person or one or more case names.
            const QStringList label =
                row[0].toArray()[0].toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (qsizetype c = 0; c < headers.size(); ++c) {
                const QStringList forms = formsOf(row[1 + 2 * c]);
                if (forms.isEmpty()) {
                    continue;
                }
                const QStringList header = headers[c].split(QLatin1Char(' '));
                if (t.verbal) {
                    placeVerbForms(t, label, header, forms);
                } else {
                    placeNominalForms(t, label, header, forms);
                }
            }
        }
        templates.append(t);
    }
    return templates;
}

// Differences the paradigm screen shows on purpose, by pattern and finite list (a verb's places are
// 6 × list + person). The declension screen has none.
const char* const kOneTensePerList =
    "a head form conjugates by its head verb and list, so each list of a paradigm holds the tense of "
    "one entry: the one most entries of the same verb give, here another entry's";
const char* const kOwnEntry =
    "the head form is a dictionary entry of its own and conjugates by that entry's pattern";
const char* const kNoHead =
    "the template gives this tense without a 3rd singular, the form that stands for a tense";
// A place whose list matches differs for the given reason instead of failing. Here "list" is the
// place divided by 6, and it applies only to verb templates.
struct Deliberate {
    const char* pattern;
    int list;
    const char* reason;
};
const Deliberate kDeliberate[] = {
    {"ā imperf", 14, kOneTensePerList},
    {"issati fut", 15, kOneTensePerList},
    {"i aor issaṃ", 14, kOneTensePerList},
    {"i aor aṃsu", 14, kOneTensePerList},
    {"kari aor", 14, kOneTensePerList},
    {"kayirā opt", 16, kOneTensePerList},
    {"dakkhati pr", 3, kOwnEntry},
    {"oti pr", 4, kOwnEntry},
    {"karoti pr", 4, kOwnEntry},
    {"karoti pr", 16, kNoHead},
    {"hanati pr", 13, kNoHead},
    {"jāniyā opt", 16, kNoHead},
    {"vajjā opt", 16, kNoHead},
};

// Returns the reason of the first entry matching the pattern and the place's list. It returns null
// for any nominal template and for unlisted places.
const char* deliberateReason(const Template& t, int place) {
    for (const Deliberate& d : kDeliberate) {
        if (t.verbal && t.pattern == QString::fromUtf8(d.pattern) && place / 6 == d.list) {
            return d.reason;
        }
    }
    return nullptr;
}

class DpdTemplateReference : public ::testing::Test {
protected:
    // When the source folder is unset or the DPD files are not found, s_dir stays null and SetUp
    // skips every test. Otherwise the databases are built and the entries read once for the whole
    // suite.
    static void SetUpTestSuite() {
        if (sourceDir().isEmpty() || !findDpdFiles(dpdDir()).found()) {
            return;
        }
        s_dir = std::make_unique<QTemporaryDir>();
        DataBuilder({QDir(sourceDir()).filePath(QStringLiteral("data")), QString(), s_dir->path(), dpdDir()})
            .build();
        s_entries = dpd::readEntries(findDpdFiles(dpdDir()), {});
    }
    // Resetting the pointer removes the temporary folder with the built databases.
    static void TearDownTestSuite() {
        s_dir.reset();
        s_entries.clear();
    }
    void SetUp() override {
        if (sourceDir().isEmpty()) {
            GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
        }
        if (!s_dir) {
            GTEST_SKIP() << "the DPD packages are not installed in " << dpdDir().toStdString()
                         << " (or KELVARA_DPD_DIR)";
        }
        // The working folder is switched to the built databases for each test. m_previous stays
        // empty when SetUp skipped earlier, so TearDown leaves the working folder alone.
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(s_dir->path()));
    }
    void TearDown() override {
        if (!m_previous.isEmpty()) {
            QDir::setCurrent(m_previous);
        }
    }

    // The like word of the pattern, or else its first entry that is no form of another word.
    static const dpd::Entry* wordOf(const Template& t) {
        // Entries whose stem starts with '!' are passed over. An exact like-word match wins at
        // once; otherwise the first other entry of the pattern in file order is returned, or null
        // when there is none.
        const dpd::Entry* first = nullptr;
        for (const dpd::Entry& entry : s_entries) {
            if (entry.pattern != t.pattern || entry.stem.startsWith(QLatin1Char('!'))) {
                continue;
            }
            if (entry.pali == t.like) {
                return &entry;
            }
            if (first == nullptr) {
                first = &entry;
            }
        }
        return first;
    }

    static DictionaryEntry dictionaryEntry(const dpd::Entry& entry) {
        // The entry is looked up in the built dictionary by its stored Pali spelling and its
        // definition. No row gives a default entry with a null Pali, which the test asserts
        // against.
        const Rows rows = DataFiles(QDir(s_dir->path()))
                              .dictionary()
                              .query(kEntrySelect + QStringLiteral("where Pali = ? and Defn = ?"),
                                     {fromDisplay(entry.pali), entry.defn});
        return rows.isEmpty() ? DictionaryEntry() : DictionaryEntry::fromRow(rows, 0);
    }

    static QString stemOf(const dpd::Entry& entry) {
        // Every '!' and '*' marker is stripped, so expected forms can be built as stem plus
        // template ending.
        return QString(entry.stem).remove(QLatin1Char('!')).remove(QLatin1Char('*'));
    }

    // Forms from the engines go through the same display conversion and normalising as the
    // template strings, so the two compare directly.
    static QStringList shown(const QStringList& forms) {
        QStringList out;
        for (const QString& form : forms) {
            out.append(pali(toDisplay(form)));
        }
        return out;
    }

    static QMap<int, QStringList> declension(const DictionaryEntry& entry) {
        NounDeclension screen(DataFiles(QDir(s_dir->path())));
        screen.load(entry);
        QMap<int, QStringList> places;
        // All 48 places (3 genders × 2 numbers × 8 cases) are filled even when empty. So a place
        // where the template has forms but the screen shows none still fails.
        for (int list = 0; list < 48; ++list) {
            places[list] = shown(screen.declinedLists()[static_cast<size_t>(list)]);
        }
        return places;
    }

    // For each tense of the template: the persons Conjugate shows for the tense's head form.
    static QMap<int, QStringList> conjugations(const DictionaryEntry& entry, const Template& t,
                                               const QString& stem) {
        QMap<int, QStringList> places;
        for (auto it = t.places.cbegin(); it != t.places.cend(); ++it) {
            const int list = it.key() / 6;
            // Only a list's person-0 key triggers it, and each list is conjugated once. A list the
            // template gives without a 3rd singular is never conjugated and shows empty, which is
            // what kNoHead explains.
            if (it.key() % 6 != 0 || places.contains(6 * list)) {
                continue;
            }
            // A fresh paradigm is opened for each list, so an earlier selection cannot affect the
            // next list.
            VerbParadigm screen(DataFiles(QDir(s_dir->path())));
            screen.open(entry);
            const QStringList rows = shown(screen.finiteLists()[static_cast<size_t>(list)].rows);
            // The tense's head form: the template's first 3rd singular, else the entry's own form.
            int row = static_cast<int>(rows.indexOf(stem + it.value().first()));
            if (row < 0) {
                row =
                    static_cast<int>(rows.indexOf(pali(toDisplay(entry[DictionaryEntry::Pali].toString()))));
            }
            // All six persons of the list are first set empty, so any person the conjugation does
            // not fill still counts as shown empty.
            for (int person = 0; person < 6; ++person) {
                places[6 * list + person] = {};
            }
            if (row < 0) {
                // Place 0 gets the list's rows, so the failure message lists what the list held
                // instead of the head form.
                places[6 * list] = rows; // the head form is missing: show what the list holds
                continue;
            }
            // A row must be selected before conjugate() fills the person lists.
            screen.selectFinite(list, row);
            screen.conjugate();
            for (int person = 0; person < 6; ++person) {
                places[6 * list + person] = shown(screen.personLists()[static_cast<size_t>(person)].rows);
            }
        }
        return places;
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static QVector<dpd::Entry> s_entries;
    QString m_previous;
};

std::unique_ptr<QTemporaryDir> DpdTemplateReference::s_dir;
QVector<dpd::Entry> DpdTemplateReference::s_entries;

TEST_F(DpdTemplateReference, EveryPatternShowsItsTemplatePlaceByPlace) {
    const QVector<Template> templates = readTemplates();
    // The template file must hold exactly 152 templates, so a lost or added template fails here.
    ASSERT_EQ(templates.size(), 152);
    int patterns = 0;
    int agreeing = 0;
    int deliberate = 0;
    for (const Template& t : templates) {
        const dpd::Entry* word = wordOf(t);
        // A pattern with no usable entry is printed and left out of the pattern count.
        if (word == nullptr) {
            std::printf("  %-18s no entry in the DPD packages\n", qPrintable(t.pattern));
            continue;
        }
        const DictionaryEntry entry = dictionaryEntry(*word);
        // A missing dictionary row stops the whole test, since nothing after it can be compared.
        ASSERT_FALSE(entry[DictionaryEntry::Pali].isNull()) << word->pali.toStdString();
        // A pattern's entry must not come out of the build marked as "Indeterm".
        EXPECT_NE(entry[DictionaryEntry::InflectInfo].toString(), QStringLiteral("Indeterm"))
            << t.pattern.toStdString();
        QMap<int, QStringList> expected;
        const QString stem = stemOf(*word);
        for (auto it = t.places.cbegin(); it != t.places.cend(); ++it) {
            for (const QString& form : it.value()) {
                // Expected forms are the stem plus each template ending, at the template's places.
                expected[it.key()].append(stem + form);
            }
        }
        const QMap<int, QStringList> actual = t.verbal ? conjugations(entry, t, stem) : declension(entry);
        int places = 0;
        int equal = 0;
        // The places compared are those the template fills plus those the screen fills. A screen
        // place that is empty, and is not in the template, is not counted.
        QSet<int> keys;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            keys.insert(it.key());
        }
        for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
            if (!it.value().isEmpty()) {
                keys.insert(it.key());
            }
        }
        for (const int key : keys) {
            ++places;
            // The builder orders a place's forms by the Canon, so a place agrees when it holds the
            // template's forms; a verb's place also holds the forms of the other entries filed under
            // its head verb (another stem of the tense), so there it must hold at least them.
            QStringList want = expected.value(key);
            QStringList have = actual.value(key);
            want.sort();
            have.sort();
            const bool holdsTemplate = std::all_of(want.cbegin(), want.cend(),
                                                   [&](const QString& form) { return have.contains(form); });
            // Nominal places must hold the same forms in any order, while verb places need only
            // contain every template form.
            if (t.verbal ? holdsTemplate : want == have) {
                ++equal;
            } else if (const char* reason = deliberateReason(t, key)) {
                ++deliberate;
                std::printf("  %-18s place %d differs on purpose: %s\n", qPrintable(t.pattern), key, reason);
            } else {
                ADD_FAILURE() << t.pattern.toStdString() << " (" << word->pali.toStdString() << ") place "
                              << key << ": template ["
                              << expected.value(key).join(QLatin1Char(' ')).toStdString() << "], shown ["
                              << actual.value(key).join(QLatin1Char(' ')).toStdString() << "]";
            }
        }
        ++patterns;
        // A pattern agrees only when all its counted places are equal. A place that differs on
        // purpose still keeps its pattern from agreeing.
        agreeing += equal == places ? 1 : 0;
        std::printf("  %-18s %-16s %3d of %3d places equal\n", qPrintable(t.pattern), qPrintable(word->pali),
                    equal, places);
    }
    std::printf("%d of %d patterns agree in every place; %d places differ on purpose\n", agreeing, patterns,
                deliberate);
    // More than 140 of the 152 patterns must find a word in the DPD packages.
    EXPECT_GT(patterns, 140);
}

} // namespace

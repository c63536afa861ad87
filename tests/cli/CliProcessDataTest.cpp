// The built kelvara-cli run as separate processes over a small dictionary: runs at the same time in
// one folder, exports that cannot be written, exports aimed at the database files, and the backup
// Delete List leaves.
#include "core/WordLength.h"
#include "saved/SavedTexts.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/SmallDictionary.h"
#include "support/ToolProcess.h"
#include "support/ValuePrinters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

std::unique_ptr<QProcess> startTool(const QStringList& args, const QString& folder) {
    return kelvara::test::startTool(QStringLiteral(KELVARA_CLI_PATH), args, folder);
}

ToolRun runTool(const QStringList& args, const QString& folder) {
    return finish(*startTool(args, folder));
}

QJsonObject jsonOf(const ToolRun& run) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
    return doc.object();
}

std::string readBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class ProcessFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.createDictionary(smallDictionary());
        m_folder.createAncillary();
        m_folder.createCanonWord({canonRow(u"dhammo"_s, {1, 2, 0, 0, 0, 0, 0}), canonRow(u"dhammoti"_s),
                                  canonRow(u"buddho"_s, {0, 0, 3, 0, 0, 0, 0}), canonRow(u"buddhoti"_s),
                                  canonRow(u"buddhopi"_s)},
                                 CanonIndex::IndexedAfterRows);
    }

    ToolRun run(const QStringList& args) const { return runTool(args, m_folder.path()); }

    // The saved list's identifiers, in the grid's order.
    QVector<int> savedIds() const {
        const ToolRun list = run({"--json", "saved", "list"});
        EXPECT_EQ(list.exitCode, 0) << list.err;
        QVector<int> ids;
        for (const QJsonValue row : jsonOf(list).value(u"rows"_s).toArray()) {
            ids.append(row.toObject().value(u"SavedWordID"_s).toInt());
        }
        return ids;
    }

    void save(const QString& pali, const QString& defn) const {
        const ToolRun added = run({"saved", "add", pali, defn});
        ASSERT_EQ(added.exitCode, 0) << added.err;
    }

    FixtureFolder m_folder;
};

// ---- at the same time ----

// Two programs saving at once each take an identifier of their own.
TEST_F(ProcessFolder, SavesAtTheSameTimeTakeDistinctIdentifiers) {
    constexpr int kPairs = 200;
    for (int pair = 0; pair < kPairs; ++pair) {
        auto first = startTool({"saved", "add", "dhamma", "1"}, m_folder.path());
        auto second = startTool({"saved", "add", "vaa", "1"}, m_folder.path());
        for (QProcess* process : {first.get(), second.get()}) {
            const ToolRun result = finish(*process);
            ASSERT_EQ(result.exitCode, 0) << "pair " << pair << ": " << result.err;
        }
    }
    const QVector<int> ids = savedIds();
    ASSERT_EQ(ids.size(), 2 * kPairs);
    const QSet<int> distinct(ids.cbegin(), ids.cend());
    EXPECT_EQ(distinct.size(), 2 * kPairs);
    for (const int id : ids) {
        EXPECT_TRUE(id >= 1 && id <= 2 * kPairs) << id;
    }
}

// Usage charts made at once: each run prints the rows of its own word only, though all fill the
// one CanonWordFound table. Fifty pairs of the two words, two pairs at a time.
TEST_F(ProcessFolder, UsageChartsMadeAtTheSameTimeHoldOnlyTheirOwnRows) {
    const struct {
        QString word;
        QStringList forms;
    } words[] = {{u"dhammo"_s, {u"dhammo"_s, u"dhammoti"_s}},
                 {u"buddho"_s, {u"buddho"_s, u"buddhoti"_s, u"buddhopi"_s}}};
    constexpr int kRounds = 25;
    constexpr int kRunsAtOnce = 4;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> processes;
        processes.reserve(kRunsAtOnce);
        for (int k = 0; k < kRunsAtOnce; ++k) {
            processes.push_back(
                startTool({"--json", "usage", words[k % 2].word, "--sandhi"}, m_folder.path()));
        }
        for (int k = 0; k < kRunsAtOnce; ++k) {
            const ToolRun result = finish(*processes[static_cast<size_t>(k)]);
            ASSERT_EQ(result.exitCode, 0) << "round " << round << ": " << result.err;
            const QJsonObject chart = jsonOf(result);
            EXPECT_EQ(chart.value(u"word"_s).toString(), words[k % 2].word);
            QStringList forms;
            for (const QJsonValue row : chart.value(u"rows"_s).toArray()) {
                forms.append(row.toObject().value(u"PaliWord"_s).toString());
            }
            ASSERT_EQ(forms, words[k % 2].forms)
                << "round " << round << ": a run printed another run's chart";
        }
    }
}

// Delete List run while other programs save: every word saved is either still in the list or in a
// backup. 150 saves, two at a time, race 8 clears.
TEST_F(ProcessFolder, ClearsRacingSavesLoseNoWord) {
    constexpr int kSaves = 150;
    constexpr int kClears = 8;
    std::unique_ptr<QProcess> clear;
    int clears = 0;
    for (int save = 0; save < kSaves; save += 2) {
        if (clears < kClears && save % (kSaves / kClears) < 2) {
            if (clear) {
                const ToolRun cleared = finish(*clear);
                ASSERT_EQ(cleared.exitCode, 0) << cleared.err;
            }
            clear = startTool({"saved", "clear"}, m_folder.path());
            ++clears;
        }
        auto first = startTool({"saved", "add", "dhamma", "1"}, m_folder.path());
        auto second = startTool({"saved", "add", "vaa", "1"}, m_folder.path());
        for (QProcess* process : {first.get(), second.get()}) {
            const ToolRun added = finish(*process);
            ASSERT_EQ(added.exitCode, 0) << added.err;
        }
    }
    if (clear) {
        const ToolRun cleared = finish(*clear);
        ASSERT_EQ(cleared.exitCode, 0) << cleared.err;
    }
    const QDir folder(m_folder.path());
    const QStringList backups = folder.entryList({texts::kBackupPrefix + u"*.TXT"_s}, QDir::Files);
    EXPECT_GE(backups.size(), 1);
    qsizetype kept = savedIds().size();
    for (const QString& backup : backups) {
        // The header line, then one line per word.
        kept += QByteArray::fromStdString(readBytes(folder.filePath(backup))).count("\r\n") - 1;
    }
    EXPECT_EQ(kept, kSaves) << clears << " clears, " << backups.size() << " backups";
}

// ---- exports that cannot be written ----

bool isCharacterDevice(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// The full device (1:7) to export to, or empty when there is none to use. Anyone but root uses
// /dev/full, which they cannot replace. Root gets a node of its own in `folder`: an export that
// replaced its target instead of writing to it would otherwise replace the system's /dev/full.
QString fullDevice(const QString& folder) {
    if (geteuid() != 0) {
        return isCharacterDevice(u"/dev/full"_s) ? u"/dev/full"_s : QString();
    }
    const QString node = QDir(folder).filePath(u"full"_s);
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? node
                                                                                            : QString();
}

TEST_F(ProcessFolder, ExportToAFullDeviceFailsNamingIt) {
    const QString device = fullDevice(m_folder.path());
    if (device.isEmpty()) {
        GTEST_SKIP() << "no full device to write to: /dev/full is missing, or root cannot make a node";
    }
    save(u"dhamma"_s, u"1"_s);
    const ToolRun exported = run({"saved", "export", device});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_EQ(exported.out, "");
    EXPECT_TRUE(exported.err.starts_with(
        ("kelvara-cli: Kelvara cannot write the file " + device + ": No space left on device").toStdString()))
        << exported.err;
    // Written to, not replaced by a file.
    EXPECT_TRUE(isCharacterDevice(device));
    EXPECT_EQ(savedIds(), QVector<int>{1});
}

TEST_F(ProcessFolder, ExportToAFullDiskFailsAndKeepsTheOldFile) {
    const SmallTmpfs disk(u"64k"_s);
    if (disk.path().isEmpty()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root and mount(8); the full-disk export is not run";
    }
    const QString target = QDir(disk.path()).filePath(u"words.txt"_s);
    const std::string previous = "\"Pali\",\"Defn\"\r\n\"an older export\",1\r\n";
    writeBytes(target, QByteArray::fromStdString(previous));
    ASSERT_TRUE(disk.fill());
    save(u"dhamma"_s, u"2"_s);
    save(u"vaa"_s, u"1"_s);

    const ToolRun exported = run({"saved", "export", target});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_EQ(exported.out, "");
    EXPECT_TRUE(exported.err.starts_with(
        ("kelvara-cli: Kelvara cannot write the file " + target + ": ").toStdString()))
        << exported.err;
    EXPECT_EQ(readBytes(target), previous);
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"filler"_s, u"words.txt"_s}));
    EXPECT_EQ(savedIds(), (QVector<int>{1, 2}));
}

// ---- standard output that cannot take what is printed ----

// Output that does not arrive is a failed run with the system's reason, never exit 0: a device
// that takes nothing, and a disk that fills part-way through the output.
TEST_F(ProcessFolder, OutputThatCannotBeWrittenFailsTheRun) {
    QVector<DictionaryEntry> many;
    for (int n = 0; n < 300; ++n) {
        many.append(dictionaryEntry({.pali = u"kaya%1"_s.arg(n, 3, 10, QChar(u'0')),
                                     .meaning = u"a body, a group, a collection of things"_s,
                                     .source = u"test"_s,
                                     .group = u"N"_s,
                                     .regular = u"Y"_s}));
    }
    m_folder.addEntries(many);
    const SmallTmpfs disk(u"64k"_s);
    struct Target {
        const char* name;
        QString file;
    };
    QVector<Target> targets{
        {"the full device", isCharacterDevice(u"/dev/full"_s) ? u"/dev/full"_s : QString()}};
    if (!disk.path().isEmpty() && disk.fill(8192)) {
        targets.append({"a disk that fills part-way", QDir(disk.path()).filePath(u"out.txt"_s)});
    }
    for (const Target& target : targets) {
        if (target.file.isEmpty()) {
            continue;
        }
        QProcess process;
        process.setWorkingDirectory(m_folder.path());
        process.setStandardOutputFile(target.file);
        process.start(QStringLiteral(KELVARA_CLI_PATH), {"search", "--type", "front", "kaya"});
        const ToolRun result = finish(process);
        EXPECT_EQ(result.exitCode, 1) << target.name;
        EXPECT_EQ(result.err, "kelvara-cli: cannot write to standard output: No space left on device\n")
            << target.name;
    }
}

// ---- file arguments ----

// An export to a pipe that nobody reads is refused at once instead of waiting for a reader; with a
// reader it is written.
TEST_F(ProcessFolder, ExportToAPipeNeedsAReader) {
    save(u"dhamma"_s, u"1"_s);
    const QString fifo = QDir(m_folder.path()).filePath(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto unread = startTool({"saved", "export", fifo}, m_folder.path());
    if (!unread->waitForFinished(10000)) {
        unread->kill();
        FAIL() << "the export waits for a reader";
    }
    EXPECT_EQ(unread->exitCode(), 1);
    EXPECT_EQ(unread->readAllStandardError().toStdString(), "kelvara-cli: Kelvara cannot write the file " +
                                                                fifo.toStdString() +
                                                                ": no program is reading from it\n");

    QProcess reader;
    reader.start(u"cat"_s, {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    // The export may start before cat opens the pipe: then it is refused, and tried again.
    ToolRun exported;
    for (int attempt = 0; attempt < 50; ++attempt) {
        exported = runTool({"saved", "export", fifo}, m_folder.path());
        if (exported.exitCode == 0) {
            break;
        }
        QThread::msleep(20);
    }
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    ASSERT_TRUE(reader.waitForFinished(10000));
    EXPECT_TRUE(reader.readAllStandardOutput().startsWith("\"Pali\",\"Defn\""));
}

// A word longer than any Pali word is refused without a statement: the database is not blamed, and
// counting it takes no time.
TEST_F(ProcessFolder, AWordLongerThanAnyPaliWordIsRefused) {
    const QString longWord(50000, u'a');
    for (const QStringList& args :
         {QStringList{"search", longWord}, QStringList{"usage", QString(100000, u'k')},
          QStringList{"form-of", longWord}, QStringList{"saved", "add", longWord, "1"}}) {
        const ToolRun run = runTool(args, m_folder.path());
        EXPECT_EQ(run.exitCode, 1) << args[0].toStdString();
        EXPECT_EQ(run.err, (u"kelvara-cli: "_s + texts::kWordTooLongText + u'\n').toStdString())
            << args[0].toStdString();
    }
    EXPECT_EQ(runTool({"search", QString(200, u'a')}, m_folder.path()).exitCode, 0)
        << "200 letters are still a word to look up";
}

// ---- exports aimed at the database files ----

// Every spelling of a database file is refused, and the three files keep their bytes.
TEST_F(ProcessFolder, ExportOntoADatabaseFileIsRefusedHoweverItIsNamed) {
    save(u"dhamma"_s, u"1"_s);
    save(u"gata"_s, u"1"_s);
    const QDir folder(m_folder.path());
    ASSERT_TRUE(folder.mkdir(u"sub"_s));
    ASSERT_TRUE(QFile::link(folder.filePath(kAncillaryFile), folder.filePath(u"link.TXT"_s)));
    ASSERT_TRUE(QFile::link(m_folder.path(), folder.filePath(u"folder-link"_s)));

    QHash<QString, std::string> before;
    for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        before.insert(file, readBytes(folder.filePath(file)));
    }
    const QString targets[] = {
        kAncillaryFile,
        u"./"_s + kAncillaryFile,
        folder.filePath(kAncillaryFile),    // the absolute path
        u"sub/../"_s + kAncillaryFile,      // through another folder
        u"link.TXT"_s,                      // a link to it
        u"folder-link/"_s + kAncillaryFile, // through a link to the folder
        kDictionaryFile,
        u"./"_s + kCanonWordFile,
    };
    const std::string refusal =
        (u"["_s + texts::kOwnDatabaseFileTitle + u"] "_s + texts::kOwnDatabaseFile + u'\n').toStdString();
    for (const QString& target : targets) {
        const ToolRun exported = run({"saved", "export", target});
        EXPECT_EQ(exported.exitCode, 1) << target.toStdString();
        EXPECT_EQ(exported.out, refusal) << target.toStdString();
        EXPECT_EQ(exported.err, "") << target.toStdString();
    }
    for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        // Compared whole but not printed: the files are binary.
        EXPECT_TRUE(readBytes(folder.filePath(file)) == before.value(file))
            << file.toStdString() << " changed";
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(u"link.TXT"_s)).isSymLink());
    EXPECT_EQ(savedIds(), (QVector<int>{1, 2}));
}

// ---- Delete List ----

TEST_F(ProcessFolder, ClearLeavesABackupWithTheExportsBytes) {
    const QDir folder(m_folder.path());
    const QStringList pattern{texts::kBackupPrefix + u"*.TXT"_s};

    // An empty list leaves nothing to back up.
    EXPECT_EQ(run({"saved", "clear"}).exitCode, 0);
    EXPECT_EQ(folder.entryList(pattern, QDir::Files), QStringList());

    save(u"dhamma"_s, u"2"_s);
    save(u"vaa"_s, u"1"_s);
    save(u"gata"_s, u"1"_s);
    const ToolRun exported = run({"saved", "export", "expected.txt"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;

    const ToolRun cleared = run({"saved", "clear"});
    EXPECT_EQ(cleared.exitCode, 0) << cleared.err;
    EXPECT_EQ(cleared.out, "");
    EXPECT_EQ(cleared.err, "");
    EXPECT_EQ(savedIds(), QVector<int>());

    const QStringList backups = folder.entryList(pattern, QDir::Files);
    ASSERT_EQ(backups.size(), 1) << backups.join(u' ').toStdString();
    // SavedWord-backup-<date>-<time>….TXT
    EXPECT_TRUE(
        QRegularExpression(u"^SavedWord-backup-\\d{8}-\\d{6}\\S*\\.TXT$"_s).match(backups[0]).hasMatch())
        << backups[0].toStdString();
    const std::string expected = readBytes(folder.filePath(u"expected.txt"_s));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(readBytes(folder.filePath(backups[0])), expected);
}

} // namespace
} // namespace kelvara::cli::test

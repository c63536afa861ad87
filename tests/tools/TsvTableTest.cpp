/*
 * Tests the readers of TSV tables. readTsvFolder, readTsvFile and readTextTable must each refuse a
 * repeated key with a DatabaseError. That error names the file and line of the repeat, the key,
 * and the earlier line it repeats. readTextTable must also return cells in the caller's column
 * order, and refuse bad headers, short rows, files with no header and text that is not UTF-8.
 */
#include "builder/TsvTable.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

// Without KELVARA_SOURCE_DIR, QDir of an empty path is the current directory, so the fixtures
// would not be found.
QString fixture(const char* relative) {
    return QDir(qEnvironmentVariable("KELVARA_SOURCE_DIR"))
        .filePath(QStringLiteral("tests/tools/duplicate-keys/") + QLatin1StringView(relative));
}

// Each fixture repeats a key once, after rows that differ from it in one key column only, so a
// key that lacked that column would be reported at the wrong line.
TEST(TsvTable, RepeatedKeyNamesTheFileTheLineAndTheKey) {
    // Skipping here avoids failures that would come only from a missing environment variable, not
    // from the readers.
    if (qEnvironmentVariableIsEmpty("KELVARA_SOURCE_DIR")) {
        GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
    }
    // Each reader call is wrapped in a std::function so that readers with different arguments fit
    // one table. The call sits next to where the repeat must be reported and the earlier line it
    // repeats.
    const struct {
        const char* what;
        std::function<void()> read;
        const char* file;
        int line;
        const char* key;
        const char* earlierFile;
        int earlierLine;
    } cases[] = {
        {"the files of one folder",
         [] { readTsvFolder(fixture("NounInflection"), tableLayout(QStringLiteral("NounInflection"))); },
         "NounInflection/b.tsv", 5, "InflectNounGroup ma, CaseID 0, CaseSeq 2", "NounInflection/a.tsv", 4},
        {"entries, compared as stored (ṁ is ṃ)",
         [] {
             readTsvFile(fixture("PaliDictionary.tsv"), tableLayout(QStringLiteral("PaliDictionary")),
                         {QStringLiteral("NoAccentSort")});
         },
         "PaliDictionary.tsv", 7, "Pali saṃgha, Defn 1", "PaliDictionary.tsv", 6},
        {"a null cell in the key",
         [] { readTsvFile(fixture("IrregularVerb.tsv"), tableLayout(QStringLiteral("IrregularVerb"))); },
         "IrregularVerb.tsv", 5, "InsertTense (empty), PersCode 0, PersSeq 1", "IrregularVerb.tsv", 3},
        {"a mapping table keyed by its first column",
         [] {
             readTextTable(fixture("root-presents.tsv"),
                           {QStringLiteral("Root"), QStringLiteral("PresentStems")});
         },
         "root-presents.tsv", 5, "Root ñā", "root-presents.tsv", 3},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        try {
            expected.read();
            // Reaching this line means the reader returned normally, which is itself the failure.
            ADD_FAILURE() << "the repeated key was accepted";
        } catch (const DatabaseError& error) {
            const QString message = error.message();
            const QString here = QStringLiteral("%1 line %2").arg(fixture(expected.file)).arg(expected.line);
            const QString earlier =
                QStringLiteral("%1 line %2").arg(fixture(expected.earlierFile)).arg(expected.earlierLine);
            EXPECT_TRUE(message.startsWith(here + QLatin1Char(':'))) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(expected.key))) << message.toStdString();
            EXPECT_TRUE(message.endsWith(QStringLiteral("repeats ") + earlier + QLatin1Char('.')))
                << message.toStdString();
        }
    }
}

// A mapping table comes back in the caller's column order whatever the header's, its Pali as
// written; a header that lacks a column or names another is refused.
TEST(TsvTable, TextTableKeepsCellsAsWrittenInTheCallersOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("patterns.tsv"));
    auto write = [&](const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    const QStringList columns{QStringLiteral("Pattern"), QStringLiteral("InflectInfo"),
                              QStringLiteral("Endings")};
    // One text covers a comment line, CRLF and LF endings, a blank line, and a header order unlike
    // `columns`. So row 0 comes back as Pattern, InflectInfo, Endings: "ā fem", "fem.ā", "ā".
    write("# comment\nEndings\tPattern\tInflectInfo\r\n\nā\tā fem\tfem.ā\r\naṃ ā\tparisā fem\tfem.ā\n");
    const QVector<QStringList> rows = readTextTable(path, columns);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("ā fem"), QStringLiteral("fem.ā"), QStringLiteral("ā")}));
    // The blank inside "aṃ ā" is kept, so cells split on tabs only.
    EXPECT_EQ(rows[1][2], QStringLiteral("aṃ ā"));

    // Each bad text replaces the file's contents, because write truncates it, so nothing is left
    // over from the previous case.
    for (const char* bad : {"Pattern\tInflectInfo\nā fem\tfem.ā\n",                      // lacks Endings
                            "Pattern\tInflectInfo\tEndings\tNote\nā fem\tfem.ā\tā\tx\n", // names another
                            "Pattern\tInflectInfo\tEndings\nā fem\tfem.ā\n",             // a cell short
                            "# only a comment\n",
                            "Pattern\tInflectInfo\tEndings\n\xE4 fem\tfem.a\ta\n"}) { // Latin-1, not UTF-8
        SCOPED_TRACE(bad);
        write(bad);
        // Only the exception type is checked here; the wording of these refusals is not.
        EXPECT_THROW(readTextTable(path, columns), DatabaseError);
    }
}

} // namespace

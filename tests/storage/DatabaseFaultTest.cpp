/*
 * Checks how a data file that cannot be read is reported through DatabaseError. Each parameter
 * case builds one kind of bad Ancillary.mdb in a temporary folder, and readingFails opens and
 * queries it. The test then checks that the message names the file, says what is wrong and what to
 * do, and keeps the SQL out, and that no empty database was left behind. Separate tests check that
 * the details carry the driver's words and the statement, and that statementError words SQLite
 * result codes and sets writeRefused. A last test checks that a read-only mount is reported as a
 * read-only disk, and it skips where mounting fails.
 */
#include "storage/DatabaseFault.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace kelvara;

namespace {

// The statement every case reads. It starts with a lowercase "select", which is the word the
// message check looks for, and it is also the text expected at the end of the details.
const QString kQuery = QStringLiteral("select * from SavedWord");

// Opens Ancillary.mdb in `folder` and reads it; returns the error that ends the attempt.
DatabaseError readingFails(const QDir& folder) {
    // Opening and querying share one try, so an error thrown by either the constructor or the
    // query ends the attempt.
    try {
        const Database db(kAncillaryFile, folder);
        db.query(kQuery);
    } catch (const DatabaseError& error) {
        return error;
    }
    // Reached only when neither step threw. ADD_FAILURE is non-fatal, and the error returned has
    // an empty message, so the caller's contains checks fail as well instead of reading garbage.
    ADD_FAILURE() << "reading " << folder.path().toStdString() << " succeeded";
    return DatabaseError(QString());
}

// One bad-file case. Its name becomes the suffix of the test instance through the naming lambda of
// the instantiation.
struct FileFault {
    const char* name;
    std::function<void(const QDir&)> make; // makes Ancillary.mdb what the case needs
    QString says;                          // what the message says is wrong
    QString advice;                        // what it tells the user to do
};

// A file named like a database that is not one is reported as what it is, with what to do; the
// statement and the database's own words go in the details only.
class DatabaseFaultTest : public ::testing::TestWithParam<FileFault> {};

TEST_P(DatabaseFaultTest, SaysWhatIsWrongAndWhatToDo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is made before any read; the Missing case makes nothing at all.
    GetParam().make(QDir(dir.path()));
    const DatabaseError error = readingFails(QDir(dir.path()));
    EXPECT_TRUE(error.message().contains(kAncillaryFile)) << error.message().toStdString();
    EXPECT_TRUE(error.message().contains(GetParam().says)) << error.message().toStdString();
    EXPECT_TRUE(error.message().contains(GetParam().advice)) << error.message().toStdString();
    // Catches the statement leaking from the details into the message shown to the user.
    EXPECT_FALSE(error.message().contains(QStringLiteral("select")))
        << "the statement belongs in the details";
    // Fails only when a zero-size regular file now sits at the path, which would mean the open
    // created it. The folder and dangling-link cases leave no regular file there, so they pass
    // this check.
    EXPECT_FALSE(QFileInfo(dir.filePath(kAncillaryFile)).isFile() &&
                 QFileInfo(dir.filePath(kAncillaryFile)).size() == 0)
        << "no empty database was created";
}

// The last argument names each instance after FileFault::name, for example the suffix "/Missing".
INSTANTIATE_TEST_SUITE_P(
    Files, DatabaseFaultTest,
    ::testing::Values(FileFault{"Missing", [](const QDir&) {}, QStringLiteral("the file is not there"),
                                QStringLiteral("make data")},
                      FileFault{"Folder", [](const QDir& d) { d.mkdir(kAncillaryFile); },
                                QStringLiteral("is a folder, not a file"), QStringLiteral("make data")},
                      FileFault{"DanglingLink",
                                [](const QDir& d) {
                                    // The link points at gone.mdb, which is never made, so the
                                    // link dangles.
                                    QFile::link(d.filePath(QStringLiteral("gone.mdb")),
                                                d.filePath(kAncillaryFile));
                                },
                                QStringLiteral("is a link to"), QStringLiteral("restore the file")},
                      FileFault{"NotADatabase",
                                [](const QDir& d) {
                                    QFile file(d.filePath(kAncillaryFile));
                                    // An ASSERT inside this void lambda returns only from the
                                    // lambda, so the test itself goes on and fails later in its
                                    // own checks.
                                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                    // 4096 bytes of 'x': the file exists and is a regular file,
                                    // but it is not in a database format.
                                    file.write(QByteArray(4096, 'x'));
                                },
                                QStringLiteral("is not a Kelvara database (it may be damaged)"),
                                QStringLiteral("make data")},
                      FileFault{"LacksTheTable",
                                [](const QDir& d) {
                                    // A real database that opens, but it lacks SavedWord, so the
                                    // select fails.
                                    const Database db = Database::create(d.filePath(kAncillaryFile));
                                    db.execute(QStringLiteral("create table Other (x)"));
                                },
                                QStringLiteral("lacks a table or column"), QStringLiteral("make data")}),
    [](const ::testing::TestParamInfo<FileFault>& param) { return std::string(param.param.name); });

TEST(DatabaseFault, StatementDetailsKeepTheDatabaseWordsAndTheStatement) {
    QTemporaryDir dir;
    const Database db = Database::create(dir.filePath(kAncillaryFile));
    try {
        // A freshly created file has no table named nowhere, so this select must throw.
        db.query(QStringLiteral("select word from nowhere"));
        FAIL() << "a statement on a missing table succeeded";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.details().contains(QStringLiteral("select word from nowhere")));
        EXPECT_TRUE(error.details().contains(QStringLiteral("no such table")));
    }
}

// The wording for SQLite's result codes that the tests cannot easily provoke as root.
TEST(DatabaseFault, ResultCodesAreWordedForTheUser) {
    // A refused write (read-only, full, locked) leaves the file whole; the others are faults.
    const struct {
        // A SQLite result code. Extended codes put extra bits above the low byte, so 5 | (2 << 8)
        // must be worded the same as 5.
        int code;
        QString says;
        bool writeRefused;
    } cases[] = {
        {8, QStringLiteral("Kelvara cannot write to Ancillary.mdb: the file is read-only."), true},
        {13, QStringLiteral("Kelvara cannot write to Ancillary.mdb: the disk is full. Free some disk space"),
         true},
        {5, QStringLiteral("Ancillary.mdb is in use by another program"), true},
        {6, QStringLiteral("Ancillary.mdb is in use by another program"), true},
        {5 | (2 << 8), QStringLiteral("Ancillary.mdb is in use by another program"), true},
        {26, QStringLiteral("Ancillary.mdb is not a Kelvara database (it may be damaged)."), false},
        {11 | (1 << 8), QStringLiteral("Ancillary.mdb is not a Kelvara database (it may be damaged)."),
         false},
        {14, QStringLiteral("Kelvara cannot read or write Ancillary.mdb"), false},
    };
    // Each code goes through statementError with fixed driver words and kQuery. The message is
    // checked by prefix only, so advice may follow the expected words.
    for (const auto& c : cases) {
        const DatabaseError error =
            statementError(kAncillaryFile, c.code, QStringLiteral("driver words"), kQuery);
        EXPECT_TRUE(error.message().startsWith(c.says)) << c.code << ": " << error.message().toStdString();
        // The details always hold the driver's words, a blank line, then the statement, in that
        // exact form.
        EXPECT_EQ(error.details(), QStringLiteral("driver words\n\n") + kQuery);
        EXPECT_EQ(error.writeRefused(), c.writeRefused) << c.code;
    }
}

// A file on a file system mounted read-only really refuses the write and says the disk is
// read-only: making the file writable would not help. Skipped where mounting is not allowed.
TEST(DatabaseFault, ReadOnlyDiskIsReportedAsReadOnlyDisk) {
    QTemporaryDir dir;
    const QString mounted = dir.filePath(QStringLiteral("ro"));
    QDir().mkpath(mounted);
    {
        // The block ends this Database before the folder is mounted.
        const Database db = Database::create(dir.filePath(kAncillaryFile));
        createSchema(db, kAncillaryFile);
    }
    // Exposes dir read-only at mounted, so the schema file is opened there.
    kelvara::test::ReadOnlyMount readOnly(dir.path(), mounted);
    if (!readOnly.mounted()) {
        GTEST_SKIP() << "cannot mount a read-only folder here";
    }
    // Kept outside the catch so the unmount runs first. If the insert does not throw, message
    // stays empty and the check on its start fails.
    QString message;
    bool refused = false;
    try {
        const Database db(kAncillaryFile, QDir(mounted));
        db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn) values (1, 'a', 1)"));
    } catch (const DatabaseError& error) {
        message = error.message();
        refused = error.writeRefused();
    }
    // Unmounts while dir still exists, so the mount point is a plain folder again when dir is
    // removed.
    readOnly.unmount();
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Kelvara cannot write to Ancillary.mdb: the disk that holds it is read-only.")))
        << message.toStdString();
    EXPECT_TRUE(refused);
}

} // namespace

/*
 * Exercises Database on a fresh Ancillary.mdb that createSchema builds in each fixture's temporary
 * folder. It covers opening a missing file, the column order of tables, how bound values and NULLs
 * come back, exact text matching, and errors from bad statements. It also covers rollback when the
 * work of a transaction throws, the range checks of toInt16 and toInt32, and connection sharing
 * under ReusedConnections with kept statements. The second anonymous namespace reuses the same
 * DatabaseTest fixture.
 */
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

// Each test gets its own folder holding only Ancillary.mdb with the full schema.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Only Database::create makes a new file; the plain constructor is expected to fail on a
        // missing one.
        Database db = Database::create(m_dir.filePath(kAncillaryFile));
        createSchema(db, kAncillaryFile);
    }
    QDir folder() const { return QDir(m_dir.path()); }
    QTemporaryDir m_dir;
};

TEST_F(DatabaseTest, MissingFileIsReportedByNameAndNeverCreated) {
    try {
        // Dictionary.mdb was never made in this folder, so this open must throw.
        Database db(kDictionaryFile, folder());
        FAIL() << "opening a missing file succeeded";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("cannot open Dictionary.mdb in ")));
        // The folder appears in the message with native separators.
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(m_dir.path())));
    }
    // The failed open must not leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(kDictionaryFile)));
}

TEST_F(DatabaseTest, TablesHaveTheirColumnsInOrder) {
    const Database db(kAncillaryFile, folder());
    // select * returns the columns in the order the schema declares them.
    const Rows saved = db.query(QStringLiteral("select * from SavedWord"));
    EXPECT_EQ(
        saved.columns.join(u','),
        QStringLiteral("SavedWordID,Pali,Defn,NoAccentSort,Grammar,Meaning,Source,InflectGroup,InflectInfo,"
                       "BaseWord,BaseDefn,FuncStem,Regular"));
    const Rows found = db.query(QStringLiteral("select * from CanonWordFound"));
    EXPECT_EQ(
        found.columns.join(u','),
        QStringLiteral("PaliWord,Total,Length,Digha,Majjhima,Samyutta,Anguttara,Khuddaka,Vinaya,Abhidhamma"));
    // Every table that ancillaryReadOnlyTables lists must exist after createSchema.
    for (const QString& table : ancillaryReadOnlyTables()) {
        EXPECT_TRUE(db.hasTable(table)) << table.toStdString();
    }
}

TEST_F(DatabaseTest, ValuesComeBackAsStoredWithNullsDistinctFromEmptyText) {
    const Database db(kAncillaryFile, folder());
    // An apostrophe and a quote in a bound value are just characters.
    const QString meaning = QStringLiteral("one's \"own\"; drop table SavedWord");
    // The sixth value is a null QVariant of Int type and must be stored as NULL; Grammar gets an
    // empty but non-null string.
    db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn, Grammar, Meaning, BaseDefn) "
                              "values (?, ?, ?, ?, ?, ?)"),
               {7, QStringLiteral("dhamma"), 2, QString(""), meaning, QVariant(QMetaType(QMetaType::Int))});
    const Rows rows = db.query(
        QStringLiteral("select Defn, Grammar, Meaning, BaseDefn, FuncStem from SavedWord where Pali = ?"),
        {QStringLiteral("dhamma")});
    ASSERT_EQ(rows.count(), 1);
    // Integers come back as LongLong even though they were bound as int.
    EXPECT_EQ(rows[0][0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(rows[0][0].toInt(), 2);
    EXPECT_FALSE(rows[0][1].isNull());
    EXPECT_EQ(rows[0][1].toString(), QString());
    EXPECT_EQ(rows[0][2].toString(), meaning);
    EXPECT_TRUE(rows[0][3].isNull());
    // FuncStem was never set, so it reads back as NULL.
    EXPECT_TRUE(rows[0][4].isNull());
    // columnIndex ignores case here: lowercase "meaning" finds the column Meaning at index 2.
    EXPECT_EQ(rows.columnIndex(QStringLiteral("meaning")), 2);
}

TEST_F(DatabaseTest, CsxTextIsStoredAndComparedExactly) {
    const Database db(kAncillaryFile, folder());
    // A single non-ASCII code unit after k. The row holding the plain 'ka' must not match it.
    const QString withLongA = QStringLiteral("k") + QChar(0xE0);
    // One value is bound and one is a literal, both in a single statement.
    db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali) values (1, ?), (2, 'ka')"),
               {withLongA});
    const Rows rows =
        db.query(QStringLiteral("select SavedWordID from SavedWord where Pali = ?"), {withLongA});
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows[0][0].toInt(), 1);
}

TEST_F(DatabaseTest, FailingStatementRaisesTheOneError) {
    const Database db(kAncillaryFile, folder());
    // Both query and execute report failure by throwing DatabaseError.
    EXPECT_THROW(db.query(QStringLiteral("select nothing from NoSuchTable")), DatabaseError);
    EXPECT_THROW(db.execute(QStringLiteral("insert into NoSuchTable values (1)")), DatabaseError);
}

TEST_F(DatabaseTest, TransactionRollsBackWhenTheWorkThrows) {
    Database db(kAncillaryFile, folder());
    // inTransaction rethrows the error from the second insert. The check that follows shows the
    // first insert was undone too.
    EXPECT_THROW(db.inTransaction([&] {
        db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali) values (1, 'a')"));
        db.execute(QStringLiteral("insert into Nowhere values (1)"));
    }),
                 DatabaseError);
    EXPECT_TRUE(db.query(QStringLiteral("select * from SavedWord")).isEmpty());
}

// Both bounds are inclusive. A null value or non-numeric text also throws, and toInt32 accepts
// 2147483647 but not one more.
TEST(ValueFitting, SixteenAndThirtyTwoBitLimits) {
    EXPECT_EQ(toInt16(QVariant(qlonglong(32767)), QStringLiteral("x")), 32767);
    EXPECT_EQ(toInt16(QVariant(qlonglong(-32768)), QStringLiteral("x")), -32768);
    EXPECT_THROW(toInt16(QVariant(qlonglong(32768)), QStringLiteral("x")), DatabaseError);
    EXPECT_THROW(toInt16(QVariant(), QStringLiteral("x")), DatabaseError);
    EXPECT_THROW(toInt16(QVariant(QStringLiteral("abc")), QStringLiteral("x")), DatabaseError);
    EXPECT_EQ(toInt32(QVariant(qlonglong(2147483647)), QStringLiteral("x")), 2147483647);
    EXPECT_THROW(toInt32(QVariant(qlonglong(2147483648LL)), QStringLiteral("x")), DatabaseError);
}

} // namespace

namespace {

// Opens of one file on a thread share a connection while a ReusedConnections lives, nested ones
// included, and the connection is closed when the outermost one goes.
TEST_F(DatabaseTest, ReusedConnectionsShareOneConnectionUntilTheOutermostGoes) {
    const QString scratch = QStringLiteral("select x from Scratch");
    {
        const ReusedConnections reuse;
        {
            // This Database goes at the end of the block. While reuse lives, its connection stays
            // open, so the temporary table survives.
            const Database first(kAncillaryFile, folder());
            first.execute(QStringLiteral("create temp table Scratch (x)"));
        }
        // A nested ReusedConnections goes on sharing the same connection.
        const ReusedConnections nested;
        // A temporary table lives only on the connection that made it.
        const Database second(kAncillaryFile, folder());
        EXPECT_NO_THROW(second.query(scratch));
    }
    // Both ReusedConnections are gone by now, so this open gets a fresh connection without
    // Scratch, and the query throws.
    const Database alone(kAncillaryFile, folder());
    EXPECT_THROW(alone.query(scratch), DatabaseError);
}

// A kept statement is prepared once and bound again for each run, and holds no read of the file
// between runs: another program may write in between.
TEST_F(DatabaseTest, KeptStatementsAreBoundAgainAndHoldNoLock) {
    {
        // The writer is scoped, so it is gone before reuse begins.
        const Database writer(kAncillaryFile, folder());
        writer.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn) values (1, 'a', 1), "
                                      "(2, 'b', 1), (3, 'c', 2)"));
    }
    const QString countSql = QStringLiteral("select count(*) from SavedWord where Defn = ?");
    const ReusedConnections reuse;
    const Database kept(kAncillaryFile, folder());
    // The same text runs twice with different bound values: two rows have Defn 1, one has Defn 2.
    EXPECT_EQ(kept.query(countSql, {1})[0][0].toInt(), 2);
    EXPECT_EQ(kept.query(countSql, {2})[0][0].toInt(), 1);
    EXPECT_EQ(kept.query(QStringLiteral("select Pali from SavedWord order by Pali")).count(), 3);
    // Set only while other is made, so it applies to that connection alone: other gives up at once
    // on a lock instead of waiting.
    qputenv("KELVARA_BUSY_TIMEOUT_MS", "0");
    Database other = Database::create(m_dir.filePath(kAncillaryFile));
    qunsetenv("KELVARA_BUSY_TIMEOUT_MS");
    // The write must succeed while kept still holds its statements, which shows they hold no read
    // of the file.
    EXPECT_NO_THROW(other.inTransaction([&] {
        other.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn) values (4, 'd', 3)"));
    }));
    // kept sees the row that other wrote: one row has Defn 3.
    EXPECT_EQ(kept.query(countSql, {3})[0][0].toInt(), 1);
}

} // namespace

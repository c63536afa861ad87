/*
 * Tests TableModel over the SavedWord table of a fresh ancillary database in a temporary
 * directory. It checks what each role returns for stored values, how the model re-reads rows
 * changed through another connection, and that Qt's item-model contract holds. SetUp makes the
 * temporary directory current, and addSavedWords and the delete blocks reach the database through
 * that current directory, so they depend on it. ModelContractLog turns QAbstractItemModelTester
 * warnings into a list the contract test asserts is empty.
 */
#include "core/TableModel.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "storage/Schema.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

// Collects what QAbstractItemModelTester reports, so a broken model contract fails the test
// with the tester's own words.
class ModelContractLog {
public:
    // Clears faults left by an earlier log and puts record in place of the current handler. The
    // destructor puts that handler back.
    ModelContractLog() {
        s_faults.clear();
        m_previous = qInstallMessageHandler(&ModelContractLog::record);
    }
    ~ModelContractLog() { qInstallMessageHandler(m_previous); }
    ModelContractLog(const ModelContractLog&) = delete;
    ModelContractLog& operator=(const ModelContractLog&) = delete;

    static QStringList faults() { return s_faults; }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Keeps only the tester's non-debug messages, in the "qt.modeltest" category. Every other
        // message is dropped here and not passed on to the previous handler.
        if (type != QtDebugMsg && QLatin1StringView(context.category) == QLatin1StringView("qt.modeltest")) {
            s_faults << message;
        }
    }
    static inline QStringList s_faults;
    QtMessageHandler m_previous = nullptr;
};

class TableModelTest : public ::testing::Test {
protected:
    // The directory change is undone in TearDown, so later tests see the original working
    // directory.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        // Creates the ancillary file and its schema, so every test starts with an empty SavedWord
        // table.
        const Database db = Database::create(m_dir.filePath(kAncillaryFile));
        createSchema(db, kAncillaryFile);
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    static void addSavedWords(const QVector<QVariantList>& rows) {
        Database db = DataFiles(QDir::current()).ancillary();
        // All rows go in within one transaction through a single prepared statement.
        db.inTransaction([&] {
            db.executeMany(QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn) values (?, ?, ?)"),
                           rows);
        });
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(TableModelTest, ShowsUnicodeAndKeepsStoredValues) {
    addSavedWords({{1, QStringLiteral("k") + QChar(0xE0), 3}});
    TableModel model;
    model.setSource(DataFiles(QDir(m_dir.path())), kAncillaryFile, QStringLiteral("SavedWord"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 13);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pali"));
    // DisplayRole and ToolTipRole give the converted spelling, while EditRole returns the stored
    // characters unchanged.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("kā"));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole).toString(), QStringLiteral("k") + QChar(0xE0));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("kā"));
    // Numbers line up on the right; text keeps the grid's own alignment.
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    // A text column returns no alignment, so the view's default applies; only the numeric column
    // asks for right alignment.
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::TextAlignmentRole).isValid());
    // value looks a column up by name. A column the row never set reads as null.
    EXPECT_TRUE(model.value(0, QStringLiteral("grammar")).isNull());
    EXPECT_EQ(model.value(0, QStringLiteral("Defn")).toInt(), 3);
    {
        const Database db = DataFiles(QDir::current()).ancillary();
        db.execute(QStringLiteral("delete from SavedWord"));
    }
    // refresh re-reads the source, so the row deleted through a separate connection disappears.
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
}

// The model keeps Qt's item-model contract while it is filled, re-read, emptied and refilled,
// with null cells, headings of its own and indexes outside the table.
TEST_F(TableModelTest, KeepsTheItemModelContract) {
    const ModelContractLog log;
    TableModel model;
    // Warning mode makes contract failures arrive as messages for the log to collect instead of
    // stopping the run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    // The second row's Defn is null, so the tester also walks a null cell.
    addSavedWords({{1, QStringLiteral("dhamma"), 1}, {2, QStringLiteral("k") + QChar(0xE0), QVariant()}});
    model.setSource(DataFiles(QDir(m_dir.path())), kAncillaryFile, QStringLiteral("SavedWord"));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.data(model.index(5, 0)).isValid());
    EXPECT_FALSE(model.data(model.index(0, 99)).isValid());
    EXPECT_FALSE(model.index(0, 0).parent().isValid());
    // The cells of a flat table have no children, so asking with a cell index as parent gives zero
    // rows.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "a table's cells have no children";

    // The source can be a query with bound values. With "> 1", only row 2 of the two is left.
    model.setSource(DataFiles(QDir(m_dir.path())), kAncillaryFile,
                    QStringLiteral("select Pali, Defn from SavedWord where SavedWordID > ?"), {1});
    // Headings replace the query's column names in headerData.
    model.setHeadings({QStringLiteral("Word"), QStringLiteral("Number")});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Word"));

    {
        const Database db = DataFiles(QDir::current()).ancillary();
        db.execute(QStringLiteral("delete from SavedWord"));
    }
    // The model is emptied and then refilled, both through refresh, with the tester watching.
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
    addSavedWords({{3, QStringLiteral("gata"), 2}});
    model.refresh();
    EXPECT_EQ(model.rowCount(), 1);

    EXPECT_TRUE(ModelContractLog::faults().isEmpty()) << ModelContractLog::faults().join(u'\n').toStdString();
}

} // namespace

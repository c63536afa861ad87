#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kelvara {

// The three database files, by the bare names under which the program finds them.
inline const QString kDictionaryFile = QStringLiteral("Dictionary.mdb");
inline const QString kCanonWordFile = QStringLiteral("CanonWord.mdb");
inline const QString kAncillaryFile = QStringLiteral("Ancillary.mdb");

// The whole result of a query, read at once: the row count is known before the first row is used.
// A null value is a null QVariant, distinct from empty text; integers come back as qlonglong.
struct Rows {
    QStringList columns;
    QVector<QVector<QVariant>> values;

    int count() const { return static_cast<int>(values.size()); }
    bool isEmpty() const { return values.isEmpty(); }
    const QVector<QVariant>& operator[](int row) const { return values[row]; }
    // The column's place in the select list, matched regardless of letter case; -1 if absent.
    int columnIndex(const QString& name) const;
};

// One open connection to one database file; it closes when the object goes. Each operation of the
// program opens its own. Every value from outside the statement text is bound as a parameter.
class Database {
public:
    // Opens `fileName` in `folder`. A missing file is an error, never created empty.
    Database(const QString& fileName, const QDir& folder);
    // Opens or creates the file: only the data builder and test fixtures make new files.
    static Database create(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;

    Rows query(const QString& sql, const QVariantList& params = {}) const;
    // An INSERT, DELETE, UPDATE or DDL statement; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {}) const;
    // Runs one statement for each parameter row, prepared once (inside a transaction by the caller).
    void executeMany(const QString& sql, const QVector<QVariantList>& paramRows) const;

    // When a transaction takes its write lock.
    enum class Lock {
        // At the start, so two programs changing one file wait for each other instead of both
        // reading and then failing to write.
        Immediate,
        // At its first write, on the files it writes: for work that writes this file while another
        // file is attached only to be read (an immediate one would lock that file too and commit
        // through a journal of both).
        Deferred,
    };

    // Runs `work` inside one transaction: committed when it returns, rolled back when it throws.
    template <typename Work> void inTransaction(Work&& work, Lock lock = Lock::Immediate) {
        begin(lock);
        try {
            work();
        } catch (...) {
            rollback();
            throw;
        }
        commit();
    }

    bool hasTable(const QString& table) const;
    bool hasIndex(const QString& index) const;
    QString fileName() const { return m_fileName; }

private:
    struct CreateTag {};
    Database(const QString& path, CreateTag);
    void openPath(const QString& path);
    bool hasSchemaObject(const QString& type, const QString& name) const;
    void begin(Lock lock);
    void commit();
    void rollback();

    QString m_connection;
    QString m_fileName;
    bool m_owned = true; // false: a connection the thread's ReusedConnections keeps open
};

// While an object of this class lives, the databases a thread opens by name stay open and later
// opens of the same file on that thread reuse them, until the outermost such object on the thread
// goes. For read-heavy batches (a whole text's words), where opening a file and reading its schema
// would cost more than the statements; nothing that writes should run inside one. Objects may nest.
class ReusedConnections {
public:
    ReusedConnections();
    ~ReusedConnections();
    ReusedConnections(const ReusedConnections&) = delete;
    ReusedConnections& operator=(const ReusedConnections&) = delete;
};

// "?, ?, …, ?" with `count` marks: the placeholders of an `in (…)` list or a VALUES row.
QString placeholders(qsizetype count);

// A stored value as a 16-bit signed integer, as the program carries counts, identifiers and Defn.
// A null, a non-number or a number outside -32768..32767 is a DatabaseError naming `what`.
qint16 toInt16(const QVariant& value, const QString& what);
// The same, with a null read as 0 (an entry without a definition number or head-verb number).
qint16 toInt16OrZero(const QVariant& value, const QString& what);
// The same for 32-bit values.
qint32 toInt32(const QVariant& value, const QString& what);

} // namespace kelvara

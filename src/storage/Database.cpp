/*
 * Opens SQLite files through Qt's QSQLITE driver under connection names unique in the process,
 * runs prepared statements with positional parameters, and reads each result whole into Rows. A
 * thread-local record links the Database objects of one thread to ReusedConnections. While any
 * ReusedConnections lives on the thread, it holds open connections by absolute path, prepared
 * statements by connection and text, and answers about tables and indexes. Objects opened then
 * share those connections and leave closing them to the outermost ReusedConnections. Every failure
 * becomes a DatabaseError, and the integer helpers refuse values that do not fit their type.
 */
#include "storage/Database.h"

#include "storage/DatabaseError.h"
#include "storage/DatabaseFault.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>
#include <memory>
#include <optional>

namespace kelvara {

namespace {

// Qt connection names are shared by the whole process, so the counter is atomic; relaxed order is
// enough because only uniqueness matters.
QString nextConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("kelvara-%1").arg(counter.fetchAndAddRelaxed(1));
}

DatabaseError failed(const QSqlDatabase& db, const QString& fileName, const QSqlError& error,
                     const QString& sql) {
    // A native code that is not a number reads as 0.
    return statementError(fileName, error.nativeErrorCode().toInt(), error.text(), sql, db.databaseName());
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& fileName, const QString& sql,
                  const QVariantList& params) {
    QSqlQuery query(db);
    // Rows are read once, front to back, so the query need not keep rows it has passed.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw failed(db, fileName, query.lastError(), sql);
    }
    // Values are bound in list order, matching the `?` marks from left to right.
    for (const QVariant& value : params) {
        query.addBindValue(value);
    }
    return query;
}

void run(const QSqlDatabase& db, QSqlQuery& query, const QString& fileName, const QString& sql) {
    if (!query.exec()) {
        throw failed(db, fileName, query.lastError(), sql);
    }
}

// The connections a thread keeps open while a ReusedConnections lives on it, by full path, and the
// statements prepared on them, by connection and text.
struct ThreadConnections {
    // Counts nested ReusedConnections on this thread; everything below is released only when it
    // falls back to 0.
    int depth = 0;
    QHash<QString, QString> byPath;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements;
    QHash<QString, bool> schemaObjects; // hasTable and hasIndex, by connection, type and name
};
// One record per thread, so a thread only ever reuses connections it opened itself.
thread_local ThreadConnections t_reused;

// A statement ready to run with `params`: prepared anew into `own` on a connection of its own, or,
// on a kept connection, prepared once and bound again (reading a schema and compiling a statement
// cost more than a lookup's statements themselves).
QSqlQuery& statement(const QSqlDatabase& db, bool kept, const QString& fileName, const QString& sql,
                     const QVariantList& params, std::optional<QSqlQuery>& own) {
    if (!kept) {
        return own.emplace(prepare(db, fileName, sql, params));
    }
    // The key joins connection name and text, for example "kelvara-3\nselect …", so the same text
    // run on two files gets two statements.
    const QString key = db.connectionName() + u'\n' + sql;
    auto found = t_reused.statements.find(key);
    if (found == t_reused.statements.end()) {
        // Prepared without values; each call binds its own by position afterwards.
        found = t_reused.statements.insert(key, std::make_shared<QSqlQuery>(prepare(db, fileName, sql, {})));
    }
    QSqlQuery& query = **found;
    for (int i = 0; i < params.size(); ++i) {
        query.bindValue(i, params[i]);
    }
    return query;
}

void closeConnection(const QString& connection) {
    {
        // The handle must be gone before removeDatabase, which otherwise finds the connection
        // still in use.
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

ReusedConnections::ReusedConnections() {
    ++t_reused.depth;
}

ReusedConnections::~ReusedConnections() {
    if (--t_reused.depth == 0) {
        // Kept statements are dropped before their connections close, so no query outlives its
        // connection.
        t_reused.statements.clear();
        t_reused.schemaObjects.clear();
        for (const QString& connection : std::as_const(t_reused.byPath)) {
            closeConnection(connection);
        }
        t_reused.byPath.clear();
    }
}

int Rows::columnIndex(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

Database::Database(const QString& fileName, const QDir& folder) : m_fileName(fileName) {
    const QString path = folder.absoluteFilePath(fileName);
    // When the file is already open under this thread's ReusedConnections, it is neither checked
    // nor opened again.
    if (t_reused.depth > 0) {
        const auto open = t_reused.byPath.constFind(path);
        if (open != t_reused.byPath.cend()) {
            m_connection = *open;
            m_owned = false;
            return;
        }
    }
    checkDatabaseFile(fileName, folder);
    openPath(path);
    // A connection opened under ReusedConnections is registered and left for the outermost
    // ReusedConnections to close.
    if (t_reused.depth > 0) {
        t_reused.byPath.insert(path, m_connection);
        m_owned = false;
    }
}

// Skips checkDatabaseFile, so a missing file is made; such a connection is never shared and always
// owned.
Database::Database(const QString& path, CreateTag) : m_fileName(QFileInfo(path).fileName()) {
    openPath(path);
}

Database Database::create(const QString& path) {
    return Database(path, CreateTag{});
}

Database::Database(Database&& other) noexcept
    : m_connection(std::move(other.m_connection)), m_fileName(std::move(other.m_fileName)),
      m_owned(other.m_owned) {
    // An emptied name makes the moved-from destructor return early, so the connection closes once.
    other.m_connection.clear();
}

void Database::openPath(const QString& path) {
    m_connection = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    // Another program (a second window, the command-line tool) may hold the write lock for a
    // moment: wait for it rather than fail; 30 s, or KELVARA_BUSY_TIMEOUT_MS (the tests shorten it).
    bool set = false;
    const int waitMs = qEnvironmentVariableIntValue("KELVARA_BUSY_TIMEOUT_MS", &set);
    // For example, KELVARA_BUSY_TIMEOUT_MS=500 gives 500 ms; unset, not a number, or negative
    // gives 30000.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(set && waitMs >= 0 ? waitMs : 30000));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        // The handle is dropped before its name is removed, and the name is cleared because the
        // connection never opened.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
        throw statementError(m_fileName, error.nativeErrorCode().toInt(), error.text(), QString(), path);
    }
}

Database::~Database() {
    if (m_connection.isEmpty() || !m_owned) {
        return;
    }
    closeConnection(m_connection);
}

Rows Database::query(const QString& sql, const QVariantList& params) const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    std::optional<QSqlQuery> own;
    // A connection that is not owned is a kept one: its statement comes from the thread's cache,
    // otherwise it is prepared into `own`.
    QSqlQuery& query = statement(db, !m_owned, m_fileName, sql, params, own);
    run(db, query, m_fileName, sql);
    Rows rows;
    const QSqlRecord record = query.record();
    const int columnCount = record.count();
    for (int i = 0; i < columnCount; ++i) {
        rows.columns.append(record.fieldName(i));
    }
    while (query.next()) {
        QVector<QVariant> row;
        row.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i) {
            row.append(query.value(i));
        }
        rows.values.append(std::move(row));
    }
    // next() returns false both at the end and on a failed read; only the error tells them apart.
    if (query.lastError().isValid()) {
        throw failed(db, m_fileName, query.lastError(), sql);
    }
    // A kept statement must not hold its read of the file until it runs again.
    query.finish();
    return rows;
}

int Database::execute(const QString& sql, const QVariantList& params) const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query = prepare(db, m_fileName, sql, params);
    run(db, query, m_fileName, sql);
    // The count of rows the driver reports the statement as changing.
    return query.numRowsAffected();
}

void Database::executeMany(const QString& sql, const QVector<QVariantList>& paramRows) const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Prepared anew on every call, even on a kept connection, and bound again for each row; a
    // failing row stops the loop with an exception.
    QSqlQuery query = prepare(db, m_fileName, sql, {});
    for (const QVariantList& params : paramRows) {
        for (int i = 0; i < params.size(); ++i) {
            query.bindValue(i, params[i]);
        }
        run(db, query, m_fileName, sql);
    }
}

bool Database::hasSchemaObject(const QString& type, const QString& name) const {
    const auto lookUp = [&] {
        // `collate nocase` matches names regardless of letter case, and the cache key is
        // lowercased to agree.
        return !query(QStringLiteral(
                          "select name from sqlite_master where type = ? and name = ? collate nocase"),
                      {type, name})
                    .isEmpty();
    };
    if (m_owned) {
        return lookUp();
    }
    // A kept connection's answers are kept too: nothing that changes a schema runs while it is kept.
    const QString key = m_connection + u'\n' + type + u'\n' + name.toLower();
    auto known = t_reused.schemaObjects.constFind(key);
    if (known == t_reused.schemaObjects.cend()) {
        known = t_reused.schemaObjects.insert(key, lookUp());
    }
    return *known;
}

bool Database::hasTable(const QString& table) const {
    return hasSchemaObject(QStringLiteral("table"), table);
}

bool Database::hasIndex(const QString& index) const {
    return hasSchemaObject(QStringLiteral("index"), index);
}

void Database::begin(Lock lock) {
    execute(lock == Lock::Immediate ? QStringLiteral("begin immediate") : QStringLiteral("begin"));
}
void Database::commit() {
    execute(QStringLiteral("commit"));
}
void Database::rollback() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The result is not checked, so a rollback that fails cannot replace the exception that
    // inTransaction rethrows.
    QSqlQuery(db).exec(QStringLiteral("rollback"));
}

namespace {

template <typename Int> Int toFitting(const QVariant& value, const QString& what, const char* typeName) {
    bool ok = false;
    // A null is refused before any conversion. For qint16, the text "12" gives 12, while 40000
    // exceeds 32767 and throws.
    const qlonglong number = value.isNull() ? 0 : value.toLongLong(&ok);
    if (value.isNull() || !ok || number < std::numeric_limits<Int>::min() ||
        number > std::numeric_limits<Int>::max()) {
        throw DatabaseError(QStringLiteral("The value %1 of %2 does not fit a %3.")
                                .arg(value.isNull() ? QStringLiteral("null") : value.toString(), what,
                                     QLatin1StringView(typeName)));
    }
    return static_cast<Int>(number);
}

} // namespace

qint16 toInt16(const QVariant& value, const QString& what) {
    return toFitting<qint16>(value, what, "16-bit integer");
}

qint16 toInt16OrZero(const QVariant& value, const QString& what) {
    // A null becomes 0 here without reaching toInt16's refusal.
    return value.isNull() ? qint16(0) : toInt16(value, what);
}

qint32 toInt32(const QVariant& value, const QString& what) {
    return toFitting<qint32>(value, what, "32-bit integer");
}

QString placeholders(qsizetype count) {
    // A count of 3 gives "?, ?, ?"; a count of 0 gives empty text.
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

} // namespace kelvara

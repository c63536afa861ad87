#include "storage/Database.h"

#include "storage/DatabaseError.h"
#include "storage/DatabaseFault.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

namespace kelvara {

namespace {

QString nextConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("kelvara-%1").arg(counter.fetchAndAddRelaxed(1));
}

DatabaseError failed(const QString& fileName, const QSqlError& error, const QString& sql) {
    return statementError(fileName, error.nativeErrorCode().toInt(), error.text(), sql);
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& fileName, const QString& sql,
                  const QVariantList& params) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw failed(fileName, query.lastError(), sql);
    }
    for (const QVariant& value : params) {
        query.addBindValue(value);
    }
    return query;
}

void run(QSqlQuery& query, const QString& fileName, const QString& sql) {
    if (!query.exec()) {
        throw failed(fileName, query.lastError(), sql);
    }
}

} // namespace

int Rows::columnIndex(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

Database::Database(const QString& fileName, const QDir& folder) : m_fileName(fileName) {
    checkDatabaseFile(fileName, folder);
    openPath(folder.absoluteFilePath(fileName));
}

Database::Database(const QString& path, CreateTag) : m_fileName(QFileInfo(path).fileName()) {
    openPath(path);
}

Database Database::create(const QString& path) {
    return Database(path, CreateTag{});
}

Database::Database(Database&& other) noexcept
    : m_connection(std::move(other.m_connection)), m_fileName(std::move(other.m_fileName)) {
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
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(set && waitMs >= 0 ? waitMs : 30000));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
        throw failed(m_fileName, error, QString());
    }
}

Database::~Database() {
    if (m_connection.isEmpty()) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

Rows Database::query(const QString& sql, const QVariantList& params) const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query = prepare(db, m_fileName, sql, params);
    run(query, m_fileName, sql);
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
    if (query.lastError().isValid()) {
        throw failed(m_fileName, query.lastError(), sql);
    }
    return rows;
}

int Database::execute(const QString& sql, const QVariantList& params) const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query = prepare(db, m_fileName, sql, params);
    run(query, m_fileName, sql);
    return query.numRowsAffected();
}

void Database::executeMany(const QString& sql, const QVector<QVariantList>& paramRows) const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query = prepare(db, m_fileName, sql, {});
    for (const QVariantList& params : paramRows) {
        for (int i = 0; i < params.size(); ++i) {
            query.bindValue(i, params[i]);
        }
        run(query, m_fileName, sql);
    }
}

bool Database::hasTable(const QString& table) const {
    return !query(QStringLiteral("select name from sqlite_master where type = 'table' and name = ? "
                                 "collate nocase"),
                  {table})
                .isEmpty();
}

bool Database::hasIndex(const QString& index) const {
    return !query(QStringLiteral("select name from sqlite_master where type = 'index' and name = ? "
                                 "collate nocase"),
                  {index})
                .isEmpty();
}

void Database::begin(Lock lock) {
    execute(lock == Lock::Immediate ? QStringLiteral("begin immediate") : QStringLiteral("begin"));
}
void Database::commit() {
    execute(QStringLiteral("commit"));
}
void Database::rollback() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery(db).exec(QStringLiteral("rollback"));
}

namespace {

template <typename Int> Int toFitting(const QVariant& value, const QString& what, const char* typeName) {
    bool ok = false;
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
    return value.isNull() ? qint16(0) : toInt16(value, what);
}

qint32 toInt32(const QVariant& value, const QString& what) {
    return toFitting<qint32>(value, what, "32-bit integer");
}

QString placeholders(qsizetype count) {
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

} // namespace kelvara

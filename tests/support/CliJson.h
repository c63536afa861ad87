#pragma once

#include "support/CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>
#include <gtest/gtest.h>
#include <utility>

// The --json output of kelvara-cli in GoogleTest tests; each helper checks what every such output
// must be before handing it back.
namespace kelvara::test {

// The one JSON object `out` holds.
inline QJsonObject parseObject(const QString& out) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_TRUE(doc.isObject()) << out.toStdString();
    return doc.object();
}

// A --json run that must succeed: its one object.
inline QJsonObject runJson(const QStringList& args) {
    const CliRun run = runCaptured(QStringList{QStringLiteral("--json")} + args);
    EXPECT_EQ(run.exitCode, 0) << args.join(u' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    return parseObject(run.out);
}

// The message list of a result as [title, text] pairs.
inline QJsonArray messagesOf(const QJsonObject& result) {
    EXPECT_TRUE(result.value(QStringLiteral("messages")).isArray());
    return result.value(QStringLiteral("messages")).toArray();
}

inline QJsonArray messageList(const QVector<std::pair<QString, QString>>& titleAndText) {
    QJsonArray messages;
    for (const auto& [title, text] : titleAndText) {
        messages.append(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("text"), text}});
    }
    return messages;
}

} // namespace kelvara::test

#pragma once

#include "support/CliJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

// --json runs of kelvara-cli that do not succeed: a refusal the screens would show as a message, and
// an error that ends the run. Each helper checks what every such run must print before handing back.
namespace kelvara::test {

// A --json run whatever its exit code, and the one compact object it printed on one line.
struct JsonRun {
    CliRun run;
    QJsonObject object;
};

inline JsonRun runJsonAny(const QStringList& args) {
    JsonRun result{runCaptured(QStringList{QStringLiteral("--json")} + args), {}};
    const std::string label = args.join(u' ').toStdString();
    EXPECT_TRUE(result.run.out.endsWith(u'\n')) << label << ": " << result.run.out.toStdString();
    EXPECT_EQ(result.run.out.count(u'\n'), 1) << label << ": " << result.run.out.toStdString();
    result.object = parseObject(result.run.out);
    return result;
}

// A run the data refuses with a message: exit code 1, nothing on stderr, and the command's usual
// object whose "error" is the refusal's text and whose messages hold the refusal.
inline QJsonObject runJsonRefused(const QStringList& args, const QString& title, const QString& text) {
    const JsonRun result = runJsonAny(args);
    const std::string label = args.join(u' ').toStdString();
    EXPECT_EQ(result.run.exitCode, 1) << label;
    EXPECT_EQ(result.run.err, QString()) << label;
    EXPECT_EQ(result.object.value(QStringLiteral("error")), QJsonValue(text)) << label;
    EXPECT_TRUE(messagesOf(result.object)
                    .contains(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("text"), text}}))
        << label;
    return result.object;
}

// A run that ended with an error before any result, asked for with --json: exit code `exitCode`,
// the line "kelvara-cli: TEXT" on stderr, and on stdout only {"error": TEXT, "messages": []} on one
// line. Returns TEXT.
inline QString checkJsonError(const CliRun& run, int exitCode, const std::string& label) {
    EXPECT_EQ(run.exitCode, exitCode) << label;
    const QString prefix = QStringLiteral("kelvara-cli: ");
    const bool oneLine = run.err.startsWith(prefix) && run.err.endsWith(u'\n') && run.err.count(u'\n') == 1;
    EXPECT_TRUE(oneLine) << label << ": " << run.err.toStdString();
    QString text = oneLine ? run.err.mid(prefix.size()).chopped(1) : QString();
    EXPECT_TRUE(run.out.endsWith(u'\n')) << label << ": " << run.out.toStdString();
    EXPECT_EQ(run.out.count(u'\n'), 1) << label << ": " << run.out.toStdString();
    EXPECT_EQ(parseObject(run.out),
              (QJsonObject{{QStringLiteral("error"), text}, {QStringLiteral("messages"), QJsonArray()}}))
        << label;
    return text;
}

// The same for `args` run with --json in front.
inline QString expectJsonError(const QStringList& args, int exitCode) {
    return checkJsonError(runCaptured(QStringList{QStringLiteral("--json")} + args), exitCode,
                          args.join(u' ').toStdString());
}

} // namespace kelvara::test

// The built kelvara-cli as a user runs it: arguments decoded and output encoded as UTF-8 whatever
// the locale, exit codes passed to the shell.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Runs the built tool as a child process and compares its exit code and raw stdout bytes with a
// table of cases, each under both the C and the C.UTF-8 locale. runTool sets LC_ALL and LANG on
// top of the inherited environment, so the encoding of arguments and output cannot come from the
// machine running the tests. A successful case must leave stderr empty and a failing one must
// write something there.
struct ProcessRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProcessRun runTool(const QStringList& args, const QString& locale) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KELVARA_CLI_PATH), args);
    // A hung run fails after 30 seconds instead of blocking the suite, and the result is still
    // returned, so the later checks report whatever was read.
    EXPECT_TRUE(process.waitForFinished(30000)) << "kelvara-cli did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

struct ProcessCase {
    QStringList args;
    int exitCode;
    QByteArray out; // exact bytes on stdout
};

// Arguments go in as QStrings, which QProcess encodes for the child, while stdout is compared as
// exact bytes, so any re-encoding by the locale shows as a mismatch. The last two cases are usage
// errors: exit code 2 and nothing on stdout.
const ProcessCase kCases[] = {
    {{"--json", "compose", "kAA"}, 0, "{\"text\":\"k\xC4\x81\"}\n"},
    {{"--json", "--csx", "compose", "kAA"}, 0, "{\"text\":\"k\xC3\xA0\"}\n"},
    {{"--csx", "compose", "~na"},
     0,
     "\xC2\xA4"
     "a\n"},
    {{"codes", QString::fromUtf8("\xC3\xB1\xC4\x81\xE1\xB9\x87"
                                 "a")},
     0,
     "~naa.na\n"},                                                             // ñāṇa
    {{"compose", QString::fromUtf8("sa\xE1\xB9\x81")}, 0, "sa\xE1\xB9\x83\n"}, // saṁ → saṃ
    {{}, 2, ""},
    {{"compose", "--json", "kAA"}, 2, ""},
};

TEST(CliProcess, PrintsUtf8AndExitsWithTheRunnersCode) {
    for (const char* locale : {"C", "C.UTF-8"}) {
        for (const ProcessCase& c : kCases) {
            const ProcessRun run = runTool(c.args, QString::fromLatin1(locale));
            const std::string label = std::string(locale) + ": " + c.args.join(u' ').toStdString();
            EXPECT_EQ(run.exitCode, c.exitCode) << label;
            EXPECT_EQ(run.out, c.out) << label;
            if (c.exitCode == 0) {
                EXPECT_TRUE(run.err.isEmpty()) << label << ": " << run.err.toStdString();
            } else {
                EXPECT_FALSE(run.err.isEmpty()) << label;
            }
        }
    }
}

TEST(CliProcess, NoArgumentsPrintsUsageOnStderr) {
    const ProcessRun run = runTool({}, QStringLiteral("C.UTF-8"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("Usage: kelvara-cli")) << run.err.toStdString();
}

} // namespace

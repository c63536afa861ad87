// The windowed program's command line and the hand-over of a request to the program already
// running: the arguments read, the message on the socket, the channel between two programs (in one
// process and with the real program started a second time), and what a peer may not do.
#include "app/InstanceChannel.h"
#include "app/LaunchRequest.h"
#include "support/ToolProcess.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

using Kind = LaunchRequest::Kind;
Q_DECLARE_METATYPE(kelvara::LaunchRequest)

namespace {

constexpr int kWaitMs = 20000;

// Hands `request` over from another thread, as a second program would, while this thread's event
// loop lets the listening channel answer.
std::future<bool> handOverFromAnotherThread(const QString& name, const LaunchRequest& request) {
    return std::async(std::launch::async,
                      [name, request] { return InstanceChannel(name).handOver(request); });
}

bool finished(std::future<bool>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void argumentsAreRead_data();
    void argumentsAreRead();
    void everyRequestCrossesTheSocketUnchanged();
    void aMessageThatIsNoRequestIsRejected_data();
    void aMessageThatIsNoRequestIsRejected();
    void theRunningProgramReceivesTheRequest();
    void withNoProgramRunningNothingIsHandedOver();
    void aSocketLeftBehindIsReplaced();
    void aPeerSpeakingNonsenseIsCutOffAndTheChannelGoesOn();
    void theProgramStartedAgainHandsItsWordToTheRunningOne();

private:
    // A peer that is no Kelvara sends `nonsense`: the channel cuts it off without an answer.
    void sendNonsense(const QByteArray& nonsense) const;
    // Starts the real program with `arguments`, and waits until it ends with exit code 0.
    void startAgain(const QStringList& arguments, const QProcessEnvironment& environment) const;
    QString socketName() const { return m_folder->filePath(u"kelvara.socket"_s); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

void LaunchTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void LaunchTest::argumentsAreRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("help");
    const auto row = [](const char* name, const QStringList& arguments, Kind kind, const QString& value,
                        bool error = false, bool help = false) {
        QTest::newRow(name) << (QStringList{u"kelvara"_s} + arguments) << static_cast<int>(kind) << value
                            << error << help;
    };
    row("nothing", {}, Kind::Start, {});
    row("a word", {u"dhamma\u1e43"_s}, Kind::Word, u"dhamma\u1e43"_s);
    row("a relative file", {u"--read"_s, u"texts/../sutta.txt"_s}, Kind::ReadFile, u"/work/here/sutta.txt"_s);
    row("an absolute file", {u"--read=/tmp/a.txt"_s}, Kind::ReadFile, u"/tmp/a.txt"_s);
    row("the selection", {u"--selection"_s}, Kind::Selection, {});
    row("help", {u"--help"_s}, Kind::Start, {}, false, true);
    row("two words", {u"evam"_s, u"me"_s}, Kind::Start, {}, true);
    row("a word and a file", {u"sati"_s, u"--read"_s, u"a.txt"_s}, Kind::Start, {}, true);
    row("a file and the selection", {u"--selection"_s, u"--read"_s, u"a.txt"_s}, Kind::Start, {}, true);
    row("read without its file", {u"--read"_s}, Kind::Start, {}, true);
    row("an unknown option", {u"--colour"_s}, Kind::Start, {}, true);
}

void LaunchTest::argumentsAreRead() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(bool, error);
    QFETCH(bool, help);
    const LaunchArguments read = parseLaunchArguments(arguments, u"/work/here"_s);
    QCOMPARE(!read.error.isEmpty(), error);
    QCOMPARE(read.help, help);
    if (!error) {
        QCOMPARE(static_cast<int>(read.request.kind), kind);
        QCOMPARE(read.request.value, value);
    }
}

void LaunchTest::everyRequestCrossesTheSocketUnchanged() {
    for (const LaunchRequest& request :
         {LaunchRequest{}, LaunchRequest{Kind::Word, u"sa\u1e45gh\u0101ya \"x\"\n"_s},
          LaunchRequest{Kind::ReadFile, u"/tmp/a file.txt"_s}, LaunchRequest{Kind::Selection, {}}}) {
        const QByteArray message = request.toMessage();
        QVERIFY(message.endsWith('\n'));
        QCOMPARE(message.count('\n'), 1); // one line, whatever the word holds
        QCOMPARE(LaunchRequest::fromMessage(message), std::optional<LaunchRequest>(request));
    }
}

void LaunchTest::aMessageThatIsNoRequestIsRejected_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("not JSON") << QByteArray("dhamma\n");
    QTest::newRow("an array") << QByteArray("[\"word\",\"dhamma\"]\n");
    QTest::newRow("an unknown request") << QByteArray(R"({"request":"run","value":"rm -rf ~"})");
    QTest::newRow("no value") << QByteArray(R"({"request":"word"})");
    QTest::newRow("a value that is no text") << QByteArray(R"({"request":"word","value":7})");
}

void LaunchTest::aMessageThatIsNoRequestIsRejected() {
    QFETCH(QByteArray, message);
    QVERIFY(!LaunchRequest::fromMessage(message).has_value());
}

void LaunchTest::theRunningProgramReceivesTheRequest() {
    InstanceChannel running(socketName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceChannel::requestReceived);
    const LaunchRequest request{Kind::Word, u"sati"_s};
    std::future<bool> handedOver = handOverFromAnotherThread(socketName(), request);
    QTRY_VERIFY_WITH_TIMEOUT(finished(handedOver), kWaitMs);
    QVERIFY(handedOver.get());
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().value<LaunchRequest>(), request);
    // Only the user may open the socket.
    QCOMPARE(QFile::permissions(socketName()) &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
}

void LaunchTest::withNoProgramRunningNothingIsHandedOver() {
    QVERIFY(!InstanceChannel(socketName()).handOver({Kind::Word, u"sati"_s}, 500));
}

void LaunchTest::aSocketLeftBehindIsReplaced() {
    // A program that ended without closing its socket leaves the file behind.
    QFile leftBehind(socketName());
    QVERIFY(leftBehind.open(QIODevice::WriteOnly));
    leftBehind.close();
    QVERIFY(!InstanceChannel(socketName()).handOver({Kind::Word, u"sati"_s}, 500));
    InstanceChannel running(socketName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceChannel::requestReceived);
    std::future<bool> handedOver = handOverFromAnotherThread(socketName(), {Kind::Selection, {}});
    QTRY_VERIFY_WITH_TIMEOUT(finished(handedOver), kWaitMs);
    QVERIFY(handedOver.get());
    QCOMPARE(received.size(), 1);
}

void LaunchTest::aPeerSpeakingNonsenseIsCutOffAndTheChannelGoesOn() {
    InstanceChannel running(socketName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceChannel::requestReceived);
    sendNonsense("hello\n");
    sendNonsense(QByteArray(qsizetype{70} * 1024, 'x'));
    QCOMPARE(received.size(), 0);
    std::future<bool> handedOver = handOverFromAnotherThread(socketName(), {Kind::Word, u"sati"_s});
    QTRY_VERIFY_WITH_TIMEOUT(finished(handedOver), kWaitMs);
    QVERIFY(handedOver.get());
    QCOMPARE(received.size(), 1);
}

void LaunchTest::theProgramStartedAgainHandsItsWordToTheRunningOne() {
    // The test plays the running program; the real one is started with a word and a file.
    InstanceChannel running(socketName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceChannel::requestReceived);
    QProcessEnvironment environment;
    environment.insert(u"KELVARA_INSTANCE"_s, socketName());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QList<QPair<QStringList, LaunchRequest>> runs{
        {{u"dhamma\u1e43"_s}, {Kind::Word, u"dhamma\u1e43"_s}},
        {{u"--read"_s, u"sutta.txt"_s}, {Kind::ReadFile, m_folder->filePath(u"sutta.txt"_s)}},
        {{u"--selection"_s}, {Kind::Selection, {}}},
    };
    for (const auto& [arguments, request] : runs) {
        received.clear();
        startAgain(arguments, environment);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().value<LaunchRequest>(), request);
    }
}

void LaunchTest::sendNonsense(const QByteArray& nonsense) const {
    QLocalSocket peer;
    peer.connectToServer(socketName());
    QVERIFY(peer.waitForConnected(kWaitMs));
    peer.write(nonsense);
    QTRY_VERIFY_WITH_TIMEOUT(peer.state() == QLocalSocket::UnconnectedState, kWaitMs);
    QVERIFY(!peer.canReadLine()); // no "ok"
}

void LaunchTest::startAgain(const QStringList& arguments, const QProcessEnvironment& environment) const {
    std::unique_ptr<QProcess> second =
        startTool(QStringLiteral(KELVARA_PROGRAM_PATH), arguments, m_folder->path(), environment);
    // The second program ends once the running one took the request; it shows no window and reads
    // no data folder (there is none in its folder).
    QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, kWaitMs);
    const ToolRun run = finish(*second);
    QCOMPARE(run.exitCode, 0);
}

QTEST_MAIN(LaunchTest)
#include "LaunchTest.moc"

// The windowed program's command line and the hand-over of a request to the program already
// running: the arguments read, the message on the socket, the channel between two programs (in one
// process and with the real program started a second time), what a peer may not do, what is never
// removed from the socket's place, and the private folder the socket is kept in.
#include "app/InstanceChannel.h"
#include "app/LaunchRequest.h"
#include "core/WordLength.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A user id that is not the test's: what another local user's program runs as.
constexpr uid_t kOtherUser = 65534;

sockaddr_un addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(),
                std::min<size_t>(name.size(), sizeof(address.sun_path) - 1));
    return address;
}

// What a program that was killed leaves: a socket file that nothing listens on.
bool leaveSocketBehind(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

// The inode of the file at `path`, 0 when there is none.
ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A child process running as another user: `body` runs there (plain system calls only, no Qt) and
// its return value is the child's exit code.
template <typename Body> pid_t asOtherUser(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    return child;
}

int exitCodeOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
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

    void aLiveSocketIsNeverReplaced();
    void somethingElseAtTheSocketsPlaceIsLeftAndNamed_data();
    void somethingElseAtTheSocketsPlaceIsLeftAndNamed();
    void aPeerThatSendsNothingIsCutOff();
    void acceptingGoesOnAfterTheDescriptorsRanOut();
    void nothingIsSentToAnotherUsersProgram();
    void anotherUsersProgramIsNotServed();
    void theSocketIsKeptInAPrivateFolder_data();
    void theSocketIsKeptInAPrivateFolder();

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
    row("the longest word", {QString(kMaxWordLength, u'a')}, Kind::Word, QString(kMaxWordLength, u'a'));
    row("a word longer than any Pali word", {QString(kMaxWordLength + 1, u'a')}, Kind::Start, {}, true);
    row("sixty thousand letters", {QString(60000, u'a')}, Kind::Start, {}, true);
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
    QTest::newRow("a word longer than any Pali word")
        << LaunchRequest{Kind::Word, QString(kMaxWordLength + 1, u'a')}.toMessage();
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
    // A program that ended without closing its socket leaves the socket file behind.
    QVERIFY(leaveSocketBehind(socketName()));
    QCOMPARE(InstanceChannel(socketName()).offer({Kind::Word, u"sati"_s}, 500).answer,
             HandOverAnswer::NoProgram);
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

void LaunchTest::aLiveSocketIsNeverReplaced() {
    // A program busy for longer than a start waits for its answer still listens: its socket stays.
    QLocalServer busy;
    QVERIFY(busy.listen(socketName()));
    const ino_t before = inodeOf(socketName());
    QCOMPARE(InstanceChannel(socketName()).offer({Kind::Word, u"sati"_s}, 300).answer, HandOverAnswer::Busy);
    InstanceChannel second(socketName());
    QVERIFY(!second.listen());
    QVERIFY(second.anotherListens());
    QCOMPARE(inodeOf(socketName()), before);
    // The busy program gets both the request it did not answer yet and the next connection.
    QVERIFY(busy.waitForNewConnection(kWaitMs));
    QLocalSocket* first = busy.nextPendingConnection();
    QTRY_VERIFY_WITH_TIMEOUT(first->canReadLine(), kWaitMs);
    QCOMPARE(LaunchRequest::fromMessage(first->readLine()),
             std::optional<LaunchRequest>({Kind::Word, u"sati"_s}));
    QLocalSocket next;
    next.connectToServer(socketName());
    QVERIFY(next.waitForConnected(kWaitMs));
    QVERIFY(busy.waitForNewConnection(kWaitMs));
}

void LaunchTest::somethingElseAtTheSocketsPlaceIsLeftAndNamed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << u"file"_s;
    QTest::newRow("an empty folder") << u"folder"_s;
    QTest::newRow("a folder with a file") << u"full folder"_s;
}

void LaunchTest::somethingElseAtTheSocketsPlaceIsLeftAndNamed() {
    QFETCH(QString, kind);
    const QString path = socketName();
    QString kept = path;
    if (kind == u"file"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's");
    } else {
        QVERIFY(QDir().mkdir(path));
        if (kind == u"full folder"_s) {
            kept = QDir(path).filePath(u"notes.txt"_s);
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    const HandOverResult offered = InstanceChannel(path).offer({Kind::Word, u"sati"_s}, 500);
    QCOMPARE(offered.answer, HandOverAnswer::Blocked);
    QVERIFY2(offered.reason.contains(path), qPrintable(offered.reason));
    InstanceChannel channel(path);
    QVERIFY(!channel.listen());
    QVERIFY(!channel.anotherListens());
    QVERIFY2(channel.problem().contains(path), qPrintable(channel.problem()));
    QVERIFY(QFileInfo::exists(kept));
    QCOMPARE(QFileInfo(path).isDir(), kind != u"file"_s);
}

void LaunchTest::aPeerThatSendsNothingIsCutOff() {
    InstanceChannel running(socketName());
    QVERIFY(running.listen());
    QLocalSocket idle;
    idle.connectToServer(socketName());
    QVERIFY(idle.waitForConnected(kWaitMs));
    QElapsedTimer timer;
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(idle.state() == QLocalSocket::UnconnectedState,
                             static_cast<int>(InstanceChannel::kPeerTimeout.count()) + 3000);
    QVERIFY(timer.elapsed() >= InstanceChannel::kPeerTimeout.count() - 500);
}

void LaunchTest::acceptingGoesOnAfterTheDescriptorsRanOut() {
    InstanceChannel running(socketName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceChannel::requestReceived);
    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &before) == 0);
    // Every descriptor but one taken; the one left goes to a peer, so the program's accept fails.
    QList<int> filler;
    {
        rlimit few = before;
        few.rlim_cur = 256;
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &few) == 0);
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY)) {
            filler << fd;
        }
        QVERIFY(!filler.isEmpty());
        ::close(filler.takeLast());
        const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(peer >= 0);
        const sockaddr_un address = addressOf(socketName());
        QVERIFY(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0);
        QTest::qWait(300); // the program tries to accept it, and cannot
        ::close(peer);
    }
    for (const int fd : filler) {
        ::close(fd);
    }
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &before) == 0);
    // The socket is still there, and the next start is served.
    QVERIFY(QFileInfo::exists(socketName()));
    std::future<bool> handedOver = handOverFromAnotherThread(socketName(), {Kind::Word, u"sati"_s});
    QTRY_VERIFY_WITH_TIMEOUT(finished(handedOver), kWaitMs);
    QVERIFY(handedOver.get());
    QCOMPARE(received.size(), 1);
}

void LaunchTest::nothingIsSentToAnotherUsersProgram() {
    if (::geteuid() != 0) {
        QSKIP("Playing another user needs root");
    }
    // Another user's program squats the place, in a folder both may enter.
    QVERIFY(QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ExeGroup | QFile::ExeOther));
    const QString place = m_folder->filePath(u"shared"_s);
    QVERIFY(QDir().mkdir(place));
    QVERIFY(::chmod(QFile::encodeName(place).constData(), 0777) == 0);
    const QString path = QDir(place).filePath(u"kelvara.socket"_s);
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const sockaddr_un address = addressOf(path);
    // It answers "ok" to anything, and ends with the number of bytes it was sent.
    const pid_t squatter = asOtherUser([&] {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener, 4) != 0) {
            return 101;
        }
        ::chmod(address.sun_path, 0777);
        ::write(ready[1], "r", 1);
        const int peer = ::accept(listener, nullptr, nullptr);
        char buffer[4096];
        const ssize_t got = ::read(peer, buffer, sizeof(buffer));
        ::write(peer, "ok\n", 3);
        return got > 0 ? 1 : 0;
    });
    char signal = 0;
    QCOMPARE(::read(ready[0], &signal, 1), ssize_t{1});
    const HandOverResult offered = InstanceChannel(path).offer({Kind::Word, u"secret"_s}, 2000);
    QCOMPARE(offered.answer, HandOverAnswer::Blocked);
    QVERIFY2(offered.reason.contains(u"another user"_s), qPrintable(offered.reason));
    QCOMPARE(exitCodeOf(squatter), 0); // it read nothing
    ::close(ready[0]);
    ::close(ready[1]);
}

void LaunchTest::anotherUsersProgramIsNotServed() {
    if (::geteuid() != 0) {
        QSKIP("Playing another user needs root");
    }
    InstanceChannel running(socketName());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceChannel::requestReceived);
    // Modes that let another user in anyway (a file system that keeps none, say).
    QVERIFY(::chmod(QFile::encodeName(m_folder->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(socketName()).constData(), 0777) == 0);
    const sockaddr_un address = addressOf(socketName());
    const QByteArray request = LaunchRequest{Kind::Word, u"sati"_s}.toMessage();
    // It ends with 0 when it was cut off without an answer.
    const pid_t stranger = asOtherUser([&] {
        const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            return 101;
        }
        ::write(peer, request.constData(), static_cast<size_t>(request.size()));
        char answer[8];
        return ::read(peer, answer, sizeof(answer)) > 0 ? 1 : 0;
    });
    int status = 0;
    // QTRY_VERIFY evaluates its condition once more at the end: the child is reaped only once.
    bool ended = false;
    QTRY_VERIFY_WITH_TIMEOUT(ended || (ended = ::waitpid(stranger, &status, WNOHANG) == stranger), kWaitMs);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(received.size(), 0);
}

void LaunchTest::theSocketIsKeptInAPrivateFolder_data() {
    QTest::addColumn<QString>("found");   // what is at kelvara-<uid> in the temporary folder
    QTest::addColumn<bool>("runtime");    // a private XDG_RUNTIME_DIR is given
    QTest::addColumn<QString>("problem"); // empty: the socket goes in kelvara-<uid>, or the runtime folder
    QTest::newRow("nothing: made") << u""_s << false << u""_s;
    QTest::newRow("its own folder") << u"folder 700"_s << false << u""_s;
    QTest::newRow("a private runtime folder") << u""_s << true << u""_s;
    QTest::newRow("a folder others may enter") << u"folder 755"_s << false << u"open to other users"_s;
    QTest::newRow("a link to a folder") << u"link"_s << false << u"is a link"_s;
    QTest::newRow("a file") << u"file"_s << false << u"not a folder"_s;
    QTest::newRow("another user's folder") << u"other's folder"_s << false << u"another user"_s;
}

void LaunchTest::theSocketIsKeptInAPrivateFolder() {
    QFETCH(QString, found);
    QFETCH(bool, runtime);
    QFETCH(QString, problem);
    if (found == u"other's folder"_s && ::geteuid() != 0) {
        QSKIP("Playing another user needs root");
    }
    const QString own = m_folder->filePath(u"kelvara-%1"_s.arg(::geteuid()));
    const QByteArray ownName = QFile::encodeName(own);
    if (found.startsWith(u"folder"_s) || found == u"other's folder"_s) {
        QVERIFY(::mkdir(ownName.constData(), found == u"folder 755"_s ? 0755 : 0700) == 0);
        QVERIFY(found != u"other's folder"_s || ::chown(ownName.constData(), kOtherUser, kOtherUser) == 0);
    } else if (found == u"link"_s) {
        QVERIFY(QDir().mkdir(m_folder->filePath(u"elsewhere"_s)));
        QVERIFY(QFile::link(m_folder->filePath(u"elsewhere"_s), own));
    } else if (found == u"file"_s) {
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString runtimeFolder = m_folder->filePath(u"run"_s);
    QVERIFY(::mkdir(QFile::encodeName(runtimeFolder).constData(), 0700) == 0);
    const QByteArray savedInstance = qgetenv("KELVARA_INSTANCE");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qunsetenv("KELVARA_INSTANCE");
    qputenv("XDG_RUNTIME_DIR", runtime ? QFile::encodeName(runtimeFolder) : QByteArray());
    qputenv("TMPDIR", QFile::encodeName(m_folder->path()));
    const ChannelPlace place = InstanceChannel::defaultPlace();
    qputenv("KELVARA_INSTANCE", savedInstance);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTemp);

    if (!problem.isEmpty()) {
        QVERIFY(place.name.isEmpty());
        QVERIFY2(place.problem.contains(problem) && place.problem.contains(own), qPrintable(place.problem));
        return;
    }
    QVERIFY2(place.problem.isEmpty(), qPrintable(place.problem));
    QCOMPARE(place.name, QDir(runtime ? runtimeFolder : own).filePath(u"kelvara.socket"_s));
    struct stat status {};
    QVERIFY(::lstat(QFile::encodeName(QFileInfo(place.name).path()).constData(), &status) == 0);
    QVERIFY(S_ISDIR(status.st_mode));
    QCOMPARE(status.st_mode & 0777, mode_t{0700});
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

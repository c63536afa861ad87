// The real program running, over the sample data, with requests from later starts: a flood of
// refused requests carried out one at a time while the Read window keeps its text, a pipe to read
// that holds nothing up, a busy program's socket left alone, the shared temporary folder never
// used, idle peers cut off and held to a few, and a start that waits for the data folder saying so
// (the windowed program and the command-line tool) while it takes requests.
#include "app/InstanceChannel.h"
#include "app/LaunchRequest.h"
#include "reader/ReaderState.h"
#include "storage/DataFolderLock.h"
#include "support/SampleData.h"
#include "support/ToolProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

using Kind = LaunchRequest::Kind;

namespace {

constexpr int kWaitMs = 20000;
const QString kPassage = u"dhammo ca sati\n"_s;

int descriptorsOf(qint64 process) {
    return static_cast<int>(
        QDir(u"/proc/%1/fd"_s.arg(process)).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class RunningProgramTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theReadWindowKeepsItsTextBeforeTheNextRequest();
    void aFloodOfRefusedRequestsIsCarriedOutOneAtATime();
    void aStartFindsABusyProgramAndLeavesItsSocket();
    void theSharedTemporaryFolderIsNeverUsed();
    void idlePeersAreCutOffAndHeldToAFew();
    void aStartWaitingForTheDataFolderSaysSoAndTakesRequests();
    void theToolWaitingForTheDataFolderSaysSo();

private:
    QString socketName() const { return m_folder->filePath(u"k.sock"_s); }
    QString dataFolder() const { return m_folder->filePath(u"data"_s); }
    // The sample data in data/, and a passage file.
    void makeData();
    // The program started in `folder` with `arguments`, the test's socket and `environment`.
    QProcess& start(const QStringList& arguments, const QString& folder, QProcessEnvironment environment = {},
                    const QString& program = QStringLiteral(KELVARA_PROGRAM_PATH));
    // Waits until the program started first answers on the channel.
    void waitUntilListening() const;
    // What `process` wrote on standard error so far.
    QString errorsOf(QProcess& process);
    // The installed layout: the program copied to usr/bin, the sample data in usr/share/kelvara; the
    // user's data folder is xdg/kelvara. Returns the copied program.
    QString install(const QString& program);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QHash<QProcess*, QString> m_errors;
};

void RunningProgramTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void RunningProgramTest::cleanup() {
    for (const std::unique_ptr<QProcess>& process : m_processes) {
        process->kill();
        process->waitForFinished(5000);
    }
    m_processes.clear();
    m_errors.clear();
    m_folder.reset();
}

void RunningProgramTest::makeData() {
    QVERIFY(QDir().mkpath(dataFolder()));
    buildSampleData(dataFolder());
    QFile passage(m_folder->filePath(u"passage.txt"_s));
    QVERIFY(passage.open(QIODevice::WriteOnly));
    passage.write(kPassage.toUtf8());
}

QProcess& RunningProgramTest::start(const QStringList& arguments, const QString& folder,
                                    QProcessEnvironment environment, const QString& program) {
    if (!environment.contains(u"KELVARA_INSTANCE"_s)) {
        environment.insert(u"KELVARA_INSTANCE"_s, socketName());
    }
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    m_processes.push_back(startTool(program, arguments, folder, environment));
    return *m_processes.back();
}

void RunningProgramTest::waitUntilListening() const {
    QTRY_VERIFY_WITH_TIMEOUT(InstanceChannel(socketName()).handOver({Kind::Start, {}}, 1000), kWaitMs);
}

QString RunningProgramTest::errorsOf(QProcess& process) {
    QString& errors = m_errors[&process];
    errors += QString::fromUtf8(process.readAllStandardError());
    return errors;
}

QString RunningProgramTest::install(const QString& program) {
    const QString bin = m_folder->filePath(u"usr/bin"_s);
    const QString share = m_folder->filePath(u"usr/share/kelvara"_s);
    if (!QDir().mkpath(bin) || !QDir().mkpath(share) || !QDir().mkpath(m_folder->filePath(u"work"_s))) {
        return {};
    }
    buildSampleData(share);
    QString copy = QDir(bin).filePath(QFileInfo(program).fileName());
    if (!QFile::copy(program, copy)) {
        return {};
    }
    return copy;
}

void RunningProgramTest::theReadWindowKeepsItsTextBeforeTheNextRequest() {
    makeData();
    start({u"--read"_s, m_folder->filePath(u"passage.txt"_s)}, dataFolder());
    waitUntilListening();
    // The request that answered came after the file read: the text was kept before it was carried
    // out, not only when the window closes.
    QTRY_COMPARE_WITH_TIMEOUT(readReaderState(DataFiles(QDir(dataFolder()))).text, kPassage, 5000);
}

void RunningProgramTest::aFloodOfRefusedRequestsIsCarriedOutOneAtATime() {
    makeData();
    QProcess& running = start({u"--read"_s, m_folder->filePath(u"passage.txt"_s)}, dataFolder());
    waitUntilListening();
    // Each refusal used to open a message box inside the one before, until the program fell over.
    const InstanceChannel channel(socketName());
    int taken = 0;
    HandOverResult offered;
    while (taken < 4100 &&
           (offered = channel.offer({Kind::ReadFile, m_folder->filePath(u"missing.txt"_s)})).answer ==
               HandOverAnswer::Taken) {
        ++taken;
        // The program's warnings are read off its pipe, which would otherwise fill and stop it.
        QCoreApplication::processEvents();
    }
    QVERIFY2(taken == 4100, qPrintable(u"request %1: answer %2, %3"_s.arg(taken)
                                           .arg(static_cast<int>(offered.answer))
                                           .arg(offered.reason)));
    // A pipe is refused before it is opened, and holds nothing up.
    const QString pipe = m_folder->filePath(u"pipe"_s);
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(channel.handOver({Kind::ReadFile, pipe}));
    QVERIFY(channel.handOver({Kind::Word, u"sati"_s}, 2000));
    QVERIFY(channel.handOver({Kind::Start, {}}, 2000));
    QCOMPARE(running.state(), QProcess::Running);
    QCOMPARE(readReaderState(DataFiles(QDir(dataFolder()))).text, kPassage);
}

void RunningProgramTest::aStartFindsABusyProgramAndLeavesItsSocket() {
    // The test plays a program too busy to answer within the time a start waits.
    QLocalServer busy;
    QVERIFY(busy.listen(socketName()));
    const ino_t before = inodeOf(socketName());
    QProcess& second = start({u"sati"_s}, m_folder->path());
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, kWaitMs);
    QCOMPARE(second.exitCode(), 0);
    const QString said = errorsOf(second);
    QVERIFY2(said.contains(u"busy"_s), qPrintable(said));
    QCOMPARE(inodeOf(socketName()), before);
    // The request waits in the busy program's socket.
    QVERIFY(busy.waitForNewConnection(kWaitMs));
    QLocalSocket* peer = busy.nextPendingConnection();
    QTRY_VERIFY_WITH_TIMEOUT(peer->bytesAvailable() > 0 || peer->waitForReadyRead(100), kWaitMs);
    QCOMPARE(LaunchRequest::fromMessage(peer->readLine()),
             std::optional<LaunchRequest>({Kind::Word, u"sati"_s}));
}

void RunningProgramTest::theSharedTemporaryFolderIsNeverUsed() {
    if (::geteuid() != 0) {
        QSKIP("Playing another user needs root");
    }
    makeData();
    // A temporary folder every user may write in, whose runtime-<user> another user made first.
    QVERIFY(::chmod(QFile::encodeName(m_folder->path()).constData(), 0755) == 0);
    const QString temp = m_folder->filePath(u"tmp"_s);
    QVERIFY(QDir().mkdir(temp));
    QVERIFY(::chmod(QFile::encodeName(temp).constData(), 01777) == 0);
    const QByteArray runtime = QFile::encodeName(QDir(temp).filePath(u"runtime-root"_s));
    QVERIFY(::mkdir(runtime.constData(), 0700) == 0 && ::chown(runtime.constData(), 65534, 65534) == 0);
    // That user listens where a program without a runtime folder would put its socket, answers "ok"
    // and ends with 1 when it was sent anything within 5 s.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray squatted = QFile::encodeName(QDir(temp).filePath(u"kelvara.socket"_s));
    std::memcpy(address.sun_path, squatted.constData(), static_cast<size_t>(squatted.size()));
    const pid_t squatter = ::fork();
    if (squatter == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(100);
        }
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener, 4) != 0) {
            ::_exit(101);
        }
        ::chmod(address.sun_path, 0777);
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) != 1) {
            ::_exit(0);
        }
        const int peer = ::accept(listener, nullptr, nullptr);
        char buffer[4096];
        const ssize_t got = ::read(peer, buffer, sizeof(buffer));
        ::write(peer, "ok\n", 3);
        ::_exit(got > 0 ? 1 : 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QFile::decodeName(squatted)), kWaitMs);
    QProcessEnvironment environment;
    environment.insert(u"KELVARA_INSTANCE"_s, QString());
    environment.insert(u"XDG_RUNTIME_DIR"_s, QString());
    environment.insert(u"TMPDIR"_s, temp);
    QProcess& program = start({u"secretword"_s}, dataFolder(), environment);
    int status = 0;
    // QTRY_VERIFY evaluates its condition once more at the end: the child is reaped only once.
    bool ended = false;
    QTRY_VERIFY_WITH_TIMEOUT(ended || (ended = ::waitpid(squatter, &status, WNOHANG) == squatter), kWaitMs);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // sent nothing
    QCOMPARE(program.state(), QProcess::Running);
    // Its socket is in a folder of its own, closed to everyone else.
    const QString own = QDir(temp).filePath(u"kelvara-0"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QDir(own).filePath(u"kelvara.socket"_s)), kWaitMs);
    QCOMPARE(QFileInfo(own).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                             QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
             QFile::Permissions());
}

void RunningProgramTest::idlePeersAreCutOffAndHeldToAFew() {
    makeData();
    QProcess& running = start({}, dataFolder());
    waitUntilListening();
    QTest::qWait(500);
    const int before = descriptorsOf(running.processId());
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int n = 0; n < 40; ++n) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(socketName());
        QVERIFY(idle.back()->waitForConnected(kWaitMs));
    }
    QTest::qWait(1000);
    const int held = descriptorsOf(running.processId()) - before;
    QVERIFY2(held <= InstanceChannel::kMostPeers, qPrintable(u"%1 more descriptors"_s.arg(held)));
    // The idle ones are cut off a few at a time; the request behind them is then taken.
    const HandOverResult offered = InstanceChannel(socketName()).offer({Kind::Word, u"sati"_s}, 4 * kWaitMs);
    QCOMPARE(offered.answer, HandOverAnswer::Taken);
    const auto allCutOff = [&idle] {
        return std::all_of(idle.begin(), idle.end(), [](const std::unique_ptr<QLocalSocket>& socket) {
            return socket->state() == QLocalSocket::UnconnectedState;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allCutOff(), kWaitMs);
}

void RunningProgramTest::aStartWaitingForTheDataFolderSaysSoAndTakesRequests() {
    const QString program = install(QStringLiteral(KELVARA_PROGRAM_PATH));
    QVERIFY(!program.isEmpty());
    makeData();
    const QString user = m_folder->filePath(u"xdg/kelvara"_s);
    QProcessEnvironment environment;
    environment.insert(u"XDG_DATA_HOME"_s, m_folder->filePath(u"xdg"_s));
    // The test holds the user's data folder, as a program filling it would.
    auto held = std::make_unique<DataFolderLock>(user);
    QProcess& first = start({}, m_folder->filePath(u"work"_s), environment, program);
    QTRY_VERIFY_WITH_TIMEOUT(errorsOf(first).contains(u"Waiting for"_s), 2000);
    const QString notice = errorsOf(first);
    QVERIFY2(notice.contains(u"process %1"_s.arg(QCoreApplication::applicationPid())) &&
                 notice.contains(user),
             qPrintable(notice));

    // A later start hands its request over at once, while the first still waits.
    QProcess& second =
        start({u"--read"_s, m_folder->filePath(u"passage.txt"_s)}, m_folder->path(), environment, program);
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // Once the folder is free the first opens, and carries out the request it was given.
    held.reset();
    waitUntilListening();
    QTRY_COMPARE_WITH_TIMEOUT(readReaderState(DataFiles(QDir(user))).text, kPassage, kWaitMs);
}

void RunningProgramTest::theToolWaitingForTheDataFolderSaysSo() {
    const QString tool = install(QStringLiteral(KELVARA_CLI_PATH));
    QVERIFY(!tool.isEmpty());
    const QString user = m_folder->filePath(u"xdg/kelvara"_s);
    QProcessEnvironment environment;
    environment.insert(u"XDG_DATA_HOME"_s, m_folder->filePath(u"xdg"_s));
    auto held = std::make_unique<DataFolderLock>(user);
    QProcess& run = start({u"search"_s, u"dhamma"_s}, m_folder->filePath(u"work"_s), environment, tool);
    QTRY_VERIFY_WITH_TIMEOUT(errorsOf(run).contains(u"Waiting for"_s), 2000);
    const QString notice = errorsOf(run);
    QVERIFY2(notice.contains(u"process %1"_s.arg(QCoreApplication::applicationPid())) &&
                 notice.contains(user),
             qPrintable(notice));
    QCOMPARE(run.state(), QProcess::Running);
    held.reset();
    QTRY_VERIFY_WITH_TIMEOUT(run.state() == QProcess::NotRunning, kWaitMs);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(run.readAllStandardOutput().contains("dhamma"));
}

QTEST_MAIN(RunningProgramTest)
#include "RunningProgramTest.moc"

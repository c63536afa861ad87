/*
 * Runs built programs for the command-line tests and sets up the mounts they need. startTool
 * launches a process under a fixed locale plus the caller's variables; finish waits and collects
 * its exit code and output, reporting a hang or crash as a failed expectation. SmallTmpfs and
 * ReadOnlyMount call mount(8) and umount(8) as child processes, try only when the effective user
 * is root, and record whether the mount took, so that teardown undoes only that.
 */
#include "support/ToolProcess.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kelvara::test {

std::unique_ptr<QProcess> startTool(const QString& program, const QStringList& args, const QString& folder,
                                    const QProcessEnvironment& environment) {
    auto process = std::make_unique<QProcess>();
    // LC_ALL is inserted before `environment`, so a caller's own value for it replaces this one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString& key : environment.keys()) {
        env.insert(key, environment.value(key));
    }
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(folder);
    process->start(program, args);
    return process;
}

ToolRun finish(QProcess& process) {
    // EXPECT rather than ASSERT: after a hang or crash the output read so far is still returned.
    EXPECT_TRUE(process.waitForFinished(30000)) << process.program().toStdString() << " did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

SmallTmpfs::SmallTmpfs(const QString& size) {
    if (geteuid() != 0 || !m_dir.isValid()) {
        return;
    }
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path()});
    m_mounted =
        mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
}

SmallTmpfs::~SmallTmpfs() {
    if (m_mounted) {
        QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
}

ReadOnlyMount::ReadOnlyMount(const QString& folder, const QString& at) : m_at(at.isEmpty() ? folder : at) {
    if (geteuid() != 0 ||
        QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, m_at}) != 0) {
        return;
    }
    m_mounted = true;
    // A bind mount keeps write access until remounted read-only; if that fails the bind is undone,
    // so mounted() is never true for a writable mount.
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), m_at}) != 0) {
        unmount();
    }
}

void ReadOnlyMount::unmount() {
    if (m_mounted) {
        QProcess::execute(QStringLiteral("umount"), {m_at});
        m_mounted = false;
    }
}

bool SmallTmpfs::fill(qint64 spare) const {
    QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
    if (path().isEmpty() || !filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const QByteArray block(4096, 'x');
    // Stops at the first short write, which comes once the tmpfs is full.
    while (filler.write(block) == block.size()) {
    }
    // With 20480 bytes written and spare 4096 the file is cut to 16384; the clamp keeps a spare
    // larger than the file from giving a negative size.
    return spare == 0 || filler.resize(std::max<qint64>(0, filler.size() - spare));
}

} // namespace kelvara::test

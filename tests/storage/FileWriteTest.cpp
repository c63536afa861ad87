#include "storage/FileWrite.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {

const QByteArray kOldContent("the file as it was\n");

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool runs(const QString& program, const QStringList& args) {
    return geteuid() == 0 && QProcess::execute(program, args) == 0;
}

// The folder a case writes in, with what it mounted there, unmounted when it goes.
class Place {
public:
    Place() = default;
    ~Place() {
        // Last mounted, first unmounted.
        for (qsizetype i = m_mounts.size(); i-- > 0;) {
            QProcess::execute(QStringLiteral("umount"), {m_mounts[i]});
        }
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    QDir folder() const { return QDir(m_dir.path()); }
    QString filePath(const QString& name) const { return folder().filePath(name); }
    // mount(8) with `args`, the last of which is the mount point; false when it cannot be done here.
    bool mount(const QStringList& args) {
        if (!runs(QStringLiteral("mount"), args)) {
            return false;
        }
        if (!m_mounts.contains(args.last())) {
            m_mounts.append(args.last());
        }
        return true;
    }
    // The names in `folder`, for checking that no temporary file stayed behind.
    static QStringList names(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_mounts;
};

// A failure case: `prepare` sets the place up and returns the target, or empty when this system
// cannot make the case (mounting needs root). The write must fail with `reason`, leave `intact`
// (the target, or the file a failed rename would have replaced) as it was, and leave no new name
// in `folder`.
struct FailureCase {
    const char* name;
    std::function<QString(Place& place, std::unique_ptr<SmallTmpfs>& disk)> prepare;
    QString reason;
    QByteArray bytes = QByteArray(1024, 'n');
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FileWriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FileWriteFailure, GivesTheSystemsReasonAndKeepsTheOldFile) {
    const FailureCase& c = GetParam();
    Place place;
    std::unique_ptr<SmallTmpfs> disk;
    const QString target = c.prepare(place, disk);
    if (target.isEmpty()) {
        GTEST_SKIP() << "this system cannot make the case (it needs root, mount(8) or mkfifo)";
    }
    const QString folder = QFileInfo(target).path();
    const bool targetWasFile = QFileInfo(target).isFile();
    const QByteArray before = targetWasFile ? contentOf(target) : QByteArray();
    const QStringList namesBefore = Place::names(folder);

    const QString reason = writeFileSafely(target, c.bytes);

    EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
    if (targetWasFile) {
        EXPECT_EQ(contentOf(target), before);
    }
    EXPECT_EQ(Place::names(folder), namesBefore) << "a temporary file stayed behind";
}

// Puts the old file at `name` in `folder` and returns its path.
QString oldFile(const QDir& folder, const QString& name = QStringLiteral("out.TXT")) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(kOldContent) != kOldContent.size()) {
        return {};
    }
    return file.fileName();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileWriteFailure,
    ::testing::Values(
        FailureCase{"FolderMissing",
                    [](Place& place, auto&) { return place.filePath(QStringLiteral("missing/out.TXT")); },
                    QStringLiteral("No such file or directory")},
        FailureCase{"TargetIsAFolder",
                    [](Place& place, auto&) {
                        place.folder().mkdir(QStringLiteral("out.TXT"));
                        oldFile(QDir(place.filePath(QStringLiteral("out.TXT"))), QStringLiteral("inside"));
                        return place.filePath(QStringLiteral("out.TXT"));
                    },
                    QStringLiteral("Is a directory")},
        FailureCase{"PipeWithoutReader",
                    [](Place& place, auto&) {
                        const QString fifo = place.filePath(QStringLiteral("out.TXT"));
                        return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 ? fifo : QString();
                    },
                    QStringLiteral("no program is reading from it")},
        // The disk fills part-way through the new file: the old one stays, the part written goes.
        FailureCase{"DiskFull",
                    [](Place&, std::unique_ptr<SmallTmpfs>& disk) {
                        disk = std::make_unique<SmallTmpfs>(QStringLiteral("64k"));
                        if (disk->path().isEmpty()) {
                            return QString();
                        }
                        const QString target = oldFile(QDir(disk->path()));
                        return !target.isEmpty() && disk->fill(8192) ? target : QString();
                    },
                    QStringLiteral("No space left on device"), QByteArray(qsizetype{200} * 1024, 'n')},
        // No new file can be made in a read-only folder.
        FailureCase{"ReadOnlyFolder",
                    [](Place& place, auto&) {
                        const QString target = oldFile(place.folder());
                        const QString path = place.folder().path();
                        return !target.isEmpty() && place.mount({QStringLiteral("--bind"), path, path}) &&
                                       place.mount(
                                           {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), path})
                                   ? target
                                   : QString();
                    },
                    QStringLiteral("Read-only file system")},
        // The new file is written, but the rename over the target fails: a file mounted on the
        // target cannot be replaced.
        FailureCase{"FinalRenameFails",
                    [](Place& place, auto&) {
                        const QString target = oldFile(place.folder());
                        const QString other = oldFile(place.folder(), QStringLiteral("mounted"));
                        return !target.isEmpty() && !other.isEmpty() &&
                                       place.mount({QStringLiteral("--bind"), other, target})
                                   ? target
                                   : QString();
                    },
                    QStringLiteral("Device or resource busy")}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST(FileWrite, ReplacesTheOldFileAndLeavesNothingElse) {
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).filePath(QStringLiteral("out.TXT"));
    ASSERT_FALSE(oldFile(QDir(dir.path())).isEmpty());
    EXPECT_EQ(writeFileSafely(target, QByteArray("new\r\n")), QString());
    EXPECT_EQ(contentOf(target), QByteArray("new\r\n"));
    EXPECT_EQ(Place::names(dir.path()), QStringList{QStringLiteral("out.TXT")});
}

// A content that cannot be written (here: it says so) leaves the old file and no temporary one.
TEST(FileWrite, FailingContentKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString target = oldFile(QDir(dir.path()));
    ASSERT_FALSE(target.isEmpty());
    const QString reason = writeFileSafely(target, [](QFileDevice& file) {
        file.write("part");
        return QStringLiteral("the source went away");
    });
    EXPECT_EQ(reason, QStringLiteral("the source went away"));
    EXPECT_EQ(contentOf(target), kOldContent);
    EXPECT_EQ(Place::names(dir.path()), QStringList{QStringLiteral("out.TXT")});
}

} // namespace

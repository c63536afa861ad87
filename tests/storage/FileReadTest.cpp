/*
 * Tests readOrdinaryFile, which returns a FileBytes holding the bytes, ok(), a problem kind and a
 * reason. Plain files and links to them are read whole. Folders, pipes, devices and missing files
 * are refused fast, and a file is TooLarge only when it is above the size limit.
 */
#include "storage/FileRead.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kelvara;

namespace {

// A temporary folder. write creates a file with the given bytes and returns its path, and an open
// that fails is recorded as a test failure.
struct Place {
    QTemporaryDir dir;
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST(FileReadTest, ReadsAnOrdinaryFileWholeAndThroughALink) {
    const Place place;
    // 7 bytes times 1000 gives 7000 bytes, and the limit passed equals that size.
    const QByteArray bytes = QByteArray("kamma\r\n").repeated(1000);
    const QString path = place.write(QStringLiteral("list.csv"), bytes);
    ASSERT_TRUE(QFile::link(path, place.path(QStringLiteral("link.csv"))));
    for (const QString& name : {path, place.path(QStringLiteral("link.csv"))}) {
        const FileBytes read = readOrdinaryFile(name, bytes.size());
        EXPECT_TRUE(read.ok()) << name.toStdString();
        EXPECT_EQ(read.bytes, bytes);
    }
    // An empty file with a limit of 10 is ok and yields no bytes.
    const FileBytes empty = readOrdinaryFile(place.write(QStringLiteral("empty"), {}), 10);
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.bytes.isEmpty());
}

TEST(FileReadTest, RefusesWhatIsNotAnOrdinaryFileBeforeReadingIt) {
    const Place place;
    const QString fifo = place.path(QStringLiteral("fifo"));
    // A named pipe with no writer on the other end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString path;
        FileReadProblem problem;
    };
    const Case cases[] = {
        {place.dir.path(), FileReadProblem::Folder},
        {fifo, FileReadProblem::NotAFile}, // no writer: opening it must not wait for one
        {QStringLiteral("/dev/zero"), FileReadProblem::NotAFile}, // endless, and its size is 0
        {QStringLiteral("/dev/null"), FileReadProblem::NotAFile},
        {place.path(QStringLiteral("missing")), FileReadProblem::Unreadable},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const FileBytes read = readOrdinaryFile(c.path, 1024);
        EXPECT_EQ(read.problem, c.problem) << c.path.toStdString();
        EXPECT_TRUE(read.bytes.isEmpty()) << c.path.toStdString();
        // Each refusal takes under two seconds, so none of them blocks on open or reads without
        // end.
        EXPECT_LT(timer.elapsed(), 2000) << c.path.toStdString();
    }
    // The reason is the system's own text for a missing file.
    EXPECT_EQ(readOrdinaryFile(place.path(QStringLiteral("missing")), 10).reason,
              QStringLiteral("No such file or directory"));
}

TEST(FileReadTest, AFileOverTheLimitIsTooLarge) {
    const Place place;
    const QString path = place.write(QStringLiteral("big"), QByteArray(101, 'a'));
    // 101 bytes with a limit of 100 is TooLarge; with a limit of 101 it is ok, so the limit is the
    // largest size allowed.
    EXPECT_EQ(readOrdinaryFile(path, 100).problem, FileReadProblem::TooLarge);
    EXPECT_TRUE(readOrdinaryFile(path, 101).ok());
}

} // namespace

// The user manual as the build makes it (UserManual.PDF from docs/manual/), read back with the
// poppler tools, and the PDF tool's handling of the images a chapter names.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Skips the test, saying why, when a poppler tool is not installed.
#define REQUIRE_TOOL(name)                                                                                   \
    if (QStandardPaths::findExecutable(QStringLiteral(name)).isEmpty()) {                                    \
        GTEST_SKIP() << name " is not installed (Debian package poppler-utils): the PDF is not read back";   \
    }

int pageCount(const QString& pdf) {
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info.out);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The images drawn in the PDF, from `pdfimages -list` (two heading lines, then one line each).
int imageCount(const QString& pdf) {
    const Run list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    return int(list.out.split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}

// The text of the PDF with every run of white space (line and page breaks too) made one space.
QString pdfText(const QString& pdf) {
    const Run text = run(QStringLiteral("pdftotext"),
                         {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    return text.out.simplified();
}

QStringList chapterFiles() {
    const QDir manual(
        QDir(qEnvironmentVariable("KELVARA_SOURCE_DIR")).filePath(QStringLiteral("docs/manual")));
    QStringList files;
    for (const QString& name : manual.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        files << manual.filePath(name);
    }
    return files;
}

// The headings of every level of the chapters (outside code blocks), and the images they name.
void readChapters(QStringList& headings, QStringList& images) {
    for (const QString& path : chapterFiles()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        bool inCode = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("```"))) {
                inCode = !inCode;
            } else if (!inCode && line.startsWith(u'#')) {
                headings << line.section(u' ', 1).trimmed();
            }
            const QRegularExpression image(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
            for (const QRegularExpressionMatch& match : image.globalMatch(line)) {
                images << match.captured(1);
            }
        }
    }
}

TEST(ManualPdf, builtManualHoldsEveryHeadingAndImageOnSeveralPages) {
    REQUIRE_TOOL("pdfinfo");
    REQUIRE_TOOL("pdftotext");
    REQUIRE_TOOL("pdfimages");
    const QString pdf = QStringLiteral(KELVARA_MANUAL_PDF);
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(5), QByteArray("%PDF-"));

    QStringList headings;
    QStringList images;
    readChapters(headings, images);
    // Eleven chapters and a title, each chapter on its own page.
    EXPECT_GE(headings.size(), 12);
    EXPECT_GT(pageCount(pdf), 11);
    const QString text = pdfText(pdf);
    for (const QString& heading : headings) {
        EXPECT_TRUE(text.contains(heading)) << "heading missing from the PDF: " << heading.toStdString();
    }
    // Pali letters come through as text, not as missing glyphs.
    EXPECT_TRUE(text.contains(QStringLiteral("ñāṇa"))) << "no Pali text";
    images.removeDuplicates();
    EXPECT_GE(images.size(), 6);
    EXPECT_EQ(imageCount(pdf), images.size());
}

// The PDF tool run on one small chapter: an image beside the chapter is drawn, a missing one fails
// the run and leaves the PDF that was there.
TEST(ManualPdf, imagesAreReadBesideTheChaptersAndAMissingOneWritesNothing) {
    REQUIRE_TOOL("pdfimages");
    struct Case {
        const char* name;
        bool imagePresent;
    };
    for (const Case& c : {Case{"image present", true}, Case{"image missing", false}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir chapters;
        QTemporaryDir elsewhere; // the tool runs in another folder: the chapter's folder must count
        ASSERT_TRUE(chapters.isValid() && elsewhere.isValid());
        QDir(chapters.path()).mkpath(QStringLiteral("images"));
        if (c.imagePresent) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            ASSERT_TRUE(image.save(chapters.filePath(QStringLiteral("images/shot.png"))));
        }
        QFile chapter(chapters.filePath(QStringLiteral("01-one.md")));
        ASSERT_TRUE(chapter.open(QIODevice::WriteOnly));
        chapter.write("# One\n\nA screen:\n\n![A screen](images/shot.png)\n");
        chapter.close();
        const QString pdf = elsewhere.filePath(QStringLiteral("UserManual.PDF"));
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old manual");
        old.close();

        QProcess tool;
        tool.setWorkingDirectory(elsewhere.path());
        tool.start(
            QStringLiteral(KELVARA_MANUAL_TOOL),
            {QStringLiteral("--out"), pdf, QDir(chapters.path()).filePath(QStringLiteral("01-one.md"))});
        ASSERT_TRUE(tool.waitForFinished(60000));
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        if (c.imagePresent) {
            EXPECT_EQ(tool.exitCode(), 0) << err.toStdString();
            EXPECT_EQ(written.read(5), QByteArray("%PDF-"));
            written.close();
            EXPECT_EQ(imageCount(pdf), 1);
        } else {
            EXPECT_EQ(tool.exitCode(), 1);
            EXPECT_TRUE(err.contains(QStringLiteral("images/shot.png"))) << err.toStdString();
            EXPECT_EQ(written.readAll(), QByteArray("the old manual"));
        }
    }
}

} // namespace

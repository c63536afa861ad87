#include "manual/ManualDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace kelvara::manual {

namespace {

// QTextDocument::print() lays the text out inside 2 cm margins of its own and puts the page number
// in the bottom one; the page itself is given no margins. The layout counts image sizes in pixels
// of 96 to the inch: A4 is 210 mm wide, so the text is 170 mm, about 642 such pixels, and the
// page 257 mm high.
constexpr double kMaxImageWidth = 620.0;
constexpr double kMaxImageHeight = 900.0;
constexpr double kBodyPointSize = 11.0;
constexpr double kTableCellPadding = 4.0;

QString readChapters(const QStringList& chapters, QString* error) {
    QString markdown;
    for (const QString& chapter : chapters) {
        QFile file(chapter);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(chapter, file.errorString());
            return {};
        }
        markdown += QString::fromUtf8(file.readAll());
        markdown += QStringLiteral("\n\n");
    }
    return markdown;
}

// Every top-level heading but the first begins a page.
void breakBeforeChapters(QTextDocument& doc) {
    bool first = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1) {
            continue;
        }
        if (!first) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        first = false;
    }
}

// Code blocks wrap like the text around them: a long command line is not cut off at the margin.
void wrapCodeBlocks(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.nonBreakableLines()) {
            format.setNonBreakableLines(false);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

// Tables get room in their cells and single rules between them.
void spaceTables(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextTable* table = cursor.currentTable();
        if (table == nullptr) {
            continue;
        }
        QTextTableFormat format = table->format();
        if (format.cellPadding() == kTableCellPadding) {
            continue;
        }
        format.setCellPadding(kTableCellPadding);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        table->setFormat(format);
    }
}

// Loads each image the text names from `folder`, hands it to the document as a resource, and
// scales its box down to fit the page, keeping its proportions.
QString placeImages(QTextDocument& doc, const QDir& folder) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) {
                continue;
            }
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString name = format.name();
            const QString path = folder.filePath(QUrl(name).path());
            const QImage image(path);
            if (image.isNull()) {
                return QStringLiteral("cannot read the image %1 (%2)").arg(name, path);
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
            const double scale =
                std::min({1.0, kMaxImageWidth / image.width(), kMaxImageHeight / image.height()});
            format.setWidth(image.width() * scale);
            format.setHeight(image.height() * scale);
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return {};
}

} // namespace

QString writeManualPdf(const QStringList& chapters, const QString& out) {
    QString error;
    const QString markdown = readChapters(chapters, &error);
    if (!error.isEmpty()) {
        return error;
    }
    QTextDocument doc;
    QFont body(QStringLiteral("Gentium Plus"), 1);
    body.setPointSizeF(kBodyPointSize);
    body.setStyleHint(QFont::Serif);
    // No ligatures: the PDF's text layer would lose "fi" and "fl" (pdftotext, search, copy).
    body.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(body);
    const QDir folder = QFileInfo(chapters.first()).absoluteDir();
    doc.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
    QTextOption wrapping = doc.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(wrapping);
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    breakBeforeChapters(doc);
    wrapCodeBlocks(doc);
    spaceTables(doc);
    error = placeImages(doc, folder);
    if (!error.isEmpty()) {
        return error;
    }

    QDir().mkpath(QFileInfo(out).absolutePath());
    QSaveFile file(out);
    // Unbuffered, so that a write that fails (a full disk) is seen before the file replaces the old.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return QStringLiteral("cannot write %1: %2").arg(out, file.errorString());
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Kelvara User Manual"));
        writer.setCreator(QStringLiteral("Kelvara"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        doc.print(&writer);
    }
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("cannot write %1: %2").arg(out, reason);
    }
    if (!file.commit()) {
        return QStringLiteral("cannot write %1: %2").arg(out, file.errorString());
    }
    return {};
}

} // namespace kelvara::manual

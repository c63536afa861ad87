// kelvara-manual-pdf: renders the user manual's Markdown chapters into one PDF with Qt's own text
// layout, so the build needs no document tool. Chapters are joined in the order given; each
// top-level heading after the first starts a new page. Images are read relative to the chapters'
// folder and scaled down to the text width; a missing image fails the run.
//
// Usage: kelvara-manual-pdf --out FILE.PDF CHAPTER.md...

#include "manual/ManualDocument.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Fonts and images need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString out;
    const qsizetype outAt = args.indexOf(QStringLiteral("--out"));
    if (outAt >= 0 && outAt + 1 < args.size()) {
        out = args.at(outAt + 1);
        args.remove(outAt, 2);
    }
    if (out.isEmpty() || args.isEmpty()) {
        std::fputs("usage: kelvara-manual-pdf --out FILE.PDF CHAPTER.md...\n", stderr);
        return 2;
    }
    const QString error = kelvara::manual::writeManualPdf(args, out);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "kelvara-manual-pdf: %s\n", qUtf8Printable(error));
        return 1;
    }
    return 0;
}

// kelvara-build: builds the three database files from the text sources.
#include "builder/DataBuilder.h"
#include "storage/DatabaseError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#ifndef KELVARA_DATA_DIR
// Fallback for --sources when the build defines no KELVARA_DATA_DIR.
#define KELVARA_DATA_DIR "data"
#endif

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvara-build"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds Dictionary.mdb, CanonWord.mdb and Ancillary.mdb."));
    parser.addHelpOption();
    const QCommandLineOption sources(QStringLiteral("sources"), QStringLiteral("Folder of the text sources."),
                                     QStringLiteral("dir"), QStringLiteral(KELVARA_DATA_DIR));
    // --canon has no default, so parser.value gives an empty string when the option is not given,
    // and BuildOptions receives that empty value.
    const QCommandLineOption canon(
        QStringLiteral("canon"),
        QStringLiteral("A Canon word-count file (TSV) to use instead of CanonWord/ of the sources, "
                       "which holds the full counts."),
        QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("Folder that receives the database files."),
                                 QStringLiteral("dir"), QStringLiteral("."));
    const QCommandLineOption ifStale(QStringLiteral("if-stale"),
                                     QStringLiteral("Do nothing when the files are current."));
    const QCommandLineOption dpd(
        QStringLiteral("dpd"),
        QStringLiteral("Folder of the installed Digital Pali Dictionary packages (@sc-voice/ms-dpd and "
                       "@sc-voice/ms-dpd-en) to import instead of the sample dictionary."),
        QStringLiteral("dir"));
    parser.addOptions({sources, canon, out, ifStale, dpd});
    parser.process(app);
    // Any positional argument is a usage error: showHelp prints the help and exits with code 2, so
    // nothing below runs.
    if (!parser.positionalArguments().isEmpty()) {
        parser.showHelp(2);
    }

    QTextStream stdoutStream(stdout);
    // Braced values fill BuildOptions in its member order, so this list must follow that order:
    // sources, canon, out, dpd.
    const kelvara::BuildOptions options{parser.value(sources), parser.value(canon), parser.value(out),
                                        parser.value(dpd)};
    // Each progress line goes to stdout with endl, which flushes it, so progress shows while the
    // build runs; the lambda holds stdoutStream by reference, which lives until main returns.
    kelvara::DataBuilder builder(options, [&](const QString& line) { stdoutStream << line << Qt::endl; });
    try {
        // Without --if-stale the build always runs; isCurrent sits inside the try so that a
        // DatabaseError from it also ends in exit status 1.
        if (parser.isSet(ifStale) && builder.isCurrent()) {
            stdoutStream << "The databases in " << options.outDir << " are current." << Qt::endl;
            return 0;
        }
        builder.build();
        stdoutStream << "The databases are in " << options.outDir << Qt::endl;
    } catch (const kelvara::DatabaseError& error) {
        QTextStream(stderr) << "kelvara-build: " << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}

/*
 * Finds the manual's folder from the executable's folder, trying the installed share/doc/kelvara
 * before the build's docs/manual, and turns a missing manual file into a refusal message.
 */
#include "mainwindow/UserManual.h"

#include "mainwindow/MainWindowTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kelvara {

QString userManualFolder(const QString& programDir) {
    const QDir program(programDir);
    const QStringList candidates{
        QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/doc/kelvara"))),
        QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../../docs/manual"))),
    };
    for (const QString& folder : candidates) {
        if (QFileInfo(QDir(folder).filePath(kUserManualFile)).isFile()) {
            return folder;
        }
    }
    // With the manual in neither place, a folder that exists is still preferred, so the reported
    // path at least exists.
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return candidates.first();
}

QString userManualFolder() {
    return userManualFolder(QCoreApplication::applicationDirPath());
}

Messages userManualRefusal(const QString& path) {
    if (QFileInfo(path).isFile()) {
        return {};
    }
    // The missing path is shown with the platform's own separators.
    return {Message::refusal(texts::kManualMissing.arg(QDir::toNativeSeparators(path)), texts::kManualTitle)};
}

} // namespace kelvara

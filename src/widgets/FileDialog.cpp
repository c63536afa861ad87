#include "widgets/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelvara::FileDialog {

namespace {
std::optional<QString> pendingAnswer;
}

QString startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void setNextFileName(std::optional<QString> answer) {
    pendingAnswer = std::move(answer);
}

QString getSaveFileName(QWidget* parent, const QString& filter) {
    if (pendingAnswer) {
        QString answer = *pendingAnswer;
        pendingAnswer.reset();
        return answer;
    }
    // Qt's save dialog asks before replacing a file, only accepts an existing folder, adds no
    // extension unless told to, and never changes the working directory. It opens on the folder
    // where the user keeps documents, with no file name.
    return QFileDialog::getSaveFileName(parent, QString(), startFolder(), filter);
}

} // namespace kelvara::FileDialog

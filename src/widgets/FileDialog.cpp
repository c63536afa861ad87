#include "widgets/FileDialog.h"

#include <QFileDialog>

namespace kelvara::FileDialog {

namespace {
std::optional<QString> g_nextAnswer;
}

void setNextFileName(std::optional<QString> answer) {
    g_nextAnswer = std::move(answer);
}

QString getSaveFileName(QWidget* parent, const QString& filter) {
    if (g_nextAnswer) {
        const QString answer = *g_nextAnswer;
        g_nextAnswer.reset();
        return answer;
    }
    // Qt's save dialog asks before replacing a file, only accepts an existing folder, adds no
    // extension unless told to, and never changes the working directory.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

} // namespace kelvara::FileDialog

#include "app/KelvaraApplication.h"

#include "core/CommonTexts.h"
#include "mainwindow/MainWindow.h"
#include "storage/DataFolder.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"

namespace kelvara {

KelvaraApplication::KelvaraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(texts::kProgramName);
    setFont(uiFont());
    installErrorReporter([this](const std::exception& error) { reportFatalError(error); });
}

KelvaraApplication::~KelvaraApplication() {
    installErrorReporter({});
}

bool KelvaraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportFatalError(error);
        return false;
    }
}

void KelvaraApplication::reportFatalError(const std::exception& error) {
    if (!m_failed) {
        m_failed = true;
        showMessage(errorMessage(error));
    }
    endProgram(kFatalExitCode);
}

void KelvaraApplication::endProgram(int exitCode) {
    QCoreApplication::exit(exitCode);
}

int runKelvara(KelvaraApplication& app) {
    try {
        const DataFiles files(QDir(openDataFolder(QCoreApplication::applicationDirPath())));
        MainWindow window(files);
        window.show();
        const int exitCode = KelvaraApplication::exec();
        return app.failed() ? KelvaraApplication::kFatalExitCode : exitCode;
    } catch (const std::exception& error) {
        app.reportFatalError(error);
        return KelvaraApplication::kFatalExitCode;
    }
}

} // namespace kelvara

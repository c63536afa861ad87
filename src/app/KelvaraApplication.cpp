#include "app/KelvaraApplication.h"

#include "data/DatabaseError.h"
#include "lookup/LookupTexts.h"
#include "lookup/MessageBoxes.h"
#include "lookup/ScreenFonts.h"
#include "lookup/frmMain.h"

namespace kelvara {

KelvaraApplication::KelvaraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(texts::kProgramName);
    setFont(uiFont());
}

bool KelvaraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportFatalError(error);
        return false;
    }
}

Message KelvaraApplication::fatalErrorMessage(const std::exception& error) {
    if (const auto* databaseError = dynamic_cast<const DatabaseError*>(&error)) {
        return {databaseError->message(), texts::kProgramName};
    }
    return {QString::fromLocal8Bit(error.what()), texts::kProgramName};
}

void KelvaraApplication::reportFatalError(const std::exception& error) {
    if (!m_failed) {
        m_failed = true;
        showMessage(fatalErrorMessage(error));
    }
    endProgram(kFatalExitCode);
}

void KelvaraApplication::endProgram(int exitCode) {
    QCoreApplication::exit(exitCode);
}

int runKelvara(KelvaraApplication& app) {
    try {
        frmMain window;
        window.show();
        const int exitCode = KelvaraApplication::exec();
        return app.failed() ? KelvaraApplication::kFatalExitCode : exitCode;
    } catch (const std::exception& error) {
        app.reportFatalError(error);
        return KelvaraApplication::kFatalExitCode;
    }
}

} // namespace kelvara

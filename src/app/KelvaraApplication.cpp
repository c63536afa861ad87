#include "app/KelvaraApplication.h"

#include "app/InstanceChannel.h"
#include "core/CommonTexts.h"
#include "mainwindow/MainWindow.h"
#include "storage/DataFolder.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"

#include <QDir>
#include <cstdio>

namespace kelvara {

KelvaraApplication::KelvaraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(texts::kProgramName);
    // The user's settings (the search history, the look-up option, the sizes of screens) are in
    // ~/.config/Kelvara/Kelvara.conf.
    setOrganizationName(texts::kProgramName);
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

namespace {

// Does what the command line asked of the running window.
void carryOut(MainWindow& window, const LaunchRequest& request) {
    switch (request.kind) {
    case LaunchRequest::Kind::Word:
        window.lookUpWord(request.value);
        break;
    case LaunchRequest::Kind::ReadFile:
        window.readTextFile(request.value);
        break;
    case LaunchRequest::Kind::Selection:
        window.lookUpSelection();
        break;
    case LaunchRequest::Kind::Start:
        window.showNormal();
        window.raise();
        window.activateWindow();
        break;
    }
}

} // namespace

int runKelvara(KelvaraApplication& app) {
    const LaunchArguments arguments =
        parseLaunchArguments(QCoreApplication::arguments(), QDir::currentPath());
    if (arguments.help || !arguments.error.isEmpty()) {
        std::fputs(
            qPrintable(arguments.error.isEmpty() ? launchUsage() : arguments.error + u'\n' + launchUsage()),
            arguments.help ? stdout : stderr);
        return arguments.help ? 0 : KelvaraApplication::kUsageExitCode;
    }
    // A program already running for this user takes the request, and this one ends.
    InstanceChannel channel(InstanceChannel::defaultName());
    if (channel.handOver(arguments.request)) {
        return 0;
    }
    channel.listen();
    try {
        const DataFiles files(QDir(openDataFolder(QCoreApplication::applicationDirPath())));
        MainWindow window(files);
        window.show();
        connectGuarded(&channel, &InstanceChannel::requestReceived, &window,
                       [&window](const LaunchRequest& request) { carryOut(window, request); });
        if (arguments.request.kind != LaunchRequest::Kind::Start) {
            QMetaObject::invokeMethod(
                &window,
                [&window, request = arguments.request] { runGuarded([&] { carryOut(window, request); }); },
                Qt::QueuedConnection);
        }
        const int exitCode = KelvaraApplication::exec();
        return app.failed() ? KelvaraApplication::kFatalExitCode : exitCode;
    } catch (const std::exception& error) {
        app.reportFatalError(error);
        return KelvaraApplication::kFatalExitCode;
    }
}

} // namespace kelvara

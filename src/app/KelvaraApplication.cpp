#include "app/KelvaraApplication.h"

#include "app/InstanceChannel.h"
#include "app/RequestQueue.h"
#include "core/CommonTexts.h"
#include "mainwindow/MainWindow.h"
#include "storage/DataFolder.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"

#include <QDir>
#include <QLabel>
#include <cstdio>
#include <memory>
#include <optional>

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

void sayOnStandardError(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("kelvara: %1\n").arg(text)), stderr);
    std::fflush(stderr);
}

const QString kRunsAloneText =
    QStringLiteral("Kelvara runs on its own: %1 Words and files given to Kelvara from now on open "
                   "another window instead of this one.");

// What this start does about the channel: end now with the exit code (the request handed over, or
// a running program that would not take it), or run: listening, or alone for the reason given.
struct ChannelOutcome {
    std::optional<int> exitCode;
    QString problem;
};

ChannelOutcome joinOrListen(const ChannelPlace& place, InstanceChannel& channel,
                            const LaunchRequest& request) {
    if (!place.problem.isEmpty()) {
        return {std::nullopt, place.problem};
    }
    // Twice at most: a program that began to listen between the offer and listen() gets the request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HandOverResult offered = channel.offer(request);
        switch (offered.answer) {
        case HandOverAnswer::Taken:
            return {0, {}};
        case HandOverAnswer::Busy:
            sayOnStandardError(
                QStringLiteral("Kelvara is already running (process %1) and busy; it takes the "
                               "request when it is free.")
                    .arg(offered.process));
            return {0, {}};
        case HandOverAnswer::Unanswered:
            sayOnStandardError(
                QStringLiteral("Kelvara is already running but did not take the request: %1. Try again.")
                    .arg(offered.reason));
            return {KelvaraApplication::kFatalExitCode, {}};
        case HandOverAnswer::Blocked:
            return {std::nullopt, offered.reason};
        case HandOverAnswer::NoProgram:
            break;
        }
        if (channel.listen()) {
            return {};
        }
        if (!channel.anotherListens()) {
            return {std::nullopt, channel.problem()};
        }
    }
    return {std::nullopt, QStringLiteral("another Kelvara listens but does not answer.")};
}

// The small window a start shows while another program puts new data in the data folder: whom it
// waits for, said on standard error too. The program's events go on meanwhile, the channel's above
// all, so later starts hand their requests to this one.
class WaitingNotice {
public:
    void tell(const LockHolder& holder) {
        const QString text = lockWaitText(holder);
        if (m_window == nullptr) {
            m_window = std::make_unique<QLabel>();
            m_window->setObjectName(QStringLiteral("frmWaiting"));
            m_window->setWindowTitle(texts::kProgramName);
            m_window->setMargin(16);
            m_window->setWordWrap(true);
            m_window->setMinimumWidth(420);
        }
        if (text != m_said) {
            m_said = text;
            sayOnStandardError(text);
            m_window->setText(text + QStringLiteral("\nKelvara opens when it has finished."));
            m_window->show();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

private:
    std::unique_ptr<QLabel> m_window;
    QString m_said;
};

} // namespace

int runKelvara(KelvaraApplication& app, const QString& programFolder) {
    const LaunchArguments arguments =
        parseLaunchArguments(QCoreApplication::arguments(), QDir::currentPath());
    if (arguments.help || !arguments.error.isEmpty()) {
        std::fputs(
            qPrintable(arguments.error.isEmpty() ? launchUsage() : arguments.error + u'\n' + launchUsage()),
            arguments.help ? stdout : stderr);
        return arguments.help ? 0 : KelvaraApplication::kUsageExitCode;
    }
    // A program already running for this user takes the request, and this one ends. Otherwise this
    // one listens before it waits for anything, so that later starts find it at once.
    const ChannelPlace place = InstanceChannel::defaultPlace();
    InstanceChannel channel(place.name);
    const ChannelOutcome outcome = joinOrListen(place, channel, arguments.request);
    if (outcome.exitCode) {
        return *outcome.exitCode;
    }
    QString alone;
    if (!outcome.problem.isEmpty()) {
        alone = kRunsAloneText.arg(outcome.problem);
        sayOnStandardError(alone);
    }
    RequestQueue queue;
    QObject::connect(&channel, &InstanceChannel::requestReceived, &queue, &RequestQueue::add);
    if (arguments.request.kind != LaunchRequest::Kind::Start) {
        queue.add(arguments.request);
    }
    try {
        DataFiles files{QDir()};
        {
            WaitingNotice waiting;
            files = DataFiles(QDir(openDataFolder(
                programFolder, [&waiting](const LockHolder& holder) { waiting.tell(holder); })));
        }
        MainWindow window(files);
        window.show();
        queue.setWindow(&window);
        if (!alone.isEmpty()) {
            queue.tell(Message::refusal(alone, {}));
        }
        const int exitCode = KelvaraApplication::exec();
        return app.failed() ? KelvaraApplication::kFatalExitCode : exitCode;
    } catch (const std::exception& error) {
        app.reportFatalError(error);
        return KelvaraApplication::kFatalExitCode;
    }
}

} // namespace kelvara

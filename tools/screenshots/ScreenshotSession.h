#pragma once

#include "core/Message.h"

#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace kelvara {
class MainWindow;
}

namespace kelvara::screenshots {

// One run of the screenshot tool: a working folder holding copies of the databases, and the
// screens built in it one after another. Every failure (a missing file, a refused action, a form
// the data does not give) throws std::runtime_error, so a picture is never taken of a screen that
// did not fill as planned.
class ScreenshotSession : public MessageSink {
public:
    ScreenshotSession(const QString& dataDir, const QString& outDir);
    ~ScreenshotSession() override;
    ScreenshotSession(const ScreenshotSession&) = delete;
    ScreenshotSession& operator=(const ScreenshotSession&) = delete;

    // Takes every picture: main-window, results, declension, conjugation, usage, usage-sandhi,
    // reading, help; and results-inflected when the main window offers the inflected-form search type.
    void takeAll();

    // Records what a screen would show in a message box.
    void show(const Message& message) override;

private:
    // Throws unless `action` answered with a confirmation; clears the record.
    void expectConfirmation(const QString& action);
    // The Read window with a passage analysed and a split word chosen.
    void takeReading(MainWindow& main);
    // Lets the screen lay itself out, then saves its picture as OUT_DIR/<name>.png.
    void save(QWidget& screen, const QString& name);
    // Throws the error a guarded action reported, if any.
    void rethrowReported();

    QTemporaryDir m_work;
    QString m_outDir;
    QString m_previousDir;
    MessageSink* m_previousSink = nullptr;
    Messages m_messages;
    QString m_reportedError;
};

} // namespace kelvara::screenshots

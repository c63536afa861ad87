/*
 * Routes errors from guarded actions. runGuarded catches them, shows a refused database write, and
 * passes any other error to reportError. reportError calls the installed reporter or, when there
 * is none, shows the message and ends the event loops. The reporter is a function-local static, so
 * installing one changes every later report.
 */
#include "widgets/GuardedConnect.h"

#include "core/CommonTexts.h"
#include "storage/DatabaseError.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>

namespace kelvara {

namespace {

constexpr int kErrorExitCode = 1;

void showAndEnd(const std::exception& error) {
    showMessage(errorMessage(error));
    QCoreApplication::exit(kErrorExitCode);
}

ErrorReporter& installedReporter() {
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

Message errorMessage(const std::exception& error) {
    // A DatabaseError brings its own message and details, shown as an info message; any other
    // exception shows its what() text, decoded from the local 8-bit encoding.
    if (const auto* databaseError = dynamic_cast<const DatabaseError*>(&error)) {
        return {databaseError->message(), texts::kProgramName, Message::Kind::Info, databaseError->details()};
    }
    return {QString::fromLocal8Bit(error.what()), texts::kProgramName};
}

void reportError(const std::exception& error) {
    const ErrorReporter& reporter = installedReporter();
    // An empty std::function tests false, so installing an empty reporter brings back showAndEnd.
    if (reporter) {
        reporter(error);
    } else {
        showAndEnd(error);
    }
}

ErrorReporter installErrorReporter(ErrorReporter reporter) {
    return std::exchange(installedReporter(), std::move(reporter));
}

void runGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const DatabaseError& error) {
        // A refused write loses only this action: it is said, and the program goes on.
        if (error.writeRefused()) {
            showMessage(errorMessage(error));
        } else {
            reportError(error);
        }
    } catch (const std::exception& error) {
        reportError(error);
    }
}

} // namespace kelvara

#pragma once

#include <QString>
#include <stdexcept>

namespace kelvara::cli {

// Exit codes of kelvara-cli.
inline constexpr int kExitOk = 0;        // the command did what it says
inline constexpr int kExitRefused = 1;   // refused (list full, nothing to export, no such entry …)
inline constexpr int kExitDataError = 1; // a database or file could not be used
inline constexpr int kExitUsage = 2;     // the command line asked for something the tool cannot do

// A run that stops with one line on stderr and a non-zero exit code. Commands throw it for bad
// arguments; the runner catches it at the top. The message is printed as it is, so anything Pali
// in it must already be in the run's display form (see CliOutput::shown).
class CliError : public std::runtime_error {
public:
    CliError(int exitCode, const QString& message);
    int exitCode() const { return m_exitCode; }
    QString message() const { return m_message; }

private:
    int m_exitCode;
    QString m_message;
};

// A bad command line: unknown command or option, wrong number of arguments, a value out of range.
CliError usageError(const QString& message);

// A well-formed request the data cannot satisfy: an entry or saved identifier that is not there.
CliError refusalError(const QString& message);

} // namespace kelvara::cli

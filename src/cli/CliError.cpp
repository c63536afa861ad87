/*
 * Builds CliError, keeping the message as the std::runtime_error text and as a QString; the two
 * factories choose its exit code.
 */
#include "cli/CliError.h"

namespace kelvara::cli {

CliError::CliError(int exitCode, const QString& message)
    : std::runtime_error(message.toStdString()), m_exitCode(exitCode), m_message(message) {}

CliError usageError(const QString& message) {
    return CliError(kExitUsage, message);
}

CliError refusalError(const QString& message) {
    return CliError(kExitRefused, message);
}

} // namespace kelvara::cli

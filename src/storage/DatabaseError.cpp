/*
 * Builds the data layer's one exception, keeping the user message, details and cause.
 */
#include "storage/DatabaseError.h"

namespace kelvara {

DatabaseError::DatabaseError(const QString& message, const QString& details, Cause cause)
    : std::runtime_error(message.toStdString()), m_message(message), m_details(details), m_cause(cause) {}

} // namespace kelvara

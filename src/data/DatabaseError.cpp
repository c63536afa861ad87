/*
 * Builds the data layer's error, keeping the message both as a QString for message() and as the
 * std::string that what() returns.
 */
#include "data/DatabaseError.h"

namespace kelvara {

DatabaseError::DatabaseError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

} // namespace kelvara

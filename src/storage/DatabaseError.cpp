#include "storage/DatabaseError.h"

namespace kelvara {

DatabaseError::DatabaseError(const QString& message, const QString& details)
    : std::runtime_error(message.toStdString()), m_message(message), m_details(details) {}

} // namespace kelvara

#pragma once

#include <QString>
#include <stdexcept>

namespace kelvara {

// The one error of the data layer: a database file that cannot be opened, a statement that fails,
// a value that does not fit, a file that cannot be written. Nothing below the top of the program
// catches it; the program reports it and ends.
class DatabaseError : public std::runtime_error {
public:
    // `message` is for the user: which file, what is wrong, what to do. `details` (the failing
    // statement, the database's own words) is shown only on request.
    explicit DatabaseError(const QString& message, const QString& details = {});
    QString message() const { return m_message; }
    QString details() const { return m_details; }

private:
    QString m_message;
    QString m_details;
};

} // namespace kelvara

#pragma once

#include <QString>
#include <stdexcept>

namespace kelvara {

// The one error of the data layer: a database file that cannot be opened, a statement that fails,
// a value that does not fit, a file that cannot be written. Nothing below the top of the program
// catches it; the program reports it and ends.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kelvara

#pragma once

#include <QString>
#include <stdexcept>

namespace kelvara {

// The one error of the data layer: a database file that cannot be opened, a statement that fails,
// a value that does not fit, a file that cannot be written. Nothing below the top of the program
// catches it; the program reports it and ends, except after a refused write, which only the action
// it ended loses.
class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Fault,        // the file is missing or damaged, or the program cannot go on with it
        WriteRefused, // a write the file refused (read-only, locked past the wait, disk full): the
                      // files are whole, and only that action is lost
    };

    // `message` is for the user: which file, what is wrong, what to do. `details` (the failing
    // statement, the database's own words) is shown only on request.
    explicit DatabaseError(const QString& message, const QString& details = {}, Cause cause = Cause::Fault);
    QString message() const { return m_message; }
    QString details() const { return m_details; }
    bool writeRefused() const { return m_cause == Cause::WriteRefused; }

private:
    QString m_message;
    QString m_details;
    Cause m_cause;
};

} // namespace kelvara

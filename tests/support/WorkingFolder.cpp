/*
 * Records the current directory, enters a fresh temporary folder, and goes back to the recorded
 * one on destruction.
 */
#include "support/WorkingFolder.h"

#include <QDir>
#include <stdexcept>

namespace kelvara::test {

// m_previous is read before the change, so nested folders unwind each to the one outside it.
WorkingFolder::WorkingFolder() : m_previous(QDir::currentPath()) {
    if (!m_dir.isValid()) {
        throw std::runtime_error("cannot make a temporary folder: " + m_dir.errorString().toStdString());
    }
    if (!QDir::setCurrent(m_dir.path())) {
        throw std::runtime_error("cannot enter the temporary folder " + m_dir.path().toStdString());
    }
}

WorkingFolder::~WorkingFolder() {
    QDir::setCurrent(m_previous);
}

} // namespace kelvara::test

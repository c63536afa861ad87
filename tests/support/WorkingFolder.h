#pragma once

#include "storage/DataFiles.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace kelvara::test {

// A new temporary folder that is the working directory while the object lives, as the program
// finds its database files there. The previous working directory comes back, and the folder is
// removed, when the object goes; folders may nest.
class WorkingFolder {
public:
    // Throws std::runtime_error when the folder cannot be made or entered.
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // The database files of this folder, as the engines and screens open them.
    DataFiles files() const { return DataFiles(QDir(m_dir.path())); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace kelvara::test

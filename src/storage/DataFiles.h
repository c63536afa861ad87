#pragma once

#include "storage/Database.h"

#include <QDir>
#include <QString>

namespace kelvara {

// The three database files of one data folder. Engines open their databases through it, so that
// none depends on the process's working directory; each call opens a new connection.
class DataFiles {
public:
    explicit DataFiles(const QDir& folder) : m_folder(folder) {}

    const QDir& folder() const { return m_folder; }
    // The full path of `fileName` in the folder.
    QString path(const QString& fileName) const { return m_folder.filePath(fileName); }

    Database dictionary() const { return Database(kDictionaryFile, m_folder); }
    Database canonWord() const { return Database(kCanonWordFile, m_folder); }
    Database ancillary() const { return Database(kAncillaryFile, m_folder); }

private:
    QDir m_folder;
};

} // namespace kelvara

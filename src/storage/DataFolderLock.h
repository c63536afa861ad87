#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>

namespace kelvara {

// Held while new data is put in a data folder: the data builder and a program filling the user's
// copy on its start take it, so two programs never replace one folder's files at once, and the
// second finds the folder as the first left it. A lock left by a program that was killed is taken
// over at once; a live holder is waited for, up to `wait`. Failing to take it is a DatabaseError.
class DataFolderLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait = std::chrono::minutes(5);

    // Makes `folder` when it is missing, then locks it.
    explicit DataFolderLock(const QString& folder, std::chrono::milliseconds wait = kDefaultWait);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // The lock file's name inside the folder.
    static const QString& fileName();

private:
    QLockFile m_lock;
};

} // namespace kelvara

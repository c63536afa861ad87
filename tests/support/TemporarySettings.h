#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

namespace kelvara::test {

// Sends the program's settings (QSettings made with the application's names) to a temporary
// folder for the life of this object, so that a test never reads or writes the user's own. Made
// once per test program, before any screen: the settings' folder is one for the whole process.
class TemporarySettings {
public:
    TemporarySettings() {
        if (!m_folder.isValid()) {
            qFatal("cannot make a temporary folder for the settings");
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    }

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

} // namespace kelvara::test

#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace kelvara::test {

// The control of a screen with this objectName (the screens keep their original control names),
// found the way a user's tool would find it. A missing control ends the test run with its name:
// every later step of the test would act on nothing.
template <typename Control> Control* control(const QObject& screen, const QString& name) {
    auto* found = screen.findChild<Control*>(name);
    if (found == nullptr) {
        qFatal("%s has no control named %s", qPrintable(screen.objectName()), qPrintable(name));
    }
    return found;
}

} // namespace kelvara::test

#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kelvara {

// A button of one of the screens, named for tests and the program alike. No screen has a default
// button, so Enter never presses one.
QPushButton* makeCommandButton(const QString& caption, const QString& name, QWidget* parent);

} // namespace kelvara

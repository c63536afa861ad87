/*
 * Creates a named push button that is neither auto-default nor default, so Enter never presses it.
 */
#include "widgets/CommandButton.h"

#include <QPushButton>

namespace kelvara {

QPushButton* makeCommandButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace kelvara

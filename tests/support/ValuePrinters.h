#pragma once

#include "core/Message.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Qt values and messages as readable text in GoogleTest failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& list, std::ostream* os);
QT_END_NAMESPACE

namespace kelvara {
void PrintTo(const Message& message, std::ostream* os);
} // namespace kelvara

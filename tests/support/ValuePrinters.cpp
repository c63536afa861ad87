/*
 * GoogleTest finds these printers by argument-dependent lookup, so each sits in its type's
 * namespace: QString quoted, QStringList bracketed and comma-joined, Message as its bracketed
 * title then its text.
 */
#include "support/ValuePrinters.h"

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace kelvara {
void PrintTo(const Message& message, std::ostream* os) {
    *os << '[' << message.title.toStdString() << "] " << message.text.toStdString();
}
} // namespace kelvara

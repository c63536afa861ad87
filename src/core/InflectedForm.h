#pragma once

#include <QString>

namespace kelvara {

// A stem with one of its endings from the inflection tables. A rare form is marked by "(" before
// its ending and is shown whole in parentheses: "(" + stem + the rest of the ending.
inline QString formWithEnding(const QString& stem, const QString& ending) {
    return ending.startsWith(QChar(u'(')) ? QChar(u'(') + stem + ending.mid(1) : stem + ending;
}

} // namespace kelvara

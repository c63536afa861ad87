#pragma once

#include <QString>

namespace kelvara {

// The word form handed to the usage screen: the declension or conjugation screen sets it just
// before it opens that screen, which reads it when it loads.
inline QString gstrUsageWord;

} // namespace kelvara

#pragma once

#include "core/Message.h"

#include <QString>

namespace kelvara {

// The user manual's file name, in every place it is kept.
inline const QString kUserManualFile = QStringLiteral("UserManual.PDF");

// The folder that holds the user manual for a program whose executable is in `programDir`:
// share/doc/kelvara beside the bin folder of an installed program, or the build folder's
// docs/manual for a program run from its build (build/<preset>/src/app/). The first of the two
// that holds the manual; when neither does, the first that exists; else the installed one.
// The path is absolute and clean.
QString userManualFolder(const QString& programDir);

// The same for this program (the folder of the running executable).
QString userManualFolder();

// What stands in the way of opening the manual at `path`: a refusal when there is no such file,
// else nothing.
Messages userManualRefusal(const QString& path);

} // namespace kelvara

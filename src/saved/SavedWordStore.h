#pragma once

#include <QtGlobal>

namespace kelvara {

// The highest SavedWordID in Ancillary.mdb (0 for an empty list): the start value of the main
// window's intMaxSavedID.
qint16 readMaxSavedID();

} // namespace kelvara

#pragma once

#include <QString>

namespace kelvara::test {

// Builds the three database files from the repository's own text sources into `folder`, as the
// program's set-up does; tests that need real tables and the sample dictionary start from it. The
// sources are found through KELVARA_SOURCE_DIR, which CTest sets.
void buildSampleData(const QString& folder);

} // namespace kelvara::test

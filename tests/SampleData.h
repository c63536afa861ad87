#pragma once

#include "DataBuilder.h"

#include <QDir>
#include <QString>

namespace kelvara::test {

// Builds the three database files from the repository's own text sources into `folder`, as the
// program's set-up does; tests that need real tables and the sample dictionary start from it.
inline void buildSampleData(const QString& folder) {
    const QString sources = QDir(qEnvironmentVariable("KELVARA_SOURCE_DIR")).filePath(QStringLiteral("data"));
    DataBuilder({sources, QString(), folder}).build();
}

} // namespace kelvara::test

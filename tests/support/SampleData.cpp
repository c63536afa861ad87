#include "support/SampleData.h"

#include "DataBuilder.h"

#include <QDir>

namespace kelvara::test {

void buildSampleData(const QString& folder) {
    const QString sources = QDir(qEnvironmentVariable("KELVARA_SOURCE_DIR")).filePath(QStringLiteral("data"));
    DataBuilder({sources, QString(), folder}).build();
}

} // namespace kelvara::test

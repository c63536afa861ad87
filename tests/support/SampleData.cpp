#include "support/SampleData.h"

#include "builder/DataBuilder.h"

#include <QDir>

namespace kelvara::test {

void buildSampleData(const QString& folder) {
    const QDir repository(qEnvironmentVariable("KELVARA_SOURCE_DIR"));
    // The sample Canon rows (a few dozen forms of the full counts) keep these builds quick.
    DataBuilder({repository.filePath(QStringLiteral("data")),
                 repository.filePath(QStringLiteral("tests/tools/canon-sample/sample.tsv")), folder})
        .build();
}

} // namespace kelvara::test

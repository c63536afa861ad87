// The first entry of every judged form, on the dictionary built from the DPD packages (`make dpd`
// installs them in .cache/dpd); skipped when they are not installed.
#include "builder/DataBuilder.h"
#include "quality/EntryJudgement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kelvara;

namespace {

const QString kSourceDir = QStringLiteral(KELVARA_SOURCE_DIR);

QString judgedFile(const char* name) {
    return QDir(kSourceDir).filePath(QStringLiteral("tests/tools/right-entry/") + QLatin1StringView(name));
}

} // namespace

// The floors are what the estimate reaches today (92.3 % and 95.6 % on the forms it was tuned on,
// 90.2 % and 90.2 % on the held-out forms), so that a change that loses right answers is seen.
TEST(RightEntryQuality, TheFirstEntryIsOneATeacherAccepts) {
    const QString dpd = QDir(kSourceDir).filePath(QStringLiteral(".cache/dpd"));
    if (!QFileInfo::exists(dpd + QStringLiteral("/node_modules/@sc-voice/ms-dpd/dpd/definition-pali.mjs"))) {
        GTEST_SKIP() << "the DPD packages are not installed (make dpd)";
    }
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    DataBuilder(BuildOptions{QDir(kSourceDir).filePath(QStringLiteral("data")), QString(), out.path(), dpd})
        .build();
    const DataFiles files{QDir(out.path())};
    const struct {
        const char* file;
        double forms;
        double occurrences;
    } sets[] = {{"judged-forms.tsv", 92.0, 95.0}, {"judged-forms-heldout.tsv", 89.5, 89.5}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.file);
        const QVector<JudgedForm> judged = readJudgedForms(judgedFile(set.file));
        ASSERT_GT(judged.size(), 250);
        const EntryJudgementResult result = judgeFirstEntries(files, judged);
        EXPECT_GE(result.formShare(), set.forms) << result.wrong.join(u'\n').toStdString();
        EXPECT_GE(result.occurrenceShare(), set.occurrences);
    }
}

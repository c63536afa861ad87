// kelvara-entry-quality: how often the first entry of the inflected-form lookup is one a Pali
// teacher accepts for a form's usual reading, run in a folder holding databases built with --dpd:
//   kelvara-entry-quality FILE...
// Each FILE is a list of judged forms (tests/tools/right-entry/); the report gives, per file, the
// share of forms and of their Canon occurrences whose first entry is accepted, and the forms whose
// first entry is not.
#include "quality/EntryJudgement.h"
#include "storage/DatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace kelvara;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        out << "usage: kelvara-entry-quality FILE...\n";
        return 2;
    }
    try {
        const DataFiles data(QDir::current());
        for (const QString& path : files) {
            const EntryJudgementResult result = judgeFirstEntries(data, readJudgedForms(path));
            out << path << ": first entry accepted for " << result.right << " of " << result.forms
                << " forms (" << QString::number(result.formShare(), 'f', 1) << " %), "
                << result.rightOccurrences << " of " << result.occurrences << " occurrences ("
                << QString::number(result.occurrenceShare(), 'f', 1) << " %)\n";
            for (const QString& line : result.wrong) {
                out << "  " << line << '\n';
            }
        }
    } catch (const DatabaseError& error) {
        out << error.message() << '\n';
        return 1;
    }
    return 0;
}

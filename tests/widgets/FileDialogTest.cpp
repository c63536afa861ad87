// Where the save dialog opens: the user's documents folder, else the home folder; never the data
// folder the program works in.
#include "widgets/FileDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvara;
using namespace Qt::StringLiterals;

class FileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheDocumentsFolderElseHome();
};

void FileDialogTest::opensOnTheDocumentsFolderElseHome() {
    QTemporaryDir home;
    QTemporaryDir data;
    QVERIFY(home.isValid() && data.isValid());
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    const QString previousDir = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
    QDir::setCurrent(data.path()); // the data folder the program works in

    const QString withoutDocuments = FileDialog::startFolder();
    QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
    const QString withDocuments = FileDialog::startFolder();

    QDir::setCurrent(previousDir);
    qputenv("HOME", previousHome);
    if (previousConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }
    QCOMPARE(withoutDocuments, home.path());
    QCOMPARE(withDocuments, home.filePath(u"Documents"_s));
}

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"

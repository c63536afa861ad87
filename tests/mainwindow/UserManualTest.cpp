#include "mainwindow/UserManual.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

// Where the help screen finds the manual, for a program in `prefix/bin` (installed) or in
// `build/src/app` (run from its build), with the manual's folders and files made as each case says.
struct Layout {
    const char* name;
    const char* programDir;
    QStringList folders;  // made under the temporary root
    QStringList manuals;  // UserManual.PDF made in these folders
    const char* expected; // the folder found, under the root
};

const Layout kLayouts[] = {
    {"installed", "usr/bin", {"usr/share/doc/kelvara"}, {"usr/share/doc/kelvara"}, "usr/share/doc/kelvara"},
    {"run from its build",
     "build/src/app",
     {"build/docs/manual"},
     {"build/docs/manual"},
     "build/docs/manual"},
    {"installed inside a build folder: the installed manual first",
     "build/src/app",
     {"build/src/share/doc/kelvara", "build/docs/manual"},
     {"build/src/share/doc/kelvara", "build/docs/manual"},
     "build/src/share/doc/kelvara"},
    {"installed folder without the manual, build folder with it",
     "build/src/app",
     {"build/src/share/doc/kelvara", "build/docs/manual"},
     {"build/docs/manual"},
     "build/docs/manual"},
    {"build not yet rendered: its folder is named",
     "build/src/app",
     {"build/docs/manual"},
     {},
     "build/docs/manual"},
    {"nothing there: the installed folder is named", "usr/bin", {}, {}, "usr/share/doc/kelvara"},
};

TEST(UserManual, FolderIsTheInstalledOneOrTheBuilds) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir top(root.path());
        ASSERT_TRUE(top.mkpath(QString::fromUtf8(layout.programDir)));
        for (const QString& folder : layout.folders) {
            ASSERT_TRUE(top.mkpath(folder));
        }
        for (const QString& folder : layout.manuals) {
            QFile manual(top.filePath(folder + QStringLiteral("/UserManual.PDF")));
            ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(userManualFolder(top.filePath(QString::fromUtf8(layout.programDir))).toStdString(),
                  QDir::cleanPath(top.filePath(QString::fromUtf8(layout.expected))).toStdString());
    }
}

TEST(UserManual, OnlyAMissingFileIsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("UserManual.PDF"));
    const Messages missing = userManualRefusal(path);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_FALSE(missing[0].done());
    EXPECT_TRUE(missing[0].text.contains(path)) << missing[0].text.toStdString();

    // A folder of that name is no manual either.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("UserManual.PDF")));
    EXPECT_EQ(userManualRefusal(path).size(), 1);
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("UserManual.PDF")));

    QFile manual(path);
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    EXPECT_TRUE(userManualRefusal(path).isEmpty());
}

} // namespace

// kelvara-screenshots: takes the user manual's pictures of the real screens. It copies the three
// databases of DATA_DIR into a temporary folder (the saved words of DATA_DIR are never touched),
// builds each screen there on the offscreen platform, fills it as a user would (a search, a chosen
// entry, a chosen form, a few saved words) and saves QWidget::grab() of it as a PNG in OUT_DIR.
//
// Usage: kelvara-screenshots --data DATA_DIR --out OUT_DIR

#include "screenshots/ScreenshotSession.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype dataAt = args.indexOf(QStringLiteral("--data"));
    const qsizetype outAt = args.indexOf(QStringLiteral("--out"));
    if (dataAt < 0 || outAt < 0 || dataAt + 1 >= args.size() || outAt + 1 >= args.size()) {
        std::fputs("usage: kelvara-screenshots --data DATA_DIR --out OUT_DIR\n", stderr);
        return 2;
    }
    try {
        kelvara::screenshots::ScreenshotSession session(args.at(dataAt + 1), args.at(outAt + 1));
        session.takeAll();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvara-screenshots: %s\n", error.what());
        return 1;
    }
    return 0;
}

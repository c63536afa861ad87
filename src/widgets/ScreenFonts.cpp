/*
 * Picks one serif family for Pali text and builds the screen fonts. choosePaliFamily goes through
 * a preferred list and keeps the first installed family whose metrics have every letter in
 * kPaliLetters, else the platform's default serif. paliFontFamily keeps that choice in a
 * function-local static, so the font database is searched only on the first call. uiFont starts
 * from the system's general font instead.
 */
#include "widgets/ScreenFonts.h"

#include "pali/PaliLetters.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace kelvara {

namespace {

bool drawsPaliLetters(const QString& family) {
    const QFontMetrics metrics(QFont(family, 12));
    // Stops at the first letter with no glyph; one missing letter rules the family out.
    for (const PaliLetter& letter : kPaliLetters) {
        if (!metrics.inFont(letter.unicode)) {
            return false;
        }
    }
    return true;
}

QString choosePaliFamily() {
    const QStringList installed = QFontDatabase::families();
    const QStringList preferred{QStringLiteral("Gentium Plus"),   QStringLiteral("Gentium Book Plus"),
                                QStringLiteral("Gentium"),        QStringLiteral("Noto Serif"),
                                QStringLiteral("DejaVu Serif"),   QStringLiteral("Liberation Serif"),
                                QStringLiteral("Times New Roman")};
    for (const QString& family : preferred) {
        // The list check ignores case, and only installed families have their glyphs checked.
        if (installed.contains(family, Qt::CaseInsensitive) && drawsPaliLetters(family)) {
            return family;
        }
    }
    // No preferred family qualified: the family the platform maps the Serif hint to is used, and
    // its Pali letters are not checked.
    QFont serif;
    serif.setStyleHint(QFont::Serif);
    return serif.defaultFamily();
}

} // namespace

QString paliFontFamily() {
    // Initialised once, under C++ thread-safe static initialisation; later font or screen changes
    // do not change the choice.
    static const QString family = choosePaliFamily();
    return family;
}

QFont paliFont(qreal pointSize) {
    QFont font(paliFontFamily());
    // The hint lets Qt fall back to a serif if the family cannot be matched.
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    return font;
}

QFont uiFont(qreal pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace kelvara

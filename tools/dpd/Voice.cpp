/*
 * Reads the voice of a past participle or finite verb form from the first sense of its English
 * meaning. firstSense cuts the meaning at the first semicolon, lower-cases it, drops bracketed
 * text and collapses spaces, and both public functions test that result. pastParticipleVoice gives
 * active (0) only when the whole sense, or its first word, is in a list of intransitive senses,
 * and passive (1) otherwise. finiteVoice tests for a causative first, on the sense with its
 * brackets kept, and then for a passive on the bracket-free sense, returning 3, 1 or 0.
 */
#include "dpd/Voice.h"

#include <QRegularExpression>
#include <QSet>

namespace kelvara::dpd {

namespace {

// The first sense of the meaning, lower case, without what stands in brackets: "gone (to); went"
// gives "gone".
QString firstSense(const Entry& entry) {
    // With no semicolon, section gives the whole meaning; an empty meaning gives an empty sense,
    // which matches nothing below.
    QString sense = entry.meaning.section(QLatin1Char(';'), 0, 0).toLower();
    // Static, so it is compiled once; [^)]* stops at the first closing bracket, and an opening
    // bracket that is never closed stays in the text.
    static const QRegularExpression brackets(QStringLiteral("\\([^)]*\\)"));
    sense.remove(brackets);
    // Removing a bracket leaves a double space, which simplified collapses: "gone (to) there"
    // becomes "gone  there", then "gone there".
    return sense.simplified();
}

} // namespace

int pastParticipleVoice(const Entry& entry) {
    // Participles of verbs of motion and becoming, which take no object.
    static const QSet<QString> kIntransitive{
        QStringLiteral("gone"),       QStringLiteral("come"),        QStringLiteral("arisen"),
        QStringLiteral("risen"),      QStringLiteral("arrived"),     QStringLiteral("returned"),
        QStringLiteral("become"),     QStringLiteral("been"),        QStringLiteral("appeared"),
        QStringLiteral("born"),       QStringLiteral("reborn"),      QStringLiteral("stood"),
        QStringLiteral("standing"),   QStringLiteral("sat"),         QStringLiteral("seated"),
        QStringLiteral("fallen"),     QStringLiteral("died"),        QStringLiteral("dead"),
        QStringLiteral("grown"),      QStringLiteral("departed"),    QStringLiteral("entered"),
        QStringLiteral("gone forth"), QStringLiteral("passed"),      QStringLiteral("happened"),
        QStringLiteral("occurred"),   QStringLiteral("lived"),       QStringLiteral("dwelt"),
        QStringLiteral("stayed"),     QStringLiteral("remained"),    QStringLiteral("slept"),
        QStringLiteral("woken"),      QStringLiteral("awoken"),      QStringLiteral("fled"),
        QStringLiteral("walked"),     QStringLiteral("travelled"),   QStringLiteral("wandered"),
        QStringLiteral("flowed"),     QStringLiteral("perished"),    QStringLiteral("ceased"),
        QStringLiteral("vanished"),   QStringLiteral("disappeared"), QStringLiteral("declined"),
        QStringLiteral("rotten"),     QStringLiteral("decayed"),     QStringLiteral("arose"),
        QStringLiteral("went"),       QStringLiteral("came")};
    const QString sense = firstSense(entry);
    // Either test suffices: "gone forth" matches whole, and "gone to the city" matches by its
    // first word "gone"; anything else, the empty sense included, is passive.
    if (kIntransitive.contains(sense) || kIntransitive.contains(sense.section(QLatin1Char(' '), 0, 0))) {
        return 0;
    }
    return 1;
}

int finiteVoice(const Entry& entry) {
    const QString sense = firstSense(entry);
    // The causative pattern needs the bracketed "(something)", which firstSense would have
    // removed, so it is run on this copy.
    const QString raw = entry.meaning.section(QLatin1Char(';'), 0, 0).toLower().simplified();
    // "causes to make", "caused to do", "has (something) built", "had (someone) killed".
    static const QRegularExpression causative(
        QStringLiteral("^(caus(es|ed|e) |(has|had|have) \\((something|someone|somebody)\\) )"));
    // Tried before the passive, so a meaning that could pass both tests is causative.
    if (causative.match(raw).hasMatch()) {
        return 3;
    }
    // "is said", "are seen", "was done", but not the states "is reborn", "is afraid".
    static const QRegularExpression passive(
        QStringLiteral("^(is|are|was|were|will be) (\\w+(ed|en|wn|ne|id|ld|ght|lt|pt|nd|ck|ung))\\b"));
    static const QSet<QString> kStates{
        QStringLiteral("reborn"),  QStringLiteral("born"),     QStringLiteral("afraid"),
        QStringLiteral("ashamed"), QStringLiteral("pleased"),  QStringLiteral("tired"),
        QStringLiteral("worried"), QStringLiteral("agitated"), QStringLiteral("excited"),
        QStringLiteral("being"),   QStringLiteral("going"),    QStringLiteral("interested"),
        QStringLiteral("content"), QStringLiteral("intent"),   QStringLiteral("reborn")};
    // Capture 2 is the participle word, which must end in one of the listed endings at a word
    // boundary: "is said" captures "said", and "was done" captures "done".
    const QRegularExpressionMatch match = passive.match(sense);
    // A captured state word stays active: "is afraid" captures "afraid", which is in kStates, so
    // the result is 0.
    if (match.hasMatch() && !kStates.contains(match.captured(2))) {
        return 1;
    }
    return 0;
}

} // namespace kelvara::dpd

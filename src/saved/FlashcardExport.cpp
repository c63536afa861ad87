#include "saved/FlashcardExport.h"

#include "core/CommonTexts.h"
#include "core/DictionaryEntry.h"
#include "pali/PaliText.h"

#include <QRegularExpression>

namespace kelvara {

namespace {

// "#tags column:4" tells Anki which column holds the tags, so they are recognised without mapping.
const QString kHeader =
    QStringLiteral("#separator:tab\n#html:false\n#columns:Pali\tMeaning\tGrammar\tTags\n#tags column:4\n");
const QString kProgramTag = QStringLiteral("kelvara");

// One field of a card line: shown as the grid shows it, each tab or line break (CR LF counting as
// one) a space, every other control character left out (a list may hold one from an older import,
// and a NUL or an escape has no place in a card), and quoted when it holds a double quote.
QString field(const QVariant& stored) {
    if (stored.isNull()) {
        return {};
    }
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\t\n\r\v\f\u0085\u2028\u2029]"));
    QString text = toDisplay(stored.toString()).replace(breaks, QStringLiteral(" "));
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    if (text.contains(u'"')) {
        text = u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    }
    return text;
}

} // namespace

QString wordClassTag(const QString& inflectGroup) {
    const QString code = inflectGroup.trimmed();
    if (code.isEmpty()) {
        return {};
    }
    const qsizetype known = texts::kIncludeGroupCodes.indexOf(code);
    QString name = known > 0 ? texts::kIncludeEntries[known] : code;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return name.replace(blanks, QStringLiteral("_"));
}

QByteArray formatFlashcards(const Rows& rows) {
    const auto column = [&rows](int fieldIndex) {
        return rows.columnIndex(DictionaryEntry::fieldName(fieldIndex));
    };
    const int pali = column(DictionaryEntry::Pali);
    const int meaning = column(DictionaryEntry::Meaning);
    const int grammar = column(DictionaryEntry::Grammar);
    const int group = column(DictionaryEntry::InflectGroup);
    QString out = kHeader;
    for (const QVector<QVariant>& row : rows.values) {
        QStringList tags{kProgramTag};
        const QString classTag = wordClassTag(row.value(group).toString());
        if (!classTag.isEmpty()) {
            tags.append(classTag);
        }
        out += QStringList{field(row.value(pali)), field(row.value(meaning)), field(row.value(grammar)),
                           field(tags.join(u' '))}
                   .join(u'\t');
        out += u'\n';
    }
    return out.toUtf8();
}

} // namespace kelvara

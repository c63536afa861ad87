/*
 * Text helpers of the import. They turn package text into working Unicode Pali, turn working text
 * into the stored 8-bit form, split constructions, strip endings, and build one PaliDictionary row
 * from a mapped Entry. csx and entryRow both convert through dpdLatin1Text. That function handles
 * one UTF-16 unit at a time: line breaks become spaces, Pali letters go through fromDisplay,
 * Latin-1 is kept, known symbols are spelled out, characters beyond the basic plane become "?",
 * and other letters lose their accents.
 */
#include "dpd/DpdEntry.h"

#include "dpd/DpdImport.h"
#include "pali/PaliText.h"
#include "storage/Schema.h"

namespace kelvara {

namespace dpd {

QString unicodePali(QString text) {
    // The replacement comes first; trimmed then drops whitespace at both ends only.
    return text.replace(QChar(0x1E41), QChar(0x1E43)).trimmed();
}

QString csx(const QString& unicode) {
    return dpdLatin1Text(unicode);
}

QStringList constructionParts(const QString& construction) {
    // section(…, 0, 0) yields the whole text when there is no newline; later lines are ignored.
    const QString firstLine = construction.section(QLatin1Char('\n'), 0, 0);
    QStringList parts;
    for (const QString& part : firstLine.split(QLatin1Char('+'))) {
        // "gam > gacch" → "gam"
        parts.append(part.section(QLatin1Char('>'), 0, 0).trimmed());
    }
    return parts;
}

std::optional<QString> stemBefore(const QString& word, const QStringList& endings) {
    for (const QString& ending : endings) {
        // The first ending that fits wins: with endings {"ti", "ati"}, "gacchati" gives "gaccha".
        // The strict size test keeps at least one letter, so "ti" alone gives nullopt.
        if (word.size() > ending.size() && word.endsWith(ending)) {
            return word.left(word.size() - ending.size());
        }
    }
    return std::nullopt;
}

QVariantList entryRow(const Entry& entry) {
    const TableLayout& table = tableLayout(QStringLiteral("PaliDictionary"));
    // Sized to the table's columns; a column not set below stays a default-constructed QVariant.
    QVariantList row(table.columns.size());
    auto set = [&](const char* column, const QVariant& value) {
        row[table.columnIndex(QLatin1StringView(column))] = value;
    };
    auto csxOrNull = [](const QString& unicode) {
        // A typed null string rather than an invalid QVariant, so an empty source value is stored
        // as null of a text column.
        return unicode.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(csx(unicode));
    };
    // pos, then "pattern …", then the construction with its lines joined by "; ", all joined by ",
    // ": "masc", "a masc", "dhar + ma" give "masc, pattern a masc, dhar + ma" before CSX+.
    QStringList grammar{entry.pos};
    if (!entry.pattern.isEmpty()) {
        grammar.append(QStringLiteral("pattern ") + entry.pattern);
    }
    if (!entry.construction.isEmpty()) {
        grammar.append(QString(entry.construction).replace(QLatin1Char('\n'), QStringLiteral("; ")));
    }
    set("Pali", csx(entry.pali));
    set("Defn", entry.defn);
    set("NoAccentSort", QVariant(QMetaType(QMetaType::QString)));
    set("Grammar", csx(grammar.join(QStringLiteral(", "))));
    set("Meaning", dpdLatin1Text(entry.meaning));
    set("Source", QStringLiteral("DPD"));
    set("InflectGroup", entry.group);
    set("InflectInfo", csxOrNull(entry.inflectInfo));
    set("BaseWord", csxOrNull(entry.baseWord));
    set("BaseDefn", entry.baseDefn < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(entry.baseDefn));
    set("FuncStem", csxOrNull(entry.funcStem));
    set("Regular", entry.regular);
    return row;
}

} // namespace dpd

namespace {

// The 8-bit spelling of a dash, quotation mark or other symbol above Latin-1, or a null string.
QString symbolSpelling(char16_t u) {
    switch (u) {
    case 0x221A:
        return QStringLiteral("root "); // √
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return QStringLiteral("-");
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
        return QStringLiteral("'");
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
        return QStringLiteral("\"");
    case 0x2026:
        return QStringLiteral("...");
    case 0x2022:
    case 0x00B7:
        return QStringLiteral("*");
    case 0x2192:
        return QStringLiteral("->");
    case 0x2190:
        return QStringLiteral("<-");
    case 0x2248:
        return QStringLiteral("~");
    case 0x00A0:
    case 0x2009:
    case 0x200A:
    case 0x202F:
        return QStringLiteral(" ");
    // The null string returned here is what the caller tests with isNull.
    default:
        return {};
    }
}

// A letter with its accents taken off, or "?" when nothing 8-bit is left of it.
QString withoutAccents(QChar c) {
    QString plain;
    // NFD splits a letter into its base and combining marks; the nonspacing marks and anything
    // above Latin-1 are dropped, so "é" gives "e".
    for (const QChar part : QString(c).normalized(QString::NormalizationForm_D)) {
        if (part.unicode() < 0x100 && part.category() != QChar::Mark_NonSpacing) {
            plain += part;
        }
    }
    return plain.isEmpty() ? QStringLiteral("?") : plain;
}

} // namespace

QString dpdLatin1Text(const QString& text) {
    QString out;
    // Only a starting size: spellings such as "root " and "..." make the output longer.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Keeps each converted text on one line with no tab in it.
        if (u == u'\n' || u == u'\t' || u == u'\r') {
            out += QLatin1Char(' ');
            continue;
        }
        // ṁ is turned into ṃ first, so both give the same CSX+ letter. ṁ is taken even if
        // fromDisplay leaves it unchanged; any other character is taken only when fromDisplay
        // changes it.
        const QChar pali = fromDisplay(c == QChar(0x1E41) ? QChar(0x1E43) : c);
        if (pali != c || c == QChar(0x1E41)) {
            out += pali;
            continue;
        }
        // Units below 0x100 are Latin-1 and are kept as they are.
        if (u < 0x100) {
            out += c;
            continue;
        }
        if (const QString symbol = symbolSpelling(u); !symbol.isNull()) {
            out += symbol;
            continue;
        }
        // Both units of a surrogate pair give one "?"; a high surrogate with nothing after it
        // falls through to withoutAccents.
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            ++i; // a character beyond the basic plane has no 8-bit spelling
            out += QLatin1Char('?');
            continue;
        }
        // Other accented letters (capital Pali letters among them) lose their accents.
        out += withoutAccents(c);
    }
    return out;
}

} // namespace kelvara

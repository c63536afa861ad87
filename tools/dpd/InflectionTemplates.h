#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// DPD's inflection templates (data/dpd/inflection-templates.json) read into the places of our
// screens: a nominal template into the 48 declension lists, a verbal one into the finite lists
// (voice × tense) and the six persons. Text is Unicode Pali with ṃ.
namespace kelvara::dpd {

struct InflectionTemplate {
    QString pattern;
    QString like;           // a word of the pattern; "irreg" for irregular ones
    bool irregular = false; // cells hold whole forms (after the entry's stem), not endings
    bool verbal = false;    // rows are tense and person, not case

    // Nominal: declension list (16 × gender + 8 × number + case) → its forms, in template order.
    QMap<int, QStringList> places;
    // Verbal: finite list (6 × voice + tense) → the forms of each person code (0 3rd sg … 5 1st pl).
    QMap<int, std::array<QStringList, 6>> tenses;
    // Labels of template cells that have no place on our screens ("in comps").
    QStringList unplaced;
};

class InflectionTemplates {
public:
    // Reads the JSON file. Throws DatabaseError when it cannot be read or is not in the expected form.
    static InflectionTemplates read(const QString& path);
    // The same from the file's bytes; `source` names it in errors.
    static InflectionTemplates parse(const QByteArray& json, const QString& source);

    // The template of a DPD pattern (ṁ or ṃ); nullptr when there is none.
    const InflectionTemplate* find(const QString& pattern) const;
    const QVector<InflectionTemplate>& all() const { return m_templates; }
    bool isEmpty() const { return m_templates.isEmpty(); }

private:
    QVector<InflectionTemplate> m_templates; // in file order
    QHash<QString, qsizetype> m_byPattern;
};

// The finite list of a verbal row label's tense ("pr", "imp", "aor", "fut", "opt", "cond"; the
// imperfect and perfect are past tenses too) in voice `voice`; -1 for another label.
int finiteListOf(const QString& tense, int voice);

} // namespace kelvara::dpd

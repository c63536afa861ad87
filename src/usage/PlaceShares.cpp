#include "usage/PlaceShares.h"

#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "usage/UsageTexts.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace kelvara {

namespace {

const QString kFormShareTable = QStringLiteral("FormShare");

// The spelling the Canon counts hold: lower case, without a rare form's parentheses.
QString countedForm(const QString& form) {
    QString word = form.trimmed();
    if (word.startsWith(u'(') && word.endsWith(u')')) {
        word = word.mid(1, word.size() - 2);
    }
    return word.toLower();
}

QString placeKey(const QString& form, int list, int person) {
    return countedForm(form) + u'\t' + QString::number(list) + u'\t' + QString::number(person);
}

} // namespace

std::optional<PlaceShares> PlaceShares::read(const DataFiles& files, const QString& pali, int defn) {
    if (!QFileInfo(files.path(kDictionaryFile)).isFile()) {
        return std::nullopt;
    }
    const Database dictionary = files.dictionary();
    if (!dictionary.hasTable(kFormShareTable)) {
        return std::nullopt;
    }
    const Rows rows = dictionary.query(
        QStringLiteral("select Form, List, Person, Share from FormShare where Pali = ? and Defn = ?"),
        {pali, defn});
    PlaceShares shares;
    for (const QVector<QVariant>& row : rows.values) {
        const QString form = row[0].toString();
        const int list = row[1].isNull() ? -1 : row[1].toInt();
        const int person = row[2].isNull() ? -1 : row[2].toInt();
        const double share = row[3].toDouble();
        shares.m_byPlace[placeKey(form, list, person)] += share;
        shares.m_byForm[countedForm(form)] += share;
    }
    return shares;
}

double PlaceShares::at(const QString& form, int list, int person) const {
    return m_byPlace.value(placeKey(form, list, person));
}

double PlaceShares::total(const QString& form) const {
    return m_byForm.value(countedForm(form));
}

QString placeShareText(double share, qint64 total) {
    const QLocale english(QLocale::English);
    const qint64 rounded = std::llround(share);
    const QString here = rounded < 1 ? texts::kNoneHere : texts::kAboutHere.arg(english.toString(rounded));
    return here + texts::kOfInTheCanon.arg(english.toString(total));
}

} // namespace kelvara

#pragma once

#include <QString>
#include <QStringView>

namespace kelvara {

// Compares two CSX+ words in Pali alphabetical order:
// a ā i ī u ū e o k kh g gh ṅ c ch j jh ñ ṭ ṭh ḍ ḍh ṇ t th d dh n p ph b bh m y r l v s h ḷ ṃ.
// An aspirate (kh, gh, ch, jh, ṭh, ḍh, th, dh, ph, bh) is one letter. Characters outside the
// alphabet (hyphens, digits, capitals) sort after it, by code. Returns <0, 0 or >0.
int comparePali(QStringView a, QStringView b);

inline bool paliLess(const QString& a, const QString& b) {
    return comparePali(a, b) < 0;
}

} // namespace kelvara

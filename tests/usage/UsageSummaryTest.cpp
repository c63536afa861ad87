// The line that says what the usage chart counted: the exact form's total, none, and the spellings
// and total the sandhi check found, with thousands marked.
#include "usage/UsageSummary.h"

#include <gtest/gtest.h>

namespace kelvara {
namespace {

using namespace Qt::StringLiterals;

Rows chart(const QVector<qint64>& totals) {
    Rows rows;
    rows.columns = {u"PaliWord"_s, u"Total"_s, u"Length"_s};
    for (const qint64 total : totals) {
        rows.values.append({u"form"_s, total, 4});
    }
    return rows;
}

TEST(UsageSummary, SaysWhatTheChartCounted) {
    const struct {
        const char* what;
        QVector<qint64> totals;
        bool sandhi;
        QString line;
    } cases[] = {
        {"exact form", {15072}, false, u"dhammo \u2014 15,072 in the Canon"_s},
        {"exact form absent", {}, false, u"dhammo \u2014 not in the Canon"_s},
        {"sandhi spellings",
         {15072, 1100, 62},
         true,
         u"dhammo with its sandhi variations \u2014 3 spellings, 16,234 in the Canon"_s},
        {"one spelling", {7}, true, u"dhammo with its sandhi variations \u2014 1 spelling, 7 in the Canon"_s},
        {"no spelling", {}, true, u"dhammo with its sandhi variations \u2014 no spelling in the Canon"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usageSummary(u"dhammo"_s, chart(c.totals), c.sandhi).toStdString(), c.line.toStdString())
            << c.what;
    }
    // The word is shown in Unicode.
    EXPECT_EQ(usageSummary(u"dhamma\u00fc"_s, chart({9}), false).toStdString(),
              u"dhammaṃ \u2014 9 in the Canon"_s.toStdString());
}

} // namespace
} // namespace kelvara
